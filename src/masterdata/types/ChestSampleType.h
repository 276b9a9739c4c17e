/*
 * Numbers the chest kinds and derives text keys and reward ids from them. Apart from None, the
 * values run from 0 to 79 without a gap, so a per-kind array needs 80 elements, and Void (52)
 * takes a slot like the others. None is -1 and must be checked for before indexing. Changing a
 * number moves both the array slot and the reward id: AFGod (6) has id 600,000,006. None is a
 * special case there, since plain addition would give 599,999,999. A new kind fits at 80, and
 * arrays sized by kind must grow with it.
 */
#pragma once
// The chest kinds. Per-kind arrays are indexed by the value.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_CHEST_SAMPLE_TYPE(X) \
    X(None, -1) X(Normal, 0) X(Uncommon, 1) X(AFNormal, 2) X(AFUncommon, 3) X(AFRare, 4)           \
    X(AFEpic, 5) X(AFGod, 6) X(StageEpic0, 7) X(FirstAF, 8) X(FirstDead, 9) X(SecondDead, 10)      \
    X(Memory, 11) X(AFNormalChoose, 12) X(FirstReturn, 13) X(AFNormalHard, 14)                     \
    X(AFUncommonHard, 15) X(AFRareHard, 16) X(AFEpicHard, 17) X(AFUnknown, 18)                     \
    X(AFNormalEvent1, 19) X(AFUncommonEvent1, 20) X(AFRareEvent1, 21) X(FirstAFEvent1, 22)         \
    X(AFEpicEvent1, 23) X(AFDeadBodyEvent1, 24) X(AFRareDeadBodyEvent1, 25)                        \
    X(AFNormalRareMax, 26) X(AFNormalLegendMax, 27) X(AFHardRareMax, 28) X(AFHardLegendMax, 29)    \
    X(TrainingSoldier, 30) X(AFNormalChooseHard, 31) X(AFSecretBoss30, 32) X(AFSecretBoss90, 33)   \
    X(AFSecretBoss150, 34) X(AFSecretBoss210, 35) X(AFSecretBoss270, 36) X(AFSecretBoss300, 37)    \
    X(AFSecretBoss360, 38) X(AFSecretBoss420, 39) X(AFSecretBoss540, 40) X(AFSecretBoss570, 41)    \
    X(AFSecretBoss600, 42) X(AFSecretBoss660, 43) X(AFSecretBoss750, 44) X(AFSecretBoss810, 45)    \
    X(AFSecretBoss870, 46) X(AFSecretBoss900, 47) X(AFHardSecretBoss300, 48)                       \
    X(AFHardSecretBoss900, 49) X(AFSecretBossFailed, 50) X(AFHardSecretBossFailed, 51)             \
    X(Void, 52) X(AF1AnivBoss60, 53) X(AF1AnivBoss180, 54) X(AF1AnivBoss240, 55)                   \
    X(AF1AnivBoss510, 56) X(AF1AnivBoss720, 57) X(AF1AnivBoss840, 58) X(AF1AnivBossHard60, 59)     \
    X(AF1AnivBossHard180, 60) X(AF1AnivBossHard240, 61) X(AF1AnivBossHard510, 62)                  \
    X(AF1AnivBossHard720, 63) X(AF1AnivBossHard840, 64) X(AFNormalRareMaxChoose, 65)               \
    X(AFNormalLegendMaxChoose, 66) X(AFHardRareMaxChoose, 67) X(AFHardLegendMaxChoose, 68)         \
    X(AFEvent1SecretBoss1200, 69) X(AF2023YearEndBoss180, 70) X(AF2023YearEndBoss240, 71)          \
    X(AF2023YearEndBoss510, 72) X(AF2023YearEndBoss720, 73) X(AF2023YearEndBoss840, 74)            \
    X(AF2023YearEndBossHard180, 75) X(AF2023YearEndBossHard240, 76)                                \
    X(AF2023YearEndBossHard510, 77) X(AF2023YearEndBossHard720, 78)                                \
    X(AF2023YearEndBossHard840, 79)
// clang-format on
SOLVANE_ENUM(ChestSampleType, SOLVANE_CHEST_SAMPLE_TYPE)

class ChestSampleTypeExtensions {
public:
    // The three key methods return localization keys for separate texts of one chest, its header,
    // name and description, so each result still needs a lookup before it is shown.
    static std::string ToChestHeaderKey(ChestSampleType type);
    static std::string ToChestNameKey(ChestSampleType type);
    static std::string ToChestDescKey(ChestSampleType type);
    // 600,000,000 + the value (reward kind Chest); None gives -1.
    static int32_t ToRewardId(ChestSampleType type);
};

}  // namespace solvane
