/*
 * Turns a stage index into the list of timed spawners for that area. The index picks an area
 * tuner, a curve gives the wanted monsters per second, and weighted draws over the area's monsters
 * add creators until their mean rates together reach it. Each creator takes its intervals and
 * variation weights from the curves of its monster size, read at the same index. SetupDefault
 * fills the curves but leaves areaTuners alone, and CheckValidation counts breaks in the layout
 * that the lookups rely on.
 */
#include "battle/MonsterCreationTuner.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/WAM.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MonsterParamTable.h"

namespace solvane {

float LinearGraph::Get(float x) const {
    if (x < minX) return minY;
    if (x > maxX) return maxY;
    // Past the two tests above, a span of 0 means x equals both ends; t is then 0, which avoids
    // dividing 0 by 0. A curve from 10 at stage 0 to 2 at stage 100 gives 10 - 8 * 0.25 = 8 at
    // stage 25.
    const float span = maxX - minX;
    const float t = span == 0.0f ? 0.0f : std::clamp((x - minX) / span, 0.0f, 1.0f);
    return minY + (maxY - minY) * t;
}

// --- settings of one monster size -----------------------------------------------------------

MonsterCreator MCTMonsterTypeOneSettings::Create(int32_t stageIndex,
                                                 const MonsterParamMaster* param) const {
    const auto x = static_cast<float>(stageIndex);
    // The position in weights is the variation value. Missing graphs leave their weight at 0, and
    // graphs beyond VarSize are ignored.
    std::vector<float> weights(static_cast<std::size_t>(VarSize), 0.0f);
    for (std::size_t i = 0; i < weights.size() && i < variationProbs.size(); ++i)
        weights[i] = variationProbs[i].Get(x);
    return MonsterCreator(param, minIntervals.Get(x), maxIntervals.Get(x), weights);
}

void MCTMonsterTypeOneSettings::SetupDefault(int32_t minStageIndex, int32_t maxStageIndex) {
    const auto lo = static_cast<float>(minStageIndex);
    const auto hi = static_cast<float>(maxStageIndex);
    minIntervals = LinearGraph(lo, hi, 10, 2);
    maxIntervals = LinearGraph(lo, hi, 20, 8);
    // Giant and SuperGiant start with flat zero curves, so only None has weight until the caller
    // raises their maxY.
    variationProbs.assign(static_cast<std::size_t>(VarSize), LinearGraph(lo, hi, 0, 0));
    variationProbs[0].minY = 100;
    variationProbs[0].maxY = 100;
}

int32_t MCTMonsterTypeOneSettings::CheckValidation() const {
    // The size must match because the position of a graph is what ties it to its variation.
    if (static_cast<int32_t>(variationProbs.size()) == VarSize) return 0;
    engine::Log::Error("variationProbs の配列は必ず FighterVariationType と同じ数だけ必要です.");
    return 1;
}

// --- settings of every size -----------------------------------------------------------------

void MCTMonsterTypeSettings::SetupDefault(int32_t stageCount) {
    const int32_t last = stageCount - 1;
    settings.assign(5, MCTMonsterTypeOneSettings{});
    for (int32_t i = 0; i < 5; ++i) {
        // GetMonsterTypeSettings looks settings up by position, so position and monsterType must
        // agree.
        settings[static_cast<std::size_t>(i)].monsterType = static_cast<MCTMonsterType>(i);
        settings[static_cast<std::size_t>(i)].SetupDefault(0, last);
    }
    // (giant weight, its start, super giant weight, its start, min 0 -> L, max 0 -> L)
    struct Row {
        float giant;
        int32_t giantFrom;
        float superGiant;
        int32_t superGiantFrom;
        float minFirst, minLast, maxFirst, maxLast;
    };
    // The start of the VeryLarge giants: stage 90 of 100, or 0 when there are ten stages or fewer.
    // The min calls below likewise keep a start from lying past the last stage.
    const int32_t late = std::max(stageCount - 10, 0);
    const Row rows[5] = {
        {0, 0, 0, 0, 4, 1, 12, 6},
        {50, 0, 3, std::min(10, last), 6, 2, 14, 8},
        {35, std::min(3, last), 2, std::min(10, last), 9, 3, 18, 10},
        {20, std::min(10, last), 1, std::min(20, last), 10, 4, 20, 12},
        {10, late, 0.5f, late, 12, 5, 24, 15},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        MCTMonsterTypeOneSettings& s = settings[i];
        const Row& r = rows[i];
        // Only minX and maxY change: the weight stays 0 up to the start stage, then climbs to its
        // full value at the last one. With 101 stages the Large giants start at 10 and end at 20,
        // so stage 55 gives (55 - 10) / 90 * 20 = 10. These are weights beside the 100 of None,
        // not percentages.
        s.variationProbs[1].minX = static_cast<float>(r.giantFrom);
        s.variationProbs[1].maxY = r.giant;
        s.variationProbs[2].minX = static_cast<float>(r.superGiantFrom);
        s.variationProbs[2].maxY = r.superGiant;
        // The interval curves keep their 0 to last stage range; only the seconds at both ends are
        // replaced, so spawns quicken toward the last stage.
        s.minIntervals.minY = r.minFirst;
        s.minIntervals.maxY = r.minLast;
        s.maxIntervals.minY = r.maxFirst;
        s.maxIntervals.maxY = r.maxLast;
    }
}

int32_t MCTMonsterTypeSettings::CheckValidation() const {
    int32_t errors = 0;
    if (settings.size() != 5) {
        engine::Log::InfoF(
            "MCTMonsterTypeSettings の settings の個数は MCTMonsterType "
            "の要素数と一致させる必要がある: "
            "{}",
            settings.size());
        errors += 1;
    }
    // The entries are checked even when their number is wrong, so one run reports both kinds of
    // error.
    for (const auto& s : settings) errors += s.CheckValidation();
    return errors;
}

// --- the tuner ----------------------------------------------------------------------------

const MCTOneAreaTuner* MonsterCreationTuner::FindAreaTuner(int32_t stageIndex) const {
    if (areaTuners.empty()) return nullptr;
    if (stageIndex < 0) return &areaTuners.front();
    // Both ends of a range are inclusive and the first match wins if ranges overlap. An index in a
    // gap falls through to the last entry, just as one beyond the end does. The pointer refers
    // into areaTuners and is valid only while that vector is unchanged.
    for (const auto& area : areaTuners)
        if (area.minAreaIndex <= stageIndex && stageIndex <= area.maxAreaIndex) return &area;
    return &areaTuners.back();
}

const MCTMonsterTypeOneSettings* MonsterCreationTuner::GetMonsterTypeSettings(
    MCTMonsterType monsterType) const {
    // The enum value serves directly as the position; a value beyond the list gives null, which
    // the creator loop treats as a reason to stop.
    const auto at = static_cast<std::size_t>(monsterType);
    return at < monsterTypeSettings.settings.size() ? &monsterTypeSettings.settings[at] : nullptr;
}

std::vector<MonsterCreator> MonsterCreationTuner::chooseMonsterCreators(
    int32_t nextStageIndex) const {
    return chooseMonsterCreators(nextStageIndex, MasterTables::monsterTable());
}

std::vector<MonsterCreator> MonsterCreationTuner::chooseMonsterCreators(
    int32_t stageIndex, const MonsterParamTable* monsters) const {
    std::vector<MonsterCreator> creators;
    const MCTOneAreaTuner* area = FindAreaTuner(stageIndex);
    if (!area || area->monsters.empty()) {
        engine::Log::ErrorF("MonsterCreationTuner: no monsters for stage {}", stageIndex);
        return creators;
    }
    float target = popPerSeconds.Get(static_cast<float>(stageIndex));
    static constexpr float strengthFactor[5] = {0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    // One draw scales the whole area: a curve value of 0.2 monsters per second becomes a target
    // between 0.1 and 0.3.
    target *= strengthFactor[engine::Random::Range(0, 5)];

    std::vector<float> weights;
    weights.reserve(area->monsters.size());
    // Weights keep the order of area->monsters, so the drawn position names the monster. They are
    // relative and need not add up to 100.
    for (const auto& m : area->monsters) weights.push_back(static_cast<float>(m.occurencePercent));
    const WAM wam(weights);

    // Appends one creator, or returns false with nothing added when the size has no settings.
    // Without a monster table the creator is still added, with a null row.
    auto make = [&](const MCTOneMonster& entry) -> bool {
        const MCTMonsterTypeOneSettings* settings = GetMonsterTypeSettings(entry.monsterType);
        if (!settings) return false;
        const MonsterParamMaster* row = monsters ? monsters->Get(entry.monsterKey) : nullptr;
        creators.push_back(settings->Create(stageIndex, row));
        return true;
    };

    if (target > 0) {
        float sum = 0;
        // A velocity that is not a positive number would never reach the target; the count cap
        // keeps a tiny one from filling the lane.
        while (sum < target && static_cast<int32_t>(creators.size()) < MaxCreators) {
            const int at = wam.SelectOne();
            if (at < 0 || at >= static_cast<int>(area->monsters.size())) break;
            if (!make(area->monsters[static_cast<std::size_t>(at)])) break;
            const float velocity = creators.back().AveragePopVelocity();
            // Zero intervals make the rate infinite and also end the loop; the creator just added
            // stays in the list.
            if (!std::isfinite(velocity) || velocity <= 0) break;
            sum += velocity;
        }
    }
    // Covers a target of 0 or less and a loop that stopped before adding anything. The list stays
    // empty if the first monster's size has no settings either.
    if (creators.empty()) make(area->monsters.front());
    return creators;
}

void MonsterCreationTuner::SetupDefault(int32_t stageCount) {
    // The pace rises evenly over the stages: with 101 of them, stage 50 asks for 0.3 monsters per
    // second before the random factor.
    popPerSeconds = LinearGraph(0, static_cast<float>(stageCount - 1), 0.1f, 0.5f);
    monsterTypeSettings.SetupDefault(stageCount);
}

int32_t MonsterCreationTuner::CheckValidation() const {
    int32_t errors = 0;
    if (areaTuners.empty()) {
        engine::Log::Error("最低１つの AreaTuner が必要です.");
        errors += 1;
    }
    int32_t expected = 0;
    for (std::size_t i = 0; i < areaTuners.size(); ++i) {
        const MCTOneAreaTuner& area = areaTuners[i];
        // Ranges must join without gap or overlap: 0 to 9 sets expected to 10, so the next must
        // start at 10. After a mismatch expected stays where it was, so later areas can be counted
        // as errors too.
        if (area.minAreaIndex == expected) {
            expected = area.maxAreaIndex + 1;
        } else {
            engine::Log::ErrorF(
                "areaTuner の areaIndex が 0 からスタートしてすべて連続している必要があります. "
                "areaTuner index: {}",
                i);
            errors += 1;
        }
        if (area.monsters.empty()) {
            engine::Log::ErrorF("areaTuner にモンスターがありません. areaTuner index: {}", i);
            errors += 1;
        }
    }
    errors += monsterTypeSettings.CheckValidation();
    if (errors > 0) engine::Log::ErrorF("{}個のエラーが検出されました", errors);
    return errors;
}

}  // namespace solvane
