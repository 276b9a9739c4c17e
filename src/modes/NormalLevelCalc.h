#pragma once
// The growth and cost curves of the normal dungeon, and of the hard one: hard monsters carry a
// huge strength factor and pay coins on a flatter curve, and its portal, skill and draw prices
// scale with the hard run's start coins.
#include "modes/AbstractLevelCalc.h"

namespace solvane {

class NormalLevelCalc : public AbstractLevelCalc {
public:
    using AbstractLevelCalc::AbstractLevelCalc;

    // paramBase x 1.29^(level - 1) x 1.5^(level / 10).
    BigInteger Calc3Atk(const BigInteger& paramBase, float level) const override;
    // paramBase x 1.3^(level - 1) x 1.5^(level / 10).
    BigInteger Calc3Hp(const BigInteger& paramBase, int32_t level) const override;
    BigInteger CalcPlayerCost(int32_t baseCost, int32_t newLevel) const override;
    // 1.16^(level - 1) x 1.5^(level / 10) x baseCost.
    BigInteger CalcQuestCost(double baseCost, int32_t newLevel) const override;
    // baseCost x 1.24^((level - 1) / 3), continuous between the thirds.
    BigInteger CalcPortalCost(int32_t baseCost, int32_t nextLevel) const override;
    // baseCost x 1.2^(level - 1).
    BigInteger CalcTapCost(int32_t baseCost, int32_t nextLevel) const override;
    // baseCost x 1.4^(level - 1).
    BigInteger CalcSkillCost(int32_t baseCost, int32_t nextLevel) const override;

    using AbstractLevelCalc::CalcQuestCost;
};

class HardLevelCalc : public NormalLevelCalc {
public:
    HardLevelCalc(IGameMode* gameMode, const BigInteger& initialCoin)
        : NormalLevelCalc(gameMode), InitialCoin(initialCoin) {}

    // Hard monsters: a huge strength factor, faster and heavier; bosses stronger still and
    // double-attacking.
    void CalcMonsterParam(MonsterParams& param, int32_t level,
                          const MonsterParamMaster& master) const override;
    BigInteger Calc3Atk(const BigInteger& paramBase, float level) const override;
    BigInteger Calc3Hp(const BigInteger& paramBase, int32_t level) const override;
    BigInteger CalcPortalCost(int32_t baseCost, int32_t nextLevel) const override;
    BigInteger CalcSkillCost(int32_t baseCost, int32_t nextLevel) const override;
    // InitialCoin x 3^num / 2.
    BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const override;
    BigInteger CalcCoin(int32_t level) const override;

    // The hard run's start coins, copied once.
    const BigInteger InitialCoin;
};

}  // namespace solvane
