/*
 * Defines the power-up kinds from one list of names and numbers, which run 0, 1, 2 and then 6.
 */
#pragma once
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_POWER_UP_TYPE(X) \
    X(Tap, 0) X(Portal, 1) X(Skill, 2) X(Return, 6)
SOLVANE_ENUM(PowerUpType, SOLVANE_POWER_UP_TYPE)

}  // namespace solvane
