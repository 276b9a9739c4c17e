#pragma once
// A point in time: ticks of 100 ns since 0001-01-01 00:00:00 and a kind telling whether the ticks
// are UTC, local time of the device's zone (through engine::Clock) or unspecified. Comparison and
// subtraction look at the ticks only, never at the kind.
//
// Texts use one fixed culture, the invariant one: English month and day names, "MM/dd/yyyy" as the
// short date, "HH:mm:ss" as the long time, "/" and ":" as separators. Designer data and backend
// texts are written in that culture (see Parse).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/TimeSpan.h"

namespace solvane {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// Sunday = 0 .. Saturday = 6.
enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00:00 UTC.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] throw ArgumentOutOfRangeException ("ticks").
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time; an invalid date or time throws ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The device's clock (engine::Clock): UTC now, local now, local midnight of today.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks_, kind, Raw{});
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    DayOfWeek GetDayOfWeek() const {
        return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const {
        return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Raw{});
    }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Each add keeps the kind; fractional amounts round to the nearest tick; a result outside the
    // range throws ArgumentOutOfRangeException.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; the day is clipped to the target month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime Subtract(TimeSpan value) const;

    // Local kind is returned unchanged by ToLocalTime, UTC unchanged by ToUniversalTime;
    // unspecified is taken as the other side. Results clamp at MinValue / MaxValue.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Default text: "G" (MM/dd/yyyy HH:mm:ss).
    std::string ToString() const;
    // Standard ("d", "D", "f", "F", "g", "G", "M", "o", "r", "s", "t", "T", "u", "U", "y"; only
    // "U" converts, to universal time) or custom
    // (yyyy, MM, dd, HH, hh, mm, ss, f.., tt, ddd, MMM, K, z.., quotes, backslash). A bad format
    // throws FormatException.
    std::string ToString(std::string_view format) const;

    // Reads a date text of the invariant culture: "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy",
    // optionally followed (after a space or "T") by "HH:mm", "HH:mm:ss" or "HH:mm:ss.fffffff"
    // (one or two digits a field; fraction digits past the seventh round the ticks half up), and
    // an optional "Z" or "+hh:mm" / "-hh:mm" offset. Surrounding white space is ignored. A text
    // with a zone comes back as local time (kind Local) and is refused when that local time
    // falls outside MinValue..MaxValue; one without is unspecified. Parse throws
    // FormatException; TryParse returns none.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
    friend DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
    friend DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
    DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }

    static int Compare(DateTime a, DateTime b) {
        return a.ticks_ < b.ticks_ ? -1 : (a.ticks_ > b.ticks_ ? 1 : 0);
    }
    int CompareTo(DateTime o) const { return Compare(*this, o); }
    bool Equals(DateTime o) const { return ticks_ == o.ticks_; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(ticks_ ^ (ticks_ >> 32)); }

private:
    struct Raw {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Raw) : ticks_(ticks), kind_(kind) {}
    static std::int64_t DateToTicks(int year, int month, int day);
    static std::int64_t TimeToTicks(int hour, int minute, int second);
    void GetDate(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, DateTime::Raw{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified,
                                             DateTime::Raw{}};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc,
                                              DateTime::Raw{}};

// In JSON a date is {"ticks": n, "kind": k}; a bare number reads as unspecified ticks.
void to_json(nlohmann::json& j, const DateTime& v);
void from_json(const nlohmann::json& j, DateTime& v);

}  // namespace solvane

template <>
struct std::hash<solvane::DateTime> {
    std::size_t operator()(const solvane::DateTime& v) const { return v.GetHashCode(); }
};
