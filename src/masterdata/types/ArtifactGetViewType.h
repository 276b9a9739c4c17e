#pragma once
// How the acquisition of an artifact is shown.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ARTIFACT_GET_VIEW_TYPE(X) X(Default, 0) X(EventSpecial, 1) X(Secret, 2)
SOLVANE_ENUM(ArtifactGetViewType, SOLVANE_ARTIFACT_GET_VIEW_TYPE)

}  // namespace solvane
