#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;
class World;

class UseCase_ViewPlayerList {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    void SetupCurrentMode(World* /*world*/) {}
    void Reload() {}
    void OnCoinChanged() {}
    void SetIconBadges() {}
    Main* main = nullptr;
};

}  // namespace solvane
