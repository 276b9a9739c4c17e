#pragma once
// Where something is obtained, a bit set of routes.
#include "masterdata/types/GameModeType.h"

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ACQUISITION_ROUTE_TYPE(X) \
    X(None, 0)                            \
    X(Normal, 1)                          \
    X(Hard, 2) X(NormalOrHard, 3) X(Event, 4) X(NormalOrEvent, 5) X(MaxNormal, 8) X(MaxHard, 16)
SOLVANE_FLAGS_ENUM(AcquisitionRouteType, SOLVANE_ACQUISITION_ROUTE_TYPE)

class AcquisitionRouteTypeExtensions {
public:
    // The route of the mode a run is played in; modes without a route give None.
    static AcquisitionRouteType From(GameModeType mode);
};

}  // namespace solvane
