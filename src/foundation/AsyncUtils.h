#pragma once
// Waits with a time limit.
#include <functional>

#include "engine/Task.h"

namespace solvane::SolvaneUtils {

class AsyncUtils {
public:
    // Completes in the first frame, checked at the update timing, in which `cond` is false or
    // `seconds` of unscaled time have passed since the call; the condition is tested first.
    // Unscaled time runs on while the game is paused by a time scale of 0.
    static engine::Task<> WaitWhileOrSeconds(std::function<bool()> cond, float seconds);
};

}  // namespace solvane::SolvaneUtils
