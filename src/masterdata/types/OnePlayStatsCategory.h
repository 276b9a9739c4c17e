#pragma once
// Statistics of one run.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_ONE_PLAY_STATS_CATEGORY(X) \
    X(MaxDepth, 1) X(TotalDamage, 2) X(MonsterKill, 3) X(PlayerDead, 4) X(MonsterTap, 5)           \
    X(BossKill, 6) X(TapDamage, 7) X(MaxSolderLevel, 8) X(CookingNum, 9) X(SolderNum, 10)          \
    X(MaxWave, 11) X(HardMaxDepth, 12) X(LabyrinthMaxDepth, 13) X(LabyrinthBossMaxDepth, 14)       \
    X(PlayTime, 15) X(DefenderLeftTime, 16) X(OnePlayTime, 17)
// clang-format on
SOLVANE_ENUM(OnePlayStatsCategory, SOLVANE_ONE_PLAY_STATS_CATEGORY)

class OnePlayStatsExtensions {
public:
    // Shares its prefix with the lifetime statistics: equal names share one key.
    static std::string ToLocalKey(OnePlayStatsCategory category);
};

}  // namespace solvane
