#pragma once
// Plays a rewarded ad; the ad flow (locks, failures, counts) comes with its feature.
#include "engine/Task.h"
#include "save/AdsType.h"

namespace solvane {

class Main;

class UseCase_WatchAds {
public:
    // Whether the ad was watched to the end (the ads manager's answer; none registered: false).
    engine::Task<bool> WatchAdsAsync(AdsType adsType);

    Main* main = nullptr;
};

}  // namespace solvane
