#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;

class UseCase_AdsTreasure {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    void ReturnAll() {}
    Main* main = nullptr;
};

}  // namespace solvane
