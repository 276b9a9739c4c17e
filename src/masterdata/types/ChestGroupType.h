#pragma once
// The group a chest kind belongs to.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_CHEST_GROUP_TYPE(X) \
    X(Material, 0)                  \
    X(AF, 1)                        \
    X(Event, 2)                     \
    X(AFChoose, 3)                  \
    X(AFSecret, 4)
SOLVANE_ENUM(ChestGroupType, SOLVANE_CHEST_GROUP_TYPE)

}  // namespace solvane
