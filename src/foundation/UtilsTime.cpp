// The time, date and level texts of Utils. Localized parts come from the localization manager.
#include <cstdint>
#include <string>

#include "app/Mgr.h"
#include "foundation/DateTime.h"
#include "foundation/Format.h"
#include "foundation/LocalizationManager.h"
#include "foundation/TimeSpan.h"
#include "foundation/Utils.h"

namespace solvane {
namespace {

std::string Two(int v) { return FormatNumber(v, "00"); }
std::string Three(int v) { return FormatNumber(v, "000"); }

}  // namespace

std::string Utils::GetLeftTimeStr(TimeSpan span) {
    return Two(span.Hours()) + ":" + Two(span.Minutes()) + ":" + Two(span.Seconds());
}

std::string Utils::GetLeftTimeStr(int msecs) { return GetLeftTimeStr(TimeSpan::FromMilliseconds(msecs)); }

std::string Utils::GetSkillLeftTimeStr(TimeSpan span) { return Two(span.Minutes()) + ":" + Two(span.Seconds()); }

std::string Utils::GetTimeAttackLeftTimeStr(TimeSpan span) {
    return Two(span.Minutes()) + ":" + Two(span.Seconds()) + "." + Three(span.Milliseconds());
}

std::string Utils::GetLeftSecsStr(TimeSpan span) { return Two(span.Seconds()) + "." + Three(span.Milliseconds()); }

std::string Utils::ToColonSeparatedText(TimeSpan span) {
    if (span.Days() >= 2)
        return Format("{0} {1} {2:00}:{3:00}:{4:00}", span.Days(), Mgr::Local().Get("days"), span.Hours(),
                      span.Minutes(), span.Seconds());
    if (span.Days() == 1)
        return Format("1 {0} {1:00}:{2:00}:{3:00}", Mgr::Local().Get("day"), span.Hours(), span.Minutes(),
                      span.Seconds());
    if (span.Ticks() <= 0) return "00:00:00";
    return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Utils::GetLimitedTimeLeft(TimeSpan span) {
    if (span.Days() < 1) return Mgr::Local().Format("limited-pack-time", {span.Hours(), span.Minutes()});
    return Mgr::Local().Format("limited-pack-days", {span.Days()});
}

int Utils::GetItemLeftTime(TimeSpan span) {
    if (span.Days() > 0) return span.Days();
    if (span.Hours() > 0) return span.Hours();
    if (span.Minutes() > 0) return span.Minutes();
    return span.Seconds() > 0 ? span.Seconds() : 0;
}

std::string Utils::GetItemLeftTimeText(TimeSpan span) {
    if (span.Days() >= 1) return Mgr::Local().Format("time-left-day", {span.Days()});
    if (span.Hours() >= 1) return Mgr::Local().Format("time-left-hour", {span.Hours()});
    if (span.Minutes() >= 1) return Mgr::Local().Format("time-left-min", {span.Minutes()});
    return Mgr::Local().Format("time-left-sec", {span.Seconds() > 0 ? span.Seconds() : 0});
}

DateTime Utils::GetThisWeekFirstDay(DateTime now) {
    return now.AddDays(-static_cast<double>(static_cast<int>(now.GetDayOfWeek()))).Date();
}

DateTime Utils::GetNextWeekFirstDay(DateTime now) {
    return now.AddDays(7.0 - static_cast<double>(static_cast<int>(now.GetDayOfWeek()))).Date();
}

bool Utils::DateTimeInRange(DateTime start, DateTime end, DateTime value) { return start <= value && value <= end; }

std::string Utils::GetEquipLevelText(int currentLv, int maxLevel) {
    const std::string maximum = maxLevel < 100'000 ? ToText(maxLevel) : std::string("*");
    if (currentLv != 0) return Mgr::Local().Format("max-level-unit", {currentLv, maximum});
    return Mgr::Local().Format("max-level-unit-zero", {0, maximum});
}

std::string Utils::GetSimpleLevelText(int currentLv) { return Mgr::Local().Format("level-unit", {currentLv}); }

}  // namespace solvane
