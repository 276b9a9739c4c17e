#pragma once
// The one ad popup of the game: it offers an ad (or a magic key) to shorten a cool-down, to
// revive a fallen unique soldier or to retry after the hero's death. The run flow, the upgrades
// and the hero tap all drive the same instance through `Screens`, so this is the only definition
// of its operations; a screen implements it, tests fake what they watch.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Task.h"
#include "save/AdsType.h"

namespace solvane {

class IGameMode;

class IAdsPopupUI {
public:
    virtual ~IAdsPopupUI() = default;
    // playAds(index) runs when the player takes the ad (index: which skill, quest or soldier the
    // offer is about); the mode decides whether magic keys may stand in for the ad.
    virtual void Setup(std::function<engine::Task<>(int32_t)> playAds, IGameMode* mode) = 0;
    // elapsedMs below 0: no cool-down is running. Implementations keep `adsType`.
    virtual void UpdateUI(int32_t index, const std::string& iconKey, const std::string& message,
                          int64_t elapsedMs, int64_t coolTimeMs, AdsType type) = 0;
    // The ad button's caption (a text, not a key).
    virtual void UpdateAdsButtonText(const std::string& text) = 0;
    virtual void UpdateTimeLeft(int64_t elapsedMs, int64_t coolTimeMs) = 0;
    // The ad button back in its ready look: interactable, no time bar.
    virtual void SetReady() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;

    // Shown, and offering that kind of ad.
    bool IsShownFor(AdsType type) const { return IsShown() && adsType == type; }

    AdsType adsType{};
    // Set by the ad button, cleared by the decline button.
    bool isShowMovie = false;
};

}  // namespace solvane
