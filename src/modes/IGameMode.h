#pragma once
// What the master rows ask of the game mode that runs: the price of buying quest and power-up
// levels. The modes subsystem implements it.
#include <cfloat>
#include <cstdint>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class Fighter;
struct QuestMaster;
struct PowerUpMaster;
class MainGoalTable;
class OnePlayData;
class UniqueSoldierFormingData;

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
    // The coin value of a monster of that level.
    virtual BigInteger CalcCoin(int32_t level) const {
        (void)level;
        return BigInteger(0);
    }
    // The master index of the hero.
    virtual int32_t YouPlayerIndex() const { return 0; }
};

}  // namespace solvane
