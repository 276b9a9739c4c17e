#pragma once
// Level arithmetic shared by the growth features. Only what the master rows use is here so far.
#include <cstdint>

#include "foundation/BigInteger.h"

namespace solvane {

class LevelLogic {
public:
    // baseCost x 1.2^(nextLevel - 1), the factor being the single-precision 1.2.
    static BigInteger CalcCostSimple(int64_t baseCost, int32_t nextLevel);
};

}  // namespace solvane
