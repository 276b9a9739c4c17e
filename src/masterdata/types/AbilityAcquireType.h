#pragma once
// How a soldier ability is obtained.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ABILITY_ACQUIRE_TYPE(X) \
    X(Ap, 0)                            \
    X(Random, 1)
SOLVANE_ENUM(AbilityAcquireType, SOLVANE_ABILITY_ACQUIRE_TYPE)

}  // namespace solvane
