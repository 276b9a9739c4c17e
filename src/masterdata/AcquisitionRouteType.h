#pragma once
// The modes in which something can be obtained, as bit flags.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_ACQUISITION_ROUTE_TYPE(X) \
    X(None, 0) \
    X(Normal, 1) \
    X(Hard, 2) \
    X(NormalOrHard, 3) \
    X(Event, 4) \
    X(NormalOrEvent, 5) \
    X(MaxNormal, 8) \
    X(MaxHard, 16)
SOLVANE_FLAGS_ENUM(AcquisitionRouteType, SOLVANE_ACQUISITION_ROUTE_TYPE)

}  // namespace solvane
