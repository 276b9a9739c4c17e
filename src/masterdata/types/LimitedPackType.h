#pragma once
// Size of a limited-time pack.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_LIMITED_PACK_TYPE(X) X(None, 0) X(Small, 1) X(Large, 2)
SOLVANE_ENUM(LimitedPackType, SOLVANE_LIMITED_PACK_TYPE)

}  // namespace solvane
