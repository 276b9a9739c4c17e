#pragma once
// The development switches other parts of the game read: the developers' cheat object of
// development builds holds them and registers them while it exists. Every build reads them
// here; without the object (a release build has none) every switch is off.
#include "engine/Service.h"

namespace solvane {

struct DeveloperSwitches {
    // The story catalogue's next-story entry chooses and plays no story at all.
    bool skipTutorial = false;
    // The play-statistics screen adds the real-money and ad rows below its ordinary ones.
    bool showDebugPlayStats = false;

    static bool SkipTutorial() {
        const DeveloperSwitches* on = engine::Service<DeveloperSwitches>::Find();
        return on && on->skipTutorial;
    }
    static bool ShowDebugPlayStats() {
        const DeveloperSwitches* on = engine::Service<DeveloperSwitches>::Find();
        return on && on->showDebugPlayStats;
    }
};

}  // namespace solvane
