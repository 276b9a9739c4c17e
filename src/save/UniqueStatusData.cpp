/*
 * Keeps a soldier's status points and three parallel level arrays, initial, current and
 * inheritance, each indexed by the number of the status. The total level is the current plus the
 * inheritance level, capped at the maximum of that status, and ranks and actual values are worked
 * out from it. Level getters and changers give -1 for a status outside the arrays they need, so
 * callers must tell that apart from a real level. Point changes are computed in 64 bits and then
 * clamped to the 32-bit range.
 */
#include "save/UniqueStatusData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/FloatToInt.h"
#include "growth/LevelLogic.h"
#include "save/RecordFields.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {
namespace {

constexpr std::size_t kLength = static_cast<std::size_t>(UniqueStatusData::StatusLength);

bool InArray(BattleStatusType s, const std::vector<CryptoFloat>& levels) {
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    const auto i = static_cast<std::int32_t>(s);
    return i >= 0 && static_cast<std::size_t>(i) < levels.size();
}

// Does no range check of its own; call it only after InArray has accepted the status for that same
// array.
std::size_t At(BattleStatusType s) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(s));
}

float Max(BattleStatusType s) {
    return UniqueLevelLogic::GetMaxBasicStatusLevel(s);
}

// A NaN level fails both comparisons and so counts as out of range.
bool Within(float level, float max) {
    return level >= 0.0f && level <= max;
}

std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void UniqueStatusData::Initialize() {
    // The same base amount that ResetPoint starts from.
    point = 10;
    initialLevels.assign(kLength, CryptoFloat(0.0f));
    currentLevels.assign(kLength, CryptoFloat(0.0f));
    inheritanceLevels.assign(kLength, CryptoFloat(0.0f));
}

// Repairs short arrays by adding zero levels, but only reports levels out of range: they stay as
// they are and the result is false.
bool UniqueStatusData::Validate() {
    for (auto* levels : {&initialLevels, &currentLevels, &inheritanceLevels})
        if (levels->size() < kLength) levels->resize(kLength, CryptoFloat(0.0f));
    bool valid = true;
    for (std::size_t i = 0; i < initialLevels.size(); ++i) {
        const auto s = static_cast<BattleStatusType>(static_cast<std::int32_t>(i));
        const float max = Max(s);
        // A longer array of one kind is kept; the positions the others lack are no level.
        const float current =
            i < currentLevels.size() ? static_cast<float>(currentLevels[i]) : 0.0f;
        const float inheritance =
            i < inheritanceLevels.size() ? static_cast<float>(inheritanceLevels[i]) : 0.0f;
        if (!Within(current, max) || !Within(initialLevels[i], max) || !Within(inheritance, max))
            valid = false;
    }
    return valid;
}

float UniqueStatusData::GetInitialLevel(BattleStatusType s) const {
    return InArray(s, initialLevels) ? static_cast<float>(initialLevels[At(s)]) : -1.0f;
}

float UniqueStatusData::GetCurrentLevel(BattleStatusType s) const {
    return InArray(s, currentLevels) ? static_cast<float>(currentLevels[At(s)]) : -1.0f;
}

float UniqueStatusData::GetInheritanceLevel(BattleStatusType s) const {
    if (!InArray(s, currentLevels) || !InArray(s, inheritanceLevels)) return -1.0f;
    return inheritanceLevels[At(s)];
}

float UniqueStatusData::GetTotalLevel(BattleStatusType s) const {
    if (!InArray(s, currentLevels) || !InArray(s, inheritanceLevels)) return -1.0f;
    // Each part may reach the maximum alone, so the sum is capped again. With a maximum of 100,
    // current 70 and inheritance 40 give 100, not 110.
    return std::min(
        static_cast<float>(currentLevels[At(s)]) + static_cast<float>(inheritanceLevels[At(s)]),
        Max(s));
}

float UniqueStatusData::AddLevel(BattleStatusType s, float added) {
    if (!InArray(s, currentLevels)) return -1.0f;
    const float level = std::min(static_cast<float>(currentLevels[At(s)]) + added, Max(s));
    currentLevels[At(s)] = level;
    return level;
}

float UniqueStatusData::AddInheritanceLevel(BattleStatusType s, float added) {
    if (!InArray(s, currentLevels) || !InArray(s, inheritanceLevels)) return -1.0f;
    const float level = std::min(static_cast<float>(inheritanceLevels[At(s)]) + added, Max(s));
    inheritanceLevels[At(s)] = level;
    return level;
}

// Stores the level as given, without the cap AddLevel applies; ValidateParam tells beforehand
// whether a level is in range.
float UniqueStatusData::SetLevel(BattleStatusType s, float level) {
    if (!InArray(s, currentLevels)) return -1.0f;
    currentLevels[At(s)] = level;
    return level;
}

float UniqueStatusData::LevelUpByInheritanceItem(BattleStatusType s, std::int32_t size) {
    if (!InArray(s, currentLevels) || !InArray(s, initialLevels) || !InArray(s, inheritanceLevels))
        return -1.0f;
    const float i0 = initialLevels[At(s)];
    const float h = inheritanceLevels[At(s)];
    float added = 0.0f;
    // Each item's gain is worked out from the level reached by the items before it, so the gains
    // can't be computed once and multiplied. From h = 5, gains of 2 and then 1.5 mean the second
    // item is computed at 7, and 3.5 is added in all. The cap is applied once, at the end.
    for (std::int32_t n = 0; n < size; ++n)
        added += UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(s, i0, h + added);
    return AddInheritanceLevel(s, added);
}

float UniqueStatusData::GetActualValue(BattleStatusType s) const {
    const float total = GetTotalLevel(s);
    // A status outside the arrays has no level; the rule itself names what is no status.
    return UniqueLevelLogic::CalcBasicStatusValue(s, total < 0.0f ? 0.0f : total);
}

// Compares current levels alone, without inheritance. The strict comparison lets the lower status
// number win a tie, and when no level is above zero the result is Hp with 0.
std::pair<BattleStatusType, float> UniqueStatusData::GetHighestStatus() const {
    std::pair<BattleStatusType, float> best{BattleStatusType::Hp, 0.0f};
    for (std::size_t i = 0; i < currentLevels.size() && i < kLength; ++i) {
        const float level = currentLevels[i];
        if (level > best.second)
            best = {static_cast<BattleStatusType>(static_cast<std::int32_t>(i)), level};
    }
    return best;
}

EvalRankType UniqueStatusData::GetRank(BattleStatusType s) const {
    return UniqueLevelLogic::EvaluationStatusRank(GetTotalLevel(s));
}

// Ranks a level as it would be after a gain; addLevel goes on top of the already capped total, and
// nothing is stored.
EvalRankType UniqueStatusData::GetRank(BattleStatusType s, float addLevel) const {
    return UniqueLevelLogic::EvaluationStatusRank(GetTotalLevel(s) + addLevel);
}

bool UniqueStatusData::CheckLevelUp(BattleStatusType s, float addLevel) const {
    if (!InArray(s, currentLevels)) return false;
    const float current = currentLevels[At(s)];
    // Only a change of the whole number counts: 3.4 plus 0.5 stays at 3 and gives false, while 3.4
    // plus 0.7 reaches 4 and gives true.
    return FloorToInt(current + addLevel) > FloorToInt(current);
}

bool UniqueStatusData::ValidateParam(BattleStatusType s, float level) const {
    if (!InArray(s, currentLevels)) return false;
    return Within(level, Max(s));
}

void UniqueStatusData::AddPoint(std::int32_t n) {
    // Widened before adding, because a 32-bit sum could overflow before Saturate sees it.
    point = Saturate(static_cast<std::int64_t>(static_cast<std::int32_t>(point)) + n);
}

void UniqueStatusData::ConsumePoint(std::int32_t cost) {
    point = Saturate(static_cast<std::int64_t>(static_cast<std::int32_t>(point)) - cost);
}

// Puts the current levels back to the initial ones; inheritance levels and points are untouched,
// and ResetPoint handles the points.
void UniqueStatusData::ResetStatus() {
    for (std::size_t i = 0; i < currentLevels.size() && i < initialLevels.size(); ++i)
        currentLevels[i] = initialLevels[i];
}

void UniqueStatusData::ResetPoint(std::int32_t level, std::int32_t inheritanceStatsPoint) {
    // The points of every level from 1 to `level`, summed in closed form per band of equal
    // points and in 64 bits, so a damaged level neither loops for long nor wraps around.
    const std::int64_t top = level;
    std::int64_t total = 10 + static_cast<std::int64_t>(inheritanceStatsPoint);
    // The bands are levels 1 to 99, 100 to 199 and 200 upwards. Level 250 counts 99, 100 and 51
    // levels in them, 250 together. The bands must match those of CalcStatusPointOnLevelUp, as one
    // level stands for its whole band. A level of zero or below leaves just the base and the
    // inheritance points.
    if (top > 0) {
        total += std::min<std::int64_t>(top, 99) * LevelLogic::CalcStatusPointOnLevelUp(1);
        total += std::max<std::int64_t>(0, std::min<std::int64_t>(top, 199) - 99) *
                 LevelLogic::CalcStatusPointOnLevelUp(100);
        total += std::max<std::int64_t>(0, top - 199) * LevelLogic::CalcStatusPointOnLevelUp(200);
    }
    // Replaces the balance instead of adding to it, so points spent earlier are not deducted.
    point = Saturate(total);
}

template <class V>
void UniqueStatusData::Fields(V& v) {
    v("point", point);
    v.List("initialLevels", initialLevels);
    v.List("currentLevels", currentLevels);
    v.List("inheritanceLevels", inheritanceLevels);
}

void UniqueStatusData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueStatusData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
