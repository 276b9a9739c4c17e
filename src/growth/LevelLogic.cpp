#include "growth/LevelLogic.h"

#include <cmath>

namespace solvane {

BigInteger LevelLogic::CalcCostSimple(int64_t baseCost, int32_t nextLevel) {
    const double factor = static_cast<double>(1.2f);
    return BigInteger(static_cast<double>(baseCost) *
                      std::pow(factor, static_cast<double>(nextLevel) - 1.0));
}

}  // namespace solvane
