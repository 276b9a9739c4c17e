#pragma once
// Balance helpers for the secret bosses and the unique soldiers. They read the level formulas
// and the unique soldier table, change nothing, and log what they find at info level; each also
// hands its figures back (a value, or the table of its lines) for the developers' tool.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "debug/TuningTable.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/BattleStatusType.h"

namespace solvane {

class UniquePlayerParamMaster;

class SecretBossLevelTuner {
public:
    // The labyrinth monsters' hit points for that base value at that level.
    static BigInteger LogLabyrinthLevel(int32_t baseParam, int32_t level);
    // The hard dungeon's monster hit points (its start coins taken as 1).
    static BigInteger LogHardLevel(int32_t baseParam, int32_t level);
    // How many times stronger a labyrinth monster is at goalLevel than at baseLevel.
    static BigInteger LogLabyrinthLevelRatio(int32_t baseLevel, int32_t goalLevel);

    // The logged text of a value: Japanese units, "Infinity" or "NaN" when not finite.
    static std::string ValueText(const BigInteger& value);
};

class UniqueLevelTuner {
public:
    static constexpr int kStatusCount = 11;
    static constexpr float kMaxLevel = 99.9f;

    static float CalcStatusValue(float level, BattleStatusType type);
    // The status level whose value `value` just stays under, for a status that rises with the
    // level: the last tried level (0, 0.1, ...) before the first one whose value is above it;
    // -0.1 when even level 0 is above it, the cap when none is. `master` is not read.
    static float CalcMinLevelNotOver(float value, BattleStatusType type,
                                     const UniquePlayerParamMaster& master);
    // The same for a status that falls with the level (seconds per attack, cost).
    static float CalcMinLevelNotUnder(float value, BattleStatusType type,
                                      const UniquePlayerParamMaster& master);
    // The eleven status levels matching a row's base values, Hp to GrowSpeed (GrowSpeed is 10).
    static std::array<float, kStatusCount> CalcUniqueInitialLevels(
        const UniquePlayerParamMaster& master);
    // One line per row of the master manager's unique soldier table: its key and its levels.
    static TuningTable CalcAndLogAllMasters();
    static TuningTable CalcAndLogAllMasters(const std::vector<UniquePlayerParamMaster>& rows);

    // Status points from currentLevel until the level reaches goalLevel.
    static float CalcRequiredSp(BattleStatusType statusType, float initialLevel, float currentLevel,
                                float goalLevel);
    // For the initial levels 0, 10, ... 90: the points to reach the cap.
    static TuningTable CalcRequiredSpEachRanks(BattleStatusType statusType);
    // For the initial levels 0, 10, ... 90: the points to climb ten levels (90: to the cap).
    static TuningTable CalcRequiredSpEachRanks1RankUp(BattleStatusType statusType);
    // The levels that many inheritance items add to a status of that initial level.
    static float CalcInheritanceLevelUp(BattleStatusType statusType, float initialLevel,
                                        int32_t inheritanceSize);
    // As CalcRequiredSpEachRanks, after the most inheritance items a soldier can take.
    static TuningTable CalcRequiredSpEachRanksWithInheritance(BattleStatusType statusType);
};

}  // namespace solvane
