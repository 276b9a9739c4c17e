#pragma once
// The shared implementation of the dungeon modes (normal, hard and the labyrinths): it owns the
// run record, the stage and goal tables and the mode's level calculator; loads or starts the run
// record, lays out and feeds the dungeon lane, keeps the run's play clock, saves the run, catches
// up time away and forwards every cost and growth question to the calculator.
#include <functional>
#include <memory>
#include <utility>

#include "modes/AbstractLevelCalc.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {

class World;

class AbstractGameMode : public IGameMode {
public:
    explicit AbstractGameMode(Main* mainRoot);
    ~AbstractGameMode() override;

    // --- identity and flags ---
    GameModeStatus modeStatus() const override { return modeStatus_; }
    OnePlayData* one() const override { return one_.get(); }
    const StageTable* stageTable() const override { return stageTable_; }
    const MainGoalTable& mainGoalTable() const override;
    // The end of the last stage row.
    int32_t maxDepth() const override;
    bool CanAdsRetry() const override { return true; }
    bool CanUseMagicKey() const override { return true; }
    bool CanPopAdsTreasure() const override { return true; }
    bool IsBossComing() const override { return true; }
    bool CanResume() const override { return true; }
    bool ExistsLogoutBonus() const override { return true; }
    bool CanUsePotion() const override { return true; }
    // The run statistic that keeps this mode's deepest depth.
    virtual OnePlayStatsCategory MaxDepthCategory() const { return OnePlayStatsCategory::MaxDepth; }

    // --- life cycle ---
    bool OnDataLoad(Main* main, bool forceInitialize) override;
    bool OnStart(Main* main) override;
    engine::Task<> ShowResultAsync(RebirthRewards& rewards) override;
    void OnFinish(Main* main) override;

    // --- lane and battle ---
    // Just before the next undefeated boss.
    float PlayerFighterMaxX(const Fighter& fighter) const override;
    int32_t ToBossIndex(const MonsterFighter& monster) const override;
    bool CanTapMonster(const MonsterFighter& monster) const override;
    double GetStatisticsValue(OnePlayStatsCategory category) const override;
    // One area per three depth units of every stage.
    void SetupDungeon(DungeonManager& manager) override;
    // Completes the areas behind the run's depth, activates the first other one and places the
    // bosses still to be fought.
    void InitializeDungeon(DungeonManager& manager) override;
    // The camera may be dragged to just before the end of the next stage (to the very end once
    // every boss is defeated).
    void CheckCameraMax() override;
    void OnActivateNextDungeon(DungeonArea& nextDungeon) override;
    // The run clock and the current area's spawning, unless too many enemies are alive.
    void OnUpdate() override;
    DroppedChests CheckDropChest(MonsterFighter& monster) override;
    void OnCameraMoved(float x) override;
    // The volumes a camera move gives (normal, boss) are handed here; none: nothing to fade.
    std::function<void(float, float)> setMusicVolume;

    // Above this many living enemies the standard modes skip their update.
    static constexpr int32_t MaxAliveEnemies = 250;
    virtual bool IsFirstDefeat(int32_t stageIndex) const;
    bool SetFirstDefeat(int32_t bossIndex) override;

    // --- saving and time away ---
    engine::Task<> ReceiveLogoutBonus(TimeSpan span) override;
    void SavePlayingData() override;
    void SaveModeData() override;
    bool CanSaveModeData() const override;
    // Every running timer of the run and the player advances by the time away (saturating).
    void CalcServerTimeDiffCommon(int32_t milliSec);

    // --- unlocks and costs (the calculator's answers) ---
    bool CheckIfCanUnlockQuest(const QuestMaster& master) const override;
    bool CheckIfCanUnlockPowerUp(const PowerUpMaster& master) const override;
    LevelCost CalcQuestCost(const QuestMaster& quest, int32_t level,
                            int32_t levelUpNum) const override;
    LevelCost CalcPowerUpCost(const PowerUpMaster& powerUp, int32_t level,
                              int32_t levelUpNum) const override;
    LevelCost CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                              int32_t levelUpNum) const override;
    LevelCost CalcUniqueSoldierCost(const UniquePlayerParams& param, int32_t currentLv,
                                    int32_t levelUpNum) const override;
    bool CanDrawSoldier(const PlayerParamMaster& master) const override;

    // --- growth ---
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const override;
    void CalcMonsterParam(MonsterParams& mParam, int32_t level,
                          const MonsterParamMaster& master) const override;
    BigInteger CalcCoin(int32_t level) const override;
    BigInteger CalcPowerUpValue(int32_t firstValue, int32_t up, int32_t level,
                                PowerUpType type) const override;
    BigInteger CalcQuestReward(double baseReward, double rewardUp, int32_t level) const override;
    BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const override;
    CurrencyType GetGachaCurrencyType() const override;

    // --- soldiers, events and results ---
    std::vector<UniqueSoldierData*> GetAbilityUniqueSoldier() const override;
    bool CanUseCharacter(const PlayerParamMaster& master) const override;
    void OnCurrencyChanged(CurrencyType currencyType) override;
    int32_t GetFinalEventScoreValue(const GameEventMaster& eventMaster,
                                    const RebirthRewards& rebirthRewards) const override;
    // The unique battle's player-wide switch (allImmortal), else the soldier's own flag.
    bool IsImmortal(const UniqueSoldierData* data) const override;
    UniqueSoldierFormingData* CurrentModeFormingData() const override;
    int32_t CalcAging() const override;

    // The music volumes (normal, boss) for a camera at x near a living boss at bossX: the normal
    // music fades out from 4.5 to 3 units before the boss, the boss music in until 1.5 before
    // it, mirrored behind the boss.
    static std::pair<float, float> CameraMusicVolumes(float x, float bossX);

    AbstractLevelCalc& levelCalc() const;
    Main* main = nullptr;
    World* world = nullptr;

protected:
    virtual std::unique_ptr<AbstractLevelCalc> ConstructLevelCalculator() = 0;
    virtual std::unique_ptr<OnePlayData> ConstructOnePlayData() = 0;
    virtual const StageTable* LoadStageTable() = 0;
    virtual const MainGoalTable* LoadMainGoalTable() = 0;
    // A new run: its start values.
    virtual void SetupOnOneDataInitialized(OnePlayData& onePlayData) = 0;
    virtual void OnDataLoadInner(OnePlayData& onePlayData) = 0;
    virtual void OnStartInner(Main* main) = 0;
    virtual void OnFinishInner(Main* main) = 0;
    // The mode's own timers after the shared catch-up.
    virtual void CalcServerTimeDiff(int32_t milliSecs) = 0;
    // A new run: the party slots from the mode's forming data.
    virtual void OnFirstLaunched();

    void SetOne(std::unique_ptr<OnePlayData> record) { one_ = std::move(record); }
    // Snapshots the boss, the hero and the party on the lane into the run record.
    void SaveLanePositions(OnePlayData& run);

private:
    std::unique_ptr<OnePlayData> one_;
    GameModeStatus modeStatus_ = GameModeStatus::NotStarted;
    const StageTable* stageTable_ = nullptr;
    const MainGoalTable* mainGoalTable_ = nullptr;
    std::unique_ptr<AbstractLevelCalc> levelCalc_;
};

}  // namespace solvane
