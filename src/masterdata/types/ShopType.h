#pragma once
// The shop list an entry belongs to.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_SHOP_TYPE(X) \
    X(Pack, 0)               \
    X(Dia, 1) X(Func, 2) X(Other, 3) X(None, 4) X(Event, 5) X(AfterDead, 6) X(Seasonal, 7)
SOLVANE_ENUM(ShopType, SOLVANE_SHOP_TYPE)

}  // namespace solvane
