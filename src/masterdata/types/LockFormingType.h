#pragma once
// How a party slot is opened.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_LOCK_FORMING_TYPE(X) \
    X(None, 0) X(Unlock, 1) X(LockedByBarLevel, 2) X(LockedByDia, 3) X(LockedByPack, 4)
SOLVANE_ENUM(LockFormingType, SOLVANE_LOCK_FORMING_TYPE)

}  // namespace solvane
