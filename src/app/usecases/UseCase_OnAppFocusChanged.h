#pragma once
// What the app does when it goes to the background or comes back: hooked to the registry's
// focus events while a main scene exists. The save and login steps come with the focus feature.
#include "engine/Event.h"

namespace solvane {

class Main;
class World;

class UseCase_OnAppFocusChanged {
public:
    void OnMainAwaked(Main* mainRoot);
    void OnMainDestroyed();
    void OnAppFocus() {}
    void OnAppUnfocus() {}
    // The world of the mode set up last.
    void SetupCurrentMode(World* currentWorld) { world = currentWorld; }

    Main* main = nullptr;
    World* world = nullptr;

private:
    engine::EventToken focusToken_;
    engine::EventToken unfocusToken_;
};

}  // namespace solvane
