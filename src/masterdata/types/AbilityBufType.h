/*
 * Lists the closed set of buf kinds, 0 to 4, with member names for lookups, and declares their
 * localization key.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ABILITY_BUF_TYPE(X) \
    X(None, 0) X(BufSize, 1) X(BufType, 2) X(BufKind, 3) X(BufLowRank, 4)
SOLVANE_ENUM(AbilityBufType, SOLVANE_ABILITY_BUF_TYPE)

class AbilityBufTypeExtensions {
public:
    static std::string LocalizeKey(AbilityBufType type);
};

}  // namespace solvane
