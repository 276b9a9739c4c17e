/*
 * Numbers the lifetime statistics and declares their text key lookup. The numbers differ from
 * those of the one-run statistics, where MaxDepth is 1 and not 2, so a cast between the two enums
 * picks another statistic.
 */
#pragma once
// Lifetime statistics of the player.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_PLAY_STATS_CATEGORY(X) \
    X(None, 0) X(PlayTime, 1) X(MaxDepth, 2) X(Rebirth, 3) X(TotalDamage, 4) X(MonsterKill, 5)     \
    X(PlayerDead, 6) X(MonsterTap, 7) X(TotalRealMoney, 8) X(WatchAds, 9) X(RealWatchAds, 10)      \
    X(MaxDepth_Hard, 11) X(SecretChestBestCount, 12) X(UniqueSoldierRecruit, 13)                   \
    X(MaxDepth_Event, 14)
// clang-format on
SOLVANE_ENUM(PlayStatsCategory, SOLVANE_PLAY_STATS_CATEGORY)

class PlayStatsExtensions {
public:
    static std::string ToLocalKey(PlayStatsCategory category);
};

}  // namespace solvane
