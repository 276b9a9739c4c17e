#pragma once
// A portrait's face expression, and the further sets of expressions beside the ordinary one.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_FACE_TYPE(X) \
    X(Normal, 0) X(Grad, 1) X(Serious, 2) X(Wink, 3) X(Cry, 4) X(Angry, 5) X(Helmet, 6) \
    X(NormalNoLight, 7)
// clang-format on
SOLVANE_OPEN_ENUM(FaceType, SOLVANE_FACE_TYPE)

#define SOLVANE_ADDITIONAL_FACE_TYPE(X) X(Normal, 0) X(NoFood, 1) X(Old, 2)
SOLVANE_OPEN_ENUM(AdditionalFaceType, SOLVANE_ADDITIONAL_FACE_TYPE)

}  // namespace solvane
