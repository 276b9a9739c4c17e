/*
 * Fixes the numbers and names of the achievement kinds as a closed set, 0 to 15.
 */
#pragma once
// What an achievement counts.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// Member names are run-time text as well: EnumName gives "RemenberYou" for 11, spelled exactly as
// here, so renaming a member changes every string built from it while its number stays valid.
#define SOLVANE_ACHIEVEMENT_CATEGORY(X) \
    X(None, 0)                          \
    X(NormalDepth, 1)                   \
    X(HardDepth, 2)                     \
    X(FirstAFGet, 3)                    \
    X(FirstAFGet_Legend, 4)             \
    X(FirstAFGet_Illusion, 5)           \
    X(FirstAFGet_God, 6)                \
    X(AFCount, 7)                       \
    X(DefenderWave, 8)                  \
    X(DefeatDemonLord, 9)               \
    X(ReunionElie, 10)                  \
    X(RemenberYou, 11)                  \
    X(RescuedYou, 12)                   \
    X(CompleteDeadParts, 13)            \
    X(DefenderProgress, 14)             \
    X(DefeatAsmodeus, 15)
SOLVANE_ENUM(AchievementCategory, SOLVANE_ACHIEVEMENT_CATEGORY)

}  // namespace solvane
