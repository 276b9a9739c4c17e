/*
 * Numbers the ranks in one rising run, three steps to a tier.
 */
#pragma once
// Time-attack ranks.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// The value divided by 3 gives the tier and the remainder the step: Gold1 is 7, so tier 2, step 1.
// Masters comes before Diamond in this order.
#define SOLVANE_RANKING_TYPE(X) \
    X(Bronze0, 0)               \
    X(Bronze1, 1)               \
    X(Bronze2, 2)               \
    X(Silver0, 3)               \
    X(Silver1, 4)               \
    X(Silver2, 5)               \
    X(Gold0, 6)                 \
    X(Gold1, 7)                 \
    X(Gold2, 8)                 \
    X(Platinum0, 9)             \
    X(Platinum1, 10)            \
    X(Platinum2, 11)            \
    X(Masters0, 12)             \
    X(Masters1, 13)             \
    X(Masters2, 14)             \
    X(Diamond0, 15)             \
    X(Diamond1, 16)             \
    X(Diamond2, 17)
SOLVANE_ENUM(RankingType, SOLVANE_RANKING_TYPE)

}  // namespace solvane
