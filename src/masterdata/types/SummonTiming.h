#pragma once
// When a fighter summons.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_SUMMON_TIMING(X) \
    X(NoSummon, 0)               \
    X(Attack, 1)                 \
    X(OnDead, 2)
SOLVANE_ENUM(SummonTiming, SOLVANE_SUMMON_TIMING)

}  // namespace solvane
