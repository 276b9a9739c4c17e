#pragma once
// The sex of a unique soldier or of the names it may carry; None matches any.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_SEX_TYPE(X) X(None, 0) X(Male, 1) X(Female, 2)
SOLVANE_ENUM(SexType, SOLVANE_SEX_TYPE)

}  // namespace solvane
