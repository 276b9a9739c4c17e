#pragma once
// Whether an attack hits one target or every target in range.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_ATTACK_TARGET_TYPE(X) \
    X(Single, 1) \
    X(Multiple, 2)
SOLVANE_ENUM(AttackTargetType, SOLVANE_ATTACK_TARGET_TYPE)

}  // namespace solvane
