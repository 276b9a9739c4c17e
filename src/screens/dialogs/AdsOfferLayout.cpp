/*
 * Works out what the ad offers display from plain numbers, touching no widget. The popup and the
 * offline reward each fill a result struct and return as soon as a case is settled, so the order
 * of the tests decides which rule wins.
 */
#include "screens/dialogs/AdsOfferLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace solvane {

AdsPopupButtonState DecideAdsPopupButton(bool adsRemoved, bool canSpendMagicKey, int64_t elapsedMs,
                                         int64_t coolTimeMs) {
    AdsPopupButtonState state;
    const bool noCoolDown = elapsedMs < 0;
    if (adsRemoved) {
        // Removing ads skips the ad, not the wait: a running cool-down still shows its bar.
        if (noCoolDown) {
            state.pressable = true;
            return state;
        }
        state.pressable = canSpendMagicKey;
        state.greyed = !canSpendMagicKey;
        state.timeBarShown = true;
        return state;
    }
    // Any one of the three opens the button without a bar. With a coolTimeMs of 60000, an
    // elapsedMs of 59999 and no key, the greyed state below is reached.
    if (noCoolDown || elapsedMs >= coolTimeMs || canSpendMagicKey) {
        state.pressable = true;
        return state;
    }
    state.greyed = true;
    state.timeBarShown = true;
    return state;
}

bool UsesSkillIconFrame(AdsType type) {
    return type == AdsType::Skill || type == AdsType::UniqueSoldierSortie;
}

LogoutRewardLayout MakeLogoutRewardLayout(TimeSpan logoutSpan, int32_t maxTotalSeconds,
                                          int32_t pileCount) {
    LogoutRewardLayout layout;
    const double seconds = std::max(0.0, logoutSpan.TotalSeconds());
    if (seconds >= 3600.0) {
        char buffer[64];
        // Shown in single precision with one decimal, as the screen always has.
        std::snprintf(buffer, sizeof buffer, "%.1f",
                      static_cast<double>(static_cast<float>(seconds / 3600.0)));
        layout.timeNumber = buffer;
        layout.timeUnitKey = "hour";
    } else {
        layout.timeNumber = std::to_string(static_cast<int64_t>(seconds / 60.0));
        layout.timeUnitKey = "minute";
    }
    const int32_t lastPile = std::max(0, pileCount - 1);
    // A cap of 7200 gives 1200, so 3000 seconds away is floor(2.5), pile 2, with the slider near
    // 0.42. A cap of 1 to 5 gives 0 and must leave before the division.
    const int32_t sixth = maxTotalSeconds / 6;
    if (maxTotalSeconds <= 0 || sixth <= 0) {
        layout.slider = 1.0f;
        layout.pileIndex = lastPile;
        layout.maxHours = std::max(0, maxTotalSeconds / 3600);
        return layout;
    }
    layout.slider = static_cast<float>(std::min(1.0, seconds / maxTotalSeconds));
    const double pile = std::floor(seconds / sixth);
    // Compared as doubles first, so a huge span is never cast to an int32_t it does not fit.
    layout.pileIndex =
        pile >= static_cast<double>(lastPile) ? lastPile : static_cast<int32_t>(pile);
    layout.maxHours = maxTotalSeconds / 3600;
    return layout;
}

BigInteger TreasureAdsAmount(const BigInteger& rewardValue, const BigInteger& adsRate) {
    return rewardValue * adsRate;
}

}  // namespace solvane
