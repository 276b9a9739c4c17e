/*
 * Numbers the roulette tiers in rising order from 0; without a None, a zero-filled value means
 * Normal.
 */
#pragma once
// The roulette tiers.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ROULETTE_SAMPLE_TYPE(X) \
    X(Normal, 0)                        \
    X(Bronze, 1)                        \
    X(Silver, 2)                        \
    X(Gold, 3)
SOLVANE_ENUM(RouletteSampleType, SOLVANE_ROULETTE_SAMPLE_TYPE)

}  // namespace solvane
