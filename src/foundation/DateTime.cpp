#include "foundation/DateTime.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Utf8.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/FormatException.h"

namespace solvane {
namespace {

constexpr std::array<int, 13> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                 213, 244, 274, 305, 335, 366};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

[[noreturn]] void ThrowOutOfRange(const char* param, const char* message) {
    throw ArgumentOutOfRangeException(param, message);
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return r;
}

TimeSpan Interval(double value, double scale) {
    const double ticks = std::nearbyint(value * scale);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

int RepeatCount(std::string_view f, std::size_t pos) {
    std::size_t n = pos + 1;
    while (n < f.size() && f[n] == f[pos]) ++n;
    return static_cast<int>(n - pos);
}

// The literals shared by date and span formats, at f[pos]: a quoted text ('...' or "...", with
// backslash escapes inside) or a backslash-escaped character. Appends the literal and returns the
// characters used; 0 when f[pos] starts no literal.
std::size_t AppendLiteral(std::string& out, std::string_view f, std::size_t pos) {
    const char c = f[pos];
    if (c == '\\') {
        if (pos + 1 >= f.size()) throw FormatException();
        out += f[pos + 1];
        return 2;
    }
    if (c != '\'' && c != '"') return 0;
    std::size_t i = pos + 1;
    while (i < f.size() && f[i] != c) {
        if (f[i] == '\\') {
            if (++i >= f.size()) throw FormatException();
        }
        out += f[i++];
    }
    if (i >= f.size()) throw FormatException();
    return i - pos + 1;
}

enum class Fraction { Fixed, TrimZeros, TrimZerosAndPoint };

// The first `digits` digits of the fraction of a second. "F" trims trailing zeros; in a date
// format a fraction trimmed away also takes a decimal point written right before it.
void AppendFraction(std::string& out, std::int64_t fractionTicks, int digits, Fraction form) {
    std::int64_t v = fractionTicks;
    for (int i = digits; i < 7; ++i) v /= 10;
    std::string s;
    AppendPadded(s, v, digits);
    if (form != Fraction::Fixed) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (s.empty() && form == Fraction::TrimZerosAndPoint && !out.empty() && out.back() == '.')
            out.pop_back();
    }
    out += s;
}

std::string FormatOffset(std::int64_t offsetTicks, int tokenLen) {
    std::string out = offsetTicks < 0 ? "-" : "+";
    const std::int64_t a = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    const std::int64_t hours = a / TimeSpan::TicksPerHour;
    const std::int64_t minutes = a / TimeSpan::TicksPerMinute % 60;
    if (tokenLen == 1) {
        out += std::to_string(hours);
    } else {
        AppendPadded(out, hours, 2);
        if (tokenLen >= 3) {
            out += ':';
            AppendPadded(out, minutes, 2);
        }
    }
    return out;
}

std::string_view ExpandStandard(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TimeSpan

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Computed in milliseconds first, as 64-bit, so no component overflows on its own.
    const std::int64_t ms =
        ((static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
          static_cast<std::int64_t>(minutes) * 60 + seconds) *
         1000) +
        milliseconds;
    if (ms > INT64_MAX / TicksPerMillisecond || ms < INT64_MIN / TicksPerMillisecond)
        ThrowOutOfRange("", "TimeSpan overflowed because the duration is too long.");
    ticks_ = ms * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, static_cast<double>(TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, static_cast<double>(TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, static_cast<double>(TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, static_cast<double>(TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, static_cast<double>(TicksPerMillisecond));
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(CheckedAdd(ticks_, other.ticks_));
}
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
}
TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN)
        throw std::overflow_error(
            "Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}
TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN)
        throw std::overflow_error(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    // Magnitude parts; the minimum value's magnitude does not fit a 64-bit signed, so unsigned.
    const bool negative = ticks_ < 0;
    const std::uint64_t mag =
        negative ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(ticks_)
                 : static_cast<std::uint64_t>(ticks_);
    const auto days = static_cast<std::int64_t>(mag / static_cast<std::uint64_t>(TicksPerDay));
    const auto hours = static_cast<std::int64_t>(mag / TicksPerHour % 24);
    const auto minutes = static_cast<std::int64_t>(mag / TicksPerMinute % 60);
    const auto seconds = static_cast<std::int64_t>(mag / TicksPerSecond % 60);
    const auto fraction = static_cast<std::int64_t>(mag % TicksPerSecond);

    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (negative) out += '-';
        if (days != 0) {
            out += std::to_string(days);
            out += '.';
        }
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            out += '.';
            AppendPadded(out, fraction, 7);
        }
        return out;
    }
    if (format == "g" || format == "G") {
        if (negative) out += '-';
        if (format == "G" || days != 0) {
            out += std::to_string(days);
            out += ':';
        }
        if (format == "G")
            AppendPadded(out, hours, 2);
        else
            out += std::to_string(hours);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (format == "G") {
            out += '.';
            AppendPadded(out, fraction, 7);
        } else if (fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, 7, Fraction::TrimZeros);
        }
        return out;
    }
    // Any other single character is no format; "%h" is the custom "h" alone.
    if (format.size() == 1) throw FormatException();
    // Custom: no sign is written (the "-" literal is the caller's business), like the days count.
    // '%' makes the one letter after it a format of its own ("%d" is the day without its
    // zero); "%%" and a '%' at the end are no format.
    auto custom = [&](std::string_view f, auto& self) -> void {
        for (std::size_t i = 0; i < f.size();) {
            const char c = f[i];
            const int n = RepeatCount(f, i);
            switch (c) {
                case 'd':
                    if (n > 8) throw FormatException();
                    AppendPadded(out, days, n);
                    i += n;
                    break;
                case 'h':
                case 'm':
                case 's':
                    if (n > 2) throw FormatException();
                    AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
                    i += n;
                    break;
                case 'f':
                case 'F':
                    if (n > 7) throw FormatException();
                    AppendFraction(out, fraction, n,
                                   c == 'F' ? Fraction::TrimZeros : Fraction::Fixed);
                    i += n;
                    break;
                case '%':
                    if (i + 1 >= f.size() || f[i + 1] == '%') throw FormatException();
                    self(f.substr(i + 1, 1), self);
                    i += 2;
                    break;
                default:
                    // Unlike dates, a span's format has no free literals.
                    if (const std::size_t used = AppendLiteral(out, f, i))
                        i += used;
                    else
                        throw FormatException();
            }
        }
    };
    custom(format, custom);
    return out;
}

void to_json(nlohmann::json& j, const TimeSpan& v) {
    j = v.Ticks();
}
void from_json(const nlohmann::json& j, TimeSpan& v) {
    v = TimeSpan(j.get<std::int64_t>());
}

// ---------------------------------------------------------------------------------------------
// DateTime

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        ThrowOutOfRange(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000)
        ThrowOutOfRange("millisecond", "Valid values are between 0 and 999, inclusive.");
    ticks_ += static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) ThrowOutOfRange("year", "Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) ThrowOutOfRange("month", "Month must be between one and twelve.");
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

std::int64_t DateTime::DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        ThrowOutOfRange("",
                        "Year, Month, and Day parameters describe an un-representable DateTime.");
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1])
        ThrowOutOfRange("",
                        "Year, Month, and Day parameters describe an un-representable DateTime.");
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t DateTime::TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        ThrowOutOfRange(
            "", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) *
           TimeSpan::TicksPerSecond;
}

void DateTime::GetDate(int& year, int& month, int& day) const {
    // Days since 0001-01-01, split into 400-, 100-, 4- and 1-year periods.
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    return static_cast<int>((ticks_ - DateToTicks(Year(), 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::UtcNow() {
    return DateTime(engine::Clock::UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    std::int64_t r;
    if (__builtin_add_overflow(ticks_, value, &r) || r < MinTicks || r > MaxTicks)
        ThrowOutOfRange("value",
                        "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(r, kind_, Raw{});
}

DateTime DateTime::Subtract(TimeSpan value) const {
    std::int64_t r;
    if (__builtin_sub_overflow(ticks_, value.Ticks(), &r) || r < MinTicks || r > MaxTicks)
        ThrowOutOfRange("value",
                        "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(r, kind_, Raw{});
}

namespace {
// value × ticksPerUnit rounded to the nearest tick (halves to even), like TimeSpan's From forms.
std::int64_t ScaledTicks(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::nearbyint(value * static_cast<double>(ticksPerUnit));
    constexpr double limit = static_cast<double>(DateTime::MaxTicks) + 1;
    if (!(ticks > -limit && ticks < limit))
        throw ArgumentOutOfRangeException("value", "Value to add was out of range.");
    return static_cast<std::int64_t>(ticks);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(ScaledTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(ScaledTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(ScaledTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        ThrowOutOfRange("months", "Months value must be between +/-120000.");
    int y, m, d;
    GetDate(y, m, d);
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999)
        ThrowOutOfRange("months",
                        "The added or subtracted value results in an un-representable DateTime.");
    const int dim = DaysInMonth(y, m);
    if (d > dim) d = dim;
    return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay, kind_, Raw{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        ThrowOutOfRange("years", "Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    std::int64_t t = ticks_ + engine::Clock::LocalOffsetTicks(ticks_);
    if (t < MinTicks) t = MinTicks;
    if (t > MaxTicks) t = MaxTicks;
    return DateTime(t, DateTimeKind::Local, Raw{});
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is that of the UTC instant this local time belongs to: try the offset at the
    // local ticks read as UTC, then correct once (exact for fixed offsets and outside the hour
    // around a daylight-saving change).
    std::int64_t guess = ticks_ - engine::Clock::LocalOffsetTicks(ticks_);
    std::int64_t t = ticks_ - engine::Clock::LocalOffsetTicks(guess);
    if (t < MinTicks) t = MinTicks;
    if (t > MaxTicks) t = MaxTicks;
    return DateTime(t, DateTimeKind::Utc, Raw{});
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        const std::string_view expanded = ExpandStandard(format[0]);
        if (expanded.empty()) throw FormatException();
        // "U" is the full form of the universal time; "u" writes the value as it is.
        if (format[0] == 'U') return ToUniversalTime().ToString(expanded);
        format = expanded;
    }
    int year, month, day;
    GetDate(year, month, day);
    const std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;

    std::string out;
    // '%' makes the one letter after it a format of its own ("%d" is the day without its
    // zero); "%%" and a '%' at the end are no format.
    auto custom = [&](std::string_view f, auto& self) -> void {
        for (std::size_t i = 0; i < f.size();) {
            const char c = f[i];
            const int n = RepeatCount(f, i);
            switch (c) {
                case 'y':
                    if (n == 2)
                        AppendPadded(out, year % 100, 2);
                    else if (n == 1)
                        out += std::to_string(year % 100);
                    else
                        AppendPadded(out, year, n);
                    i += n;
                    break;
                case 'M':
                    if (n >= 4)
                        out += kMonthNames[month - 1];
                    else if (n == 3)
                        out += std::string_view(kMonthNames[month - 1]).substr(0, 3);
                    else
                        AppendPadded(out, month, n);
                    i += n;
                    break;
                case 'd':
                    if (n >= 4)
                        out += kDayNames[static_cast<int>(GetDayOfWeek())];
                    else if (n == 3)
                        out += std::string_view(kDayNames[static_cast<int>(GetDayOfWeek())])
                                   .substr(0, 3);
                    else
                        AppendPadded(out, day, n);
                    i += n;
                    break;
                case 'H':
                    AppendPadded(out, Hour(), n > 2 ? 2 : n);
                    i += n;
                    break;
                case 'h': {
                    const int h12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
                    AppendPadded(out, h12, n > 2 ? 2 : n);
                    i += n;
                    break;
                }
                case 'm':
                    AppendPadded(out, Minute(), n > 2 ? 2 : n);
                    i += n;
                    break;
                case 's':
                    AppendPadded(out, Second(), n > 2 ? 2 : n);
                    i += n;
                    break;
                case 'f':
                case 'F':
                    if (n > 7) throw FormatException();
                    AppendFraction(out, fraction, n,
                                   c == 'F' ? Fraction::TrimZerosAndPoint : Fraction::Fixed);
                    i += n;
                    break;
                case 't':
                    out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
                    i += n;
                    break;
                case 'g':
                    out += "A.D.";
                    i += n;
                    break;
                case 'K':
                    if (kind_ == DateTimeKind::Utc)
                        out += 'Z';
                    else if (kind_ == DateTimeKind::Local)
                        out += FormatOffset(
                            engine::Clock::LocalOffsetTicks(ToUniversalTime().ticks_), 3);
                    i += 1;
                    break;
                case 'z': {
                    const std::int64_t offset =
                        kind_ == DateTimeKind::Utc
                            ? 0
                            : engine::Clock::LocalOffsetTicks(ToUniversalTime().ticks_);
                    out += FormatOffset(offset, n > 3 ? 3 : n);
                    i += n;
                    break;
                }
                case '%':
                    if (i + 1 >= f.size() || f[i + 1] == '%') throw FormatException();
                    self(f.substr(i + 1, 1), self);
                    i += 2;
                    break;
                default:
                    // ':' and '/' are the invariant separators; other characters are literals.
                    if (const std::size_t used = AppendLiteral(out, f, i)) {
                        i += used;
                    } else {
                        out += c;
                        ++i;
                    }
                    break;
            }
        }
    };
    custom(format, custom);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

struct Cursor {
    std::string_view s;
    std::size_t i = 0;
    bool AtEnd() const { return i >= s.size(); }
    char Peek() const { return AtEnd() ? '\0' : s[i]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++i;
        return true;
    }
    // 1 to maxDigits decimal digits.
    std::optional<int> Number(int maxDigits, int* count = nullptr) {
        int v = 0, n = 0;
        while (!AtEnd() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (count) *count = n;
        if (n == 0) return std::nullopt;
        return v;
    }
};

std::optional<DateTime> ParseInvariant(std::string_view text) {
    text = engine::TrimWhiteSpace(text);
    Cursor c{text};

    int firstLen = 0;
    auto first = c.Number(4, &firstLen);
    if (!first) return std::nullopt;
    int year, month, day;
    if (firstLen == 4) {  // yyyy-MM-dd or yyyy/MM/dd
        const char sep = c.Peek();
        if (sep != '-' && sep != '/') return std::nullopt;
        ++c.i;
        auto m = c.Number(2);
        if (!m || !c.Eat(sep)) return std::nullopt;
        auto d = c.Number(2);
        if (!d) return std::nullopt;
        year = *first, month = *m, day = *d;
    } else if (firstLen <= 2) {  // MM/dd/yyyy
        if (!c.Eat('/')) return std::nullopt;
        auto d = c.Number(2);
        if (!d || !c.Eat('/')) return std::nullopt;
        int yLen = 0;
        auto y = c.Number(4, &yLen);
        if (!y || yLen != 4) return std::nullopt;
        year = *y, month = *first, day = *d;
    } else {
        return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (c.Peek() == 'T' || c.Peek() == ' ') {
        ++c.i;
        while (c.Peek() == ' ') ++c.i;
        auto h = c.Number(2);
        if (!h || !c.Eat(':')) return std::nullopt;
        auto mi = c.Number(2);
        if (!mi) return std::nullopt;
        hour = *h, minute = *mi;
        if (c.Eat(':')) {
            auto s = c.Number(2);
            if (!s) return std::nullopt;
            second = *s;
            if (c.Eat('.')) {
                // Ticks hold 7 digits; the 8th rounds them half up (a carry may reach the next
                // second), the rest are read and dropped.
                int digits = 0;
                std::int64_t f = 0;
                bool roundUp = false;
                while (!c.AtEnd() && std::isdigit(static_cast<unsigned char>(c.Peek()))) {
                    if (digits < 7)
                        f = f * 10 + (c.Peek() - '0');
                    else if (digits == 7)
                        roundUp = c.Peek() >= '5';
                    ++digits;
                    ++c.i;
                }
                if (digits == 0) return std::nullopt;
                for (int k = digits; k < 7; ++k) f *= 10;
                fraction = f + (roundUp ? 1 : 0);
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }

    std::optional<std::int64_t> offset;
    while (c.Peek() == ' ') ++c.i;
    if (c.Eat('Z')) {
        offset = 0;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        const bool neg = c.Peek() == '-';
        ++c.i;
        auto oh = c.Number(2);
        if (!oh) return std::nullopt;
        int om = 0;
        if (c.Eat(':')) {
            auto m = c.Number(2);
            if (!m) return std::nullopt;
            om = *m;
        }
        if (*oh > 14 || om > 59) return std::nullopt;
        offset =
            (static_cast<std::int64_t>(*oh) * 60 + om) * TimeSpan::TicksPerMinute * (neg ? -1 : 1);
    }
    if (!c.AtEnd()) return std::nullopt;

    const DateTime written(year, month, day, hour, minute, second);
    const std::int64_t ticks = written.Ticks() + fraction;
    if (ticks > DateTime::MaxTicks) return std::nullopt;  // a rounded fraction past the end
    if (!offset) return DateTime(ticks, DateTimeKind::Unspecified);
    // The instant may lie outside the range as long as its local time in this zone does not
    // (0001-01-01T00:00:00+01:00 read at +09:00); a local time outside it is no date at all.
    const std::int64_t utc = ticks - *offset;
    const std::int64_t local = utc + engine::Clock::LocalOffsetTicks(utc);
    if (local < DateTime::MinTicks || local > DateTime::MaxTicks) return std::nullopt;
    return DateTime(local, DateTimeKind::Local);
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return ParseInvariant(text);
}

DateTime DateTime::Parse(std::string_view text) {
    auto r = ParseInvariant(text);
    if (!r)
        throw FormatException("String '" + std::string(text) +
                              "' was not recognized as a valid DateTime.");
    return *r;
}

void to_json(nlohmann::json& j, const DateTime& v) {
    j = nlohmann::json{{"ticks", v.Ticks()}, {"kind", static_cast<int>(v.Kind())}};
}

void from_json(const nlohmann::json& j, DateTime& v) {
    if (j.is_number()) {
        v = DateTime(j.get<std::int64_t>());
        return;
    }
    const int kind = j.value("kind", 0);
    if (kind < 0 || kind > 2)
        throw ArgumentOutOfRangeException("kind", "Invalid DateTimeKind value.");
    v = DateTime(j.at("ticks").get<std::int64_t>(), static_cast<DateTimeKind>(kind));
}

}  // namespace solvane
