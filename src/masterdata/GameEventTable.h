#pragma once
// Time-limited events: one row per event with its keys, starting values, period, score rules,
// ranking rewards and shop artifacts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterTable.h"
#include "masterdata/types/CampaignType.h"
#include "masterdata/types/EventScoreType.h"
#include "masterdata/types/FlagType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/RankingResetTiming.h"

namespace solvane {

class ShopMaster;
struct CampaignTitleData;
class IServerTime;

struct RankingReward {
    int32_t eventId = 0;
    // eventId * 1000 + index.
    int32_t eventRewardId = 0;
    int32_t index = 0;
    // The inclusive range of ranks it pays.
    int32_t first = 0;
    int32_t end = 0;
    // Parallel lists: reward id and amount of each reward.
    std::vector<int32_t> rewardIds;
    std::vector<int32_t> values;

    void Read(FieldReader& r);
    std::string descKey() const;
    static int32_t ToEventId(int32_t eventRewardId) { return eventRewardId / 1000; }
};

class GameEventMaster {
public:
    int32_t eventId = 0;
    int32_t version = 0;
    int32_t order = 0;
    std::string key;
    FlagType unlockFlag = static_cast<FlagType>(-1);
    GameModeType gameModeType = GameModeType::Normal;
    double initialCoin = 0;
    bool canResume = false;
    bool hasLogoutBonus = false;
    bool hasShop = false;
    bool hasCurrency = false;
    bool hasSpecial = false;
    bool hasSecretBoss = false;
    double initialMonsterAtk = 0;
    double initialMonsterHp = 0;
    double initialMonsterCoin = 0;
    int32_t clearRewardId = 0;
    int32_t overrideGemRewardId = -1;
    std::string start_date;
    std::string end_date;
    int32_t maxClearCount = -1;
    int32_t maxFormingSize = 0;
    std::string statsKey;
    std::string statsKeyTotal;
    RankingResetTiming rankingResetTiming = RankingResetTiming::None;
    EventScoreType scoreType = EventScoreType::None;
    bool hasDetailedScore = false;
    int32_t zeroStatsValue = 0;
    int32_t maxStatsValue = 0;
    int32_t maxMainScoreValue = 0;
    bool hideIfLocked = false;
    bool canTicketlessChallenge = false;
    bool useGameSpeedUpNormal = false;
    std::vector<RankingReward> rankingRewards;
    std::vector<EventShopArtifactMaster> shopArtifacts;

    // Run-time only: the entries of the event's shop, set by the master manager on every load.
    std::vector<const ShopMaster*> eventShopMasters;

    void Read(FieldReader& r);

    std::string nameKey() const;
    std::string descKey() const;
    std::string annotationKey() const;
    std::string imageKey() const;
    std::string bgKey() const;
    std::string rankingUnitKey() const;
    std::string rankingDetailedUnitKey() const;
    std::string resultHeaderKey() const;
    std::string resultUITemplateKey() const;
    std::string rowUITemplateKey() const;
    std::string specialUITemplateKey() const;
    // Assets the resource loader loads by name.
    std::string stageTablePath() const;
    std::string mainGoalTablePath() const;
    std::string monsterCreationTunerPath() const;
    // The localized event name, empty when missing.
    std::string Name() const;

    bool HasOverrideGem() const { return overrideGemRewardId != -1; }
    // "v{tens}.{units}" of the version number.
    std::string GetVersionName() const;
    // The first ranking reward whose range holds the rank, in list order.
    const RankingReward* SearchReward(int32_t rank) const;
    std::string GetMainScoreText(int32_t score) const;
    std::string GetDetailedScoreText(int32_t score) const;
    bool IsOverClearCount(int32_t clearCount) const {
        return maxClearCount != -1 && clearCount >= maxClearCount;
    }
    const EventShopArtifactMaster* FindByRewardId(int32_t rewardId) const;
    // The campaign running for this event on the server's current weekday, None when there is
    // no campaign data, no campaign for the event, or no server time yet.
    CampaignType GetCurrentCampaignType(const CampaignTitleData* campaignTitleData,
                                        const IServerTime& server) const;

private:
    std::string WithIdAndKey(std::string_view pattern) const;
};

class GameEventTable : public MasterTable<GameEventMaster> {
public:
    static constexpr std::string_view AssetKey = "master/GameEventTable";
    // By event id, not by position.
    const GameEventMaster* Find(int32_t index) const;
    bool TryGet(int32_t index, const GameEventMaster*& found) const;
    const RankingReward* FindRankingReward(int32_t eventRewardId) const;
    // The first event shop artifact with that reward id, over the events in table order.
    const EventShopArtifactMaster* FindByRewardId(int32_t rewardId) const;

    // Some rules take an event row by position where they mean an event id; a row that is not at
    // the position of its id is reported when the table loads.
    void OnLoaded() override;
};

}  // namespace solvane
