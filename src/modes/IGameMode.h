#pragma once
// What the master rows ask of the game mode that runs: the price of buying quest and power-up
// levels. The modes subsystem implements it.
#include <cstdint>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

struct QuestMaster;
struct PowerUpMaster;
class MainGoalTable;
class OnePlayData;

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
};

}  // namespace solvane
