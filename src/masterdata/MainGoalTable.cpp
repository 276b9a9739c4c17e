/*
 * Derives a goal's area from its boss index on each call.
 */
#include "masterdata/MainGoalTable.h"

#include "foundation/Utils.h"

namespace solvane {

int32_t MainGoalMaster::areaIndex() const {
    return Utils::ToAreaIndexFromBossIndex(bossIndex);
}

}  // namespace solvane
