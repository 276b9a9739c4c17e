#pragma once
// The game's working state that must survive a restart: today's missions and flags, the story
// interrupted while playing, the current and next game mode and event, read news and clicked
// links, achievement levels already reported, secret-boss definitions owned, the chest being
// opened and whether the app was left on the death screen.
#include <string>
#include <vector>

#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "foundation/OrderedMap.h"
#include "masterdata/types/AchievementCategory.h"
#include "masterdata/types/GameModeType.h"
#include "save/DailyData.h"
#include "save/DailyMissionData.h"
#include "save/SavableBase.h"

namespace solvane {

class CachedData : public SavableBase {
public:
    std::string Key() const override { return "cached"; }
    // Repairs the parts; the result is that of the daily missions' own check.
    bool Validate() override;

    bool HasSuspendStory() const { return !playingStoryKey.empty(); }
    int GetAchievementLevel(AchievementCategory category);
    void SetAchievementLevel(AchievementCategory category, int level);
    int GetSecretBossDefSize(GameModeType mode, int stageIndex, int eventId);
    int GetSecretBossDefSize(int rewardId);
    void AddSecretBossDef(int rewardId, int added);
    // One fewer, never below 0.
    void DecreaseSecretBossDef(GameModeType mode, int stageIndex, int eventId);

    DailyMissionData dailyMission;
    DailyData dailyData;
    std::vector<CryptoInt> unlockedCharacterGachaList;
    std::string playingStoryKey;
    GameModeType currentMode = GameModeType::Normal;
    GameModeType nextModeAfterRebirth = GameModeType::None;
    OrderedSet<std::string> readNewsSet;
    CryptoInt currentEventId = -1;
    OrderedSet<std::string> clickLinkSet;
    OrderedSet<std::string> receivedLinkRewardSet;
    DefaultDictionary<CryptoInt, CryptoInt> achievementCatId2level;
    DefaultDictionary<CryptoInt, CryptoInt> stage2secretBossDefs;
    OpeningChestData openingChest;
    bool isAfterDead = false;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
