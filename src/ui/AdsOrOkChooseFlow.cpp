/*
 * Turns button presses and the outcome of an ad into one ChooseBtnResult, which WaitAsync returns
 * to the screen. All sides meet in the shared State: a press writes the result through Decide, a
 * rewarded ad writes it in PlayWatchAds, and the waiting coroutine polls isWait. The first result
 * wins, since later presses find it set and return. WaitAsync clears the result on entry, so it
 * has to be started before the press it is meant to catch.
 */
#include "ui/AdsOrOkChooseFlow.h"

#include <exception>
#include <functional>
#include <string>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "ui/CostButtons.h"
#include "ui/MyButton.h"

namespace solvane {

AdsOrOkChooseFlow::AdsOrOkChooseFlow() : state_(std::make_shared<State>()) {}

void AdsOrOkChooseFlow::AddAdsButton(AdsButton* button, AdsType type, Main* main) {
    adsButton = button;
    state_->adsType = type;
    if (button) button->SetOnClick([this, main] { OnAdsPlay(main); });
}

void AdsOrOkChooseFlow::AddExitButton(MyButton* button) {
    if (!button) return;
    // Clearing first means that binding the same button again still gives one handler per click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnExit(); });
}

void AdsOrOkChooseFlow::AddOkButton(MyButton* button, int i) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, i] { OnOk(i); });
}

void AdsOrOkChooseFlow::Decide(ChooseBtnResult result) {
    state_->result = result;
    state_->isWait = false;
}

void AdsOrOkChooseFlow::OnOk(int i) {
    if (state_->watchingAds || state_->result != ChooseBtnResult::None) return;
    // The index is cast straight to ChooseBtnResult, so 0 to 5 pass, while -1 or 6 is ignored and
    // the choice stays open.
    if (i < 0 || i > 5) return;
    Decide(static_cast<ChooseBtnResult>(i));
}

void AdsOrOkChooseFlow::OnExit() {
    if (state_->watchingAds || state_->result != ChooseBtnResult::None) return;
    Decide(ChooseBtnResult::Exit);
}

void AdsOrOkChooseFlow::OnAdsPlay(Main* main) {
    if (state_->watchingAds || state_->result != ChooseBtnResult::None) return;
    const bool showing = anyAdShowing
                             ? anyAdShowing()
                             : (main && main->useCase && main->useCase->watchAds.IsWatching());
    if (showing) return;
    WatchAd watch = watchAd;
    if (!watch) {
        // With neither an injected ad call nor a Main there is nothing to play, and the choice
        // stays open.
        if (!main) return;
        watch = [main](AdsType type) { return main->WatchMovieAd(type, false); };
    }
    // Must be set before the task starts, because PlayWatchAds clears it when the ad call ends,
    // which could be at once.
    state_->watchingAds = true;
    PlayWatchAds(state_, std::move(watch)).Forget();
}

engine::Task<> AdsOrOkChooseFlow::PlayWatchAds(std::shared_ptr<State> state, WatchAd watch) {
    std::pair<bool, bool> outcome{false, false};
    try {
        outcome = co_await watch(state->adsType);
    } catch (const std::exception& e) {
        // The choice stays open: the screen's other buttons answer again.
        engine::Log::Error(std::string("AdsOrOkChooseFlow: the ad failed: ") + e.what());
        outcome = {false, false};
    }
    state->watchingAds = false;
    // {true, true} gives PlayAdsUsingMagicKey and {true, false} gives PlayAds; a false first value
    // leaves the result at None.
    if (outcome.first && state->result == ChooseBtnResult::None) {
        state->result =
            outcome.second ? ChooseBtnResult::PlayAdsUsingMagicKey : ChooseBtnResult::PlayAds;
        state->isWait = false;
    }
}

engine::Task<ChooseBtnResult> AdsOrOkChooseFlow::WaitAsync(Main* main) {
    (void)main;
    state_->watchingAds = false;
    state_->result = ChooseBtnResult::None;
    std::shared_ptr<State> state = state_;
    const std::function<bool()> answered = [state] { return !state->isWait; };
    // The result is tested again after each wake-up, so the wait resumes if it is still None.
    while (state->result == ChooseBtnResult::None) {
        state->isWait = true;
        co_await engine::Tasks::WaitUntil(answered, engine::FramePhase::AfterUpdate);
    }
    co_return state->result;
}

}  // namespace solvane
