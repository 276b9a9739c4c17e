#pragma once
// Conditions that make a soldier ability found or lift its hidden state.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_ABILITY_FOUND_COND_TYPE(X) \
    X(None, 0) \
    X(Lv, 1) \
    X(TotalDefeatMonster, 2) \
    X(TotalDeath, 3) \
    X(TotalWalk, 4) \
    X(SoloReachBoss, 5) \
    X(AbilityIdxAndLv, 6) \
    X(OnlyDefeatBoss, 7) \
    X(HasArtifact, 8)
SOLVANE_ENUM(AbilityFoundCondType, SOLVANE_ABILITY_FOUND_COND_TYPE)

}  // namespace solvane
