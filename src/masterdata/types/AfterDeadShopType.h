#pragma once
// Tab of the after-death shop.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_AFTER_DEAD_SHOP_TYPE(X) \
    X(None, 0) X(Quest, 1) X(Solder, 2) X(Func, 3) X(Emerald, 4) X(Boss, 5)
SOLVANE_ENUM(AfterDeadShopType, SOLVANE_AFTER_DEAD_SHOP_TYPE)

}  // namespace solvane
