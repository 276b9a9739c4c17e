#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;
class World;

class UseCase_TapUnit {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void SetupNewMode(World* /*world*/) {}
    void Reload() {}
    // The tap attack after a tap power-up.
    void UpdateTapParam() {}
    void OnUpdate() {}

    Main* main = nullptr;
};

}  // namespace solvane
