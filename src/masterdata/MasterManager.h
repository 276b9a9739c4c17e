#pragma once
// The one holder of the master data: every designer table, loaded from its data asset once per
// process, and the indexes and generated entries built on top of them each time the main scene is
// created (Load). The records size their table-sized lists from these rows; the rest of the game
// finds rewards, currencies and shop entries by id through the indexes.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "masterdata/AbilityServiceTables.h"
#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/AchievementTable.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/AttributionMatrix.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/CookingTable.h"
#include "masterdata/DailyMissionTable.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/LeaderboardTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/NewCharacterTable.h"
#include "masterdata/NormalMissionTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/SampleTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/SkillTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/StoryTables.h"
#include "masterdata/TimeAttackRewardTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueRecordRankMasterTable.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "server/SeasonalShopTitleData.h"

namespace solvane {

// The secret-boss definition entries: one shop entry and its reward per secret boss of a stage.
class SecretBossMasterCreator {
public:
    // The entry and its reward; the caller owns both.
    static std::pair<std::unique_ptr<ShopMaster>, std::unique_ptr<RewardBase>> Create(
        const StageBossMaster& boss, GameModeType modeType);
    // Which stage a boss artifact of the after-death shop belongs to.
    static int32_t ToStageIndex(int32_t shopArtifactRewardId) { return shopArtifactRewardId % 100; }
    // (900 + mode) * 1000 + stage: the dungeon of a mode without an event.
    static int32_t DungeonAndStageIndex(GameModeType modeType, int32_t stageIndex);
};

class MasterManager : public IMasterLookup {
public:
    // --- the tables (designer data; the code never changes them after loading) ---
    PlayerParamTable playerTable;
    UniquePlayerParamTable uniquePlayerTable;
    MonsterParamTable monsterTable;
    AttributionMatrix attributionMatrix;
    StageTable stageTable;
    StageTable stageTable_hard;
    DrawGachaRarityTable drawGachaRarityTable;
    MaterialTable materialTable;
    EquipTable equipTable;
    ArtifactTable artifactTable;
    SoldierAbilityTable soldierAbilityTable;
    EventArtifactTable eventArtifactTable;
    ChestSampleTable chestSampleTable;
    EpicSampleTable epicSampleTable;
    AdsTreasureTable adsTreasureTable;
    RouletteSampleTable rouletteSampleTable;
    RouletteRaritySampleTable rouletteRaritySampleTable;
    ShopArtifactTable shopArtifactTable;
    TimeAttackRewardTable timeAttackRewardTable;
    TimeAttackRewardTable timeAttackRewardTable_hard;
    RedrawGachaSampleTable redrawGachaSampleTable;
    CookingTable cookingTable;
    QuestTable questTable;
    SkillTable skillTable;
    PowerUpTable powerUpTable;
    ShopTable shopTable;
    MainGoalTable mainGoalTable;
    CurrencyTable currency;
    OtherRewardTable otherRewardTable;
    DailyMissionTable dailyMissions;
    NormalMissionTable normalMissions;
    LoginBonusTable loginBonus;
    LimitedPackSampleTable limitedPackSampleTable;
    StoryCharaTable storyCharaTable;
    RandomAbilityTable randomAbilityTable;
    SoldierLvLimitBreakTable soldierLvLimitBreakTable;
    ResetAbilityTable resetAbilityTable;
    NewCharacterTable newCharacterTable;
    AbilityTypeMasterTable abilityTypeMasterTable;
    AchievementTable achievementTable;
    LeaderboardTable leaderboardTable;
    PotionTable potionTable;
    GameEventTable gameEventTable;
    UniqueSoldierAbilityTable uniqueSoldierAbilityTable;
    UniqueRecordRankMasterTable uniqueRecordRankMasterTable;
    RecordTotalRankTable uniqueRecordTotalRankTable;
    UniqueSoldierInheritanceStatusTable uniqueSoldierInheritanceStatus;
    UniqueSoldierInheritanceAbilityTable uniqueSoldierInheritanceAbility;
    UniqueSoldierTemplateTable uniqueSoldierTemplateTable;
    UniqueNameTable uniqueNameTable;
    UniqueRecruitVfxTable uniqueSoldierRecruitVfxTable;
    UniqueRecruitVfxSelectTable uniqueSoldierRecruitVfxSelectTable;
    UniqueRecruitSoulSelectTable uniqueSoldierRecruitSoulSelectTable;
    UniqueSoldierConversationTable uniqueSoldierConversationTable;
    UnlockFormingTable unlockFormingTable;
    BarLevelTable barLevelTable;

    // --- derived state (rebuilt by every Load; never saved) ---
    std::vector<const ArtifactMaster*> allArtifacts;
    std::vector<const EquipMaster*> allEquipments;
    std::vector<const ArtifactMaster*> chestArtifacts;
    std::vector<const ShopMaster*> shopArtifactShopTable;
    std::vector<const ShopMaster*> characterUnlockShopTable;
    std::vector<const ShopMaster*> characterLockShopTable;
    std::vector<const ShopMaster*> questAutoShopTable;
    std::vector<const ShopMaster*> secretBossDefinitionShopTable;
    std::vector<const CurrencyMaster*> allCurrencies;
    std::unordered_map<int32_t, std::vector<const ShopMaster*>> seasonalShopIndex2ShopMasters;
    std::unordered_map<int32_t, OneServerSeasonalShopItemData> shopId2SeasonShopItem;

    MasterManager() = default;
    // The indexes point into this object's own tables and generated rows.
    MasterManager(const MasterManager&) = delete;
    MasterManager& operator=(const MasterManager&) = delete;
    ~MasterManager() override;

    // The registered master manager; with none registered (tools and tests that run without
    // master data), an empty one, so that table-sized lists are simply empty.
    static const MasterManager& Current();

    // Reads every table from its data asset. The first call of the process reads them; later
    // calls do nothing (a reload of the main scene only rebuilds the indexes). A table whose asset
    // is faulty stays empty; the result lists one text per faulty table (also logged).
    std::vector<std::string> LoadTables();
    bool tablesLoaded() const { return tablesLoaded_; }
    // Each table with its asset key and row count, in the order of the fields above.
    std::vector<std::pair<std::string, int>> TableRowCounts() const;

    // Builds every index and generated entry from the tables, from scratch, and registers the
    // manager with the seams the rows read through.
    void Load();
    // The data faults the last Load found (duplicate shop ids and reward ids, skipped).
    const std::vector<std::string>& loadErrors() const { return loadErrors_; }

    // Replaces the seasonal shop entries with those of the title data.
    void UpdateSeasonShopData(const ServerSeasonalShopData& shopData);

    const RewardBase* FindRewardById(int32_t rewardId) const override;
    bool TryGetReward(int32_t rewardId, const RewardBase*& found) const;
    template <class T>
    bool TryGetReward(int32_t rewardId, const T*& found) const {
        found = nullptr;
        auto it = rewardId2reward_.find(rewardId);
        if (it == rewardId2reward_.end()) return false;
        found = dynamic_cast<const T*>(it->second);
        return found != nullptr;
    }
    // Scans the rewards in order; only the first row with the id counts.
    template <class T>
    bool TryGetRewardById(int32_t rewardId, const T*& reward) const {
        reward = nullptr;
        for (const RewardBase* r : allRewards_) {
            if (r->rewardId != rewardId) continue;
            reward = dynamic_cast<const T*>(r);
            return reward != nullptr;
        }
        return false;
    }
    const CurrencyMaster* FindCurrencyById(CurrencyType currencyType,
                                           int32_t eventId) const override;
    const ShopMaster* GetShopMaster(int32_t shopId) const;
    const TimeAttackRewardTable& GetTimeAttackRewardTable(AcquisitionRouteType routeType) const;
    const StageTable& GetStageTable(AcquisitionRouteType routeType) const;
    int VisibleTotalCountOfChestArtifacts() const;

    // The chest rows sorted by their `order` (equal orders keep the table's order).
    const std::vector<const ChestSampleMaster*>& sortedChestSampleMasters() const;
    void CreateSortMasters();

    const std::vector<const RewardBase*>& Debug_GetAllRewards() const { return allRewards_; }
    // Developer aid: logs the class of the row with that id.
    void Log(int32_t rewardId) const;

    // IMasterLookup
    const GameEventMaster* FindGameEvent(int32_t eventId) const override;
    const GameEventMaster* GameEventAt(int32_t position) const override;
    const ShopArtifactMaster* FindShopArtifactByRewardId(int32_t rewardId) const override;
    const AbilityTypeMaster* FindAbilityType(AbilityType type) const override;
    std::string SkillName(int32_t skillIndex) const override;
    std::string PlayerName(int32_t position) const override;
    const SoldierAbilityMaster* FindGeneralSoldierAbility(int32_t rewardId) const override;
    const StageMaster* NormalStageAt(int32_t position) const override;
    const PowerUpMaster* PowerUpAt(int32_t position) const override;

private:
    void AddShop(const ShopMaster* shop);
    ShopMaster* NewShop();
    template <class R>
    R* NewReward() {
        auto row = std::make_unique<R>();
        R* raw = row.get();
        generatedRewards_.push_back(std::move(row));
        return raw;
    }
    void AddSecretBossDefinitions(const StageTable& stages, GameModeType modeType);

    bool tablesLoaded_ = false;
    std::vector<const RewardBase*> allRewards_;
    std::unordered_map<int32_t, const RewardBase*> rewardId2reward_;
    std::unordered_map<int32_t, const ShopMaster*> shopId2master_;
    std::vector<std::unique_ptr<RewardBase>> generatedRewards_;
    std::vector<std::unique_ptr<ShopMaster>> generatedShops_;
    std::vector<std::unique_ptr<ShopMaster>> seasonalShops_;
    std::vector<std::string> loadErrors_;
    std::vector<const ChestSampleMaster*> sortedChestSampleMasters_;
    mutable int visibleChestArtifactCount_ = 0;
};

}  // namespace solvane
