#include "soldiers/UniqueRecruitLogic.h"

#include "engine/Service.h"

namespace solvane {

void UniqueRecruitLogic::SetEvaluator(const Evaluator* evaluator) {
    engine::Service<const Evaluator>::Set(evaluator);
}

std::pair<EvalRankType, float> UniqueRecruitLogic::EvaluateUniqueStatus(
    const UniqueSoldierData& data) {
    const Evaluator* evaluator = engine::Service<const Evaluator>::Find();
    return evaluator ? evaluator->EvaluateUniqueStatus(data) : std::pair{EvalRankType::G, 0.0f};
}

}  // namespace solvane
