#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_CheckTrialItemEnd {
public:
    void OnUpdate() {}

    // True when a timed perk has just ended.
    engine::Task<bool> CheckTrialEndAsync() { co_return false; }
    Main* main = nullptr;
};

}  // namespace solvane
