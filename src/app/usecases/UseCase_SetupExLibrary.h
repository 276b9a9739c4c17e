#pragma once
// Starts the platform services beside the game's own code, once per process: the notification
// channel, store purchases, rewarded ads, attribution with its tracking prompt, and the game
// services' sign-in. Its state lives on the registry, which outlives scene reloads.
#include "engine/Task.h"
#include "foundation/Mgr.h"

namespace solvane {

class Main;
class World;
class SolvaneUI;

class UseCase_SetupExLibrary {
public:
    void Setup(Main* mainRoot);
    // Returns at once while a set-up runs or after one ran in this process.
    engine::Task<> SetupLibrariesAsync();

    Mgr::SetupStatus currentState() const { return Mgr::currentExLibState(); }
    void SetCurrentState(Mgr::SetupStatus state) { Mgr::SetCurrentExLibState(state); }

    Main* main = nullptr;
    World* world = nullptr;
    SolvaneUI* ui = nullptr;
};

}  // namespace solvane
