#pragma once
// The group a unique ability is picked from when a soldier is recruited.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_UNIQUE_ABILITY_CHOOSE_TYPE(X) \
    X(None, -1) X(Required, 0) X(Optional, 1) X(AttackBuff, 2) X(HpBuff, 3) X(MasterUnique, 4)
SOLVANE_ENUM(UniqueAbilityChooseType, SOLVANE_UNIQUE_ABILITY_CHOOSE_TYPE)

}  // namespace solvane
