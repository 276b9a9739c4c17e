#pragma once
// Whether an item is listed before it is owned.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ITEM_VISIBLE_TYPE(X) X(AlwaysVisible, 0) X(HiddenIfNotOwned, 1)
SOLVANE_ENUM(ItemVisibleType, SOLVANE_ITEM_VISIBLE_TYPE)

}  // namespace solvane
