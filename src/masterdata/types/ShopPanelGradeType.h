#pragma once
// Panel grade of a shop row.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_SHOP_PANEL_GRADE_TYPE(X) X(Normal, 0) X(HighGrade, 2)
SOLVANE_ENUM(ShopPanelGradeType, SOLVANE_SHOP_PANEL_GRADE_TYPE)

}  // namespace solvane
