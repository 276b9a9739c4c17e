#include "foundation/AsyncUtils.h"

#include "engine/Tasks.h"
#include "engine/Time.h"

namespace solvane::SolvaneUtils {

engine::Task<> AsyncUtils::WaitWhileOrSeconds(std::function<bool()> cond, float seconds) {
    const double end = engine::Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
    const std::function<bool()> over = [cond = std::move(cond), end] {
        return !cond() || engine::Time::unscaledTimeAsDouble() >= end;
    };
    co_await engine::Tasks::WaitUntil(over);
}

}  // namespace solvane::SolvaneUtils
