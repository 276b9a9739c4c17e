/*
 * Keeps a run's currencies, skill timers and power-up levels. The constructor sizes the power-up
 * list from the master table, so that table has to be loaded before a record is made. Validate
 * brings the lists in line with the current sizes after a load, and the skill and portal queries
 * read them by position.
 */
#include "save/StatsData.h"

#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

int PowerUpRowCount() {
    return static_cast<int>(MasterManager::Current().powerUpTable.rows.size());
}

}  // namespace

StatsData::StatsData()
    : skillStatus(SolvaneConst::SkillLength, SkillStatus::Locked),
      skillUseEndTime(SolvaneConst::SkillLength, CryptoInt(0)),
      skillEndTime(SolvaneConst::SkillLength, CryptoInt(0)) {
    powerUpLevels.assign(static_cast<std::size_t>(PowerUpRowCount()), CryptoInt(0));
    // The first power-up starts at level 1, the others at 0.
    if (!powerUpLevels.empty()) powerUpLevels[0] = 1;
}

CryptoInt StatsData::portalLevel() const {
    // A run record is validated before use, so the list always reaches the portal's position.
    return powerUpLevels.size() > 1 ? powerUpLevels[1] : CryptoInt(0);
}

// Sums cool-down length minus skillEndTime over the skills in cool-down, so skillEndTime acts as
// the time already elapsed. Lengths 60000 and 30000 with 15000 and 30000 elapsed give 45000 and
// true. The flag is separate because a total of 0 can also come from a skill that has just run
// out.
std::pair<int, bool> StatsData::GetTotalLeftSkillCoolTimeAsSeconds() const {
    const auto& skills = MasterManager::Current().skillTable.rows;
    int64_t total = 0;
    bool any = false;
    // Stops at the shorter list, since the two may differ in length before Validate has run.
    for (std::size_t i = 0; i < skillStatus.size() && i < skillEndTime.size(); ++i) {
        if (skillStatus[i] != SkillStatus::InCool) continue;
        any = true;
        const int64_t cool = i < skills.size() ? skills[i].coolTime : 0;
        total += cool - static_cast<int32_t>(skillEndTime[i]);
    }
    return {static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)), any};
}

bool StatsData::Validate() {
    // The size checks come first because the loop below indexes both timer lists up to SkillLength
    // without a bounds check.
    Utils::CheckArrValidation(SolvaneConst::SkillLength, skillStatus, SkillStatus::Locked);
    Utils::CheckArrValidation(SolvaneConst::SkillLength, skillEndTime, CryptoInt(0));
    Utils::CheckArrValidation(SolvaneConst::SkillLength, skillUseEndTime, CryptoInt(0));
    Utils::CheckArrValidation(PowerUpRowCount(), powerUpLevels, CryptoInt(0));
    for (int i = 0; i < SolvaneConst::SkillLength; ++i) {
        if (skillEndTime[i] < 0) skillEndTime[i] = 0;
        if (skillUseEndTime[i] < 0) skillUseEndTime[i] = 0;
    }
    if (totalExp < 0) totalExp = 0;
    return true;
}

template <class V>
void StatsData::Fields(V& v) {
    v("coin", coin);
    v("medal", medal);
    v("food", food);
    v.List("skillStatus", skillStatus);
    v.List("skillUseEndTime", skillUseEndTime);
    v.List("skillEndTime", skillEndTime);
    v.List("powerUpLevels", powerUpLevels);
    v("isConfirmReturn", isConfirmReturn);
    v("isShowReturnGemAds", isShowReturnGemAds);
    v("isYouRebirth", isYouRebirth);
    v("totalExp", totalExp);
    v("sortieStatus", sortieStatus);
    v("sortieCoolTime", sortieCoolTime);
}

void StatsData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void StatsData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
