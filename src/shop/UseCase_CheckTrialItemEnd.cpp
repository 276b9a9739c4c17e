// The timed perks' labels, their end on the backend's clock and the offer after a trial.
#include "app/usecases/UseCase_CheckTrialItemEnd.h"

#include <functional>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/types/AbilityType.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "server/ServerManager.h"
#include "shop/ShopMenuRules.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

// A missing UI manager or overlay stack counts as nothing shown, so the waits in
// CheckTrialEndAsync end instead of hanging.
bool TrialOverlayShown() {
    UIManager* ui = Mgr::UIOrNull();
    return ui && ui->overlayStackUI && ui->overlayStackUI->CountOfStack() > 0;
}

}  // namespace

// Clears the checking flag on every way out of a check.
struct TrialCheckingScope {
    bool* flag;
    explicit TrialCheckingScope(bool* f) : flag(f) { *flag = true; }
    // In a coroutine this object lives in the coroutine frame, so the flag stays true across each
    // co_await and drops when the coroutine finishes or its frame is destroyed.
    ~TrialCheckingScope() { *flag = false; }
    // A copy would clear the flag when it died, while the check it was copied from was still
    // running.
    TrialCheckingScope(const TrialCheckingScope&) = delete;
    TrialCheckingScope& operator=(const TrialCheckingScope&) = delete;
};

// Works out from the play record which perk labels are due and pushes them to the screen. Both
// shown flags are stored before the label screen is tested, because the ticks in OnUpdate read
// them even when there is no such screen.
void UseCase_CheckTrialItemEnd::CheckItemLeftTime() {
    IPerkLeftTimeUI* labels = Screens::Find<IPerkLeftTimeUI>();
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    AbilityManager* ability = Mgr::AbilityOrNull();
    const bool permanent = ability && ability->Get(AbilityType::GameSpeedUpNormal) > 0;
    shop::PerkLabels shown;
    if (play)
        shown =
            shop::ComputePerkLabels(*play, HasFetchedServerTime(), FetchedServerNow(), permanent);
    removeAdsShown = shown.removeAdsShown;
    gameSpeedUpShown = shown.gameSpeedUpShown;
    if (!labels) return;
    if (shown.removeAdsShown) {
        labels->Show(IPerkLeftTimeUI::kRemoveAds);
        labels->UpdateUI(IPerkLeftTimeUI::kRemoveAds, shown.removeAdsLeft);
    } else {
        labels->Hide(IPerkLeftTimeUI::kRemoveAds);
    }
    if (shown.gameSpeedUpShown) {
        labels->Show(IPerkLeftTimeUI::kGameSpeedUp);
        labels->UpdateUI(IPerkLeftTimeUI::kGameSpeedUp, shown.gameSpeedUpLeft);
    } else {
        labels->Hide(IPerkLeftTimeUI::kGameSpeedUp);
    }
}

// Gives true only on the call in which the rule reports an end, and the record is saved only then.
// CheckTrialEndAsync answers it with a label refresh and no offer of its own.
bool UseCase_CheckTrialItemEnd::CheckAdsRemoveTrial30days() {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || !shop::EndAdsRemoveTrial30days(*play, HasFetchedServerTime(), FetchedServerNow()))
        return false;
    play->Save(false);
    engine::Log::Info("UseCase_CheckTrialItemEnd: the bought ad removal ended");
    return true;
}

bool UseCase_CheckTrialItemEnd::CheckAdsRemoveTrial1day() {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || !shop::EndAdsRemoveTrial1day(*play, HasFetchedServerTime(), FetchedServerNow()))
        return false;
    play->Save(false);
    engine::Log::Info("UseCase_CheckTrialItemEnd: the one-day ad removal trial ended");
    return true;
}

// The chosen speed is kept in the config record and the perk in the play record, so both are
// saved. A missing config is skipped; the running game is still set back to Normal through
// switchGameSpeed.
bool UseCase_CheckTrialItemEnd::CheckGameSpeedUpTrial1day() {
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || !shop::EndGameSpeedUpTrial1day(*play, HasFetchedServerTime(), FetchedServerNow()))
        return false;
    if (ConfigData* config = SavedRecordOrNull<ConfigData>(SaveRecordSlot::config)) {
        config->currentSpeedType = GameSpeedType::Normal;
        config->Save(false);
    }
    play->Save(false);
    engine::Log::Info("UseCase_CheckTrialItemEnd: the one-day speed-up trial ended");
    if (UseCases* u = main ? main->useCase : nullptr) {
        u->switchGameSpeed.OnArtifactReflected();
        u->switchGameSpeed.ReflectSpeedUp(GameSpeedType::Normal);
    }
    return true;
}

engine::Task<bool> UseCase_CheckTrialItemEnd::CheckTrialEndAsync() {
    World* world = main ? main->world : nullptr;
    // This test has to come before the scope below: a call turned away here must not clear the
    // flag that belongs to a check already in progress.
    if (!FetchedTimeServer() || (world && world->IsStopped()) || isChecking) co_return false;
    TrialCheckingScope scope(&isChecking);
    UseCases* u = main ? main->useCase : nullptr;
    const engine::CancellationToken token = UseCasesToken(main);
    const std::function<bool()> overlayShown = [] { return TrialOverlayShown(); };
    if (CheckAdsRemoveTrial30days()) {
        CheckItemLeftTime();  // ended silently; the speed-up is checked next
    } else if (CheckAdsRemoveTrial1day()) {
        CheckItemLeftTime();
        // The offer waits until the overlay stack is empty. isChecking stays set meanwhile, so
        // OnUpdate does nothing and no second check can start.
        auto free = engine::Tasks::WaitWhile(overlayShown, engine::FramePhase::BeforeUpdate, token);
        co_await free;
        if (u) {
            auto offer = u->recommendItem.RecommendAsync(RecommendType::AdsTrialEnd);
            co_await offer;
        }
        // The popup lets the player buy, so the perks may have changed during the wait and the
        // labels are worked out again.
        CheckItemLeftTime();
        // The speed-up trial is not looked at in this call, so one call makes at most one offer.
        co_return true;
    }
    // Reached when no ad removal ended or when the bought one just did. If the bought removal and
    // the speed-up trial have both run out, this one call ends both and makes the speed-up offer.
    if (!CheckGameSpeedUpTrial1day()) co_return false;
    CheckItemLeftTime();
    auto free = engine::Tasks::WaitWhile(overlayShown, engine::FramePhase::BeforeUpdate, token);
    co_await free;
    if (u) {
        auto offer = u->recommendItem.RecommendAsync(RecommendType::SpeedUpTrialEnd);
        co_await offer;
    }
    CheckItemLeftTime();
    if (u) u->switchGameSpeed.OnArtifactReflected();
    co_return true;
}

void UseCase_CheckTrialItemEnd::OnUpdate() {
    ServerManager* server = Mgr::ServerOrNull();
    World* world = main ? main->world : nullptr;
    if (!server || !server->isLoggedIn() || !world || !world->currentMode || world->IsStopped())
        return;
    PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
    if (!play || isChecking) return;
    // MinValue in both dates means no timed perk is recorded, so the counter does not even
    // advance.
    if (play->endRemoveAdsDate == DateTime::MinValue &&
        play->endGameSpeedUpDate == DateTime::MinValue)
        return;
    checkItemLeftCounter += engine::Time::deltaTime();
    if (checkItemLeftCounter <= checkItemLeftTime) return;
    // The excess is dropped: with a limit of 1 s and frames of 0.4 s, the tick comes at 1.2 s and
    // counting restarts from 0, not 0.2.
    checkItemLeftCounter = 0;
    IPerkLeftTimeUI* labels = Screens::Find<IPerkLeftTimeUI>();
    if (!server->hasServerTimeFetched()) {
        if (labels) {
            labels->UpdateNoServerTimeUI(IPerkLeftTimeUI::kRemoveAds);
            labels->UpdateNoServerTimeUI(IPerkLeftTimeUI::kGameSpeedUp);
        }
        return;
    }
    const DateTime now = server->serverTimeNow();
    const auto tick = [&](bool shown, int label, DateTime end) {
        if (!shown) return;
        const TimeSpan left = end - now;
        if (labels) labels->UpdateUI(label, left);
        // Zero time left does not count as ended yet; the check starts once the difference is
        // negative. It is not awaited, so it may outlast this frame.
        if (left < TimeSpan()) {
            auto check = CheckTrialEndAsync();
            check.Forget();
        }
    };
    tick(removeAdsShown, IPerkLeftTimeUI::kRemoveAds, play->endRemoveAdsDate);
    // The flag and the date are read after the first tick, so they reflect what its check has
    // already done. If that check is still waiting, isChecking turns a second one away.
    tick(gameSpeedUpShown, IPerkLeftTimeUI::kGameSpeedUp, play->endGameSpeedUpDate);
}

}  // namespace solvane
