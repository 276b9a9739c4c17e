/*
 * Numbers the fighter strategies and groups the two healer ones behind a single test. None is -1,
 * so a zero-filled value reads as Normal, not as None.
 */
#pragma once
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_FIGHTER_STRATEGY(X) \
    X(None, -1) X(Normal, 0) X(Boss, 1) X(Healer, 2) X(PortalKeeper, 3) X(Escape, 4)               \
    X(RearBuffer, 5) X(Unique, 6) X(UniqueHealer, 7)
// clang-format on
SOLVANE_ENUM(FighterStrategy, SOLVANE_FIGHTER_STRATEGY)

class FighterStrategyExtensions {
public:
    static bool IsHealer(FighterStrategy strategy) {
        return strategy == FighterStrategy::Healer || strategy == FighterStrategy::UniqueHealer;
    }
};

}  // namespace solvane
