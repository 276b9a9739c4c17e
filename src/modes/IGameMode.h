#pragma once
// The rules of the current run: what differs between the game modes. The world holds exactly one
// mode; every feature asks it instead of testing the mode's kind. Members are grouped as the
// callers meet them: identity and flags, life cycle, lane and battle, saving and time away,
// unlocks and costs, ability effects, growth formulas, soldiers and results.
//
// Every member but the two price questions has a neutral answer here, so a small stand-in mode
// (tools, tests) overrides only what it is asked.
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/OnePlayStatsCategory.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "masterdata/types/PowerUpType.h"
#include "save/MenuType.h"

namespace solvane {

class Main;
class Fighter;
class MonsterFighter;
class MonsterParams;
class MonsterParamMaster;
class DungeonManager;
class DungeonArea;
class MonsterCreator;
struct QuestMaster;
struct PowerUpMaster;
class PlayerParamMaster;
class UniquePlayerParams;
class GameEventMaster;
class StageTable;
class MainGoalTable;
class OnePlayData;
class UniqueSoldierData;
class UniqueSoldierFormingData;
struct RebirthRewards;

class GameModeTypeExtensions {
public:
    static bool IsNormalOrHard(GameModeType type) {
        return type == GameModeType::Normal || type == GameModeType::Hard;
    }
};

// Where a mode is in its life: not started, updating every frame, finished.
enum class GameModeStatus : int32_t { NotStarted = 0, OnUpdate = 1, Finished = 2 };

// The answer of every purchase-cost question: what to pay, how much, and the level the item has
// once the purchase is made (not the number of levels bought).
struct LevelCost {
    CurrencyType currency = CurrencyType::Coin;
    BigInteger amount;
    int32_t level = 0;
};

// A hire price: a currency and an amount.
using HireCost = std::pair<CurrencyType, BigInteger>;

// The chests a fallen monster drops; no value means none (not an empty list).
using DroppedChests = std::optional<std::vector<ChestSampleType>>;

class IGameMode {
public:
    virtual ~IGameMode() = default;

    // --- identity and flags ---
    virtual GameModeStatus modeStatus() const { return GameModeStatus::NotStarted; }
    // The event row the mode plays, -1 for none.
    virtual int32_t EventId() const { return -1; }
    virtual GameModeType type() const { return GameModeType::Normal; }
    // The run record the mode owns; none while no run is loaded.
    virtual OnePlayData* one() const { return nullptr; }
    virtual AcquisitionRouteType routeType() const { return AcquisitionRouteType::None; }
    // The stage rows of the lane; none while the mode has not loaded one.
    virtual const StageTable* stageTable() const { return nullptr; }
    // The mode's main goals; a mode without goals has an empty table.
    virtual const MainGoalTable& mainGoalTable() const;
    virtual int32_t maxDepth() const { return 0; }
    // The player master index of the hero.
    virtual int32_t YouPlayerIndex() const { return 0; }
    // The reward id granted when a secret boss fight fails, -1 for none.
    virtual int32_t FailedSecretChestId() const { return -1; }
    virtual PlayStatsCategory MaxDepthCategoryOfPlayData() const { return PlayStatsCategory::None; }
    virtual bool CanAdsRetry() const { return false; }
    virtual bool CanUseMagicKey() const { return false; }
    virtual bool ShowHireButton() const { return false; }
    virtual bool CanPopAdsTreasure() const { return false; }
    virtual bool IsBossComing() const { return false; }
    // When true the hero advances on its own and tapping it does nothing.
    virtual bool YouAdvancing() const { return false; }
    virtual bool AutoPortalUpgrade() const { return false; }
    // The run record is saved and resumed at the next launch.
    virtual bool CanResume() const { return false; }
    virtual bool ExistsLogoutBonus() const { return false; }
    virtual bool CanUsePotion() const { return false; }
    virtual MenuType FirstSelectedMenu() const { return MenuType::PowerUp; }

    // --- life cycle ---
    // Whether the mode may start now; when not, the start-up falls back to the normal mode.
    virtual bool CheckValidation() { return true; }
    // Builds the tables, the calculator and the run record; true when the record was new.
    virtual bool OnDataLoad(Main* main, bool forceInitialize);
    // False when the hero is already dead (the death has then been raised).
    virtual bool OnStart(Main* main);
    virtual RebirthRewards CalculateResultRewards(int32_t depth, bool isReturn);
    virtual engine::Task<> ShowResultAsync(RebirthRewards& rewards);
    virtual void OnFinish(Main* main);

    // --- lane, dungeon and battle ---
    // The highest x a soldier may walk to (no limit unless the mode sets one).
    virtual float PlayerFighterMaxX(const Fighter& fighter) const {
        (void)fighter;
        return FLT_MAX;
    }
    // The lowest x a knock-back may push a monster to (no limit unless set).
    virtual float MonsterFighterKnockBackMinX(const Fighter& fighter) const {
        (void)fighter;
        return FLT_MAX;
    }
    virtual int32_t ToBossIndex(const MonsterFighter& monster) const;
    virtual bool CanTapMonster(const MonsterFighter& monster) const;
    virtual double GetStatisticsValue(OnePlayStatsCategory category) const;
    virtual void SetupDungeon(DungeonManager& manager) { (void)manager; }
    virtual void InitializeDungeon(DungeonManager& manager) { (void)manager; }
    // Called once the camera is placed at set-up and after each boss defeat.
    virtual void CheckCameraMax() {}
    // Records a boss's first defeat; true when it was the first.
    virtual bool SetFirstDefeat(int32_t bossIndex) {
        (void)bossIndex;
        return false;
    }
    // Gives an area that becomes active its monster creators.
    virtual void OnActivateNextDungeon(DungeonArea& nextDungeon) { (void)nextDungeon; }
    // The timed creators of an area without special boss-fight monsters (the dungeon modes').
    virtual std::vector<MonsterCreator> ChooseMonsterCreator(DungeonArea& area);
    // Per frame while the world runs and the mode is updating.
    virtual void OnUpdate() {}
    virtual void OnEnemyLowUpdate(MonsterFighter& monster) { (void)monster; }
    virtual DroppedChests CheckDropChest(MonsterFighter& monster) {
        (void)monster;
        return std::nullopt;
    }
    virtual void OnMonsterDefeat(MonsterFighter& monster) { (void)monster; }
    virtual void OnCameraMoved(float x) { (void)x; }

    // --- saving and time away ---
    virtual engine::Task<> ReceiveLogoutBonus(TimeSpan span);
    // Saves the play and cached records (with backup copies); the dungeon modes add the run.
    virtual void SavePlayingData();
    virtual void SaveModeData() {}
    virtual bool CanSaveModeData() const { return false; }

    // --- unlocks and costs ---
    virtual bool CheckIfCanUnlockQuest(const QuestMaster& master) const {
        (void)master;
        return false;
    }
    virtual bool CheckIfCanUnlockPowerUp(const PowerUpMaster& master) const {
        (void)master;
        return false;
    }
    // Buying `levelUpNum` levels of the quest, `level` being the level after one more.
    virtual LevelCost CalcQuestCost(const QuestMaster& quest, int32_t level,
                                    int32_t levelUpNum) const = 0;
    // Buying `levelUpNum` levels of the power-up from `level`.
    virtual LevelCost CalcPowerUpCost(const PowerUpMaster& powerUp, int32_t level,
                                      int32_t levelUpNum) const = 0;
    virtual LevelCost CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                                      int32_t levelUpNum) const;
    virtual LevelCost CalcUniqueSoldierCost(const UniquePlayerParams& param, int32_t currentLv,
                                            int32_t levelUpNum) const;
    virtual HireCost CalcSoldierHireCost(const PlayerParamMaster& master) const;
    virtual bool CanDrawSoldier(const PlayerParamMaster& master) const {
        (void)master;
        return false;
    }
    virtual bool IsFooterMenuBtnLocked(int32_t index) const {
        (void)index;
        return false;
    }

    // --- ability effects: each summed ability of the family passes through the mode ---
    virtual int64_t AffectAbilityValue(int64_t value) const { return value; }
    virtual int64_t AffectCoinUp(int64_t value) const { return value; }
    virtual int64_t AffectWalkUp(int64_t value) const { return value; }
    virtual int64_t AffectMParamDown(int64_t value) const { return value; }
    virtual int32_t AffectSkillUp(int32_t value) const { return value; }
    virtual int32_t AffectSkillCoolTime(int32_t value, int32_t skillIndex) const {
        (void)skillIndex;
        return value;
    }
    virtual int32_t AffectSkillFxTime(int32_t value, int32_t skillIndex) const {
        (void)skillIndex;
        return value;
    }
    virtual int32_t AffectQuestTime(int32_t value, int32_t questId) const {
        (void)questId;
        return value;
    }

    // --- growth formulas (the mode's level calculator) ---
    // A base attack or HP at a soldier level.
    virtual BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const;
    // Rewrites a monster's parameters for its level.
    virtual void CalcMonsterParam(MonsterParams& mParam, int32_t level,
                                  const MonsterParamMaster& master) const {
        (void)mParam;
        (void)level;
        (void)master;
    }
    // The coin value of a monster of that level (none unless the mode gives one).
    virtual BigInteger CalcCoin(int32_t level) const {
        (void)level;
        return BigInteger(0);
    }
    // The base value of a power-up at a level.
    virtual BigInteger CalcPowerUpValue(int32_t firstValue, int32_t up, int32_t level,
                                        PowerUpType type) const;
    // The base coin of a quest at a level.
    virtual BigInteger CalcQuestReward(double baseReward, double rewardUp, int32_t level) const;
    virtual BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const;
    virtual CurrencyType GetGachaCurrencyType() const { return CurrencyType::Coin; }

    // --- soldiers, events and results ---
    // The unique soldiers whose abilities count in this run (the party).
    virtual std::vector<UniqueSoldierData*> GetAbilityUniqueSoldier() const { return {}; }
    virtual bool CanUseCharacter(const PlayerParamMaster& master) const {
        (void)master;
        return true;
    }
    // Refreshes the header display of that currency.
    virtual void OnCurrencyChanged(CurrencyType currencyType) { (void)currencyType; }
    virtual std::string GetBossName(const MonsterFighter& boss) const;
    virtual int32_t GetFinalEventScoreValue(const GameEventMaster& eventMaster,
                                            const RebirthRewards& rebirthRewards) const {
        (void)eventMaster;
        (void)rebirthRewards;
        return 0;
    }
    // Whether a unique soldier's death in battle is only temporary.
    virtual bool IsImmortal(const UniqueSoldierData* data) const;
    // The run's unique-soldier formation; none: the saved main one.
    virtual UniqueSoldierFormingData* CurrentModeFormingData() const { return nullptr; }
    virtual int32_t CalcAging() const { return 0; }
};

}  // namespace solvane
