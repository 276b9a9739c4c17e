#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;

class UseCase_ReturnBonus {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    void SetNextMaxReturnBonus() {}
    Main* main = nullptr;
};

}  // namespace solvane
