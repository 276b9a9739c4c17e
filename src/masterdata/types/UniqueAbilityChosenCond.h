#pragma once
// What the player must have before a unique ability can be picked.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_UNIQUE_ABILITY_CHOSEN_COND(X) X(None, 0) X(HasArtifact, 1)
SOLVANE_ENUM(UniqueAbilityChosenCond, SOLVANE_UNIQUE_ABILITY_CHOSEN_COND)

}  // namespace solvane
