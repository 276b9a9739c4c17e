#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;

class UseCase_BattleUnique {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    void OnReflectUniqueAbility() {}
    Main* main = nullptr;
};

}  // namespace solvane
