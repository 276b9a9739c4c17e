#pragma once
// What the app does when it goes to the background or comes back, hooked to the registry's
// focus events while a main scene exists: the run, cached and bar records are saved and the time
// stamped when focus is lost; a login starts when it comes back once the game has started.
#include "engine/Event.h"

namespace solvane {

class Main;
class World;
class UseCase_StartGame;
class UseCase_Login;
class UseCase_ViewTitleNews;

class UseCase_OnAppFocusChanged {
public:
    void OnMainAwaked(Main* mainRoot);
    void OnMainDestroyed();
    void OnAppFocus();
    void OnAppUnfocus();
    // The world of the mode set up last.
    void SetupCurrentMode(World* currentWorld) { world = currentWorld; }

    Main* main = nullptr;
    UseCase_StartGame* useCase_startGame = nullptr;
    UseCase_Login* useCase_login = nullptr;
    UseCase_ViewTitleNews* useCase_viewTitleNews = nullptr;
    World* world = nullptr;

private:
    engine::EventToken focusToken_;
    engine::EventToken unfocusToken_;
};

}  // namespace solvane
