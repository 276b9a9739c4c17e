/*
 * Ties saving and login to the app's focus. OnMainAwaked subscribes to the two focus events;
 * gaining focus renews the login of a started game, and losing it writes out the records and the
 * time of leaving. OnMainDestroyed ends the subscriptions.
 */
#include "app/Main.h"
#include "app/SessionManager.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_OnAppFocusChanged.h"
#include "app/usecases/UseCase_StartGame.h"
#include "app/usecases/UseCase_WatchAds.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/LastUnforcusData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"

namespace solvane {

void UseCase_OnAppFocusChanged::OnMainAwaked(Main* mainRoot) {
    main = mainRoot;
    if (mainRoot && mainRoot->useCase) {
        useCase_startGame = &mainRoot->useCase->startGame;
        useCase_login = &mainRoot->useCase->login;
        useCase_viewTitleNews = &mainRoot->useCase->ViewTitleNews;
    }
    // The handlers capture this, so the tokens are kept in order to remove them before the object
    // goes away.
    focusToken_ = Mgr::onAppFocus().Subscribe([this] { OnAppFocus(); });
    unfocusToken_ = Mgr::onAppUnfocus().Subscribe([this] { OnAppUnfocus(); });
}

void UseCase_OnAppFocusChanged::OnAppFocus() {
    if (useCase_startGame && useCase_startGame->isStartGame && useCase_login)
        useCase_login->LoginAsync(false).Forget();
}

// Mode and cache are saved only once the game has started, the bar data and the leaving time also
// before that. The isSetup tests keep a record that is not set up from being written out.
void UseCase_OnAppFocusChanged::OnAppUnfocus() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return;
    if (useCase_startGame && useCase_startGame->isStartGame) {
        if (world && world->currentMode) world->currentMode->SaveModeData();
        auto& cached = save->Get<CachedData>(SaveRecordSlot::cache);
        if (cached.isSetup()) cached.Save(false);
    }
    auto& bar = save->Get<BarData>(SaveRecordSlot::bar);
    if (bar.isSetup()) bar.Save(false);
    // A running login stamps the time in its own time-away step.
    if (!useCase_login || !useCase_login->isChecking())
        save->Get<LastUnforcusData>(SaveRecordSlot::last).UpdateLastUnfocusDate(true);
}

void UseCase_OnAppFocusChanged::OnMainDestroyed() {
    Mgr::onAppFocus().Unsubscribe(focusToken_);
    Mgr::onAppUnfocus().Unsubscribe(unfocusToken_);
}

}  // namespace solvane
