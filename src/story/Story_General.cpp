#include "story/Story_General.h"

#include <exception>
#include <functional>
#include <memory>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "save/CachedData.h"
#include "save/SaveManager.h"
#include "story/StoryAssets.h"
#include "story/talk/TalkUI.h"
#include "ui/OverlayUI.h"

namespace solvane::events {

namespace {

CachedData* Cached() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<CachedData>(SaveRecordSlot::cache) : nullptr;
}

void StorePlayingKey(const std::string& key) {
    if (CachedData* cached = Cached()) {
        cached->playingStoryKey = key;
        cached->Save(false);
    }
}

bool OverlayShown() {
    UIManager* m = Mgr::UIOrNull();
    return m && m->overlayStackUI && m->overlayStackUI->IsAnyShown();
}

UseCases* UseCasesOf(Main* main) {
    return main ? main->useCase : nullptr;
}

}  // namespace

engine::Task<bool> Story_General::PlayAsync(Main* main, const IStoryAssets& ev,
                                            EvEnvironment environment, bool skipUISetup,
                                            bool waitForOtherOverlayHidden,
                                            bool savePlayingStoryKey) {
    // Tested and set before the first wait: two plays started in one frame cannot both run.
    if (isRunnning) co_return false;
    const engine::WeakRef<Story_General> self(this);
    const EvPtr events = ev.Events();
    UseCases* useCases = UseCasesOf(main);
    if (useCases) useCases->switchGameSpeed.ReflectSpeedUp(GameSpeedType::Normal);
    isRunnning = true;
    playingKey_ = ev.StoryKey();
    ui = environment.talkUI;
    // A scene reload during the story destroys the world: it is not touched afterwards.
    engine::WeakRef<World> worldRef(environment.world);
    if (World* world = worldRef.get()) {
        world->Stop();
        world->LockTap();
    }
    const bool keepKey = ev.RestartOnSuspend() && savePlayingStoryKey;
    if (keepKey) StorePlayingKey(ev.StoryKey());

    std::exception_ptr failure;
    bool shown = false;
    try {
        if (waitForOtherOverlayHidden) {
            UIManager* uiManager = Mgr::UIOrNull();
            SolvaneUI* rootUi = environment.ui;
            if (uiManager) uiManager->Lock();
            // The stage display may not be touched meanwhile; the overlays may be closed.
            const std::function<bool()> stageShown = [rootUi] {
                return rootUi && rootUi->IsStageDispShown();
            };
            const std::function<bool()> overlayShown = OverlayShown;
            try {
                co_await engine::Tasks::WaitWhile(stageShown);
            } catch (...) {
                if (uiManager) uiManager->Unlock();
                throw;
            }
            if (uiManager) uiManager->Unlock();
            co_await engine::Tasks::WaitWhile(overlayShown);
        }
        if (!skipUISetup && ui) {
            ui->Show();
            shown = true;
        }
        auto runner = std::make_shared<EvRunner>(events, environment);
        co_await runner->PlayAsync();
    } catch (...) {
        failure = std::current_exception();
    }

    // The same restoring steps end a story however it ended; a scene reload meanwhile took the
    // player, the talk screen and the use cases with it.
    if (!self.get()) {
        if (failure) std::rethrow_exception(failure);
        co_return true;
    }
    if (shown && ui) ui->Hide();
    if (keepKey) StorePlayingKey("");
    if (World* world = worldRef.get()) {
        world->Resume();
        world->UnlockTap();
    }
    if (useCases) useCases->switchGameSpeed.RestoreSpeedUpFromConfig();
    isRunnning = false;
    playingKey_.clear();
    if (failure) std::rethrow_exception(failure);
    co_return true;
}

}  // namespace solvane::events
