#pragma once
// What the return confirmation shows for a run: the reward strip (every reward but the chests, in
// id order, then all chests as one icon of the unknown chest kind with their total count), the
// bonus lines, and whether the ad button is offered. Amounts stay big numbers: late runs pay
// coins far beyond 32 bits, and the strip shows them in readable form; only the chest count is a
// plain count.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/BigInteger.h"

namespace solvane {

struct RebirthRewards;

struct ReturnConfirmContent {
    std::vector<std::pair<int32_t, BigInteger>> rewards;
    std::string bonusText;
    // The ad has not been watched for this return yet: the button offers it.
    bool showAdsButton = true;

    static ReturnConfirmContent Make(const RebirthRewards& rewards, bool isAds, bool isFirstReturn);
};

}  // namespace solvane
