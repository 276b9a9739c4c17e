/*
 * Prices level purchases and computes growth for a game mode. The public cost functions send a
 * first level to a virtual unlock function and any other level to a level-up function, which adds
 * up one-level prices from virtual curves that each mode supplies. A purchase is a fixed number of
 * levels or, with -1, as many as the run's coins cover, and the result carries the currency, the
 * price and the level reached. Nothing is spent here: a max purchase can return one level that the
 * coins do not cover, so the caller has to compare the price itself.
 */
#include "modes/AbstractLevelCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "battle/MonsterParams.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/LevelLogic.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/types/AbilityType.h"
#include "save/OnePlayData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

int32_t FloorLevelTenths(float level) {
    return FloorToInt(static_cast<double>(level / 10.0f));
}

int32_t FloorLevelHundredths(int32_t level) {
    return FloorToInt(static_cast<double>(static_cast<float>(level) / 100.0f));
}

// Throws instead of returning null, so max purchases and portal purchases need a mode that already
// has its run.
OnePlayData& AbstractLevelCalc::one() const {
    OnePlayData* run = gameMode_ ? gameMode_->one() : nullptr;
    if (!run) throw std::logic_error("AbstractLevelCalc: the mode has no run record");
    return *run;
}

// Overwrites the values in place through the mode's own curves. The params must hold level-1
// values on entry; a second call would grow the already grown numbers again.
void AbstractLevelCalc::CalcMonsterParam(MonsterParams& param, int32_t level,
                                         const MonsterParamMaster&) const {
    param.atk_ = Calc3Atk(param.atk_, static_cast<float>(level));
    param.maxHp_ = Calc3Hp(param.maxHp_, level);
}

BigInteger AbstractLevelCalc::CalcOtherPowerUpCost(int32_t baseCost, int32_t nextLevel) const {
    return LevelLogic::CalcCostSimple(baseCost, nextLevel);
}

BigInteger AbstractLevelCalc::CalcGachaCost(int32_t, int32_t num) const {
    return BigInteger(500.0 * std::pow(2.0, static_cast<double>(num)));
}

BigInteger AbstractLevelCalc::CalcQuestReward(double baseReward, double rewardUp,
                                              int32_t level) const {
    // At level 25, k is 0, t is 2 and x is 24, so the reward is 4 * (baseReward + 24 * rewardUp).
    // Levels 99 and 100 both give x = 98, and level 101 gives 198, which is where the hundredfold
    // step starts to show.
    const int32_t k = FloorLevelHundredths(level);
    const int32_t t = FloorLevelTenths(static_cast<float>(level));
    const double x = std::pow(100.0, k) * (static_cast<double>(level) - 100.0 * k + 1.0) - 2.0;
    return BigInteger(std::pow(50.0, k) * std::pow(2.0, t) * (baseReward + x * rewardUp));
}

BigInteger AbstractLevelCalc::CalcCoin(int32_t level) const {
    // The constant is a single-precision value widened to double; writing it as a double literal
    // would shift the payouts slightly, and more so at high levels.
    const double growth = std::pow(static_cast<double>(1.266f), static_cast<double>(level));
    const double tens = std::pow(1.5, FloorLevelTenths(static_cast<float>(level)));
    return BigInteger(240.0 * growth * tens);
}

BigInteger AbstractLevelCalc::CalcPlayerParam(const BigInteger& val, int32_t level) const {
    return PlayerLevelLogic::Calc1(val, val / 2, level);
}

// Level 0 goes through the virtual unlock function, so a mode can charge another currency for the
// first level without touching the level-up rules.
LevelCost AbstractLevelCalc::CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                                             int32_t levelUpNum) const {
    if (currentLv == 0) return CalcPlayerUnlockCost(master, 0, levelUpNum);
    return CalcPlayerLevelUpCost(master.index, master.type, master.baseCost, currentLv, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcPlayerUnlockCost(const PlayerParamMaster& master,
                                                  int32_t currentLv, int32_t levelUpNum) const {
    return CalcPlayerLevelUpCost(master.index, master.type, master.baseCost, currentLv, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcUniqueSoldierCost(const UniquePlayerParams& param,
                                                   int32_t currentLv, int32_t levelUpNum) const {
    return CalcPlayerLevelUpCost(param.masterIndex(), param.type(), param.values().baseCost,
                                 currentLv, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcPlayerLevelUpCost(int32_t index, FighterType type,
                                                   int32_t baseCost, int32_t currentLv,
                                                   int32_t levelUpNum) const {
    // Leaving here also protects the max purchase below, whose loop ends only when the summed
    // prices reach the budget; prices of zero would never get there.
    if (baseCost == 0) return {CurrencyType::Coin, BigInteger(0), currentLv};
    const AbilityManager& ability = Mgr::Ability();
    auto discounts = [&](float& a, float& b) {
        a = static_cast<float>(ability.Get(type, AbilityType::SolderCostDown));
        b = static_cast<float>(ability.GetInMode(index, AbilityType::PlayerSoldierCostDown, false));
    };
    float a = 0, b = 0;
    discounts(a, b);
    BigInteger total(0);
    int32_t level = currentLv;
    if (levelUpNum == -1) {
        // A full discount must not divide by zero: the budget then uses a tiny share instead.
        const float shareA = std::max(100.0f - a, 0.0001f) / 100.0f;
        const float shareB = std::max(100.0f - b, 0.0001f) / 100.0f;
        // Dividing the coins by both remaining shares lets the loop compare undiscounted sums: 900
        // coins with a 10 percent discount become a budget of 1000.
        const double budget =
            one().stats.coin.Value() / static_cast<double>(shareA) / static_cast<double>(shareB);
        BigInteger sum = CalcPlayerCost(baseCost, currentLv + 1);
        BigInteger prev;
        int32_t n = currentLv;
        // The sum runs one level ahead of prev, hence n + 2. With prices 400, 500 and 600 and a
        // budget of 1000, the sum goes 400, 900, 1500, so the loop ends with prev = 900 and two
        // levels bought. The body runs at least once, so one level is returned even if it is too
        // dear.
        do {
            prev = sum;
            sum = prev + CalcPlayerCost(baseCost, n + 2);
            n += 1;
        } while (sum.Value() < budget);
        total = prev;
        level = n;
    } else if (levelUpNum >= 1) {
        // Adds the prices of the levels currentLv + 1 to currentLv + levelUpNum. A count of zero
        // leaves the total at zero and the level unchanged.
        for (int32_t i = 1; i <= levelUpNum; ++i) total += CalcPlayerCost(baseCost, currentLv + i);
        level = currentLv + levelUpNum;
    }
    discounts(a, b);
    // The discounts multiply rather than add: 20 and 10 percent leave 0.8 * 0.9 = 72 percent of
    // the price. The lower limit of zero makes a discount above 100 percent free instead of
    // negative.
    BigInteger cost = total * std::max(100.0f - a, 0.0f) / 100;
    cost = cost * std::max(100.0f - b, 0.0f) / 100;
    return {CurrencyType::Coin, cost, level};
}

LevelCost AbstractLevelCalc::CalcQuestCost(const QuestMaster& master, int32_t newLevel,
                                           int32_t levelUpNum) const {
    if (newLevel == 1) return CalcQuestUnlockCost(master, 1, levelUpNum);
    return CalcQuestLevelUpCost(master, newLevel, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcQuestUnlockCost(const QuestMaster& master, int32_t newLevel,
                                                 int32_t levelUpNum) const {
    return CalcQuestLevelUpCost(master, newLevel, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcQuestLevelUpCost(const QuestMaster& master, int32_t newLevel,
                                                  int32_t levelUpNum) const {
    // As newLevel is the level to be bought next, newLevel - 1 is the present level, returned when
    // nothing is bought.
    if (master.costBase == 0.0) return {CurrencyType::Coin, BigInteger(0), newLevel - 1};
    if (levelUpNum == -1) {
        const double coins = one().stats.coin.Value();
        // This overload is the mode's one-level price curve, not the purchase function of the same
        // name above.
        BigInteger sum = CalcQuestCost(master.costBase, newLevel);
        BigInteger prev;
        int32_t n = newLevel;
        // With newLevel 5, prices 100, 200 and 400 and 350 coins, the sum goes 100, 300, 700 and
        // the result is 300 for level 6. The comparison is strict, so with exactly 300 coins only
        // level 5 is bought, for 100.
        do {
            prev = sum;
            n += 1;
            sum = prev + CalcQuestCost(master.costBase, n);
        } while (sum.Value() < coins);
        return {CurrencyType::Coin, prev, n - 1};
    }
    if (levelUpNum >= 1) {
        BigInteger total(0);
        // Three levels from newLevel 5 add the prices of levels 5, 6 and 7, and the level returned
        // is 7.
        for (int32_t i = 0; i < levelUpNum; ++i)
            total += CalcQuestCost(master.costBase, newLevel + i);
        return {CurrencyType::Coin, total, newLevel + levelUpNum - 1};
    }
    return {CurrencyType::Coin, BigInteger(0), newLevel - 1};
}

LevelCost AbstractLevelCalc::CalcPowerUpCost(const PowerUpMaster& master, int32_t currentLv,
                                             int32_t levelUpNum) const {
    if (currentLv == 0) return CalcPowerUpUnlockCost(master, 0, levelUpNum);
    return CalcPowerUpLevelUpCost(master, currentLv, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcPowerUpUnlockCost(const PowerUpMaster& master, int32_t currentLv,
                                                   int32_t levelUpNum) const {
    return CalcPowerUpLevelUpCost(master, currentLv, levelUpNum);
}

LevelCost AbstractLevelCalc::CalcPowerUpLevelUpCost(const PowerUpMaster& master, int32_t currentLv,
                                                    int32_t levelUpNum) const {
    const bool max = levelUpNum == -1;
    // A max purchase uses the same loop with a count it is not expected to reach; the coins, the
    // portal depth or the maximum level end it first.
    const int32_t count = max ? std::numeric_limits<int32_t>::max() : levelUpNum;
    if (count < 1) return {CurrencyType::Coin, BigInteger(0), currentLv};
    const double coins = max ? one().stats.coin.Value() : 0.0;
    BigInteger total(0);
    int32_t level = currentLv;
    for (int32_t i = 0;;) {
        const int32_t next = level + 1;
        const BigInteger levelCost = CalcPowerUpCost(master.costBase, next, master.type);
        const BigInteger newTotal = total + levelCost;
        // Coins are checked before the other limits. With prices 100, 150 and 200 and 300 coins,
        // the third level would make 450, so two levels for 250 are returned. If even the first is
        // too dear, its price is returned anyway. A total equal to the coins is still bought.
        if (max && coins < newTotal.Value())
            return i == 0 ? LevelCost{CurrencyType::Coin, newTotal, next}
                          : LevelCost{CurrencyType::Coin, total, level};
        // The level that fails the depth test is itself included in the purchase; the test only
        // stops further levels. It applies to fixed counts too.
        if (master.type == PowerUpType::Portal &&
            !PowerUpMaster::IsSatisfiedPortal(one().dungeon.Depth(), next))
            return {CurrencyType::Coin, newTotal, next};
        if (master.maxLv != -1 && next >= master.maxLv)
            return {CurrencyType::Coin, newTotal, master.maxLv};
        // A free level of a row that neither the portal depth nor a maximum level ends would let
        // a max purchase run on for two billion levels: it ends the purchase at this level.
        if (max && !(levelCost.Value() > 0.0) && master.type != PowerUpType::Portal &&
            master.maxLv == -1)
            return {CurrencyType::Coin, newTotal, next};
        i += 1;
        total = newTotal;
        level = next;
        if (i == count) return {CurrencyType::Coin, total, level};
    }
}

// Picks the curve by kind. Each one is virtual, so the purchase loop above works unchanged for
// every mode.
BigInteger AbstractLevelCalc::CalcPowerUpCost(int32_t baseCost, int32_t nextLevel,
                                              PowerUpType type) const {
    switch (type) {
        case PowerUpType::Tap:
            return CalcTapCost(baseCost, nextLevel);
        case PowerUpType::Portal:
            return CalcPortalCost(baseCost, nextLevel);
        case PowerUpType::Skill:
            return CalcSkillCost(baseCost, nextLevel);
        default:
            return CalcOtherPowerUpCost(baseCost, nextLevel);
    }
}

}  // namespace solvane
