#pragma once
// The return bonus for time away. Its rules come with the run-flow feature; until then the two
// calls the game modes make after a long absence are stand-ins that count what they were asked.
#include "engine/Task.h"
#include "foundation/TimeSpan.h"

namespace solvane {

class Main;

class UseCase_ReturnBonus {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    // Pays the bonus for an absence of `span` (stand-in: only counts the call).
    engine::Task<> ReceiveLogoutReward(TimeSpan span) {
        lastLogoutSpan = span;
        receivedCount += 1;
        return {};
    }
    // Schedules the capped-bonus notice (stand-in: only counts the call).
    void SetNextMaxReturnBonus() { nextMaxCount += 1; }

    Main* main = nullptr;
    TimeSpan lastLogoutSpan;
    int receivedCount = 0;
    int nextMaxCount = 0;
};

}  // namespace solvane
