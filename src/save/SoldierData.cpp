/*
 * Holds a soldier's growth and changes it in place: levels earn ability points, points are
 * consumed, and abilities move from hidden through found to a level. All ability methods go
 * through State, so even a query can add an entry to the map. Whether all random abilities are at
 * their maximum is cached, and the cache is dropped after a load.
 */
#include "save/SoldierData.h"

#include <algorithm>

#include "foundation/Mgr.h"
#include "growth/LevelLogic.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"
#include "save/RecordFields.h"
#include "save/SaveManager.h"

namespace solvane {

void SoldierData::Initialize() {
    exp = 0;
    level = 0;
    ap = 0;
    abilities_ = {};
    abilityAp = 0;
    soloReachBossIndex = -1;
    onlyDefeatBossIndex = -1;
    levelLimitIndex = 0;
    isCached = false;
    randomAbilityAllMax_ = false;
}

CryptoInt& SoldierData::State(int rewardId) {
    return abilities_[CryptoInt(rewardId)];
}

CryptoInt SoldierData::MaxLevel() const {
    // Each limit step adds 100 levels: index 0 allows level 99, index 2 allows 299.
    return CryptoInt(static_cast<int32_t>(levelLimitIndex) * 100 + 99);
}

bool SoldierData::IsMaxLevel() const {
    return static_cast<int32_t>(level) >= static_cast<int32_t>(MaxLevel());
}

// Folds the negative states into level 0; GetAbilityLevelInt returns the raw state, so it can tell
// -1 and -2 apart.
int SoldierData::GetAbilityLevel(int rewardId) {
    const int state = State(rewardId);
    return state < 0 ? 0 : state;
}

int SoldierData::GetAbilityLevelInt(int rewardId) {
    return State(rewardId);
}

bool SoldierData::IsAbilityFound(int rewardId) {
    return static_cast<int32_t>(State(rewardId)) != 0;
}

void SoldierData::SetFound(int32_t rewardId) {
    CryptoInt& state = State(rewardId);
    // A state above 0 is a learned level and must survive being found again.
    if (state == 0 || state == -2) state = -1;
}

void SoldierData::SetHidden(int32_t rewardId, bool isHidden) {
    CryptoInt& state = State(rewardId);
    // Learned abilities cannot be hidden. Below that, the old state is overwritten, so a found
    // ability at level 0 becomes 0 or -2 as well.
    if (state > 0) return;
    state = isHidden ? 0 : -2;
}

int SoldierData::AddAbility(int rewardId, int addedSize, int maxLevel) {
    CryptoInt& state = State(rewardId);
    const int64_t s = static_cast<int32_t>(state);
    // The found marker -1 counts as level 0, so adding 3 to it gives level 3, not 2. The sum is
    // 64-bit so that a large addition reaches the maximum instead of wrapping.
    const int64_t n = s == -1 ? addedSize : s + addedSize;
    const int stored = static_cast<int>(std::min<int64_t>(maxLevel, n));
    state = stored;
    // An addition that stops short of the maximum cannot complete the set, so the full check is
    // left out then.
    if (n >= maxLevel) CheckIsRandomAbilityAllMax();
    return stored;
}

int SoldierData::DecreaseAbility(int rewardId, int size) {
    CryptoInt& state = State(rewardId);
    // The floor of 0 keeps the result out of the negative marker states: level 3 less 5 stores 0.
    const int stored = static_cast<int>(
        std::max<int64_t>(0, static_cast<int64_t>(static_cast<int32_t>(state)) - size));
    state = stored;
    return stored;
}

void SoldierData::ResetAbility(const std::vector<const SoldierAbilityMaster*>& candidates) {
    for (const auto* row : candidates)
        if (row) State(row->rewardId) = 0;
}

void SoldierData::ResetAp(int inheritanceAp) {
    // The points of every level from 1 to `level` (LevelLogic::CalcAPOnLevelUp: 1 each up to 99,
    // 2 each from 100 to 199, 3 each from 200), summed in closed form and in 64 bits so that a
    // damaged level neither loops for long nor wraps the points negative.
    const int64_t top = static_cast<int32_t>(level);
    int64_t total = inheritanceAp;
    // Level 250 with 10 inherited points gives 10 + 99 * 1 + 100 * 2 + 51 * 3 = 462. The max with
    // 0 drops the bands a lower level has not reached.
    if (top > 0) {
        total += std::min<int64_t>(top, 99) * LevelLogic::CalcAPOnLevelUp(1);
        total += std::max<int64_t>(0, std::min<int64_t>(top, 199) - 99) *
                 LevelLogic::CalcAPOnLevelUp(100);
        total += std::max<int64_t>(0, top - 199) * LevelLogic::CalcAPOnLevelUp(200);
    }
    ap = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    // With the mark back at 0, the next CheckAbilityAp grants its whole amount again on top of the
    // recomputed points.
    abilityAp = 0;
}

// Treats abilityAp as a high-water mark and pays out the difference alone. Going from 5 to 8 adds
// 3 points; a later call with 6 changes nothing and returns false.
bool SoldierData::CheckAbilityAp(int newAbilityAp) {
    if (static_cast<int32_t>(abilityAp) >= newAbilityAp) return false;
    ap = static_cast<int32_t>(ap) + (newAbilityAp - static_cast<int32_t>(abilityAp));
    abilityAp = newAbilityAp;
    return true;
}

bool SoldierData::CheckIfApIsEnough(int cost) const {
    return static_cast<int32_t>(ap) >= cost;
}

bool SoldierData::Consume(int cost) {
    const int64_t left = static_cast<int64_t>(static_cast<int32_t>(ap)) - cost;
    // Too high a cost still empties the points: 10 points and a cost of 12 leave 0 and return
    // false. CheckIfApIsEnough asks the same question without changing them.
    if (left < 0) {
        ap = 0;
        return false;
    }
    ap = static_cast<int32_t>(left);
    return true;
}

bool SoldierData::IsAbilityMaxLevel(const SoldierAbilityMaster& master) {
    return GetAbilityLevel(master.rewardId) >= master.maxLevel;
}

bool SoldierData::IsRandomAbilityAllMax() {
    if (!isCached) CheckIsRandomAbilityAllMax();
    return randomAbilityAllMax_;
}

void SoldierData::CheckIsRandomAbilityAllMax() {
    randomAbilityAllMax_ = false;
    auto* save = Mgr::SaveOrNull();
    // Before the records are made (or for a record outside the player's) nothing is found.
    auto* play = save ? dynamic_cast<PlayData*>(save->Find(SaveDataType::Play)) : nullptr;
    if (play) {
        const auto& list = play->playerIndex2data;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The record does not know its own soldier type, so it finds itself by address; its
            // position in the player's list then selects the ability rows. A copy held elsewhere
            // matches nothing and stays false.
            if (&list[i] != this) continue;
            const auto& perKind =
                MasterManager::Current().soldierAbilityTable.playerIndex2abilities;
            // Starts true, so a soldier type without random abilities counts as complete.
            bool all = true;
            if (i < perKind.size())
                for (const auto& row : perKind[i].GetRandomMasters())
                    if (GetAbilityLevel(row.rewardId) < row.maxLevel) all = false;
            randomAbilityAllMax_ = all;
            break;
        }
    }
    isCached = true;
}

bool SoldierData::Validate() {
    if (exp < 0) exp = 0;
    return true;
}

template <class V>
void SoldierData::Fields(V& v) {
    v("exp", exp);
    v("level", level);
    v("ap", ap);
    v.Map("abilities", abilities_);
    v("abilityAp", abilityAp);
    v("soloReachBossIndex", soloReachBossIndex);
    v("onlyDefeatBossIndex", onlyDefeatBossIndex);
    v("levelLimitIndex", levelLimitIndex);
    // The loaded abilities may differ from those the cached answer was built on.
    v.AfterRead([&] { isCached = false; });
}

void SoldierData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void SoldierData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
