#pragma once
// Depth progress of the run: the depth checker reports each new deepest point here. Its full
// rules (boss approach, missions, analytics) come with the run-flow feature; until then it
// records the depth and moves the dungeon on to the next area.
#include <cstdint>

#include "battle/DepthChecker.h"

namespace solvane {

class Main;

class UseCase_ProgressDepth : public IDepthProgress {
public:
    // A depth not above the saved one is ignored; it is capped at the mode's deepest depth and,
    // with isCheckBossX, one below the current boss; then stored with the run's and the
    // player's deepest-depth statistics, and the dungeon moves on when the area is passed.
    void OnDepthUpdated(int32_t newDepth, bool isCheckBossX) override;

    Main* main = nullptr;
};

}  // namespace solvane
