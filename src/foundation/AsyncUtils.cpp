#include "foundation/AsyncUtils.h"

#include "engine/Tasks.h"
#include "engine/Time.h"

namespace solvane::SolvaneUtils {

engine::Task<> AsyncUtils::WaitWhileOrSeconds(std::function<bool()> cond, float seconds) {
    const double end = engine::Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
    // Made before it is awaited: temporaries inside a co_await are destroyed twice by our compiler.
    engine::Task<> wait = engine::Tasks::WaitUntil([cond = std::move(cond), end] {
        return !cond() || engine::Time::unscaledTimeAsDouble() >= end;
    });
    co_await wait;
}

}  // namespace solvane::SolvaneUtils
