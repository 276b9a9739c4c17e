/*
 * Opens the debug tools from inside the game. Setup hooks a counter to the options screen's debug
 * button, and the third press in a quick series fetches the debug data from the server. When the
 * data arrives it goes into the save's debug record, and the header gets a button that opens the
 * debug panel. Setup has to run first, because it also provides the template the recruit overlay
 * is made from.
 */
#include "app/usecases/UseCase_Debug.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "debug/DebugPanelUI.h"
#include "debug/DebugSetNextRecruitUI.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "save/DebugData.h"
#include "save/SaveFileUtils.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"
#include "ui/Badges.h"
#include "ui/HudRoot.h"
#include "ui/MainHud.h"
#include "ui/MyButton.h"
#include "ui/OverlayUI.h"

namespace solvane {

void UseCase_Debug::Setup(Main* mainRoot) {
    main = mainRoot;
    // Taken before the button lookup, so the recruit overlay works even in a scene without the
    // options screen.
    setNextRecruitUITemplate = DebugSetNextRecruitUITemplate();
    OptionScreenUI* option = Screens::Find<OptionScreenUI>();
    MyButton* button = option ? option->debugBtn() : nullptr;
    if (!button) return;
    // Clearing first keeps a repeated Setup from counting each press twice.
    button->onClick.RemoveAllListeners();
    // The listener holds this object by pointer, so the object must outlive the button's use of
    // it.
    button->onClick.AddListener([this] { OnDebugBtnPressed(); });
}

void UseCase_Debug::OnDebugBtnPressed() {
    const float now = engine::Time::time();
    // A pause longer than the threshold ended the last series.
    if (counting_ && now > prevClickTime_ + thresholdTime) {
        counting_ = false;
        continuousPressCount_ = 0;
    }
    counting_ = true;
    ++continuousPressCount_;
    prevClickTime_ = now;
    // The pause is measured from the previous press, not from the first. With a threshold T,
    // presses at 0, 0.9T and 1.8T form one series, and the third one passes this check.
    if (continuousPressCount_ <= 2) return;
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/system/ok2");
    // The series is over, so another fetch takes three new presses.
    counting_ = false;
    continuousPressCount_ = 0;
    CheckServerDataAsync().Forget();
}

namespace {

// The header's debug button opens the panel from now on.
void ShowHeaderButton() {
    // Every link from the HUD to the button may be absent, and then nothing is shown.
    HudRoot* hud = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
    UpperBtnUI* upper = hud ? hud->upperBtns() : nullptr;
    HeaderBtn* header = upper ? upper->debug : nullptr;
    if (!header) return;
    header->gameObject()->SetActive(true);
    if (!header->btn) return;
    // This runs after each successful fetch, so the old listener has to go first.
    header->btn->onClick.RemoveAllListeners();
    header->btn->onClick.AddListener([] {
        // The panel is looked up at the press, not kept from when the listener was added.
        if (DebugPanelUI* panel = Screens::Find<DebugPanelUI>()) panel->Show();
    });
}

}  // namespace

engine::Task<> UseCase_Debug::CheckServerDataAsync() {
    if (isFetching_) co_return;
    ServerManager* server = Mgr::ServerOrNull();
    if (!server) co_return;
    // Set before the first wait, so a series finished during a fetch does not start a second one.
    isFetching_ = true;
    try {
        auto fetch = server->GetDebugDataAsync();
        const auto [error, text] = co_await fetch;
        if (error == 0 && text) {
            engine::Log::Info("DebugData: " + *text);
            if (SaveManager* save = Mgr::SaveOrNull())
                SaveFileUtils::FromJson(*text, save->Get<DebugData>(SaveRecordSlot::debug),
                                        platform::EncryptionType::None);
            ShowHeaderButton();
            if (main && main->useCase) main->useCase->gameEvent.OnServerStatusUpdated();
        } else {
            engine::Log::Error("Debug データの取得に失敗: " + ServerManager::ErrorName(error));
        }
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("Debug データの取得に失敗: ") + failure.what());
    }
    isFetching_ = false;
}

void UseCase_Debug::ShowDebugSetNextRecruitUI() {
    HudRoot* hud = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
    OverlayStackUI* stack = hud ? hud->overlayStackUI : nullptr;
    if (!stack) {
        engine::Log::Warning("ShowDebugSetNextRecruitUI: the scene has no overlay stack");
        return;
    }
    if (auto* ui = stack->InstantiateUI<DebugSetNextRecruitUI>(setNextRecruitUITemplate))
        ui->Show();
}

}  // namespace solvane
