#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/DateTime.h"
#include "foundation/FormatException.h"

namespace solvane {

void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.ToString("o");
}

namespace {

// Every date test runs in a zone nine hours ahead of UTC (a POSIX zone rule, so no zone database
// is needed), so a conversion the format should not make cannot pass unnoticed.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
        setenv("TZ", "JST-9", 1);
        tzset();
        engine::Clock::UseSystem();
    }
    void TearDown() override {
        engine::Clock::UseSystem();
        if (savedZone_)
            setenv("TZ", savedZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(DateTimeTest, TicksAndCalendarFieldsRoundTrip) {
    EXPECT_EQ(DateTime::UnixEpoch.Ticks(), engine::Clock::UnixEpochTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), engine::Clock::UnixEpochTicks);
    const DateTime cases[] = {DateTime::MinValue, DateTime(2000, 2, 29, 23, 59, 59, 999),
                              DateTime(2024, 12, 31), DateTime(2100, 3, 1), DateTime::MaxValue};
    for (const DateTime& d : cases) {
        const DateTime back(d.Ticks());
        EXPECT_EQ(back, d);
        const DateTime rebuilt(d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(), d.Second(),
                               d.Millisecond());
        EXPECT_EQ(rebuilt.Ticks(), d.Ticks() - d.Ticks() % TimeSpan::TicksPerMillisecond)
            << d.ToString("o");
    }
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"),
              "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST_F(DateTimeTest, DayOfWeekCountsFromSunday) {
    EXPECT_EQ(DateTime(2024, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 1, 7, 23, 0, 0).GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
    EXPECT_EQ(DateTime::MinValue.GetDayOfWeek(), DayOfWeek::Monday);
}

TEST_F(DateTimeTest, InvalidDatesAndOverflowThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, ArithmeticKeepsKindAndClipsMonths) {
    const DateTime d(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(d.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(d.AddYears(1).AddMonths(1), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(d.AddDays(1.5).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(d.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)).TotalHours(), 24.0);
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(10, 0, 0));
}

TEST_F(DateTimeTest, LocalAndUtcAcrossAFixedOffset) {
    engine::Clock::SetFixedOffsetMinutes(9 * 60, "JST");
    const DateTime utc(2024, 1, 1, 20, 30, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 1, 2, 5, 30, 0));
    EXPECT_EQ(local.ToLocalTime(), local);  // already local: unchanged
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as the other side of each conversion.
    EXPECT_EQ(DateTime(2024, 1, 2, 5, 30, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 1, 1, 20, 30, 0).ToLocalTime(), local);
    EXPECT_EQ(local.ToString("zzz"), "+09:00");

    engine::Clock::SetFixedOffsetMinutes(-5 * 60);
    engine::Clock::SetFixedUtcTicks(utc.Ticks());
    EXPECT_EQ(DateTime::UtcNow(), utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 15, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::MinValue.ToLocalTime(), DateTime::MinValue);  // clamps at the ends
    EXPECT_EQ(DateTime::MaxValue.ToUniversalTime(), DateTime::MaxValue);
}

TEST_F(DateTimeTest, Texts) {
    const DateTime d(2024, 3, 5, 14, 7, 9, 45);
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"d", "03/05/2024"},
        {"G", "03/05/2024 14:07:09"},
        {"s", "2024-03-05T14:07:09"},
        {"T", "14:07:09"},
        {" yyyy/MM/dd HH:mm:ss", " 2024/03/05 14:07:09"},
        {"dddd, MMM d", "Tuesday, Mar 5"},
        {"h:mm tt", "2:07 PM"},
        {"HH:mm:ss.fff", "14:07:09.045"},
        {"ss.FFFF", "09.045"},
        {"yy'年'M'月'", "24年3月"},
        {"\\d\\a\\y d", "day 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(d.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(d.ToString(), "03/05/2024 14:07:09");
    EXPECT_THROW(d.ToString("Q"), FormatException);
    EXPECT_THROW(d.ToString("'open"), FormatException);

    // '%' makes exactly the one letter after it a format of its own.
    const struct {
        DateTime value;
        const char* format;
        const char* text;
    } percent[] = {
        {DateTime(2024, 3, 2), "%dd", "22"},         {DateTime(2024, 3, 2), "%d", "2"},
        {DateTime(2024, 3, 2), "%M/%d", "3/2"},      {DateTime(12'345'678), "%ff", "22"},
        {DateTime(2024, 3, 5, 14, 7, 9), "%h", "2"},
    };
    for (const auto& c : percent) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
    for (const char* refused : {"%%", "dd%", "%%d", "%"})
        EXPECT_THROW(d.ToString(refused), FormatException) << refused;
}

TEST_F(DateTimeTest, TheZoneIsNineHoursAhead) {
    EXPECT_EQ(engine::Clock::LocalOffsetTicks(DateTime(2023, 1, 2).Ticks()),
              9 * TimeSpan::TicksPerHour);
}

// Only "U" converts; "u" and the custom formats write the value as it is, whatever its kind.
TEST_F(DateTimeTest, UniversalFormats) {
    const DateTime unspecified(2023, 1, 2, 3, 4, 5);
    const DateTime local = DateTime::SpecifyKind(unspecified, DateTimeKind::Local);
    const DateTime utc = DateTime::SpecifyKind(unspecified, DateTimeKind::Utc);
    const struct {
        DateTime value;
        const char* format;
        const char* text;
    } cases[] = {
        {unspecified, "u", "2023-01-02 03:04:05Z"},
        {local, "u", "2023-01-02 03:04:05Z"},
        {utc, "u", "2023-01-02 03:04:05Z"},
        {unspecified, "U", "Sunday, 01 January 2023 18:04:05"},
        {local, "U", "Sunday, 01 January 2023 18:04:05"},
        {utc, "U", "Monday, 02 January 2023 03:04:05"},
        {unspecified, "yyyy/MM/dd HH:mm:ss", "2023/01/02 03:04:05"},
        {local, "yyyy/MM/dd HH:mm:ss", "2023/01/02 03:04:05"},
        {unspecified, "s", "2023-01-02T03:04:05"},
        {local, "o", "2023-01-02T03:04:05.0000000+09:00"},
        {utc, "o", "2023-01-02T03:04:05.0000000Z"},
        {local, "HH:mm:ss zzz", "03:04:05 +09:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.format), c.text)
            << c.format << " kind " << static_cast<int>(c.value.Kind());
}

TEST_F(DateTimeTest, ParsesTheInvariantDateTexts) {
    engine::Clock::SetFixedOffsetMinutes(9 * 60);
    const struct {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    } cases[] = {
        {"2024-01-15", DateTime(2024, 1, 15), DateTimeKind::Unspecified},
        {"2024/01/15 10:30", DateTime(2024, 1, 15, 10, 30, 0), DateTimeKind::Unspecified},
        {" 2024/1/5 7:05:09 ", DateTime(2024, 1, 5, 7, 5, 9), DateTimeKind::Unspecified},
        {"\u30002024/1/5\u3000", DateTime(2024, 1, 5), DateTimeKind::Unspecified},
        {"01/15/2024 10:30:15", DateTime(2024, 1, 15, 10, 30, 15), DateTimeKind::Unspecified},
        {"2024-01-15T10:30:15.5", DateTime(2024, 1, 15, 10, 30, 15, 500),
         DateTimeKind::Unspecified},
        {"2024-01-15T01:00:00Z", DateTime(2024, 1, 15, 10, 0, 0), DateTimeKind::Local},
        {"2024-01-15T10:00:00+09:00", DateTime(2024, 1, 15, 10, 0, 0), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        const auto r = DateTime::TryParse(c.text);
        ASSERT_TRUE(r.has_value()) << c.text;
        EXPECT_EQ(*r, c.expected) << c.text;
        EXPECT_EQ(r->Kind(), c.kind) << c.text;
    }
    for (const char* bad :
         {"", "tomorrow", "2024-02-30", "2024-01-15 25:00", "15/01/2024", "2024-01-15x", "2024-01"})
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    EXPECT_THROW(DateTime::Parse("2024-13-01"), FormatException);
}

// Fractions past seven digits round; a zoned text is refused only when its local time is out of
// range, wherever its instant lies.
TEST_F(DateTimeTest, ParseEdges) {
    const std::int64_t base = DateTime(2023, 1, 2, 3, 4, 5).Ticks();
    const struct {
        const char* text;
        std::optional<std::int64_t> ticks;
        DateTimeKind kind;
    } cases[] = {
        {"2023-01-02T03:04:05.12345678", base + 1'234'568, DateTimeKind::Unspecified},
        {"2023-01-02T03:04:05.12345674", base + 1'234'567, DateTimeKind::Unspecified},
        {"2023-01-02T03:04:05.1234567", base + 1'234'567, DateTimeKind::Unspecified},
        {"2023-01-02T03:04:05.99999995", base + TimeSpan::TicksPerSecond,
         DateTimeKind::Unspecified},
        {"2023-01-02T3:4:5", base, DateTimeKind::Unspecified},
        {"2023-1-2 3:04", DateTime(2023, 1, 2, 3, 4, 0).Ticks(), DateTimeKind::Unspecified},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxTicks, DateTimeKind::Unspecified},
        {"9999-12-31T23:59:59.99999999", std::nullopt, DateTimeKind::Unspecified},
        {"9999-12-31T14:59:59Z", DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTimeKind::Local},
        {"9999-12-31T20:00:00Z", std::nullopt, DateTimeKind::Local},
        {"0001-01-01T00:00:00+01:00", DateTime(1, 1, 1, 8, 0, 0).Ticks(), DateTimeKind::Local},
        {"0001-01-01T00:00:00+09:00", 0, DateTimeKind::Local},
        {"0001-01-01T00:00:00+10:00", std::nullopt, DateTimeKind::Local},
        {"2023-01-02T03:04:05-01:30", DateTime(2023, 1, 2, 13, 34, 5).Ticks(), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        const auto r = DateTime::TryParse(c.text);
        ASSERT_EQ(r.has_value(), c.ticks.has_value()) << c.text;
        if (!r) continue;
        EXPECT_EQ(r->Ticks(), *c.ticks) << c.text;
        EXPECT_EQ(r->Kind(), c.kind) << c.text;
    }
    EXPECT_THROW(DateTime::Parse("9999-12-31T20:00:00Z"), FormatException);
}

TEST_F(DateTimeTest, JsonKeepsTicksAndKind) {
    const DateTime d(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);
    const nlohmann::json j = d;
    const auto back = j.get<DateTime>();
    EXPECT_EQ(back, d);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(nlohmann::json(d.Ticks()).get<DateTime>(), d);
    EXPECT_THROW(nlohmann::json({{"ticks", -5}}).get<DateTime>(), ArgumentOutOfRangeException);
    EXPECT_THROW(nlohmann::json({{"ticks", 5}, {"kind", 9}}).get<DateTime>(),
                 ArgumentOutOfRangeException);
}

TEST(TimeSpanTest, PartsTotalsAndTexts) {
    const TimeSpan t(1, 2, 3, 4, 567);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 567);
    EXPECT_EQ((-t).Hours(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12'345'679);

    const struct {
        TimeSpan span;
        const char* format;
        const char* text;
    } cases[] = {
        {t, "c", "1.02:03:04.5670000"},
        {-t, "c", "-1.02:03:04.5670000"},
        {TimeSpan(0, 5, 7), "", "00:05:07"},
        {t, "g", "1:2:03:04.567"},
        {t, "dd\\.hh\\:mm\\:ss", "01.02:03:04"},
        {TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},
        {TimeSpan(0, 0, 5, 7, 89), "mm':'ss'.'fff", "05:07.089"},
        {TimeSpan(100, 0, 0, 0), "dd", "100"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {-TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},  // no sign in custom formats
        {TimeSpan(0), "ss\\.FFF", "00."},  // "F" trims zeros, not the literal before it
        {TimeSpan(0, 0, 0, 5, 120), "ss\\.FFF", "05.12"},
        {TimeSpan(0, 0, 0, 5, 120), "ss'.'fff", "05.120"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_THROW(t.ToString("mm:ss"), FormatException);  // span literals must be escaped
    // A one-letter custom format needs '%'.
    for (const char* one : {"d", "h", "m", "s", "f", "F", "%", "x"})
        EXPECT_THROW(t.ToString(one), FormatException) << one;
    EXPECT_EQ(t.ToString("%h"), "2");
    EXPECT_EQ(t.ToString("%d"), "1");
    // '%' applies to the one letter after it; "%%" and a '%' at the end are refused.
    EXPECT_EQ(TimeSpan(12'345'678).ToString("%ff"), "22");
    EXPECT_EQ(TimeSpan(2, 0, 0, 0, 0).ToString("%dd"), "22");
    EXPECT_EQ(t.ToString("%h\\:%m"), "2:3");
    for (const char* refused : {"%%", "hh%", "%%h"})
        EXPECT_THROW(t.ToString(refused), FormatException) << refused;
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
}

}  // namespace
}  // namespace solvane
