#pragma once
// How a record value is compared with its rank thresholds (as it is, or its decimal logarithm).
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_EVAL_CONDITION_TYPE(X) X(None, 0) X(GreaterOrEqual, 1) X(Log10GreaterOrEqual, 2)
SOLVANE_ENUM(EvalConditionType, SOLVANE_EVAL_CONDITION_TYPE)

}  // namespace solvane
