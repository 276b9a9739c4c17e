#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;
class World;

class UseCase_Cooking {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    void SetupNewMode(World* /*world*/) {}
    void Reload() {}
    Main* main = nullptr;
};

}  // namespace solvane
