#include "soldiers/UniqueRecruitLogic.h"

namespace solvane {
namespace {

const UniqueRecruitLogic::Evaluator* g_evaluator = nullptr;

}  // namespace

void UniqueRecruitLogic::SetEvaluator(const Evaluator* evaluator) {
    g_evaluator = evaluator;
}

std::pair<EvalRankType, float> UniqueRecruitLogic::EvaluateUniqueStatus(
    const UniqueSoldierData& data) {
    return g_evaluator ? g_evaluator->EvaluateUniqueStatus(data) : std::pair{EvalRankType::G, 0.0f};
}

}  // namespace solvane
