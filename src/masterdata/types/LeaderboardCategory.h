/*
 * Numbers the leaderboard kinds; zero is None, so a zero-filled value names no ranking at all.
 */
#pragma once
// What a leaderboard ranks.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_LEADERBOARD_CATEGORY(X) \
    X(None, 0)                          \
    X(NormalDepth, 1)                   \
    X(HardDepth, 2)                     \
    X(ArtifactCount, 3)
SOLVANE_ENUM(LeaderboardCategory, SOLVANE_LEADERBOARD_CATEGORY)

}  // namespace solvane
