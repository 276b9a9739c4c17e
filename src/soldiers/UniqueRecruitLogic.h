#pragma once
// The recruit rules' evaluation of a unique soldier, as the soldier's summary entry caches it.
// The rule belongs to the recruit subsystem; until it is built it comes from a registered
// evaluator (none registered: rank G, score 0).
#include <utility>

#include "masterdata/types/EvalRankType.h"

namespace solvane {

class UniqueSoldierData;

class UniqueRecruitLogic {
public:
    class Evaluator {
    public:
        virtual ~Evaluator() = default;
        virtual std::pair<EvalRankType, float> EvaluateUniqueStatus(
            const UniqueSoldierData& data) const = 0;
    };
    // Not owned; null clears.
    static void SetEvaluator(const Evaluator* evaluator);

    static std::pair<EvalRankType, float> EvaluateUniqueStatus(const UniqueSoldierData& data);
};

}  // namespace solvane
