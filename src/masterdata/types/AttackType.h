#pragma once
// What a fighter's attack does.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ATTACK_TYPE(X) \
    X(Damage, 0)               \
    X(Heal, 1)                 \
    X(BuffAtkSpdUp, 2)
SOLVANE_ENUM(AttackType, SOLVANE_ATTACK_TYPE)

}  // namespace solvane
