#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;

class UseCase_ViewLeaderboard {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}
    // The sign-in to the platform's game services.
    void Login();
    // The artifact achievements and the artifact-count board (with the game services' sign-in).
    void OnArtifactObtained() {}

    Main* main = nullptr;
};

}  // namespace solvane
