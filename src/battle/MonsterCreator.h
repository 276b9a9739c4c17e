#pragma once
// A timed spawner of one monster kind: it keeps the kind's row, the shortest and longest interval
// between two spawns, and a weighted chooser over the variations (None, Giant, SuperGiant).
#include <vector>

#include "foundation/WAM.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

class MonsterParamMaster;

class MonsterCreator {
public:
    MonsterCreator(const MonsterParamMaster* paramMaster, float minCreationTime,
                   float maxCreationTime, const std::vector<float>& variationProb);

    const MonsterParamMaster* paramMaster;
    float minCreationTime;
    float maxCreationTime;
    // Battle-clock time of the next spawn.
    float nextCreationTime = 0.0f;

    // Weights by variation value: position 0 None, 1 Giant, 2 SuperGiant.
    WAM variationWAM;

    // The drawn variation.
    FighterVariationType ChooseVariation() const;
    // The clock plus a uniform time between the two intervals.
    void SetNextCreationTime();
    // Monsters per second: one over the mean interval.
    float AveragePopVelocity() const { return 1.0f / ((minCreationTime + maxCreationTime) * 0.5f); }
};

}  // namespace solvane
