#pragma once
// The filter group of an ability type in the ability screens.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ABILITY_FILTER_TYPE(X) \
    X(Status, 0)                       \
    X(Tap, 1)                          \
    X(Currency, 2)                     \
    X(Treasure, 3)                     \
    X(Skill, 4)                        \
    X(Others, 5)
SOLVANE_ENUM(AbilityFilterType, SOLVANE_ABILITY_FILTER_TYPE)

}  // namespace solvane
