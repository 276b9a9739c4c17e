#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class Main;

class UseCase_AfterDead {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnUpdate() {}

    engine::Task<> StartAfterDeadAsync(GameModeType /*prevMode*/, bool /*skipStory*/,
                                       bool /*instantStart*/) {
        co_return;
    }
    bool IsAfterDeadShown() const { return false; }
    bool IsAfterDeadRunning() const { return false; }
    Main* main = nullptr;
};

}  // namespace solvane
