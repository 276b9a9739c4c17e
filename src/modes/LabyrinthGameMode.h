#pragma once
// The two labyrinth events. The labyrinth plays an event's own dungeon (its stage table, main
// goals and monster tuning loaded by the event id), starts from the event's coins and monster
// values and pays the event's gems and chests. The boss labyrinth is one boss area whose level
// starts from the player's clears of the event and rises every ten seconds; soldiers are unlocked
// with the medals each kill earns.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/MonsterCreationTuner.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/StageTable.h"
#include "modes/AbstractGameMode.h"

namespace solvane {

class GameEventData;
class OnePlayDataEvent;

class LabyrinthGameMode : public AbstractGameMode {
public:
    LabyrinthGameMode(Main* mainRoot, int32_t eventIndex);

    // --- identity and flags ---
    int32_t EventId() const override { return eventId; }
    GameModeType type() const override { return GameModeType::Labyrinth; }
    AcquisitionRouteType routeType() const override { return AcquisitionRouteType::Normal; }
    PlayStatsCategory MaxDepthCategoryOfPlayData() const override {
        return PlayStatsCategory::MaxDepth_Event;
    }
    OnePlayStatsCategory MaxDepthCategory() const override {
        return OnePlayStatsCategory::LabyrinthMaxDepth;
    }
    bool AutoPortalUpgrade() const override { return true; }
    bool CanResume() const override { return eventMaster.canResume; }
    bool ExistsLogoutBonus() const override { return eventMaster.hasLogoutBonus; }

    // --- the event's values, read by the labyrinth calculators at every call ---
    virtual BigInteger InitialCoin() const { return BigInteger(eventMaster.initialCoin); }
    virtual double InitialMonsterAtk() const { return eventMaster.initialMonsterAtk; }
    virtual double InitialMonsterHp() const { return eventMaster.initialMonsterHp; }
    virtual double InitialMonsterCoin() const { return eventMaster.initialMonsterCoin; }

    // --- life cycle ---
    // False, with a log line, for an event id outside the event table.
    bool CheckValidation() override;
    RebirthRewards CalculateResultRewards(int32_t depth, bool isReturn) override;

    // --- lane ---
    std::vector<MonsterCreator> ChooseMonsterCreator(DungeonArea& nextDungeon) override;
    // Chest counts per kind and the event gems of a return from `depth`.
    virtual std::pair<std::vector<int32_t>, BigInteger> CalculateReturnChestNumbers(
        int32_t depth) const;
    bool IsFirstDefeat(int32_t bossIndex) const override;
    bool SetFirstDefeat(int32_t bossIndex) override;
    bool IsFooterMenuBtnLocked(int32_t index) const override { return index == 6; }

    int32_t eventId;
    GameEventMaster eventMaster;
    // The run record: the same object as one().
    OnePlayDataEvent* oneEvent = nullptr;
    MonsterCreationTuner monsterTuner;

protected:
    std::unique_ptr<AbstractLevelCalc> ConstructLevelCalculator() override;
    std::unique_ptr<OnePlayData> ConstructOnePlayData() override;
    // The event's own tables; a missing one throws.
    const StageTable* LoadStageTable() override;
    const MainGoalTable* LoadMainGoalTable() override;
    void SetupOnOneDataInitialized(OnePlayData& onePlayData) override;
    void OnDataLoadInner(OnePlayData& onePlayData) override;
    void OnStartInner(Main* main) override;
    void OnFinishInner(Main* main) override;
    // Time away does not count in the event dungeons.
    void CalcServerTimeDiff(int32_t) override {}

    // The player's record of this event, none without saves or outside the records.
    GameEventData* EventData() const;

private:
    std::optional<StageTable> stages_;
    std::optional<MainGoalTable> goals_;
};

class LabyrinthBossGameMode : public LabyrinthGameMode {
public:
    using LabyrinthGameMode::LabyrinthGameMode;

    GameModeType type() const override { return GameModeType::LabyrinthBoss; }
    OnePlayStatsCategory MaxDepthCategory() const override {
        return OnePlayStatsCategory::LabyrinthBossMaxDepth;
    }
    bool CanAdsRetry() const override { return false; }
    bool CanUseMagicKey() const override { return false; }
    bool ShowHireButton() const override { return true; }
    bool CanPopAdsTreasure() const override { return false; }
    bool AutoPortalUpgrade() const override { return false; }
    bool CanResume() const override { return false; }
    bool ExistsLogoutBonus() const override { return false; }
    bool CanUsePotion() const override { return false; }
    MenuType FirstSelectedMenu() const override { return MenuType::Soldier; }

    double InitialMonsterAtk() const override { return initialMonsterAtk; }
    double InitialMonsterHp() const override { return initialMonsterHp; }
    double InitialMonsterCoin() const override { return initialMonsterCoin; }
    double InitialBossAtk() const { return initialBossAtk; }
    double InitialBossHp() const { return initialBossHp; }

    RebirthRewards CalculateResultRewards(int32_t depth, bool isReturn) override;
    // The gems and chests of a boss run, by whether it was cleared and the clear count.
    std::pair<std::vector<int32_t>, BigInteger> CalculateReturnChestNumbers(int32_t level,
                                                                            bool clear) const;
    void SetupDungeon(DungeonManager& manager) override;
    void InitializeDungeon(DungeonManager& manager) override;
    // The shared update, then one level more once the level timer has passed.
    void OnUpdate() override;
    void OnMonsterDefeat(MonsterFighter& monster) override;
    void OnCameraMoved(float) override {}
    bool CheckIfCanUnlockQuest(const QuestMaster&) const override { return true; }
    bool CheckIfCanUnlockPowerUp(const PowerUpMaster&) const override { return true; }
    // Monsters and coins follow the boss level, whatever level the caller names.
    void CalcMonsterParam(MonsterParams& mParam, int32_t level,
                          const MonsterParamMaster& master) const override;
    BigInteger CalcCoin(int32_t level) const override;
    bool IsFooterMenuBtnLocked(int32_t index) const override { return index >= 4 && index <= 6; }
    // The boss's name, with " LV." and the next clear number once the event was cleared.
    std::string GetBossName(const MonsterFighter& boss) const override;

    // Seconds of scaled time per boss level.
    static constexpr int32_t LevelUpSecs = 10;
    // Clears beyond this count start no higher.
    static constexpr int32_t MaxCountedClears = 48;

    DungeonArea* enemyDungeon = nullptr;
    int32_t initialLevel = 0;
    int32_t currentLevel = 0;
    float nextLevelUpTime = 0;
    double initialMonsterAtk = 0;
    double initialMonsterHp = 0;
    double initialBossAtk = 0;
    double initialBossHp = 0;
    double initialMonsterCoin = 0;
    // The player's clears of the event, capped at MaxCountedClears.
    int32_t clearCount = 0;

protected:
    std::unique_ptr<AbstractLevelCalc> ConstructLevelCalculator() override;
    void OnDataLoadInner(OnePlayData& onePlayData) override;
    void OnStartInner(Main* main) override;
    void OnFinishInner(Main* main) override;

private:
    // The stored clear count, uncapped (the result row compares it with the event's maximum).
    int32_t storedClearCount_ = 0;
};

}  // namespace solvane
