#pragma once
// Shows a tutorial pamphlet and lets the caller wait until the player closes it, optionally with
// the battle stopped meanwhile. The rules live with the player's actions (src/actions).
#include "engine/Task.h"

namespace solvane {

class Main;
struct TutorialPamphlet;

class UseCase_ViewTutorial {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    // Completes once the pamphlet screen is no longer shown (at once without a screen).
    engine::Task<> ViewTutorialAsync(const TutorialPamphlet& pamphlet, bool worldStop);

    Main* main = nullptr;
};

}  // namespace solvane
