#pragma once
// What the app does when it goes to the background or comes back: hooked to the registry's
// focus events while a main scene exists. The save and login steps come with the focus feature.
#include "engine/Event.h"

namespace solvane {

class Main;

class UseCase_OnAppFocusChanged {
public:
    void OnMainAwaked(Main* mainRoot);
    void OnMainDestroyed();
    void OnAppFocus() {}
    void OnAppUnfocus() {}

    Main* main = nullptr;

private:
    engine::EventToken focusToken_;
    engine::EventToken unfocusToken_;
};

}  // namespace solvane
