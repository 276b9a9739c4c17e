/*
 * Numbers the mission goals without gaps from None 0 to LimitedDefeatBoss 13. The numbers are
 * written out in the list, so a name can move within it without changing its value.
 */
#pragma once
// What a mission counts.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_MISSION_CATEGORY(X) \
    X(None, 0)                      \
    X(MonsterTap, 1)                \
    X(Quest, 2)                     \
    X(Cooking, 3)                   \
    X(RewardAds, 4)                 \
    X(PlayTime, 5)                  \
    X(AllDailyMissions, 6)          \
    X(Login, 7)                     \
    X(Rebirth, 8)                   \
    X(Depth, 9)                     \
    X(GetAF, 10)                    \
    X(OpenChest, 11)                \
    X(Purchase, 12)                 \
    X(LimitedDefeatBoss, 13)
SOLVANE_ENUM(MissionCategory, SOLVANE_MISSION_CATEGORY)

}  // namespace solvane
