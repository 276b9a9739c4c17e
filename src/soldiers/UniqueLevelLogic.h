#pragma once
// The unique soldiers' level rules: how far a status point or an inheritance item raises a
// status, the status cap, the value a status level stands for, its rank and text, and how many
// years a finished run adds to the soldiers' age. Pure formulas in single precision; the callers
// own the records.
#include <cstdint>
#include <string>

#include "foundation/BigInteger.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"

namespace solvane {

class OnePlayData;
class OneDefendPlayData;

class UniqueLevelLogic {
public:
    // The most items of one inheritance status item one soldier can receive.
    static inline int32_t MaxInheritanceStatusItemNum = 100;

    // Status points one level-up step costs (always 1).
    static int32_t CalcBasicStatusCost(BattleStatusType type, float currentLevel);
    // The level one status point adds to a status at currentLevel whose initial level is given.
    static float CalcBasicStatusLevelUp(BattleStatusType type, float initialLevel,
                                        float currentLevel);
    // The inheritance level one item adds, from the inheritance level reached so far.
    static float CalcBasicStatusLevelUpByInheritance(BattleStatusType status, float initialLevel,
                                                     float inheritanceLevel);
    static float GetMaxBasicStatusLevel(BattleStatusType status);

    // The curve shapes of the status values.
    static float CalcExponentFunc(float n, float a0, float b1, float b10);
    static float CalcExponentFunc2(float n, float a0, float b1, float b10, float threshold,
                                   float a0_2, float b1_2, float b10_2);
    static float CalcLinearFunc(float n, float a0, float a99);
    static float CalcLinearFunc2(float n, float a0, float a99, float threshold, float a99_2);

    // The battle value of a status at `level` (0 to the cap), in single precision.
    // ArgumentOutOfRangeException ("type") for a value that is no status.
    static float CalcBasicStatusValue(BattleStatusType type, float level);
    // The two halves of the curve, which meet at level 80 (the upper one takes d = level - 80).
    static float CalcBasicStatusValueBelow80(BattleStatusType type, float level);
    static float CalcBasicStatusValueFrom80(BattleStatusType type, float level);

    static EvalRankType EvaluationStatusRank(float level);
    // How far the level has filled its rank of ten levels, 0 to just under 1.
    static float GetEvaluationStatusRankFillRatio(float level);
    // The display text of a status value; empty for a value that is no status.
    static std::string GetStatusString(BattleStatusType statusType, const BigInteger& value);

    // The years a finished run adds to each soldier's age: from depth and run time, 2 to 18.
    static int32_t CalcAging(const OnePlayData& one);
    // The same for a defence run, from its wave: 2 to 12.
    static int32_t CalcDefenderModeAging(const OneDefendPlayData& one);
};

}  // namespace solvane
