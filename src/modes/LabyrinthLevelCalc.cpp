/*
 * Turns a level number into monster stats, prices and coin payouts for the two labyrinth events.
 * Each calculator feeds a monster's table values through its own exponential curves, multiplies
 * them by the event's values, then hands the same MonsterParams to a shared helper for the combat
 * values. The record is changed in place, so it must hold fresh table values on entry; a second
 * pass would compound the growth. Costs and coins use the same kind of power curve but touch no
 * monster data.
 */
#include "modes/LabyrinthLevelCalc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/MonsterParams.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "modes/LabyrinthGameMode.h"

namespace solvane {

namespace {

double Pow(float base, double exponent) {
    return std::pow(static_cast<double>(base), exponent);
}

// 2^(level / 10) x 5^(level / 100), both floors of single-precision quotients.
double StepFactors(float level) {
    // Jumps at round levels on top of the smooth curve: level 25 gives 2^2 x 5^0 = 4, while level
    // 100 gives 2^10 x 5^1 = 5120.
    return std::pow(2.0, FloorLevelTenths(level)) *
           std::pow(5.0, FloorLevelHundredths(static_cast<int32_t>(level)));
}

// The labyrinth monsters' growth with the level: heavier, further-reaching, faster and quicker to
// strike, fully so from level 300.
void ScaleCombatValues(MonsterParams& param, int32_t level) {
    // The clamp stops the growth at level 300. Level 150 gives r = 0.5, so weight is x1.25, the
    // attack interval x0.75 and walking speed x1.5. Without the upper bound, level 600 would bring
    // the interval down to zero.
    const float r = std::clamp(static_cast<float>(level) / 300.0f, 0.0f, 1.0f);
    // The range factor is 1.2 - 1 in single precision (0.20000005), not 0.2.
    const float rangeStep = 1.2f - 1.0f;
    param.knockBack_ *= 1.0f + 0.5f * r;
    param.weight_ *= 1.0f + 0.5f * r;
    param.secsPerAtk_ *= 1.0f - 0.5f * r;
    param.attackAnimMult_ *= 1.0f - 0.5f * r;
    param.atkRange_ *= 1.0f + rangeStep * r;
    param.walkSpd_ *= 1.0f + r;
}

// Kept as floats on purpose of the arithmetic: Pow widens the rounded single-precision value, so
// double literals would give slightly different results at high levels.
constexpr float AtkBase = 1.35f;
constexpr float HpBase = 1.3585f;
constexpr float CoinBase = 1.336f;

LevelCost Medals(int32_t amount) {
    return {CurrencyType::Medal, BigInteger(amount), 1};
}

}  // namespace

BigInteger UnlockMedalsAt(int32_t drawIndex) {
    const PlayerParamMaster* row = MasterManager::Current().playerTable.At(drawIndex);
    // Checked before the row is read, so a bad position ends in an exception and not in a price.
    if (!row)
        throw std::out_of_range("no soldier kind at draw position " + std::to_string(drawIndex));
    return BigInteger(row->unlockMedal);
}

// --- labyrinth ----------------------------------------------------------------------------------

LabyrinthLevelCalc::LabyrinthLevelCalc(LabyrinthGameMode* gameMode)
    : NormalLevelCalc(gameMode), mode(gameMode) {}

void LabyrinthLevelCalc::CalcMonsterParam(MonsterParams& param, int32_t level,
                                          const MonsterParamMaster& master) const {
    // The incoming atk_ is the monster kind's base and is replaced by the scaled value. At level 1
    // both the power and the step factors are 1, leaving event attack x base.
    param.atk_ = mode->InitialMonsterAtk() * Calc3Atk(param.atk_, static_cast<float>(level));
    param.maxHp_ = mode->InitialMonsterHp() * Calc3Hp(param.maxHp_, level);
    ScaleCombatValues(param, level);
    // These steps assign and do not add, so the last match wins: a boss has 25 up to level 200,
    // any monster has 10 from 201 to 300, and 50 with a second chance of 25 from 301. Other
    // monsters up to 200 keep the value they came with.
    if (master.isBoss) param.doubleAttackProp_ = 25;
    if (level >= 201) {
        param.doubleAttackProp_ = 10;
        if (level > 300) {
            param.doubleAttackProp_ = 50;
            param.doubleAttack2Prop_ = 25;
        }
    }
}

BigInteger LabyrinthLevelCalc::Calc3Atk(const BigInteger& paramBase, float level) const {
    return paramBase * Pow(AtkBase, static_cast<double>(level - 1.0f)) * StepFactors(level);
}

BigInteger LabyrinthLevelCalc::Calc3Hp(const BigInteger& paramBase, int32_t level) const {
    return paramBase * Pow(HpBase, static_cast<double>(level) - 1.0) *
           StepFactors(static_cast<float>(level));
}

BigInteger LabyrinthLevelCalc::CalcPortalCost(int32_t, int32_t) const {
    return BigInteger(0);
}

BigInteger LabyrinthLevelCalc::CalcSkillCost(int32_t baseCost, int32_t nextLevel) const {
    // With 600 start coins the bracket equals baseCost, and 6000 makes it tenfold. Level 3 then
    // multiplies it by 1.8^2 = 3.24.
    return (baseCost * mode->InitialCoin() / 600) * Pow(1.8f, static_cast<double>(nextLevel) - 1.0);
}

BigInteger LabyrinthLevelCalc::CalcGachaCost(int32_t, int32_t num) const {
    // Only the draw count matters here: num 0 costs a quarter of the start coins, num 1 costs 1.25
    // times them.
    return mode->InitialCoin() * std::pow(5.0, static_cast<double>(num)) / 4;
}

BigInteger LabyrinthLevelCalc::CalcCoin(int32_t level) const {
    // The exponent is the level itself, not level - 1, so level 1 already pays 1.336 times the
    // event's coins.
    return BigInteger(mode->InitialMonsterCoin() * Pow(CoinBase, static_cast<double>(level)) *
                      StepFactors(static_cast<float>(level)));
}

// --- boss labyrinth -----------------------------------------------------------------------------

LabyrinthBossLevelCalc::LabyrinthBossLevelCalc(LabyrinthBossGameMode* gameMode)
    : NormalLevelCalc(gameMode), mode(gameMode) {}

void LabyrinthBossLevelCalc::CalcMonsterParam(MonsterParams& param, int32_t level,
                                              const MonsterParamMaster& master) const {
    int32_t lv = level;
    if (master.isBoss) {
        // The raised level also drives ScaleCombatValues below, so a boss reaches full combat
        // growth at level 280.
        lv = level + 20;
        param.atk_ = mode->InitialBossAtk() * Calc3Atk(param.atk_, static_cast<float>(lv));
        param.maxHp_ = mode->InitialBossHp() * Calc3Hp(param.maxHp_, lv);
    } else {
        param.atk_ = mode->InitialMonsterAtk() * Calc3Atk(param.atk_, static_cast<float>(lv));
        param.maxHp_ = mode->InitialMonsterHp() * Calc3Hp(param.maxHp_, lv);
    }
    ScaleCombatValues(param, lv);
    if (master.isBoss) {
        // A boss at level 30 has lv 50 and gets 75, 35 and 16. The second chance is capped at 90
        // before the 10 is added, which keeps it within 100.
        param.doubleAttackProp_ = std::min(lv + 25, 100);
        param.doubleAttack2Prop_ = std::min(lv / 2, 90) + 10;
        param.doubleAttack3Prop_ = std::min(lv / 3, 100);
    }
}

BigInteger LabyrinthBossLevelCalc::Calc3Atk(const BigInteger& paramBase, float level) const {
    return paramBase * Pow(AtkBase, static_cast<double>(level - 1.0f));
}

BigInteger LabyrinthBossLevelCalc::Calc3Hp(const BigInteger& paramBase, int32_t level) const {
    return paramBase * Pow(HpBase, static_cast<double>(level) - 1.0);
}

BigInteger LabyrinthBossLevelCalc::CalcPortalCost(int32_t, int32_t) const {
    return BigInteger(0);
}

BigInteger LabyrinthBossLevelCalc::CalcSkillCost(int32_t baseCost, int32_t nextLevel) const {
    return (baseCost * mode->InitialCoin() / 600) * Pow(1.8f, static_cast<double>(nextLevel) - 1.0);
}

BigInteger LabyrinthBossLevelCalc::CalcGachaCost(int32_t drawIndex, int32_t) const {
    // Priced by position, in medals; this must stay paired with GetGachaCurrencyType, which names
    // the currency.
    return UnlockMedalsAt(drawIndex);
}

BigInteger LabyrinthBossLevelCalc::CalcCoin(int32_t level) const {
    return BigInteger(mode->InitialMonsterCoin() * Pow(CoinBase, static_cast<double>(level)));
}

LevelCost LabyrinthBossLevelCalc::CalcPlayerUnlockCost(const PlayerParamMaster& master, int32_t,
                                                       int32_t) const {
    return Medals(master.unlockMedal);
}

LevelCost LabyrinthBossLevelCalc::CalcQuestUnlockCost(const QuestMaster& master, int32_t,
                                                      int32_t) const {
    return Medals(master.unlockMedal * 3);
}

LevelCost LabyrinthBossLevelCalc::CalcPowerUpUnlockCost(const PowerUpMaster& master,
                                                        int32_t currentLv,
                                                        int32_t levelUpNum) const {
    // The -1 test has to precede the multiplication, or the marker would become a price of -5
    // medals. A price of 0 still counts as a medal price.
    if (master.unlockMedal != -1) return Medals(master.unlockMedal * 5);
    return CalcPowerUpLevelUpCost(master, currentLv, levelUpNum);
}

}  // namespace solvane
