#pragma once
// What the master rows ask of the game mode that runs: the price of buying quest and power-up
// levels. The modes subsystem implements it.
#include <cfloat>
#include <cstdint>
#include <vector>

#include "foundation/BigInteger.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/PowerUpType.h"

namespace solvane {

class Fighter;
struct QuestMaster;
struct PowerUpMaster;
class MainGoalTable;
class OnePlayData;
class UniqueSoldierData;
class UniqueSoldierFormingData;
class DungeonManager;
class DungeonArea;
class MonsterCreator;
class MonsterFighter;
class MonsterParams;
class MonsterParamMaster;
class StageTable;

// Where a mode is in its life: not started, updating every frame, finished.
enum class GameModeStatus : int32_t { NotStarted = 0, OnUpdate = 1, Finished = 2 };

// The price of buying `levels` levels: so much of one currency.
struct LevelCost {
    CurrencyType currency = CurrencyType::Coin;
    BigInteger amount;
    int32_t levels = 0;
};

class IGameMode {
public:
    virtual ~IGameMode() = default;
    // Buying `levelUpNum` levels of the quest from `level`.
    virtual LevelCost CalcQuestCost(const QuestMaster& quest, int32_t level,
                                    int32_t levelUpNum) const = 0;
    // Buying `levelUpNum` levels of the power-up from `level`.
    virtual LevelCost CalcPowerUpCost(const PowerUpMaster& powerUp, int32_t level,
                                      int32_t levelUpNum) const = 0;
    // The mode's main goals; a mode without goals has an empty table.
    virtual const MainGoalTable& mainGoalTable() const;
    // The current run's record; none while the mode has no run loaded.
    virtual OnePlayData* one() const { return nullptr; }

    // The mode's adjustment of an ability total before use; a mode that changes nothing returns
    // the value.
    virtual int64_t AffectAbilityValue(int64_t value) const { return value; }
    virtual int64_t AffectCoinUp(int64_t value) const { return value; }
    virtual int64_t AffectWalkUp(int64_t value) const { return value; }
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

    // The player master index of the hero.
    virtual int32_t YouPlayerIndex() const { return 0; }
    // The unique soldiers whose abilities count in this mode (the party).
    virtual std::vector<UniqueSoldierData*> GetAbilityUniqueSoldier() const { return {}; }

    // The mode's level calculator. A mode must give the three throwing ones (programming fault)
    // before growth asks for them.
    // A base attack or HP at a soldier level.
    virtual BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const;

    // --- what the world and the main loop read of the mode ---
    virtual GameModeType type() const { return GameModeType::Normal; }
    virtual GameModeStatus modeStatus() const { return GameModeStatus::NotStarted; }
    // Per frame while the world runs.
    virtual void OnUpdate() {}
    virtual bool CanPopAdsTreasure() const { return false; }
    virtual bool CanUseMagicKey() const { return false; }
    // When true the world clears the hero's strategy at set-up.
    virtual bool YouAdvancing() const { return false; }
    // Called once the camera is placed at set-up.
    virtual void CheckCameraMax() {}
    virtual bool IsFooterMenuBtnLocked(int32_t /*index*/) const { return false; }
    // The run's unique-soldier formation; none: the saved main one.
    virtual UniqueSoldierFormingData* CurrentModeFormingData() const { return nullptr; }
    // A currency's balance changed outside a purchase flow (its display refreshes).
    virtual void OnCurrencyChanged(CurrencyType currency) { (void)currency; }

    // --- what the fighters ask ---
    // The highest x a soldier may walk to (no limit unless the mode sets one).
    virtual float PlayerFighterMaxX(const Fighter& fighter) const {
        (void)fighter;
        return FLT_MAX;
    }
    // The x beyond which a monster is not knocked back, towards higher x (no limit unless set).
    virtual float MonsterFighterKnockBackMinX(const Fighter& fighter) const {
        (void)fighter;
        return FLT_MAX;
    }
    // The coin value of a monster of that level (none unless the mode gives one).
    virtual BigInteger CalcCoin(int32_t level) const {
        (void)level;
        return BigInteger(0);
    }
    // The base coin of a quest at a level.
    virtual BigInteger CalcQuestReward(double baseReward, double rewardUp, int32_t level) const;
    // The base value of a power-up at a level.
    virtual BigInteger CalcPowerUpValue(int32_t firstValue, int32_t up, int32_t level,
                                        PowerUpType type) const;

    // --- the dungeon and its monsters (the battle core drives them) ---
    // The mode's stage table; none while the mode has not loaded one.
    virtual const StageTable* stageTable() const { return nullptr; }
    virtual AcquisitionRouteType routeType() const { return AcquisitionRouteType::None; }
    // Adds the run's areas with DungeonManager::AddDungeon.
    virtual void SetupDungeon(DungeonManager& manager) { (void)manager; }
    // Marks the areas behind the saved depth, makes the first other one current and places the
    // bosses still to be fought.
    virtual void InitializeDungeon(DungeonManager& manager) { (void)manager; }
    // Gives an area that became current its monster creators.
    virtual void OnActivateNextDungeon(DungeonArea& area) { (void)area; }
    // The timed creators of an area without special boss-fight monsters.
    virtual std::vector<MonsterCreator> ChooseMonsterCreator(DungeonArea& area);
    // Raises a monster's atk and maxHp to its level.
    virtual void CalcMonsterParam(MonsterParams& mParam, int32_t level,
                                  const MonsterParamMaster& master) const {
        (void)mParam;
        (void)level;
        (void)master;
    }
    // The monster-weakening ability sum as the mode lets it count.
    virtual int64_t AffectMParamDown(int64_t value) const { return value; }
    // The low-frequency step of one monster per frame.
    virtual void OnEnemyLowUpdate(MonsterFighter& monster) { (void)monster; }
    // Whether a unique soldier's death in battle is only temporary.
    virtual bool IsImmortal(const UniqueSoldierData* uniqueSoldier) const {
        (void)uniqueSoldier;
        return false;
    }
};

}  // namespace solvane
