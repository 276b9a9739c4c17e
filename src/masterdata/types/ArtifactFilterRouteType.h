#pragma once
// The filter group of an artifact on the collection screen.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ARTIFACT_FILTER_ROUTE_TYPE(X) \
    X(Normal, 0) X(Hard, 1) X(Event, 2) X(Other, 3) X(Secret, 4)
SOLVANE_ENUM(ArtifactFilterRouteType, SOLVANE_ARTIFACT_FILTER_ROUTE_TYPE)

}  // namespace solvane
