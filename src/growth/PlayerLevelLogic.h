#pragma once
// The soldier growth formulas the game modes use: attack and HP by level, the hire cost by level
// and the soldier cap.
#include <cstdint>

#include "foundation/BigInteger.h"

namespace solvane {

class PlayerLevelLogic {
public:
    // The base of the portal cost of the normal and defence level formulas (single precision).
    static inline float DefeatCoinReward = 1.24f;

    // Below n = 100: b + (n - 1) x u, doubled for every full ten levels; from n = 100 on the step
    // per level is 100^k x u and the whole takes a further 4^k, k the full hundreds.
    static BigInteger Calc1(const BigInteger& baseReward, const BigInteger& rewardUp, int32_t n);
    static BigInteger CalcAtkOrHp(const BigInteger& val, int32_t level) {
        return Calc1(val, val / 2, level);
    }
    // 1.16^(level - 1) x 1.5^(level / 10) x baseCost.
    static BigInteger CalcCost(int32_t baseCost, int32_t level);
    static BigInteger CalcPlayerCost(int32_t baseCost, int32_t level) {
        return CalcCost(baseCost, level);
    }
    // The most soldiers the player may hire: 20 plus the employment abilities.
    static int32_t GetCurrentMaxSoldierNum();
};

}  // namespace solvane
