#pragma once
// The kinds of mission rows.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_MISSION_TYPE(X) \
    X(Daily, 0)                 \
    X(Normal, 1)                \
    X(Event, 2)                 \
    X(Season, 3)
SOLVANE_ENUM(MissionType, SOLVANE_MISSION_TYPE)

}  // namespace solvane
