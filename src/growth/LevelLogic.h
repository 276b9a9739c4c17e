#pragma once
// Level arithmetic shared by the growth features. Only what the master rows use is here so far.
#include <cstdint>

#include "foundation/BigInteger.h"

namespace solvane {

class LevelLogic {
public:
    // baseCost x 1.2^(nextLevel - 1), the factor being the single-precision 1.2.
    static BigInteger CalcCostSimple(int64_t baseCost, int32_t nextLevel);
    // Ability points gained on reaching `newLevel`: 1 below level 100, 2 in the hundreds, 3 from
    // level 200 on.
    static int32_t CalcAPOnLevelUp(int32_t newLevel) {
        const int32_t q = newLevel / 100;
        return q < 1 ? 1 : q == 1 ? 2 : 3;
    }
    // Status points a unique soldier gains on reaching `newLevel`: the same steps.
    static int32_t CalcStatusPointOnLevelUp(int32_t newLevel) { return CalcAPOnLevelUp(newLevel); }
};

}  // namespace solvane
