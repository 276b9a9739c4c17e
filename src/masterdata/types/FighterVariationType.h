#pragma once
// Variations of a fighter on the lane, as bit flags.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_FIGHTER_VARIATION_TYPE(X) \
    X(None, 0)                            \
    X(Giant, 1)                           \
    X(SuperGiant, 2)                      \
    X(Elite, 4)                           \
    X(Boss, 8)                            \
    X(Luminous, 16)
SOLVANE_FLAGS_ENUM(FighterVariationType, SOLVANE_FIGHTER_VARIATION_TYPE)

}  // namespace solvane
