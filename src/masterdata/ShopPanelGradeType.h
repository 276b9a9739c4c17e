#pragma once
// Panel grade of a shop row.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_SHOP_PANEL_GRADE_TYPE_MEMBERS(X) \
    X(Normal, 0) X(HighGrade, 2)
SOLVANE_ENUM(ShopPanelGradeType, SOLVANE_SHOP_PANEL_GRADE_TYPE_MEMBERS)

}  // namespace solvane
