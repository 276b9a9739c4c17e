#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct ClockState {
    std::optional<std::int64_t> fixedUtc;
    std::optional<int> offsetMinutes;
    std::string zoneName;
};

ClockState& State() {
    static ClockState s;
    return s;
}

}  // namespace

std::int64_t Clock::UtcNowTicks() {
    auto& s = State();
    if (s.fixedUtc) return *s.fixedUtc;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

std::int64_t Clock::LocalOffsetTicks(std::int64_t utcTicks) {
    auto& s = State();
    if (s.offsetMinutes) return static_cast<std::int64_t>(*s.offsetMinutes) * TicksPerMinute;
    std::time_t t = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

std::string Clock::TimeZoneName() {
    auto& s = State();
    if (s.offsetMinutes) return s.zoneName;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local) || !local.tm_zone) return "UTC";
    return local.tm_zone;
}

void Clock::SetFixedUtcTicks(std::int64_t ticks) {
    State().fixedUtc = ticks;
}
void Clock::Advance(std::int64_t ticks) {
    auto& s = State();
    s.fixedUtc = (s.fixedUtc ? *s.fixedUtc : UtcNowTicks()) + ticks;
}
void Clock::SetFixedOffsetMinutes(int minutes, std::string zoneName) {
    State().offsetMinutes = minutes;
    State().zoneName = std::move(zoneName);
}
void Clock::UseSystem() {
    auto& s = State();
    s.fixedUtc.reset();
    s.offsetMinutes.reset();
}

}  // namespace engine
