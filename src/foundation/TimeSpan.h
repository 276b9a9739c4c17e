#pragma once
// A span of time in ticks of 100 ns. Arithmetic that leaves the 64-bit range throws
// std::overflow_error rather than wrapping into a nonsense duration.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace solvane {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    // The double forms round to the nearest tick; a value beyond the range (or NaN) throws
    // std::overflow_error.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
    }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;  // the absolute value

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // "c", "t", "T", "g", "G" or a custom format of d, h, m, s, f and F specifiers with quoted or
    // backslash-escaped literals ("dd\.hh\:mm\:ss", "mm\:ss"); a one-letter custom format needs
    // "%" ("%h"). "F" trims trailing zeros but keeps a literal before it ("ss\.FFF" at zero gives
    // "00."). A bad format throws FormatException.
    std::string ToString(std::string_view format) const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
    TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    static int Compare(TimeSpan a, TimeSpan b) {
        return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0);
    }
    int CompareTo(TimeSpan o) const { return Compare(*this, o); }
    bool Equals(TimeSpan o) const { return ticks_ == o.ticks_; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(ticks_ ^ (ticks_ >> 32)); }

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

// In JSON a span is its tick count.
void to_json(nlohmann::json& j, const TimeSpan& v);
void from_json(const nlohmann::json& j, TimeSpan& v);

}  // namespace solvane

template <>
struct std::hash<solvane::TimeSpan> {
    std::size_t operator()(const solvane::TimeSpan& v) const { return v.GetHashCode(); }
};
