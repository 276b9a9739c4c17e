#pragma once
// One answer of a screen that ends with a choice between OK buttons, leaving, or a rewarded ad
// for a bonus. The screen binds its buttons (or calls the presses itself) and awaits
// `WaitAsync`. While an ad started from the flow plays, every other press is ignored; an ad that
// is not completed, or whose call fails, leaves the choice open. One flow per answer.
#include <functional>
#include <memory>
#include <utility>

#include "app/screens/ChestScreens.h"
#include "engine/Task.h"
#include "save/AdsType.h"

namespace solvane {

class AdsButton;
class Main;
class MyButton;

class AdsOrOkChooseFlow {
public:
    // (reward earned, a magic key was spent instead of the ad).
    using WatchAd = std::function<engine::Task<std::pair<bool, bool>>(AdsType)>;

    AdsOrOkChooseFlow();

    void AddAdsButton(AdsButton* button, AdsType type, Main* main);
    void AddExitButton(MyButton* button);
    void AddOkButton(MyButton* button, int i);
    // The ad kind a screen without an AdsButton plays (its drawn or scripted button).
    void SetAdsType(AdsType type) { state_->adsType = type; }

    // The presses the buttons make.
    void OnOk(int i);
    void OnExit();
    void OnAdsPlay(Main* main);

    engine::Task<ChooseBtnResult> WaitAsync(Main* main);

    bool watchingAds() const { return state_->watchingAds; }
    bool isWait() const { return state_->isWait; }
    ChooseBtnResult result() const { return state_->result; }
    AdsType adsType() const { return state_->adsType; }
    AdsButton* adsButton = nullptr;

    // Tests: the ad call and whether any ad is already showing (defaults: Main.WatchMovieAd and
    // the ad use case's flag).
    WatchAd watchAd;
    std::function<bool()> anyAdShowing;

private:
    struct State {
        AdsType adsType = AdsType::Artifact;
        bool watchingAds = false;
        bool isWait = false;
        ChooseBtnResult result = ChooseBtnResult::None;
    };
    void Decide(ChooseBtnResult result);
    static engine::Task<> PlayWatchAds(std::shared_ptr<State> state, WatchAd watch);

    // Shared with an ad still playing after the screen's flow is gone.
    std::shared_ptr<State> state_;
};

}  // namespace solvane
