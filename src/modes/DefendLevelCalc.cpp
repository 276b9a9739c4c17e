/*
 * Supplies the price and growth curves for a mode tied to an event, in which first unlocks are
 * mostly paid in medals and later levels in coins. PrepareAbilityValueAndSetEventId has to run
 * first: it stores the event id and the quest and tap reductions that the curves read. Those
 * reductions stay fixed until it is called again, while the coin reward looks up its ability on
 * each call. Purchase sums, soldier discounts and max purchases come from the base class, which
 * calls back into these curves.
 */
#include "modes/DefendLevelCalc.h"

#include <cmath>

#include "battle/MonsterParams.h"
#include "foundation/MathUtils.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/types/AbilityType.h"
#include "modes/LabyrinthLevelCalc.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

namespace {

// The base stays a single-precision value until it is widened, so 1.2f enters as about 1.20000005.
// Changing the parameter to double would alter the high-level numbers.
double Pow(float base, double exponent) {
    return std::pow(static_cast<double>(base), exponent);
}

// Makes the exponent zero at level 1, so the base value applies unscaled there.
double Minus1(int32_t level) {
    return static_cast<double>(level) - 1.0;
}

// 1.5^(level / 10), the power taken in single precision.
double TensFactor(int32_t level) {
    // Level 9 gives 1, level 10 gives 1.5 and level 25 gives 2.25, so prices jump at each multiple
    // of ten.
    const int32_t t = FloorLevelTenths(static_cast<float>(level));
    return static_cast<double>(std::pow(1.5f, static_cast<float>(t)));
}

float EventAbility(int32_t eventId, AbilityType type) {
    return static_cast<float>(Mgr::Ability().GetEventAbility(eventId, type));
}

// The level is fixed at 1 because an unlock grants just the first level, whatever count was asked
// for.
LevelCost Medals(int32_t amount) {
    return {CurrencyType::Medal, BigInteger(amount), 1};
}

}  // namespace

void DefendLevelCalc::PrepareAbilityValueAndSetEventId(int32_t eventIndex) {
    eventId = eventIndex;
    // An ability value of 100 takes 0.015 off the quest growth base, from 1.155 to 1.14, and 0.045
    // off the tap base, from 1.21 to 1.165. The reduction acts on the base of a power, so it
    // matters more with every level.
    questCostDown = EventAbility(eventId, AbilityType::QuestCostDownGrad) / 100.0f * 0.015f;
    costDown = EventAbility(eventId, AbilityType::TapCostDownGrad) / 100.0f * 0.045f;
}

void DefendLevelCalc::CalcMonsterParam(MonsterParams& param, int32_t level,
                                       const MonsterParamMaster& master) const {
    param.atk_ = Calc3Atk(param.atk_, static_cast<float>(level));
    // Hit points and range start from the row's defend values, not from those already in the
    // params. The range has to be assigned before the scaling below, which multiplies it.
    param.maxHp_ = Calc3Hp(BigInteger(master.hpDefend), level);
    param.atkRange_ = master.atkRangeDefend;
    // Three levels make one step of d: level 1 is 1, level 88 is 30 and level 358 is 120. The
    // scaling below is keyed to d, not to the level.
    const float d = static_cast<float>(level - 1) / 3.0f + 1.0f;
    auto f = [d](float x1, float x2, float lo, float hi) {
        return MathUtils::LerpWithLimits(d, x1, x2, lo, hi);
    };
    auto chance = [&](float x1, float x2, float lo, float hi) {
        // The cast drops the fraction: a boss at d = 50 has a first double-attack chance of 33.3,
        // stored as 33.
        return static_cast<int32_t>(f(x1, x2, lo, hi));
    };
    if (master.isBoss) {
        // At d = 90 a boss is halfway from 30 to 150 and walks 1.5 times as fast.
        param.walkSpd_ *= f(30, 150, 1, 2);
        param.knockBack_ *= f(30, 120, 1, 5);
        param.atkRange_ *= f(30, 120, 1, 2);
        param.multipleRange_ *= f(30, 120, 1, 3);
        // The attack interval and the animation factor shrink over the same range, so they stay in
        // proportion.
        param.secsPerAtk_ *= f(30, 120, 1, 0.5f);
        param.attackAnimMult_ *= f(30, 120, 1, 0.5f);
        param.doubleAttackProp_ = chance(30, 90, 0, 100);
        param.doubleAttack2Prop_ = chance(50, 110, 0, 100);
        param.doubleAttack3Prop_ = chance(80, 130, 0, 100);
        return;
    }
    param.walkSpd_ *= f(30, 120, 1, 3);
    param.knockBack_ *= f(30, 120, 1, 3);
    param.atkRange_ *= f(30, 120, 1, 1.5f);
    param.multipleRange_ *= f(30, 120, 1, 2);
    param.secsPerAtk_ *= f(30, 120, 1, 0.5f);
    param.attackAnimMult_ *= f(30, 120, 1, 0.5f);
    // The range runs from 40 down to 10, so this is a step: 0 below 40, 80 from 40 on.
    param.doubleAttackProp_ = chance(40, 10, 0, 80);
    param.doubleAttack2Prop_ = chance(60, 120, 0, 60);
    param.doubleAttack3Prop_ = chance(90, 140, 0, 40);
    // Tested from the highest step down so that just one bonus applies: d = 95 adds 2, not 2 and
    // 1. Bosses have returned before this point.
    if (d >= 120)
        param.guard_ += 3;
    else if (d >= 90)
        param.guard_ += 2;
    else if (d >= 60)
        param.guard_ += 1;
}

BigInteger DefendLevelCalc::Calc3Atk(const BigInteger& paramBase, float level) const {
    return paramBase * Pow(1.2f, static_cast<double>(level - 1.0f));
}

BigInteger DefendLevelCalc::Calc3Hp(const BigInteger& paramBase, int32_t level) const {
    return paramBase * Pow(1.2f, Minus1(level));
}

BigInteger DefendLevelCalc::CalcPlayerCost(int32_t baseCost, int32_t newLevel) const {
    // From level 9 to 10 the price grows by 1.14 * 1.5 = 1.71 instead of 1.14.
    return BigInteger(Pow(1.14f, Minus1(newLevel)) * TensFactor(newLevel) *
                      static_cast<double>(baseCost));
}

BigInteger DefendLevelCalc::CalcQuestCost(double baseCost, int32_t newLevel) const {
    const float base = 1.155f - questCostDown;
    return BigInteger(Pow(base, Minus1(newLevel)) * TensFactor(newLevel) * baseCost);
}

BigInteger DefendLevelCalc::CalcPortalCost(int32_t baseCost, int32_t nextLevel) const {
    // A float division, so the price rises on every level: level 2 uses the exponent 1/3, and
    // level 4 reaches one full factor.
    const float thirds = static_cast<float>(nextLevel - 1) / 3.0f;
    return BigInteger(static_cast<double>(baseCost) *
                      Pow(PlayerLevelLogic::DefeatCoinReward, static_cast<double>(thirds)));
}

BigInteger DefendLevelCalc::CalcTapCost(int32_t baseCost, int32_t nextLevel) const {
    const float base = 1.21f - costDown;
    return BigInteger(static_cast<double>(baseCost) * Pow(base, Minus1(nextLevel)));
}

BigInteger DefendLevelCalc::CalcSkillCost(int32_t baseCost, int32_t nextLevel) const {
    return BigInteger(static_cast<double>(baseCost) * Pow(1.4f, Minus1(nextLevel)));
}

BigInteger DefendLevelCalc::CalcGachaCost(int32_t drawIndex, int32_t) const {
    return UnlockMedalsAt(drawIndex);
}

BigInteger DefendLevelCalc::CalcCoin(int32_t level) const {
    // An ability value of 100 raises the growth base from 1.17 to 1.1875. The exponent is the
    // level itself, so level 1 already pays more than 240.
    const float c = EventAbility(eventId, AbilityType::DefeatCoinUpGrad) / 100.0f * 0.0175f;
    return BigInteger(240.0 * Pow(1.17f + c, static_cast<double>(level)));
}

LevelCost DefendLevelCalc::CalcPlayerUnlockCost(const PlayerParamMaster& master, int32_t,
                                                int32_t) const {
    return Medals(master.unlockMedal);
}

LevelCost DefendLevelCalc::CalcQuestUnlockCost(const QuestMaster& master, int32_t, int32_t) const {
    return Medals(master.unlockMedal);
}

LevelCost DefendLevelCalc::CalcPowerUpUnlockCost(const PowerUpMaster& master, int32_t currentLv,
                                                 int32_t levelUpNum) const {
    // An unlockMedal of -1 marks a row without a medal price; its first level is then bought with
    // coins like any other.
    if (master.unlockMedal != -1) return Medals(master.unlockMedal);
    return CalcPowerUpLevelUpCost(master, currentLv, levelUpNum);
}

LevelCost DefendLevelCalc::CalcUniqueSoldierCost(const UniquePlayerParams& param, int32_t currentLv,
                                                 int32_t levelUpNum) const {
    // Only the base cost is raised fiftyfold; the level curve, both discounts and the max purchase
    // work as for ordinary soldiers.
    return CalcPlayerLevelUpCost(param.masterIndex(), param.type(), param.values().baseCost * 50,
                                 currentLv, levelUpNum);
}

}  // namespace solvane
