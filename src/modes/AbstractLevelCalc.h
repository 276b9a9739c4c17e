#pragma once
// A mode's level calculator: turns levels into numbers. It prices soldier, unique-soldier, quest
// and power-up levels (a fixed count of levels, or -1 for as many as the run's coins allow) and
// gives the growth of soldiers, monsters, monster coins and quest rewards. The modes forward
// their cost and growth questions here unchanged; each mode's calculator overrides only its own
// curves.
#include <cstdint>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/PowerUpType.h"
#include "modes/IGameMode.h"

namespace solvane {

class AbstractLevelCalc {
public:
    explicit AbstractLevelCalc(IGameMode* gameMode) : gameMode_(gameMode) {}
    virtual ~AbstractLevelCalc() = default;
    AbstractLevelCalc(const AbstractLevelCalc&) = delete;
    AbstractLevelCalc& operator=(const AbstractLevelCalc&) = delete;

    // The run record of the owning mode (its coins and dungeon drive the max purchases).
    OnePlayData& one() const;

    // --- per-level curves ---
    // A monster of `level`: attack and hit points grown from the row's level-1 values.
    virtual void CalcMonsterParam(MonsterParams& param, int32_t level,
                                  const MonsterParamMaster& master) const;
    virtual BigInteger Calc3Atk(const BigInteger& paramBase, float level) const = 0;
    virtual BigInteger Calc3Hp(const BigInteger& paramBase, int32_t level) const = 0;
    virtual BigInteger CalcPlayerCost(int32_t baseCost, int32_t newLevel) const = 0;
    virtual BigInteger CalcQuestCost(double baseCost, int32_t newLevel) const = 0;
    virtual BigInteger CalcPortalCost(int32_t baseCost, int32_t nextLevel) const = 0;
    virtual BigInteger CalcTapCost(int32_t baseCost, int32_t nextLevel) const = 0;
    virtual BigInteger CalcSkillCost(int32_t baseCost, int32_t nextLevel) const = 0;
    // baseCost x 1.2^(nextLevel - 1), 1.2 in single precision.
    virtual BigInteger CalcOtherPowerUpCost(int32_t baseCost, int32_t nextLevel) const;
    // 500 x 2^num; the draw index does not matter.
    virtual BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const;
    virtual CurrencyType GetGachaCurrencyType() const { return CurrencyType::Coin; }
    // Level 1 pays baseReward, each further level rewardUp more, every tenth level doubles the
    // whole; from level 100 the step is a hundredfold larger and the whole takes x50 per hundred.
    virtual BigInteger CalcQuestReward(double baseReward, double rewardUp, int32_t level) const;
    // 240 x 1.266^level x 1.5^(level / 10).
    virtual BigInteger CalcCoin(int32_t level) const;
    virtual LevelCost CalcPlayerUnlockCost(const PlayerParamMaster& master, int32_t currentLv,
                                           int32_t levelUpNum) const;
    virtual LevelCost CalcQuestUnlockCost(const QuestMaster& master, int32_t newLevel,
                                          int32_t levelUpNum) const;
    virtual LevelCost CalcPowerUpUnlockCost(const PowerUpMaster& master, int32_t currentLv,
                                            int32_t levelUpNum) const;
    virtual LevelCost CalcUniqueSoldierCost(const UniquePlayerParams& param, int32_t currentLv,
                                            int32_t levelUpNum) const;

    // --- shared purchase rules ---
    // A soldier of `level` whose level-1 value is `val` (half of it is the step).
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const;
    // Level 0 is the unlock; any other level a level-up.
    LevelCost CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                              int32_t levelUpNum) const;
    // Buying soldier levels with both cost-down abilities; a max purchase covers the most levels
    // whose undiscounted sum stays strictly below the discounted budget, at least one.
    LevelCost CalcPlayerLevelUpCost(int32_t index, FighterType type, int32_t baseCost,
                                    int32_t currentLv, int32_t levelUpNum) const;
    // `newLevel` is the level after one more; level 1 is the unlock.
    LevelCost CalcQuestCost(const QuestMaster& master, int32_t newLevel, int32_t levelUpNum) const;
    LevelCost CalcQuestLevelUpCost(const QuestMaster& master, int32_t newLevel,
                                   int32_t levelUpNum) const;
    // `currentLv` is the level now; level 0 is the unlock.
    LevelCost CalcPowerUpCost(const PowerUpMaster& master, int32_t currentLv,
                              int32_t levelUpNum) const;
    LevelCost CalcPowerUpLevelUpCost(const PowerUpMaster& master, int32_t currentLv,
                                     int32_t levelUpNum) const;
    // The one-level cost of a power-up of that kind.
    BigInteger CalcPowerUpCost(int32_t baseCost, int32_t nextLevel, PowerUpType type) const;

protected:
    IGameMode* gameMode_;
};

// ⌊level / 10⌋ and ⌊level / 100⌋ as the game takes them: floors of single-precision quotients.
int32_t FloorLevelTenths(float level);
int32_t FloorLevelHundredths(int32_t level);

}  // namespace solvane
