/*
 * Checks the helpers that turn time spans and levels into text, and those that find the start of a
 * week. Clock texts and week dates need no translations and run as plain tests. The others look up
 * templates by key, so their fixture first registers a localization manager holding a small
 * English table. The templates are kept short and distinct, so the result shows which key was
 * chosen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "foundation/DateTime.h"
#include "foundation/Mgr.h"
#include "foundation/TimeSpan.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"

using solvane::DateTime;
using solvane::LocalizationData;
using solvane::LocalizationManager;
using solvane::LocalizationTable;
using solvane::TimeSpan;
using solvane::Utils;

namespace {

// A manager with texts of its own, registered as Mgr::Local.
class UtilsTexts : public ::testing::Test {
protected:
    // Registers the texts globally before the test body runs, because the Utils calls take no
    // manager as an argument. The component belongs to its game object; only a plain pointer is
    // handed on.
    void SetUp() override {
        auto* m = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
        auto table = std::make_shared<LocalizationTable>();
        for (auto [key, en] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"day", "day"},
                 {"days", "days"},
                 {"limited-pack-time", "{0:00}h{1:00}m"},
                 {"limited-pack-days", "{0}d"},
                 {"time-left-day", "{0} D"},
                 {"time-left-hour", "{0} H"},
                 {"time-left-min", "{0} M"},
                 {"time-left-sec", "{0} S"},
                 {"max-level-unit", "Lv.{0}/{1}"},
                 {"max-level-unit-zero", "none/{1} ({0})"},
                 {"level-unit", "Lv.{0}"},
             }) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            table->rows.push_back(row);
        }
        m->AddTable(table);
        m->SetLanguage("en");
        solvane::Mgr::SetLocal(m);
    }
};

TimeSpan Span(int days, int hours, int minutes, int seconds, int ms = 0) {
    return TimeSpan(days, hours, minutes, seconds, ms);
}

}  // namespace

TEST(UtilsTimeTexts, ClockTexts) {
    // The units differ from each other, so a swapped field would show. Units above the largest one
    // shown are left out rather than added to it: the 4 hours do not turn into 245 minutes.
    const TimeSpan s = Span(3, 4, 5, 6, 21);
    EXPECT_EQ(Utils::GetLeftTimeStr(s), "04:05:06");  // whole days are not shown
    EXPECT_EQ(Utils::GetLeftTimeStr(3'723'000), "01:02:03");
    EXPECT_EQ(Utils::GetSkillLeftTimeStr(s), "05:06");
    EXPECT_EQ(Utils::GetTimeAttackLeftTimeStr(s), "05:06.021");
    EXPECT_EQ(Utils::GetLeftSecsStr(s), "06.021");
}

// A span past its end shows its distance: neither the sign nor whole days, in every left-time
// text.
TEST(UtilsTimeTexts, LeftTimeOfNegativeSpans) {
    // Fractions are cut, so half a second shows as 00:00:00 where milliseconds are not printed.
    // MinValue is the hard row: its tick count has no positive counterpart in 64 bits, so negating
    // the whole span first would overflow.
    const struct {
        TimeSpan span;
        const char* left;
        const char* skill;
        const char* timeAttack;
        const char* secs;
    } cases[] = {
        {-Span(0, 1, 2, 3), "01:02:03", "02:03", "02:03.000", "03.000"},
        {-Span(1, 1, 2, 3), "01:02:03", "02:03", "02:03.000", "03.000"},
        {-Span(0, 0, 1, 2, 345), "00:01:02", "01:02", "01:02.345", "02.345"},
        {-Span(0, 0, 0, 0, 500), "00:00:00", "00:00", "00:00.500", "00.500"},
        {TimeSpan::MinValue, "02:48:05", "48:05", "48:05.477", "05.477"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.Ticks());
        EXPECT_EQ(Utils::GetLeftTimeStr(c.span), c.left);
        EXPECT_EQ(Utils::GetSkillLeftTimeStr(c.span), c.skill);
        EXPECT_EQ(Utils::GetTimeAttackLeftTimeStr(c.span), c.timeAttack);
        EXPECT_EQ(Utils::GetLeftSecsStr(c.span), c.secs);
    }
    EXPECT_EQ(Utils::GetLeftTimeStr(-3'723'000), "01:02:03");
}

TEST_F(UtilsTexts, ColonSeparatedText) {
    // Unlike the left-time texts, a negative span gives zeros here instead of its distance. The
    // day part appears from one whole day on, with the singular key for exactly 1 and the plural
    // for the rest.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {Span(1, 2, 3, 4), "1 day 02:03:04"},
        {Span(2, 0, 0, 0), "2 days 00:00:00"},
        {Span(12, 23, 59, 59), "12 days 23:59:59"},
        {Span(0, 5, 6, 7), "05:06:07"},
        {Span(0, 0, 0, 0, 400), "00:00:00"},
        {TimeSpan(), "00:00:00"},
        {Span(0, -1, 0, 0), "00:00:00"},
        {Span(-3, 0, 0, 0), "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ToColonSeparatedText(c.span), c.text) << c.span.ToString();
}

TEST_F(UtilsTexts, TimeLeftTexts) {
    // Below one day hours and minutes are shown; from one day on only the whole days, and the 5
    // hours are dropped.
    EXPECT_EQ(Utils::GetLimitedTimeLeft(Span(0, 5, 7, 30)), "05h07m");
    EXPECT_EQ(Utils::GetLimitedTimeLeft(Span(3, 5, 7, 30)), "3d");

    // The largest unit with a whole count is used and the rest is cut, so 23:59:59 gives 23 hours.
    // The count alone does not tell the unit: 2 may mean days or seconds, and only the text says
    // which. Spans that have run out give 0 seconds.
    const struct {
        TimeSpan span;
        int count;
        const char* text;
    } cases[] = {
        {Span(2, 5, 0, 0), 2, "2 D"},      {Span(1, 0, 0, 0), 1, "1 D"},
        {Span(0, 23, 59, 59), 23, "23 H"}, {Span(0, 0, 59, 59), 59, "59 M"},
        {Span(0, 0, 0, 42), 42, "42 S"},   {Span(0, 0, 0, 0, 999), 0, "0 S"},
        {Span(0, 0, 0, -5), 0, "0 S"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::GetItemLeftTime(c.span), c.count) << c.span.ToString();
        EXPECT_EQ(Utils::GetItemLeftTimeText(c.span), c.text) << c.span.ToString();
    }
}

TEST_F(UtilsTexts, LevelTexts) {
    EXPECT_EQ(Utils::GetEquipLevelText(3, 10), "Lv.3/10");
    EXPECT_EQ(Utils::GetEquipLevelText(3, 99'999), "Lv.3/99999");
    // A maximum from 100,000 up is shown as a star, and 99,999 is the last one printed as a
    // number.
    EXPECT_EQ(Utils::GetEquipLevelText(3, 100'000), "Lv.3/*");
    EXPECT_EQ(Utils::GetEquipLevelText(0, 100'000), "none/* (0)");
    // Only level 0 takes the zero template; a negative level goes through the normal one.
    EXPECT_EQ(Utils::GetEquipLevelText(-1, 5), "Lv.-1/5");
    EXPECT_EQ(Utils::GetSimpleLevelText(7), "Lv.7");
}

TEST(UtilsWeeks, SundaysBeginTheWeek) {
    // 2024-01-03 is a Wednesday; its week began on Sunday 2023-12-31.
    const DateTime wednesday(2024, 1, 3, 15, 30, 0);
    // The start is found by going back as many days as the weekday number, with Sunday as 0, and
    // dropping the time. Wednesday is 3, so January 3 leads to December 31; the next week starts 7
    // days after that.
    EXPECT_EQ(Utils::GetThisWeekFirstDay(wednesday), DateTime(2023, 12, 31));
    EXPECT_EQ(Utils::GetNextWeekFirstDay(wednesday), DateTime(2024, 1, 7));
    // On a Sunday: this week is today, the next one a week later.
    const DateTime sunday(2024, 1, 7, 0, 0, 1);
    EXPECT_EQ(Utils::GetThisWeekFirstDay(sunday), DateTime(2024, 1, 7));
    EXPECT_EQ(Utils::GetNextWeekFirstDay(sunday), DateTime(2024, 1, 14));
    // A Saturday just before midnight still belongs to the week that began six days earlier.
    const DateTime saturday(2024, 1, 6, 23, 59, 59);
    EXPECT_EQ(Utils::GetThisWeekFirstDay(saturday), DateTime(2023, 12, 31));
    EXPECT_EQ(Utils::GetNextWeekFirstDay(saturday), DateTime(2024, 1, 7));

    const DateTime a(2024, 1, 1), b(2024, 1, 31);
    // Both ends belong to the range, so a single tick past the end is already outside. Ends given
    // in reverse order are not swapped and contain nothing.
    EXPECT_TRUE(Utils::DateTimeInRange(a, b, a));
    EXPECT_TRUE(Utils::DateTimeInRange(a, b, b));
    EXPECT_TRUE(Utils::DateTimeInRange(a, b, DateTime(2024, 1, 15)));
    EXPECT_FALSE(Utils::DateTimeInRange(a, b, b + TimeSpan(1)));
    EXPECT_FALSE(Utils::DateTimeInRange(b, a, DateTime(2024, 1, 15)));
}
