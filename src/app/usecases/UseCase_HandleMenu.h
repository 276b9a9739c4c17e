#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "save/MenuType.h"

namespace solvane {

class Main;
class World;

class UseCase_HandleMenu {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void SetupNewMode(World* /*world*/) {}
    void OnUpdate() {}

    void OnMenuClick(MenuType /*menu*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
