/*
 * Computes level gains, status values, ranks, display texts and ageing from the arguments alone,
 * keeping no state between calls. Status points and inheritance items share one gain formula,
 * LevelGain, which slows growth both at high levels and far above the initial level.
 * CalcBasicStatusValue turns the resulting level into a battle value through one of two curve
 * halves, split at level 80. The texts alone reach outside, to the localization manager.
 */
#include "soldiers/UniqueLevelLogic.h"

#include <algorithm>
#include <cmath>

#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "save/OnePlayData.h"

namespace solvane {
namespace {

// With two float arguments std::pow stays in single precision; a double here would shift the last
// digits of the curve values.
float Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
// The number of full tens in a level: 37.5 gives 3.
float FloorTenth(float level) {
    return std::floor(level / 10.0f);
}

// One step's gain: the height divisor of the level's band of ten, times the halving for every
// ten levels above the soldier's own initial level.
float LevelGain(float initialLevel, float level) {
    const int step = static_cast<int>(level / 10.0f);
    // Grows by 1.3 per band and stops at 5: level 45 is band 4 and divides by about 2.86, while
    // band 7 would reach 6.27 and is held at 5.
    float divisor = std::clamp(Pow(1.3f, static_cast<float>(step)), 1.0f, 5.0f);
    // From level 70 a second factor takes over where the first is capped: band 7 divides by 5 *
    // 1.7 = 8.5, band 8 by 14.45.
    if (step >= 7) divisor *= Pow(1.7f, static_cast<float>(step - 6));
    float decay = Pow(2.0f, (level - initialLevel) / -10.0f);
    // The upper limit keeps a level below the initial one from gaining more than the normal step;
    // the lower one keeps the gain above zero. From initial level 20 at level 40 the decay is
    // 0.25, and 0.25 / 2.86 adds about 0.087 levels.
    decay = decay < 1e-8f ? 1e-8f : std::min(decay, 1.0f);
    return decay / divisor;
}

// Without a localization manager the text is empty.
std::string Localized(std::string_view key, TemplateArgs args) {
    const LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->Format(key, args) : std::string();
}

}  // namespace

int32_t UniqueLevelLogic::CalcBasicStatusCost(BattleStatusType /*type*/, float /*currentLevel*/) {
    return 1;
}

float UniqueLevelLogic::CalcBasicStatusLevelUp(BattleStatusType /*type*/, float initialLevel,
                                               float currentLevel) {
    return LevelGain(initialLevel, currentLevel);
}

// An initial level of 30 with 10 inherited levels is judged at level 40: the decay is 0.5, the
// divisor about 2.86, so the next item adds about 0.175.
float UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(BattleStatusType /*status*/,
                                                            float initialLevel,
                                                            float inheritanceLevel) {
    // The trained level plays no part: inheritance grows from the initial level on its own.
    return LevelGain(initialLevel, initialLevel + inheritanceLevel);
}

// Grows by b1 with every level and jumps by b10 at each full ten: n = 25 applies b1 25 times and
// b10 twice.
float UniqueLevelLogic::CalcExponentFunc(float n, float a0, float b1, float b10) {
    return a0 * Pow(b1, n) * Pow(b10, FloorTenth(n));
}

// The second curve counts from the threshold, so a0_2 is the value at the threshold itself, and
// its jumps of ten start again from there.
float UniqueLevelLogic::CalcExponentFunc2(float n, float a0, float b1, float b10, float threshold,
                                          float a0_2, float b1_2, float b10_2) {
    return n < threshold ? CalcExponentFunc(n, a0, b1, b10)
                         : CalcExponentFunc(n - threshold, a0_2, b1_2, b10_2);
}

// Reaches a99 at n = 99.9, the level cap, not at 99.
float UniqueLevelLogic::CalcLinearFunc(float n, float a0, float a99) {
    return a0 + (a99 - a0) / 99.9f * n;
}

// Here a99 is the value at the threshold and a99_2 the one at 99.9. Both distances are divisors,
// so the threshold must lie strictly between 0 and 99.9.
float UniqueLevelLogic::CalcLinearFunc2(float n, float a0, float a99, float threshold,
                                        float a99_2) {
    return n < threshold ? a0 + (a99 - a0) / threshold * n
                         : a99 + (n - threshold) * (a99_2 - a99) / (99.9f - threshold);
}

// Level 47.5 gives 0.75. The top rank starts over at 90 like the others, so level 95 gives 0.5.
float UniqueLevelLogic::GetEvaluationStatusRankFillRatio(float level) {
    return std::fmod(level, 10.0f) / 10.0f;
}

std::string UniqueLevelLogic::GetStatusString(BattleStatusType statusType,
                                              const BigInteger& value) {
    switch (statusType) {
        case BattleStatusType::Hp:
        case BattleStatusType::Atk:
        case BattleStatusType::Stamina:
        case BattleStatusType::BaseCost:
            return value.ToReadableString();
        // Speeds read to two decimals, as every other speed on the screens: the whole double
        // ("0.1625593155...") is noise and overflows the row.
        case BattleStatusType::WalkSpd:
            return Localized("solder-spd-text", {TemplateArg(Format("{0:0.00}", value.Value()))});
        case BattleStatusType::AttackSpd:
            return Localized("soldier-atk-spd-text",
                             {TemplateArg(Format("{0:0.00}", value.Value()))});
        // Up to three decimals, without trailing zeros: 1.5 stays "1.5", where a speed would read
        // "1.50".
        case BattleStatusType::AttackRange:
        case BattleStatusType::MultipleRange:
        case BattleStatusType::KnockBack:
            return Localized("solder-range-text",
                             {TemplateArg(Format("{0:0.###}", value.Value()))});
        case BattleStatusType::Weight:
            return Localized("solder-weight-text",
                             {TemplateArg(Format("{0:0.##}", value.Value()))});
        case BattleStatusType::GrowSpeed:
            return "EXP +" + value.ToReadableString() + "%";
        default:
            return {};
    }
}

int32_t UniqueLevelLogic::CalcAging(const OnePlayData& one) {
    // Depth times 0.7 is cut to a whole number, then each full 100 counts as a year, up to 8:
    // depth 600 gives 420 and so 4 years.
    const auto depthYears =
        std::clamp(static_cast<int64_t>(static_cast<double>(one.dungeon.Depth()) * 0.7) / 100,
                   int64_t{0}, int64_t{8});
    const float minutes =
        static_cast<float>(static_cast<int64_t>(one.statistics.playMilisec)) / 60.0f / 1000.0f;
    // One year per full 300 minutes, up to 8. Depth 600 with 650 minutes of play adds 2 + 4 + 2 =
    // 8 years.
    const auto timeYears = std::clamp(static_cast<int64_t>(minutes) / 300, int64_t{0}, int64_t{8});
    return static_cast<int32_t>(2 + depthYears + timeYears);
}

int32_t UniqueLevelLogic::CalcDefenderModeAging(const OneDefendPlayData& one) {
    // One year per 15 waves, at most 10: wave 50 gives 3 and so 5 years in all, and waves below 15
    // give the base of 2.
    const int32_t w = std::min(static_cast<int32_t>(one.wave) / 15, 10);
    return w <= 0 ? 2 : w + 2;
}

float UniqueLevelLogic::GetMaxBasicStatusLevel(BattleStatusType /*status*/) {
    return 99.9f;
}

EvalRankType UniqueLevelLogic::EvaluationStatusRank(float level) {
    if (!(level >= 10.0f)) return EvalRankType::G;  // NaN included
    // Tested before the cast, so levels from 90 up share the top rank and no larger number reaches
    // the enum.
    if (level >= 90.0f) return EvalRankType::SSS;
    // Needs the ranks to be numbered one per ten levels from G at 0: level 37.9 gives the value 3.
    return static_cast<EvalRankType>(static_cast<int>(level / 10.0f));
}

// Level 80 itself belongs to the upper half, where d is 0 and each curve returns its starting
// constant.
float UniqueLevelLogic::CalcBasicStatusValue(BattleStatusType type, float level) {
    return level < 80.0f ? CalcBasicStatusValueBelow80(type, level)
                         : CalcBasicStatusValueFrom80(type, level);
}

float UniqueLevelLogic::CalcBasicStatusValueBelow80(BattleStatusType type, float level) {
    const float L = level;
    {
        switch (type) {
            case BattleStatusType::Hp:
                // The last factor makes a visible jump at every full ten: Hp is about 88 at level
                // 9.9 and about 185 at level 10.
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
                // Seconds per attack, so a lower value is better: 7 at level 0, 3 at level 50.
                return 7.0f + L * -0.08f;
            case BattleStatusType::KnockBack:
                return L * 0.015000001f;
            case BattleStatusType::Weight:
                return 30.0f + L * 2.125f;
            case BattleStatusType::Stamina:
                return 30.0f + L * 4.0f;
            case BattleStatusType::BaseCost:
                // Both factors are below 1, so the cost falls as the level rises.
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
        // The constants below are the lower half's values at level 80, for instance 30 + 80 *
        // 2.125 = 200 for Weight. Changing a curve in one half means matching the other, or the
        // value jumps at 80.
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
                // At the cap of 99.9, d is 19.9 and the interval is still about 0.35 seconds.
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
                // Takes L, not d: this status follows one straight line over the whole range.
                return L * 10.01001f;
            default:
                break;
        }
    }
    throw ArgumentOutOfRangeException("type",
                                      "Specified argument was out of the range of valid values.");
}

}  // namespace solvane
