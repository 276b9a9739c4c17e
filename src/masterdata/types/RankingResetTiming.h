#pragma once
// When an event ranking restarts.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_RANKING_RESET_TIMING(X) X(None, 0) X(Weekly, 1) X(Daily, 2)
SOLVANE_ENUM(RankingResetTiming, SOLVANE_RANKING_RESET_TIMING)

}  // namespace solvane
