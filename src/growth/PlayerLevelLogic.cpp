/*
 * Computes attack, HP and hire cost straight from a level by closed formulas that keep no state,
 * and reads the soldier cap from the abilities.
 */
#include "growth/PlayerLevelLogic.h"

#include <cmath>

#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"

namespace solvane {

BigInteger PlayerLevelLogic::Calc1(const BigInteger& baseReward, const BigInteger& rewardUp,
                                   int32_t n) {
    // The quotients are taken in single precision, as the level tables were tuned with.
    const int32_t k = FloorToInt(static_cast<double>(static_cast<float>(n) / 100.0f));
    const int32_t m = FloorToInt(static_cast<double>(static_cast<float>(n) / 10.0f));
    const double p = std::pow(100.0, k);
    // The - 2 makes the bracket meet at each full hundred: n = 99 gives 1 x 100 - 2 = 98 and n =
    // 100 gives 100 x 1 - 2 = 98.
    const double x = (p * (static_cast<double>(n) - 100.0 * k + 1.0) - 2.0) * rewardUp.Value();
    const double y = x + baseReward.Value();
    return BigInteger(y * std::pow(2.0, m) * std::pow(4.0, k));
}

BigInteger PlayerLevelLogic::CalcCost(int32_t baseCost, int32_t level) {
    const int32_t m = FloorToInt(static_cast<double>(static_cast<float>(level) / 10.0f));
    // Steps once per full ten levels: level 11 at baseCost 100 costs 1.16^10 x 1.5 x 100, about
    // 662.
    const float f = std::pow(1.5f, static_cast<float>(m));
    const double growth = std::pow(static_cast<double>(1.16f), static_cast<double>(level) - 1.0);
    return BigInteger(growth * static_cast<double>(f) * static_cast<double>(baseCost));
}

int32_t PlayerLevelLogic::GetCurrentMaxSoldierNum() {
    return static_cast<int32_t>(Mgr::Ability().Get(AbilityType::SolderMaxEmployment) + 20);
}

}  // namespace solvane
