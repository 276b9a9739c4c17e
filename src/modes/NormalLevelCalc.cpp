/*
 * Computes stats and prices as powers of the level, mostly with an extra jump every ten levels.
 * The hard calculator replaces the monster, portal, skill, draw and coin curves but inherits the
 * player, quest and tap costs, so those follow the same formulas in both dungeons. Its monster
 * set-up calls its own Calc3Atk and Calc3Hp overrides before adding the hard multipliers.
 */
#include "modes/NormalLevelCalc.h"

#include <cmath>

#include "battle/MonsterParams.h"
#include "growth/LevelLogic.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MonsterParamTable.h"

namespace solvane {

namespace {

// Growth bases are single-precision constants, widened to double for the power.
double Pow(float base, double exponent) {
    return std::pow(static_cast<double>(base), exponent);
}

// Level 9 gives 1, level 10 gives 1.5 and level 20 gives 2.25.
double TensFactor(float level) {
    return std::pow(1.5, FloorLevelTenths(level));
}

double Minus1(int32_t level) {
    return static_cast<double>(level) - 1.0;
}

// The portal's growth per level: 1.24 every three levels, the third taken in single precision.
double PortalGrowth(int32_t level) {
    // The division is in floating point, so the price rises at each level: level 2 has exponent
    // 1/3 and level 4 has exactly 1. An integer division would hold it flat for three levels.
    const float thirds = static_cast<float>(level - 1) / 3.0f;
    return Pow(PlayerLevelLogic::DefeatCoinReward, static_cast<double>(thirds));
}

}  // namespace

BigInteger NormalLevelCalc::Calc3Atk(const BigInteger& paramBase, float level) const {
    return paramBase * Pow(1.29f, static_cast<double>(level - 1.0f)) * TensFactor(level);
}

BigInteger NormalLevelCalc::Calc3Hp(const BigInteger& paramBase, int32_t level) const {
    return paramBase * Pow(1.3f, Minus1(level)) * TensFactor(static_cast<float>(level));
}

BigInteger NormalLevelCalc::CalcPlayerCost(int32_t baseCost, int32_t newLevel) const {
    return PlayerLevelLogic::CalcPlayerCost(baseCost, newLevel);
}

BigInteger NormalLevelCalc::CalcQuestCost(double baseCost, int32_t newLevel) const {
    // This power is taken in single precision, unlike TensFactor, so swapping one for the other
    // can change prices at high levels.
    const float tens =
        std::pow(1.5f, static_cast<float>(FloorLevelTenths(static_cast<float>(newLevel))));
    return BigInteger(Pow(1.16f, Minus1(newLevel)) * static_cast<double>(tens) * baseCost);
}

BigInteger NormalLevelCalc::CalcPortalCost(int32_t baseCost, int32_t nextLevel) const {
    return BigInteger(static_cast<double>(baseCost) * PortalGrowth(nextLevel));
}

BigInteger NormalLevelCalc::CalcTapCost(int32_t baseCost, int32_t nextLevel) const {
    return LevelLogic::CalcCostSimple(baseCost, nextLevel);
}

BigInteger NormalLevelCalc::CalcSkillCost(int32_t baseCost, int32_t nextLevel) const {
    return BigInteger(static_cast<double>(baseCost) * Pow(1.4f, Minus1(nextLevel)));
}

void HardLevelCalc::CalcMonsterParam(MonsterParams& param, int32_t level,
                                     const MonsterParamMaster& master) const {
    constexpr double Strength = 4.7842e23;
    // Multiplies the record in place, so it must run once per fresh set of table values.
    param.atk_ = Strength * Calc3Atk(param.atk_, static_cast<float>(level));
    param.maxHp_ = Strength * Calc3Hp(param.maxHp_, level);
    param.secsPerAtk_ *= 0.5f;
    param.atkRange_ *= 1.1f;
    param.walkSpd_ *= 1.5f;
    param.knockBack_ *= 1.1f;
    param.weight_ *= 1.5f;
    param.attackAnimMult_ *= 0.5f;
    // The boss factors come on top of the strength above: ten times the hit points of an ordinary
    // monster with the same base. Other monsters keep their double-attack chance.
    if (master.isBoss) {
        param.atk_ = param.atk_ * 1.2;
        param.maxHp_ = param.maxHp_ * 10;
        param.doubleAttackProp_ = 70;
    }
}

BigInteger HardLevelCalc::Calc3Atk(const BigInteger& paramBase, float level) const {
    return paramBase * Pow(1.24048f, static_cast<double>(level - 1.0f)) * TensFactor(level);
}

BigInteger HardLevelCalc::Calc3Hp(const BigInteger& paramBase, int32_t level) const {
    // 1.25 is exact in binary, so it needs no widening from a float.
    return paramBase * std::pow(1.25, Minus1(level)) * TensFactor(static_cast<float>(level));
}

BigInteger HardLevelCalc::CalcPortalCost(int32_t baseCost, int32_t nextLevel) const {
    // At level 1 a baseCost of 600 costs exactly the start coins.
    return (baseCost * InitialCoin / 600) * PortalGrowth(nextLevel);
}

BigInteger HardLevelCalc::CalcSkillCost(int32_t baseCost, int32_t nextLevel) const {
    return (baseCost * InitialCoin / 600) * Pow(1.6f, Minus1(nextLevel));
}

BigInteger HardLevelCalc::CalcGachaCost(int32_t, int32_t num) const {
    // The first step, num 0, costs half the start coins; num 1 costs 1.5 times them.
    return InitialCoin * std::pow(3.0, static_cast<double>(num)) / 2;
}

BigInteger HardLevelCalc::CalcCoin(int32_t level) const {
    // The power uses the full level, so level 1 already includes one growth step. The product is
    // built in double and converted last, which limits payouts to about 16 significant digits.
    const double growth = Pow(1.2334f, static_cast<double>(level)) * 4.430394803897349e20;
    return BigInteger(240.0 * growth * TensFactor(static_cast<float>(level)));
}

}  // namespace solvane
