#pragma once
// What an event score measures.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_EVENT_SCORE_TYPE(X) X(None, 0) X(MaxWave, 1) X(Depth, 2) X(ClearCount, 3)
SOLVANE_ENUM(EventScoreType, SOLVANE_EVENT_SCORE_TYPE)

}  // namespace solvane
