/*
 * Numbers the badges a recommended entry can carry and declares their text key lookup; zero is
 * None, meaning no badge.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_RECOMMEND_BADGE_TYPE(X) \
    X(None, 0) X(Popular, 1) X(New, 2) X(RecommendedYou, 3) X(Resale, 4) X(Sale, 5)
SOLVANE_ENUM(RecommendBadgeType, SOLVANE_RECOMMEND_BADGE_TYPE)

class RecommendBadgeTypeExtensions {
public:
    static std::string ToLocalKey(RecommendBadgeType type);
};

}  // namespace solvane
