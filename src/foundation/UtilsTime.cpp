// The time, date and level texts of Utils. Localized parts come from the localization manager.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/TimeSpan.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {
namespace {

// The rich-text renderer's numeric placeholders: "{n}" is the value n as a whole number and
// "{n:d}" with d decimals (d one digit). Anything else between braces is kept as written.
std::string FillNumbers(const std::string& text, std::initializer_list<double> values) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A match needs a one-digit index followed by '}' or ':'. "{10}" fails at its second digit
        // and stays as written. The bounds checks come first, so a brace near the end of the text
        // is never read past.
        if (c == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '0');
            int decimals = -1;
            std::size_t end = std::string::npos;
            if (text[i + 2] == '}') {
                decimals = 0;
                end = i + 2;
            } else if (text[i + 2] == ':' && i + 4 < text.size() && text[i + 3] >= '0' &&
                       text[i + 3] <= '9' && text[i + 4] == '}') {
                decimals = text[i + 3] - '0';
                end = i + 4;
            }
            // An index beyond the given values leaves the placeholder in the text: the brace is
            // copied below and the rest follows character by character. With the values 2 and 5,
            // "{0}h {1:1} {2}" becomes "2h 5.0 {2}".
            if (decimals >= 0 && index < values.size()) {
                out += fmt::format("{:.{}f}", *(values.begin() + index), decimals);
                i = end + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// Pads with zeros to at least two digits, so 7 becomes "07".
std::string Two(int v) {
    return FormatNumber(v, "00");
}
std::string Three(int v) {
    return FormatNumber(v, "000");
}

}  // namespace

std::string Utils::GetLeftTimeStr(TimeSpan span) {
    // Neither whole days nor the sign are shown: a span past its end reads as its distance.
    return Two(std::abs(span.Hours())) + ":" + Two(std::abs(span.Minutes())) + ":" +
           Two(std::abs(span.Seconds()));
}

// An int of milliseconds covers about 24.8 days; longer times need the TimeSpan overload.
std::string Utils::GetLeftTimeStr(int msecs) {
    return GetLeftTimeStr(TimeSpan::FromMilliseconds(msecs));
}

// Like GetLeftTimeStr, these show no sign: a span past its end reads as its distance.
std::string Utils::GetSkillLeftTimeStr(TimeSpan span) {
    // Whole hours are dropped: 1:02:03 reads "02:03".
    return Two(std::abs(span.Minutes())) + ":" + Two(std::abs(span.Seconds()));
}

std::string Utils::GetTimeAttackLeftTimeStr(TimeSpan span) {
    // 83.456 seconds read "01:23.456"; whole hours are dropped here too.
    return Two(std::abs(span.Minutes())) + ":" + Two(std::abs(span.Seconds())) + "." +
           Three(std::abs(span.Milliseconds()));
}

std::string Utils::GetLeftSecsStr(TimeSpan span) {
    // Only the seconds within the minute are shown, so 83.456 seconds read "23.456".
    return Two(std::abs(span.Seconds())) + "." + Three(std::abs(span.Milliseconds()));
}

std::string Utils::ToColonSeparatedText(TimeSpan span) {
    // The day checks come before the sign check. A negative span has no positive day count, so it
    // passes both and ends as "00:00:00" instead of showing signed parts.
    if (span.Days() >= 2)
        return Format("{0} {1} {2:00}:{3:00}:{4:00}", span.Days(), Mgr::Local().Get("days"),
                      span.Hours(), span.Minutes(), span.Seconds());
    if (span.Days() == 1)
        return Format("1 {0} {1:00}:{2:00}:{3:00}", Mgr::Local().Get("day"), span.Hours(),
                      span.Minutes(), span.Seconds());
    if (span.Ticks() <= 0) return "00:00:00";
    return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Utils::GetLimitedTimeLeft(TimeSpan span) {
    if (span.Days() < 1)
        return Mgr::Local().Format("limited-pack-time", {span.Hours(), span.Minutes()});
    return Mgr::Local().Format("limited-pack-days", {span.Days()});
}

// The result encodes what is shown, and the caller passes it back as prevValue so that an
// unchanged text is not set again. Below a day it is hours * 100 + minutes, so 5 h 7 min gives
// 507; from one day on it is days * 10,000, so 3 days give 30,000. Hours and minutes reach at most
// 2,359, so the two forms cannot collide.
int Utils::SetLimitedTimeLeft(engine::Text* textUI, TimeSpan span, int prevValue) {
    if (span.Days() < 1) {
        const int hours = span.Hours();
        const int minutes = span.Minutes();
        const int value = hours * 100 + minutes;
        if (value == prevValue) return value;
        // The singular form is chosen for each unit on its own: 1 h 30 min uses
        // "limited-pack-hour-minutes", and 0 takes the plural.
        const std::string key = std::string("limited-pack-") + (hours == 1 ? "hour" : "hours") +
                                "-" + (minutes == 1 ? "minute" : "minutes");
        if (textUI)
            textUI->SetText(FillNumbers(Mgr::Local().Get(key), {double(hours), double(minutes)}));
        return value;
    }
    const int days = span.Days();
    // Saturated: a span of more than about 214,000 days would not fit.
    const int value =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{days} * 10'000, INT32_MAX));
    if (value == prevValue) return value;
    const char* key = days == 1 ? "limited-pack-day" : "limited-pack-days";
    if (textUI) textUI->SetText(FillNumbers(Mgr::Local().Get(key), {double(days)}));
    return value;
}

// Gives the count of the largest unit that is above zero, without naming the unit: 1 day 5 hours
// gives 1. The steps match those of GetItemLeftTimeText, and an ended span gives 0.
int Utils::GetItemLeftTime(TimeSpan span) {
    if (span.Days() > 0) return span.Days();
    if (span.Hours() > 0) return span.Hours();
    if (span.Minutes() > 0) return span.Minutes();
    return span.Seconds() > 0 ? span.Seconds() : 0;
}

std::string Utils::GetItemLeftTimeText(TimeSpan span) {
    // Smaller units are cut off, not rounded: 47 hours read as 1 day.
    if (span.Days() >= 1) return Mgr::Local().Format("time-left-day", {span.Days()});
    if (span.Hours() >= 1) return Mgr::Local().Format("time-left-hour", {span.Hours()});
    if (span.Minutes() >= 1) return Mgr::Local().Format("time-left-min", {span.Minutes()});
    return Mgr::Local().Format("time-left-sec", {span.Seconds() > 0 ? span.Seconds() : 0});
}

DateTime Utils::GetThisWeekFirstDay(DateTime now) {
    // Goes back by the weekday's number, so the week starts on the day numbered 0. Date() then
    // drops the time of day.
    return now.AddDays(-static_cast<double>(static_cast<int>(now.GetDayOfWeek()))).Date();
}

DateTime Utils::GetNextWeekFirstDay(DateTime now) {
    // Day 3 moves 4 days ahead and day 0 a full 7, so the result is never the current day.
    return now.AddDays(7.0 - static_cast<double>(static_cast<int>(now.GetDayOfWeek()))).Date();
}

bool Utils::DateTimeInRange(DateTime start, DateTime end, DateTime value) {
    // Both ends count as inside; a start after the end matches nothing.
    return start <= value && value <= end;
}

std::string Utils::GetEquipLevelText(int currentLv, int maxLevel) {
    // A maximum of 100,000 or more is shown as "*" instead of a number.
    const std::string maximum = maxLevel < 100'000 ? ToText(maxLevel) : std::string("*");
    if (currentLv != 0) return Mgr::Local().Format("max-level-unit", {currentLv, maximum});
    return Mgr::Local().Format("max-level-unit-zero", {0, maximum});
}

std::string Utils::GetSimpleLevelText(int currentLv) {
    return Mgr::Local().Format("level-unit", {currentLv});
}

}  // namespace solvane
