#pragma once
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_POWER_UP_TYPE(X) X(Tap, 0) X(Portal, 1) X(Skill, 2) X(Return, 6)
SOLVANE_ENUM(PowerUpType, SOLVANE_POWER_UP_TYPE)

struct PowerUpMaster;

class PowerUpTypeExtensions {
public:
    // The power-up row of a type: position 0 for Tap, 1 for Portal, 6 for Return, skill index + 2
    // for Skill, 0 for any other value; none when the table has no such row.
    static const PowerUpMaster* ToMaster(PowerUpType type, int32_t skillIndex);
};

}  // namespace solvane
