#pragma once
// The unique soldiers' level rules the records compute with: the status cap, the status ranks,
// the battle value of a status level, and the level one inheritance item adds. The last is the
// recruit subsystem's own rule; until it is built it comes from a registered rule source (none
// registered: an item adds nothing).
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"

namespace solvane {

class UniqueLevelLogic {
public:
    class InheritanceRule {
    public:
        virtual ~InheritanceRule() = default;
        virtual float CalcBasicStatusLevelUpByInheritance(BattleStatusType status,
                                                          float initialLevel,
                                                          float inheritanceLevel) const = 0;
    };
    // Not owned; null clears.
    static void SetInheritanceRule(const InheritanceRule* rule);

    static float GetMaxBasicStatusLevel(BattleStatusType status);
    static EvalRankType EvaluationStatusRank(float level);
    // The battle value of a status at `level` (0 to the cap), in single precision.
    // ArgumentOutOfRangeException ("type") for a value that is no status.
    static float CalcBasicStatusValue(BattleStatusType type, float level);
    // The two halves of the curve, which meet at level 80 (the upper one takes d = level - 80).
    static float CalcBasicStatusValueBelow80(BattleStatusType type, float level);
    static float CalcBasicStatusValueFrom80(BattleStatusType type, float level);
    static float CalcBasicStatusLevelUpByInheritance(BattleStatusType status, float initialLevel,
                                                     float inheritanceLevel);
};

}  // namespace solvane
