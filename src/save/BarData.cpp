/*
 * Keeps the bar's counters and party-slot flags within their limits and reads and writes them as
 * JSON. Validate fetches the unlock rows from the master data and hands them to ValidateWith,
 * which does the repairs on any rows it is given. The advert cool-down is one counter that runs
 * upwards: -1 means not available, and from 0 on it holds the milliseconds gathered towards the
 * goal.
 */
#include "save/BarData.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/RecordFields.h"
#include "soldiers/BarLogic.h"

namespace solvane {
namespace {

std::vector<UnlockFormingSlot> UnlockRowsOfMaster() {
    std::vector<UnlockFormingSlot> slots;
    for (const auto& row : MasterManager::Current().unlockFormingTable.rows)
        slots.push_back({row.Index(), row.unlockType == LockFormingType::Unlock});
    return slots;
}

void NotBelowZero(CryptoInt& value) {
    if (value < 0) value = 0;
}

}  // namespace

BarData::BarData()
    : isUnlockForming(static_cast<std::size_t>(SolvaneConst::MaxFormingSoldierNum), false) {}

bool BarData::Validate() {
    return ValidateWith(UnlockRowsOfMaster());
}

// Repairs in place and returns true even when something was changed, so the result does not tell
// whether a repair took place.
bool BarData::ValidateWith(const std::vector<UnlockFormingSlot>& unlockRows) {
    NotBelowZero(currentRecruitCeiling);
    NotBelowZero(currentRecruitSophie);
    NotBelowZero(sizeOfRecruit);
    NotBelowZero(defaultSophiaLoopCount);
    NotBelowZero(sophieClearCount);

    // Together the two tests hold the counter between -1 and the maximum, with -1 kept as the mark
    // for not available.
    if (adsRecruitCoolMsecs > BarLogic::MaxAdsRecruitCoolMsecs)
        adsRecruitCoolMsecs = BarLogic::MaxAdsRecruitCoolMsecs;
    if (adsRecruitCoolMsecs < -1) adsRecruitCoolMsecs = -1;

    // Grown before the loop, so that new rows have a slot to unlock. With 12 flags and 14 rows the
    // list becomes 14 long, the last two locked; a longer list is not cut.
    if (isUnlockForming.size() < unlockRows.size())
        isUnlockForming.resize(unlockRows.size(), false);
    for (const auto& row : unlockRows) {
        // Rows only ever open slots here. A slot that is not open from the start keeps its saved
        // flag.
        if (!row.unlockedFromStart) continue;
        // A slot number outside the array is a fault of the table, not of the player's file.
        if (row.index < 0 || static_cast<std::size_t>(row.index) >= isUnlockForming.size()) {
            engine::Log::ErrorF("party-slot unlock row {} lies outside the {} slots", row.index,
                                isUnlockForming.size());
            continue;
        }
        isUnlockForming[static_cast<std::size_t>(row.index)] = true;
    }

    if (lodgingMax < defaultLodgingMax) lodgingMax = defaultLodgingMax;
    return true;
}

std::int32_t BarData::UnlockFormingCount() const {
    return static_cast<std::int32_t>(
        std::count(isUnlockForming.begin(), isUnlockForming.end(), true));
}

// True only for the call that moves the counter from -1 to 0; later calls change nothing and
// return false.
bool BarData::EnableAdsRecruitIfNeeded() {
    if (adsRecruitCoolMsecs >= 0) return false;
    adsRecruitCoolMsecs = 0;
    return true;
}

void BarData::IncrementAdsRecruitCoolMsecs(std::int32_t msecs) {
    // Added in 64 bits, so a large step cannot overflow before the sum is cut to the maximum.
    const std::int64_t sum =
        static_cast<std::int64_t>(static_cast<std::int32_t>(adsRecruitCoolMsecs)) + msecs;
    adsRecruitCoolMsecs =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, BarLogic::MaxAdsRecruitCoolMsecs));
}

// -1 stands for not available, which differs from 0, the cool-down being over. A counter at 0
// gives the whole goal, and one past the goal gives 0.
std::int32_t BarData::GetAdsLeftCoolMsecs() const {
    if (adsRecruitCoolMsecs < 0) return -1;
    return std::max<std::int32_t>(
        0, BarLogic::GoalAdsRecruitCoolMsecs - static_cast<std::int32_t>(adsRecruitCoolMsecs));
}

// One field list serves both writing and reading, so a field added here is handled in both
// directions.
template <class V>
void BarData::Fields(V& v) {
    v("sizeOfAdsRecruit", sizeOfAdsRecruit);
    v("sizeOfRecruit", sizeOfRecruit);
    v("currentRecruitSophie", currentRecruitSophie);
    v("currentRecruitCeiling", currentRecruitCeiling);
    v("defaultSophiaLoopCount", defaultSophiaLoopCount);
    v("sophieClearCount", sophieClearCount);
    v("visitCount", visitCount);
    v.List("isUnlockForming", isUnlockForming);
    v("lodgingMax", lodgingMax);
    v("expandLodgingDiaCount", expandLodgingDiaCount);
    v("barLevel", barLevel);
    v("barExp", barExp);
    v("nextFreeRecruitDateTimeTicks", nextFreeRecruitDateTimeTicks);
    v("adsRecruitCoolMsecs", adsRecruitCoolMsecs);
}

void BarData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void BarData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
