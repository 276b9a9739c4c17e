#pragma once
// A candidate growth model for balance work, apart from the game's own formulas: soldier damage
// by level, monster hit points and coin rewards by area index, level-up costs by level. Its
// operations log their tables at info level, one entry each, and hand the same figures back as
// a table for the developers' tool. It reads and writes no save record.
#include <cstdint>
#include <functional>

#include "debug/TuningTable.h"
#include "foundation/BigInteger.h"

namespace solvane {

class LevelTest {
public:
    int32_t Pa = 1;            // base value of the damage curve
    int32_t Pb = 1;            // damage added per level
    int32_t Ea = 1;            // monster hit points at area index 1 before growth
    float Ec = 1.3f;           // hit-point growth per area index
    int32_t Ra = 1;            // coin reward of an area before growth
    float Rc = 1.24f;          // reward growth per area index
    float Ca = 1.18f;          // base cost of a level-up in Simulate
    float Cc = 1.18f;          // cost growth per level
    bool isNewCalc1 = false;   // the second form of the damage curve
    int32_t Trial = 10000000;  // most attacks Simulate counts

    // The damage curve in the form isNewCalc1 selects.
    BigInteger Calc1(double baseReward, double rewardUp, int32_t n) const;
    // (rewardUp (level - 1) + baseReward) 2^(level / 10) 4^(level / 100).
    static BigInteger Calc1A(const BigInteger& baseReward, const BigInteger& rewardUp,
                             int32_t level);
    // 2^(n / 10) (baseReward + (100^k (n - 100 k + 1) - 2) rewardUp) 4^k, k = n / 100.
    static BigInteger Calc1B(double baseReward, double rewardUp, int32_t n);
    // paramBase Ec^(level - 1) 2^(level / 10).
    BigInteger Calc3(const BigInteger& paramBase, int32_t level) const;
    // paramBase Rc^i 2^((i + 1) / 10): rewards double one area before the hit points do.
    BigInteger CalcRewardByAreaIndex(const BigInteger& paramBase, int32_t i) const;
    // Cc^(level - 1) baseCost.
    BigInteger CalcCost(float baseCost, int32_t level) const;
    // The costs of levels 1 to level; 0 below level 1.
    BigInteger CalcTotalCost(int32_t baseCost, int32_t level) const;
    // The smallest n in 1 .. 999,999 with pn(n) above c; -1 when there is none.
    static int32_t FindN(const std::function<double(int32_t)>& pn, double c);

    // The damage curve for levels 1 to N.
    TuningTable LogCalc1(int32_t N) const;
    // A greedy run through area indexes 1 to N, one attack a unit of time, every coin spent on
    // level-ups; it stops once more than Trial attacks were counted ("Trial 超えた").
    TuningTable Simulate(int32_t N) const;
    // For levels 1 to N: the first damage level whose attack beats that level's monster, and the
    // total cost of reaching it. `baseC` plays no part.
    TuningTable Find_N_On_AreaIndex(int32_t a, int32_t b, int32_t N, float baseC) const;
};

}  // namespace solvane
