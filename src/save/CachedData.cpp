/*
 * Repairs, looks up and saves the game's working state. Achievement levels and secret-boss
 * definitions live in maps with encrypted-integer keys, and the lookups by stage and by reward id
 * meet in the same definition map. Validate needs the master data, since the chest type is checked
 * against its table.
 */
#include "save/CachedData.h"

#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

// A secret-boss definition's reward id carries its dungeon-and-stage index.
int IndexOfReward(int rewardId) {
    // Keeps the last six digits: reward id 12000345 gives index 345.
    return rewardId % 1000000;
}

}  // namespace

// Only the daily missions' result is returned; the other repairs are made silently.
bool CachedData::Validate() {
    const bool result = dailyMission.Validate();
    dailyData.Validate();
    if (currentMode == GameModeType::None) currentMode = GameModeType::Normal;
    // A mode no build knows (a damaged file) is played as the normal mode; a next mode no build
    // knows means none.
    if (!IsDefined(currentMode)) currentMode = GameModeType::Normal;
    if (!IsDefined(nextModeAfterRebirth)) nextModeAfterRebirth = GameModeType::None;
    // Types count from 0, so with 5 rows a type of 4 stays and a type of 5 becomes -1.
    if (static_cast<std::int32_t>(openingChest.type) >=
        MasterManager::Current().chestSampleTable.Count())
        openingChest.type = -1;
    return result;
}

// Not const, because the lookup goes through the map's operator[], which may add an entry.
int CachedData::GetAchievementLevel(AchievementCategory category) {
    return achievementCatId2level[CryptoInt(static_cast<std::int32_t>(category))];
}

void CachedData::SetAchievementLevel(AchievementCategory category, int level) {
    achievementCatId2level[CryptoInt(static_cast<std::int32_t>(category))] = level;
}

// The mode, stage and event are folded into one index, the same kind of key that IndexOfReward
// takes from a reward id.
int CachedData::GetSecretBossDefSize(GameModeType mode, int stageIndex, int eventId) {
    return stage2secretBossDefs[CryptoInt(
        Utils::ToDungeonAndStageIndex(mode, stageIndex, eventId))];
}

int CachedData::GetSecretBossDefSize(int rewardId) {
    return stage2secretBossDefs[CryptoInt(IndexOfReward(rewardId))];
}

void CachedData::AddSecretBossDef(int rewardId, int added) {
    // Held by reference, so the assignment below changes the entry in the map.
    CryptoInt& size = stage2secretBossDefs[CryptoInt(IndexOfReward(rewardId))];
    size = size + added;
}

void CachedData::DecreaseSecretBossDef(GameModeType mode, int stageIndex, int eventId) {
    CryptoInt& size =
        stage2secretBossDefs[CryptoInt(Utils::ToDungeonAndStageIndex(mode, stageIndex, eventId))];
    const std::int32_t n = size;
    // A count of 3 becomes 2, while 0 or a damaged negative count becomes 0.
    size = n > 0 ? n - 1 : 0;
}

template <class V>
void CachedData::Fields(V& v) {
    v.Record("dailyMission", dailyMission);
    v.Record("dailyData", dailyData);
    v.List("unlockedCharacterGachaList", unlockedCharacterGachaList);
    v("playingStoryKey", playingStoryKey);
    v.Enum("currentMode", currentMode);
    v.Enum("nextModeAfterRebirth", nextModeAfterRebirth);
    v.Set("readNewsSet", readNewsSet);
    v("currentEventId", currentEventId);
    v.Set("clickLinkSet", clickLinkSet);
    v.Set("receivedLinkRewardSet", receivedLinkRewardSet);
    v.Map("achievementCatId2level", achievementCatId2level);
    v.Map("stage2secretBossDefs", stage2secretBossDefs);
    v.Record("openingChest", openingChest);
    v("isAfterDead", isAfterDead);
}

void CachedData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void CachedData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
