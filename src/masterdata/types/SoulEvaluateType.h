#pragma once
// How a ranked record is turned into soul points.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_SOUL_EVALUATE_TYPE(X) X(None, 0) X(RankMultX, 1) X(LinearX, 2)
SOLVANE_ENUM(SoulEvaluateType, SOLVANE_SOUL_EVALUATE_TYPE)

}  // namespace solvane
