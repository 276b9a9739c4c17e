#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
namespace solvane {

class Main;

class UseCase_LoginBonus {
public:
    Main* main = nullptr;
};

// The special login bonus is a login-bonus flow too, so it lives beside it.
class UseCase_ViewSpecialLoginBonus {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    Main* main = nullptr;
};

}  // namespace solvane
