#pragma once
// What the three ad offers show, worked out apart from their widgets so the rules can be read
// and checked on their own: the ad popup's button and cool-down bar, the offline reward's time
// text, slider and coin pile, and the ad treasure's two payouts. The screens only copy these
// into their texts and objects.
#include <cstdint>
#include <string>

#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"
#include "save/AdsType.h"

namespace solvane {

// The ad popup's button after UpdateUI. `elapsedMs` below 0: no cool-down runs.
struct AdsPopupButtonState {
    bool pressable = false;
    // The cool-down bar shows the time left.
    bool timeBarShown = false;
    // The button was greyed (its icons hidden) because the offer is not ready.
    bool greyed = false;
};

// `adsRemoved`: the player bought ad removal; `canSpendMagicKey`: the running mode takes magic
// keys and the player holds one (a key stands in for the ad, even while cooling).
AdsPopupButtonState DecideAdsPopupButton(bool adsRemoved, bool canSpendMagicKey, int64_t elapsedMs,
                                         int64_t coolTimeMs);

// Skill and sortie offers show their icon in the skill frame; every other offer in the plain one.
bool UsesSkillIconFrame(AdsType type);

// The offline reward screen for a time away.
struct LogoutRewardLayout {
    // The number of the time text: whole minutes under an hour, else hours with one decimal.
    std::string timeNumber;
    // The text key that follows it: "minute" or "hour".
    std::string timeUnitKey;
    // The fill of the time away against the cap, 0 .. 1.
    float slider = 0.0f;
    // The one coin pile shown, 0 .. pileCount - 1: one more per sixth of the cap.
    int32_t pileIndex = 0;
    // The cap in whole hours (for "logout-reward-time").
    int32_t maxHours = 0;
};

// A cap of 0 or less (damaged data) reads as a full slider and the last pile rather than a
// division by zero; a negative span (the clock set back) as no time away.
LogoutRewardLayout MakeLogoutRewardLayout(TimeSpan logoutSpan, int32_t maxTotalSeconds,
                                          int32_t pileCount);

// The ad treasure pays the plain reward on OK and the reward times the rate after the ad.
BigInteger TreasureAdsAmount(const BigInteger& rewardValue, const BigInteger& adsRate);

}  // namespace solvane
