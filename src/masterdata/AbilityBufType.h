#pragma once
// How the target of a buff ability is named in its texts.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_ABILITY_BUF_TYPE(X) \
    X(None, 0) \
    X(BufSize, 1) \
    X(BufType, 2) \
    X(BufKind, 3) \
    X(BufLowRank, 4)
SOLVANE_ENUM(AbilityBufType, SOLVANE_ABILITY_BUF_TYPE)

}  // namespace solvane
