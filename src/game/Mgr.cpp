/*
 * Keeps the app-wide state behind the static Mgr calls and turns the platform's pause and focus
 * callbacks into one running flag with its events. Each accessor goes through MgrState::Get, which
 * registers a state on first use. Setup starts the registered managers once, in a fixed order.
 * Pause and focus both end in Report, which drops repeats before it runs the listeners and tells
 * the notification manager.
 */
#include "foundation/Mgr.h"

#include "app/MgrHost.h"
#include "app/ResourceManager.h"
#include "app/SessionManager.h"
#include "app/screens/Audio.h"
#include "growth/CharaManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/CrashReportManager.h"
#include "platform/VendorManagers.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

MgrState& MgrState::Get() {
    // The slot empties between tests; a fresh state is made behind it then.
    static MgrState storage;
    if (MgrState* state = engine::Service<MgrState>::Find()) return *state;
    // The same static object serves again, so flags, listeners and errors left from its last use
    // are reset before it is registered.
    storage.isSetup = false;
    storage.currentExLibState = Mgr::SetupStatus::NotSetup;
    storage.isAppRunning = false;
    storage.onAppFocus.Clear();
    storage.onAppUnfocus.Clear();
    storage.masterTableErrors.clear();
    storage.useScriptedServer = false;
    engine::Service<MgrState>::Set(&storage);
    return storage;
}

void Mgr::Setup() {
    MgrState& state = MgrState::Get();
    if (state.isSetup) return;
    // A manager that is not registered is skipped, and the flag below is still set, so register
    // the managers before this call: a later one is not picked up.
    if (ResourceManager* res = ResOrNull()) res->Setup();
    if (CharaManager* chara = CharaOrNull()) chara->Setup();
    if (IAudioManager* audio = AudioOrNull()) audio->Setup();
    if (ServerManager* server = ServerOrNull()) server->Setup();
    if (SessionManager* session = SessionOrNull()) session->Setup();
    // Before the save loads, so the loaded save tags the reports with the backend player.
    if (CrashReportManager* crash = CrashReportOrNull(); crash && !crash->isSetup()) {
        crash->Setup();
        if (SaveManager* save = SaveOrNull())
            save->onSaveDataLoaded.Subscribe([](SaveManager&, bool) {
                // Both are looked up when the save has loaded, not captured now, so the listener
                // holds no pointer to a manager that may be gone by then.
                CrashReportManager* reporter = Mgr::CrashReportOrNull();
                SessionManager* session = Mgr::SessionOrNull();
                if (reporter && session && !session->data.backendPlayerId.empty())
                    reporter->SetAttribute(CrashReportManager::kBackendPlayerIdKey,
                                           session->data.backendPlayerId);
            });
    }
    state.isSetup = true;
}

bool Mgr::isSetup() {
    return MgrState::Get().isSetup;
}
Mgr::SetupStatus Mgr::currentExLibState() {
    return MgrState::Get().currentExLibState;
}
void Mgr::SetCurrentExLibState(SetupStatus status) {
    MgrState::Get().currentExLibState = status;
}
bool Mgr::isAppRunning() {
    return MgrState::Get().isAppRunning;
}
engine::Event<>& Mgr::onAppFocus() {
    return MgrState::Get().onAppFocus;
}
engine::Event<>& Mgr::onAppUnfocus() {
    return MgrState::Get().onAppUnfocus;
}

namespace {

void CrashLog(const char* line) {
    if (AnalyticsManager* analytics = Mgr::AnalyticsOrNull()) analytics->AddCrashReportLog(line);
}

void OnAppUnfocus() {
    CrashLog("OnAppUnfocus Start.");
    MgrState& state = MgrState::Get();
    if (!state.onAppUnfocus.Empty()) state.onAppUnfocus.Invoke();
    if (NotificationManager* notification = Mgr::NotificationOrNull()) notification->OnBackground();
    CrashLog("OnAppUnfocus End.");
}

void OnAppFocus() {
    CrashLog("OnAppFocus Start.");
    MgrState& state = MgrState::Get();
    if (!state.onAppFocus.Empty()) state.onAppFocus.Invoke();
    if (NotificationManager* notification = Mgr::NotificationOrNull()) notification->OnForeground();
    CrashLog("OnAppFocus End.");
}

// One trip to the background can arrive as both a pause and a focus loss. Pause(true) sets the
// flag to false and runs OnAppUnfocus; the focus(false) after it finds the flag already false and
// returns.
void Report(bool foreground) {
    MgrState& state = MgrState::Get();
    if (foreground == state.isAppRunning) return;
    // Set before the listeners run, so one that asks Mgr::isAppRunning sees the new state.
    state.isAppRunning = foreground;
    if (foreground)
        OnAppFocus();
    else
        OnAppUnfocus();
}

}  // namespace

void Mgr::OnApplicationPause(bool paused) {
    Report(!paused);
}
void Mgr::OnApplicationFocus(bool hasFocus) {
    Report(hasFocus);
}

}  // namespace solvane
