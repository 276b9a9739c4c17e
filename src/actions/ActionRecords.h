#pragma once
// What the idle upgrades read around them: the saved records (none before the save manager has
// made them), the frame's time in whole milliseconds, texts, toasts and sounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/GameTime.h"
#include "engine/Time.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "save/ElapsedTime.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "ui/ToastManager.h"

namespace solvane {

template <class T>
T* SavedRecordOrNull(SaveRecordSlot slot) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(slot)) return nullptr;
    return &save->Get<T>(slot);
}

// The backend once its time has been fetched, else none: every dated rule waits for it.
inline ServerManager* FetchedTimeServer() {
    ServerManager* server = Mgr::ServerOrNull();
    return server && server->hasServerTimeFetched() ? server : nullptr;
}
inline bool HasFetchedServerTime() {
    return FetchedTimeServer() != nullptr;
}
// The backend's now, or the smallest date before its time is fetched.
inline DateTime FetchedServerNow() {
    ServerManager* server = FetchedTimeServer();
    return server ? server->serverTimeNow() : DateTime::MinValue;
}

// The frame's scaled time and the battle clock's unscaled time (capped at a second), in whole
// milliseconds.
inline int64_t ScaledDeltaMillisecs() {
    return TruncateToLong(static_cast<double>(engine::Time::deltaTime() * 1000.0f));
}
inline int64_t UnscaledDeltaMillisecs() {
    return TruncateToLong(static_cast<double>(GameTime::unscaledDeltaTime() * 1000.0f));
}

// Cancels a flow's waits once the use-case registry (and with it the flow's owner) goes.
inline engine::CancellationToken UseCasesToken(Main* main) {
    // A registry outside a scene (tests) has nothing to cancel with.
    if (main && main->useCase && main->useCase->gameObject())
        return main->useCase->GetCancellationTokenOnDestroy();
    return {};
}

// A registered toast screen (tests record there) takes the text, else the registry's toasts.
inline void ShowToast(const std::string& message, float seconds = 2.0f) {
    if (auto* toasts = Screens::Find<UpgradeToasts>())
        toasts->Show(message, seconds);
    else if (ToastManager* toast = Mgr::ToastOrNull())
        toast->ShowMsg(message, seconds);
}
inline void ShowMiddleToast(const std::string& message, float seconds = 2.0f) {
    if (auto* toasts = Screens::Find<UpgradeToasts>())
        toasts->ShowMiddle(message, seconds);
    else if (ToastManager* toast = Mgr::ToastMiddleOrNull())
        toast->ShowMsg(message, seconds);
}
inline void PlaySE(std::string_view key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

}  // namespace solvane
