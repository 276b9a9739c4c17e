#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "save/FlagType.h"

namespace solvane {

class Main;

class UseCase_ViewTapGuide {
public:
    // The tutorial hint of the flag at a spot of the screen, if it is due / hidden again.
    void ShowIfNeed(FlagType /*flag*/, const void* /*target*/) {}
    void HideIfNeed(FlagType /*flag*/, bool /*completed*/) {}
    Main* main = nullptr;
};

}  // namespace solvane
