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

#include "foundation/OrderedMap.h"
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

// Every designer table: its class, its member and its asset key, in load order. The members, the
// loading and the row counts are all made from this one list.
// clang-format off
#define SOLVANE_MASTER_TABLES(X) \
    X(PlayerParamTable,                     playerTable,                         PlayerParamTable::AssetKey)                     \
    X(UniquePlayerParamTable,               uniquePlayerTable,                   UniquePlayerParamTable::AssetKey)               \
    X(MonsterParamTable,                    monsterTable,                        MonsterParamTable::AssetKey)                    \
    X(AttributionMatrix,                    attributionMatrix,                   AttributionMatrix::AssetKey)                    \
    X(StageTable,                           stageTable,                          StageTable::AssetKey)                           \
    X(StageTable,                           stageTable_hard,                     StageTable::HardAssetKey)                       \
    X(DrawGachaRarityTable,                 drawGachaRarityTable,                DrawGachaRarityTable::AssetKey)                 \
    X(MaterialTable,                        materialTable,                       MaterialTable::AssetKey)                        \
    X(EquipTable,                           equipTable,                          EquipTable::AssetKey)                           \
    X(ArtifactTable,                        artifactTable,                       ArtifactTable::AssetKey)                        \
    X(SoldierAbilityTable,                  soldierAbilityTable,                 SoldierAbilityTable::AssetKey)                  \
    X(EventArtifactTable,                   eventArtifactTable,                  EventArtifactTable::AssetKey)                   \
    X(ChestSampleTable,                     chestSampleTable,                    ChestSampleTable::AssetKey)                     \
    X(EpicSampleTable,                      epicSampleTable,                     EpicSampleTable::AssetKey)                      \
    X(AdsTreasureTable,                     adsTreasureTable,                    AdsTreasureTable::AssetKey)                     \
    X(RouletteSampleTable,                  rouletteSampleTable,                 RouletteSampleTable::AssetKey)                  \
    X(RouletteRaritySampleTable,            rouletteRaritySampleTable,           RouletteRaritySampleTable::AssetKey)            \
    X(ShopArtifactTable,                    shopArtifactTable,                   ShopArtifactTable::AssetKey)                    \
    X(TimeAttackRewardTable,                timeAttackRewardTable,               TimeAttackRewardTable::AssetKey)                \
    X(TimeAttackRewardTable,                timeAttackRewardTable_hard,          TimeAttackRewardTable::HardAssetKey)            \
    X(RedrawGachaSampleTable,               redrawGachaSampleTable,              RedrawGachaSampleTable::AssetKey)               \
    X(CookingTable,                         cookingTable,                        CookingTable::AssetKey)                         \
    X(QuestTable,                           questTable,                          QuestTable::AssetKey)                           \
    X(SkillTable,                           skillTable,                          SkillTable::AssetKey)                           \
    X(PowerUpTable,                         powerUpTable,                        PowerUpTable::AssetKey)                         \
    X(ShopTable,                            shopTable,                           ShopTable::AssetKey)                            \
    X(MainGoalTable,                        mainGoalTable,                       MainGoalTable::AssetKey)                        \
    X(CurrencyTable,                        currency,                            CurrencyTable::AssetKey)                        \
    X(OtherRewardTable,                     otherRewardTable,                    OtherRewardTable::AssetKey)                     \
    X(DailyMissionTable,                    dailyMissions,                       DailyMissionTable::AssetKey)                    \
    X(NormalMissionTable,                   normalMissions,                      NormalMissionTable::AssetKey)                   \
    X(LoginBonusTable,                      loginBonus,                          LoginBonusTable::AssetKey)                      \
    X(LimitedPackSampleTable,               limitedPackSampleTable,              LimitedPackSampleTable::AssetKey)               \
    X(StoryCharaTable,                      storyCharaTable,                     StoryCharaTable::AssetKey)                      \
    X(RandomAbilityTable,                   randomAbilityTable,                  RandomAbilityTable::AssetKey)                   \
    X(SoldierLvLimitBreakTable,             soldierLvLimitBreakTable,            SoldierLvLimitBreakTable::AssetKey)             \
    X(ResetAbilityTable,                    resetAbilityTable,                   ResetAbilityTable::AssetKey)                    \
    X(NewCharacterTable,                    newCharacterTable,                   NewCharacterTable::AssetKey)                    \
    X(AbilityTypeMasterTable,               abilityTypeMasterTable,              AbilityTypeMasterTable::AssetKey)               \
    X(AchievementTable,                     achievementTable,                    AchievementTable::AssetKey)                     \
    X(LeaderboardTable,                     leaderboardTable,                    LeaderboardTable::AssetKey)                     \
    X(PotionTable,                          potionTable,                         PotionTable::AssetKey)                          \
    X(GameEventTable,                       gameEventTable,                      GameEventTable::AssetKey)                       \
    X(UniqueSoldierAbilityTable,            uniqueSoldierAbilityTable,           UniqueSoldierAbilityTable::AssetKey)            \
    X(UniqueRecordRankMasterTable,          uniqueRecordRankMasterTable,         UniqueRecordRankMasterTable::AssetKey)          \
    X(RecordTotalRankTable,                 uniqueRecordTotalRankTable,          RecordTotalRankTable::AssetKey)                 \
    X(UniqueSoldierInheritanceStatusTable,  uniqueSoldierInheritanceStatus,      UniqueSoldierInheritanceStatusTable::AssetKey)  \
    X(UniqueSoldierInheritanceAbilityTable, uniqueSoldierInheritanceAbility,     UniqueSoldierInheritanceAbilityTable::AssetKey) \
    X(UniqueSoldierTemplateTable,           uniqueSoldierTemplateTable,          UniqueSoldierTemplateTable::AssetKey)           \
    X(UniqueNameTable,                      uniqueNameTable,                     UniqueNameTable::AssetKey)                      \
    X(UniqueRecruitVfxTable,                uniqueSoldierRecruitVfxTable,        UniqueRecruitVfxTable::AssetKey)                \
    X(UniqueRecruitVfxSelectTable,          uniqueSoldierRecruitVfxSelectTable,  UniqueRecruitVfxSelectTable::AssetKey)          \
    X(UniqueRecruitSoulSelectTable,         uniqueSoldierRecruitSoulSelectTable, UniqueRecruitSoulSelectTable::AssetKey)         \
    X(UniqueSoldierConversationTable,       uniqueSoldierConversationTable,      UniqueSoldierConversationTable::AssetKey)       \
    X(UnlockFormingTable,                   unlockFormingTable,                  UnlockFormingTable::AssetKey)                   \
    X(BarLevelTable,                        barLevelTable,                       BarLevelTable::AssetKey)
// clang-format on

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
#define SOLVANE_MASTER_TABLE_MEMBER(Type, member, key) Type member;
    SOLVANE_MASTER_TABLES(SOLVANE_MASTER_TABLE_MEMBER)
#undef SOLVANE_MASTER_TABLE_MEMBER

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
    // In the title data's order: the seasonal shop's tabs follow it.
    OrderedMap<int32_t, std::vector<const ShopMaster*>> seasonalShopIndex2ShopMasters;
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
    bool tablesLoaded() const {
        return tablesLoaded_;
    }
    // Each table with its asset key and row count, in the order of the fields above.
    std::vector<std::pair<std::string, int>> TableRowCounts() const;

    // Builds every index and generated entry from the tables, from scratch, and registers the
    // manager with the seams the rows read through.
    void Load();
    // The data faults the last Load found (duplicate shop ids and reward ids, skipped).
    const std::vector<std::string>& loadErrors() const {
        return loadErrors_;
    }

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

    const std::vector<const RewardBase*>& Debug_GetAllRewards() const {
        return allRewards_;
    }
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
    ShopMaster* NewShop(std::unique_ptr<ShopMaster> shop);
    template <class R>
    R* NewReward() {
        auto row = std::make_unique<R>();
        R* raw = row.get();
        generatedRewards_.push_back(std::move(row));
        return raw;
    }
    void AddSecretBossDefinitions(const StageTable& stages, GameModeType modeType);

    // The steps of Load, in order.
    void ClearDerivedState();
    void CollectTableRewards();
    void CreateTableCaches();
    void AddEventEntries();
    void AddArtifactShop();
    void AddCharacterShops();
    void AddCharacterReward(const ShopMaster& shop, std::string key,
                            const PlayerParamMaster& chara);
    void AddQuestAutoShops();
    void AddSecretBossShops();
    void AddSeasonRewards();
    void CollectEquipments();
    void IndexRewards();
    void Register();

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
