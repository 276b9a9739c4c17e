#pragma once
// The one flow every rewarded video goes through: checks that ads can be served, locks the game,
// shows the loading screen, makes sure an ad is loaded, plays it with the music muted, tells the
// player what went wrong, counts the view and answers true only when the reward was earned. It
// also keeps the general ad unit preloaded in the background. The rules live with the player
// actions (src/actions).
#include <cstdint>

#include "engine/Task.h"
#include "platform/RewardAdUnit.h"
#include "save/AdsType.h"

namespace solvane {

class Main;

class UseCase_WatchAds {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    // The whole flow; true when the reward is to be granted.
    engine::Task<bool> WatchAdsAsync(AdsType adsType);
    // Loads (when needed) and shows the general ad; true when the reward was earned.
    engine::Task<bool> WatchAdsAsync();
    // The background preload.
    engine::Task<> WaitForReady();
    // Every frame, from the first on.
    void OnUpdate();

    bool IsWatching() const { return isWatching; }

    Main* main = nullptr;
    bool isWatching = false;
    int nextUpdateIsAdsReadyFrame = 0;
    int adsLoadFailedCount = 0;
    bool isWaitForReady = false;
    platform::AdsStatus prevRenderedAdsStatus = platform::AdsStatus::Idle;
};

}  // namespace solvane
