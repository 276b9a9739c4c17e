#include "soldiers/UniqueLevelLogic.h"

#include "engine/Service.h"

#include <cmath>

#include "foundation/ArgumentOutOfRangeException.h"

namespace solvane {
namespace {

float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float FloorTenth(float level) {
    return std::floor(level / 10.0f);
}

}  // namespace

void UniqueLevelLogic::SetInheritanceRule(const InheritanceRule* rule) {
    engine::Service<const InheritanceRule>::Set(rule);
}

float UniqueLevelLogic::GetMaxBasicStatusLevel(BattleStatusType /*status*/) {
    return 99.9f;
}

EvalRankType UniqueLevelLogic::EvaluationStatusRank(float level) {
    if (!(level >= 10.0f)) return EvalRankType::G;  // NaN included
    if (level >= 90.0f) return EvalRankType::SSS;
    return static_cast<EvalRankType>(static_cast<int>(level / 10.0f));
}

float UniqueLevelLogic::CalcBasicStatusValue(BattleStatusType type, float level) {
    return level < 80.0f ? CalcBasicStatusValueBelow80(type, level)
                         : CalcBasicStatusValueFrom80(type, level);
}

float UniqueLevelLogic::CalcBasicStatusValueBelow80(BattleStatusType type, float level) {
    const float L = level;
    {
        switch (type) {
            case BattleStatusType::Hp:
                return Pow(1.115f, L) * 30.0f * Pow(2.08f, FloorTenth(L));
            case BattleStatusType::Atk:
                return Pow(1.112f, L) * 4.0f * Pow(2.0f, FloorTenth(L));
            case BattleStatusType::WalkSpd:
                return 0.05f + L * 0.00875f;
            case BattleStatusType::AttackRange:
                return 0.25f + L * 0.015625f;
            case BattleStatusType::MultipleRange:
                return L * 0.00625f;
            case BattleStatusType::AttackSpd:
                return 7.0f + L * -0.08f;
            case BattleStatusType::KnockBack:
                return L * 0.015000001f;
            case BattleStatusType::Weight:
                return 30.0f + L * 2.125f;
            case BattleStatusType::Stamina:
                return 30.0f + L * 4.0f;
            case BattleStatusType::BaseCost:
                return Pow(0.95f, L) * 1500000.0f * Pow(0.73f, FloorTenth(L));
            case BattleStatusType::GrowSpeed:
                return L * 10.01001f;
            default:
                break;
        }
    }
    throw ArgumentOutOfRangeException("type",
                                      "Specified argument was out of the range of valid values.");
}

float UniqueLevelLogic::CalcBasicStatusValueFrom80(BattleStatusType type, float level) {
    const float L = level;
    {
        const float d = L - 80.0f;
        switch (type) {
            case BattleStatusType::Hp:
                return Pow(1.065f, d) * 63623464.0f * Pow(1.7f, FloorTenth(d));
            case BattleStatusType::Atk:
                return Pow(1.06f, d) * 4996696.0f * Pow(1.6f, FloorTenth(d));
            case BattleStatusType::WalkSpd:
                return 0.75f + d * 0.0035175872f;
            case BattleStatusType::AttackRange:
                return 1.5f + d * 0.010050253f;
            case BattleStatusType::MultipleRange:
                return 0.5f + d * 0.0025125633f;
            case BattleStatusType::AttackSpd:
                return 0.6f + d * -0.012562814f;
            case BattleStatusType::KnockBack:
                return 1.2f + d * 0.0201005f;
            case BattleStatusType::Weight:
                return 200.0f + d * 10.05025f;
            case BattleStatusType::Stamina:
                return 350.0f + d * 2.5125625f;
            case BattleStatusType::BaseCost:
                return Pow(0.975f, d) * 1997.0f * Pow(0.8f, FloorTenth(d));
            case BattleStatusType::GrowSpeed:
                return L * 10.01001f;
            default:
                break;
        }
    }
    throw ArgumentOutOfRangeException("type",
                                      "Specified argument was out of the range of valid values.");
}

float UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(BattleStatusType status,
                                                            float initialLevel,
                                                            float inheritanceLevel) {
    const InheritanceRule* rule = engine::Service<const InheritanceRule>::Find();
    return rule ? rule->CalcBasicStatusLevelUpByInheritance(status, initialLevel, inheritanceLevel)
                : 0.0f;
}

}  // namespace solvane
