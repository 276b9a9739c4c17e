#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;
class IGameMode;

class UseCase_SwitchGameSpeed {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    void OnArtifactReflected() {}

    Main* main = nullptr;
    IGameMode* currentMode = nullptr;
};

}  // namespace solvane
