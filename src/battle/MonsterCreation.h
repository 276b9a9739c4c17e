/*
 * Turns a monster row into a spawn plan with a strength figure, and draws rows by weight. The
 * builder gathers rows and weights in step, so the position the chooser draws indexes paramList
 * directly. Both records hold plain pointers to rows and own none of them.
 */
#pragma once
// Two small records of the spawning family: one planned monster with its strength, and a
// weighted chooser over monster rows.
#include <cstdint>
#include <vector>

#include "foundation/WAM.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

class MonsterCreation {
public:
    MonsterCreation(const MonsterParamMaster* master, FighterVariationType variation, bool boss)
        : paramMaster(master), variationType(variation), isBoss(boss) {
        // A null master counts as strength 0, which the factors leave at 0; a strength of 4
        // becomes 40 for a Giant and 100 for a SuperGiant.
        strength = master ? master->strength : 0;
        if (variation == FighterVariationType::Giant) strength *= 10;
        if (variation == FighterVariationType::SuperGiant) strength *= 25;
    }

    const MonsterParamMaster* paramMaster;
    FighterVariationType variationType;
    bool isBoss;
    int32_t strength = 0;
};

class MonsterSampler {
public:
    class Builder;

    // None when the sampler has no rows.
    const MonsterParamMaster* Choose() const {
        if (paramList.empty()) return nullptr;
        const int at = wam.SelectOne();
        if (at < 0 || at >= static_cast<int>(paramList.size())) return nullptr;
        return paramList[static_cast<std::size_t>(at)];
    }

    WAM wam{std::vector<float>{}};
    std::vector<const MonsterParamMaster*> paramList;
};

// Defined after MonsterSampler because it holds one by value, which needs the complete class.
class MonsterSampler::Builder {
public:
    Builder& Add(const MonsterParamMaster* row, float weight) {
        sampler_.paramList.push_back(row);
        weights_.push_back(weight);
        return *this;
    }
    MonsterSampler Build() {
        // The chooser is rebuilt from the weights gathered so far and a copy is returned, so the
        // builder can take more rows and build again.
        sampler_.wam = WAM(weights_);
        return sampler_;
    }

private:
    MonsterSampler sampler_;
    std::vector<float> weights_;
};

}  // namespace solvane
