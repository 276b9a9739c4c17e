#pragma once
// Rarities of rewards and fighters.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_RARITY_TYPE(X) \
    X(Trash, 0) \
    X(Useful, 1) \
    X(Rare, 2) \
    X(Legend, 3) \
    X(Illusion, 4) \
    X(God, 5)
SOLVANE_ENUM(RarityType, SOLVANE_RARITY_TYPE)

}  // namespace solvane
