#pragma once
// The device's date and time. Times are ticks: 100 ns since 0001-01-01 00:00:00 (the game's
// DateTime counts the same way). Tests fix the clock, move it and set the time-zone offset.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Clock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    // Ticks of 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t UtcNowTicks();
    // Offset of local time from UTC at the given UTC instant, in ticks.
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
    static std::int64_t LocalNowTicks() { return UtcNowTicks() + LocalOffsetTicks(UtcNowTicks()); }
    static std::string TimeZoneName();

    // Test controls.
    static void SetFixedUtcTicks(std::int64_t ticks);
    static void Advance(std::int64_t ticks);
    static void SetFixedOffsetMinutes(int minutes, std::string zoneName = "Fixed");
    static void UseSystem();  // back to the real clock and zone
};

}  // namespace engine
