#pragma once
// How a purchase result is presented.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_SHOP_RESULT_TYPE(X) X(None, 0) X(GetReward, 1) X(LevelAndEffect, 2)
SOLVANE_ENUM(ShopResultType, SOLVANE_SHOP_RESULT_TYPE)

}  // namespace solvane
