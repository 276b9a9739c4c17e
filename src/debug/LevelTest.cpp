/*
 * Computes damage, hit points, rewards and costs from closed formulas over the public tuning
 * fields, then combines them into three reports. Simulate plays hit points against damage and
 * feeds rewards into costs, while Find_N_On_AreaIndex searches the damage curve for the level that
 * beats each monster. The reports build a log text and a table side by side from the same figures.
 * All of these methods are const or static, so a run changes no tuning field.
 */
#include "debug/LevelTest.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "foundation/Format.h"

namespace solvane {
namespace {

// floor(level / divisor), taken in single precision as the model's designers did.
double BenchFloor(int32_t level, float divisor) {
    // Level 29 with divisor 10 gives 2. Below zero it rounds down, so -1 gives -1, where integer
    // division would give 0.
    return static_cast<double>(std::floor(static_cast<float>(level) / divisor));
}

}  // namespace

BigInteger LevelTest::Calc1(double baseReward, double rewardUp, int32_t n) const {
    if (isNewCalc1) return Calc1B(baseReward, rewardUp, n);
    return Calc1A(BigInteger(baseReward), BigInteger(rewardUp), n);
}

BigInteger LevelTest::Calc1A(const BigInteger& baseReward, const BigInteger& rewardUp,
                             int32_t level) {
    // With both parameters 1, level 99 gives 99 * 2^9 = 50,688 and level 100 gives 100 * 2^10 * 4
    // = 409,600: the jumps come at multiples of 10, with an extra factor of 4 at multiples of 100.
    return (rewardUp * (level - 1) + baseReward) * std::pow(2.0, BenchFloor(level, 10)) *
           std::pow(4.0, BenchFloor(level, 100));
}

BigInteger LevelTest::Calc1B(double baseReward, double rewardUp, int32_t n) {
    const int32_t k = static_cast<int32_t>(BenchFloor(n, 100));
    // Below 100, k is 0 and step is n - 1, so both forms agree: with parameters of 1, n = 10 gives
    // 20 in each. At n = 99 and n = 100 step is 98 both times, then it climbs by 100 per level,
    // reaching 198 at n = 101.
    const double step = std::pow(100.0, k) * (static_cast<double>(n) - 100.0 * k + 1) - 2;
    return BigInteger(std::pow(2.0, BenchFloor(n, 10)) * (baseReward + step * rewardUp) *
                      std::pow(4.0, k));
}

BigInteger LevelTest::Calc3(const BigInteger& paramBase, int32_t level) const {
    return paramBase * std::pow(static_cast<double>(Ec), static_cast<double>(level) - 1) *
           std::pow(2.0, BenchFloor(level, 10));
}

BigInteger LevelTest::CalcRewardByAreaIndex(const BigInteger& paramBase, int32_t i) const {
    return paramBase * std::pow(static_cast<double>(Rc), static_cast<double>(i)) *
           std::pow(2.0, BenchFloor(i + 1, 10));
}

BigInteger LevelTest::CalcCost(float baseCost, int32_t level) const {
    return BigInteger(std::pow(static_cast<double>(Cc), static_cast<double>(level) - 1) *
                      static_cast<double>(baseCost));
}

BigInteger LevelTest::CalcTotalCost(int32_t baseCost, int32_t level) const {
    BigInteger total;
    for (int32_t l = 1; l <= level; ++l) total += CalcCost(static_cast<float>(baseCost), l);
    return total;
}

int32_t LevelTest::FindN(const std::function<double(int32_t)>& pn, double c) {
    // Counting up from 1 finds the smallest n even if pn does not rise steadily. Equality is not
    // enough, and a NaN on either side never passes, so the search then runs through to -1.
    for (int32_t n = 1; n <= 999999; ++n)
        if (pn(n) > c) return n;
    return -1;
}

TuningTable LevelTest::LogCalc1(int32_t N) const {
    TuningTable table;
    table.header = {"level", "damage"};
    std::string entry;
    for (int32_t i = 1; i <= N; ++i) {
        const BigInteger damage = Calc1(Pa, Pb, i);
        entry += Format("{0}, {1}\n", i, damage);
        table.rows.push_back({TuningTable::Cell(i), TuningTable::Cell(damage)});
    }
    engine::Log::Info(entry);
    return table;
}

TuningTable LevelTest::Simulate(int32_t N) const {
    TuningTable table;
    table.header = {"areaIndex", "attacks", "level", "levelUps", "totalTime"};
    std::string entry;
    BigInteger coins;
    int32_t level = 1;
    int64_t totalTime = 0;
    for (int32_t i = 1; i <= N; ++i) {
        double hp = Calc3(BigInteger(Ea), i).Value();
        // The level changes only between areas, so one damage value serves the whole fight.
        const double damage = Calc1(Pa, Pb, level).Value();
        int64_t attacks = 0;
        while (hp > 0) {
            hp -= damage;
            ++attacks;
            // This limit also ends the loop when damage is zero or too small to lower hp. The area
            // being fought gets no row; those finished before it stay in the table.
            if (totalTime + attacks > Trial) {
                engine::Log::Info(entry);
                engine::Log::Info("Trial 超えた");
                return table;
            }
        }
        totalTime += attacks;
        coins += CalcRewardByAreaIndex(BigInteger(Ra), i);
        int32_t levelUps = 0;
        for (;;) {
            // The price is that of the level being bought. With the default fields, area 1 pays
            // 1.24, short of 1.3924 for level 2. Area 2 adds 1.5376, making 2.7776: level 2 is
            // bought, 1.3852 is left, and level 3 at about 1.643 has to wait.
            const BigInteger cost = CalcCost(Ca, level + 1);
            // A level-up costing nothing, or one the coins no longer notice, would be bought for
            // ever: it ends the purchases.
            if (!(cost.Value() > 0) || !(coins.Value() > cost.Value())) break;
            const BigInteger rest = coins - cost;
            if (!(rest.Value() < coins.Value())) break;
            coins = rest;
            ++level;
            ++levelUps;
        }
        entry += Format(
            "AreaIndex={0} 倒すのにかかった時間={1}, 現在のレベル={2}, 今回レベルアップ={3}, "
            "トータル時間={4}\n",
            i, attacks, level, levelUps, totalTime);
        table.rows.push_back({TuningTable::Cell(i), std::to_string(attacks),
                              TuningTable::Cell(level), TuningTable::Cell(levelUps),
                              std::to_string(totalTime)});
    }
    engine::Log::Info(entry);
    return table;
}

TuningTable LevelTest::Find_N_On_AreaIndex(int32_t a, int32_t b, int32_t N, float) const {
    TuningTable table;
    table.header = {"level", "n", "hp", "totalCost"};
    std::string entry;
    // The arguments a and b stand in for Pa and Pb here, while isNewCalc1 still selects the form.
    const auto damage = [this, a, b](int32_t m) { return Calc1(a, b, m).Value(); };
    for (int32_t level = 1; level <= N; ++level) {
        const BigInteger hp = Calc3(BigInteger(1), level);
        // With a = b = 1, level 1 has 1 hit point; damage 1 only equals it, so n is 2 and the
        // total cost is 1 + Cc, or 2.18 by default. When no level is found, n is -1 and the total
        // is 0.
        const int32_t n = FindN(damage, hp.Value());
        const BigInteger total = CalcTotalCost(1, n);
        entry += Format("{0}, {1}, {2}, {3}\n", level, n, hp, total);
        table.rows.push_back({TuningTable::Cell(level), TuningTable::Cell(n), TuningTable::Cell(hp),
                              TuningTable::Cell(total)});
    }
    engine::Log::Info(entry);
    return table;
}

}  // namespace solvane
