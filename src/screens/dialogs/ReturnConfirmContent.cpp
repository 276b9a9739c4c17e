/*
 * Turns a run's rewards and two flags into plain display data, without touching any UI object.
 * Chests are summed on the way through the reward list and appended last as a single entry.
 */
#include "screens/dialogs/ReturnConfirmContent.h"

#include <algorithm>
#include <climits>

#include "foundation/SolvaneConst.h"
#include "foundation/TextTemplate.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/RewardType.h"
#include "modes/RebirthRewards.h"
#include "ui/HudCommon.h"

namespace solvane {

ReturnConfirmContent ReturnConfirmContent::Make(const RebirthRewards& rewards, bool isAds,
                                                bool isFirstReturn) {
    ReturnConfirmContent content;
    int64_t chests = 0;
    for (const auto& [rewardId, amount] : rewards.rewardIds) {
        if (RewardTypeExtensions::ToRewardType(rewardId) == RewardType::Chest) {
            // For example, 500 coins, 2 chests of one kind and 3 of another become two entries:
            // the 500 coins, then 5 unknown chests.
            chests += amount.ToInt();
            continue;
        }
        content.rewards.emplace_back(rewardId, amount);
    }
    // The sum is kept in 64 bits and capped at INT32_MAX before the narrowing cast, which would
    // otherwise change a larger total.
    if (chests > 0)
        content.rewards.emplace_back(
            ChestSampleTypeExtensions::ToRewardId(ChestSampleType::AFUnknown),
            BigInteger(static_cast<int32_t>(std::min<int64_t>(chests, INT32_MAX))));
    if (isAds) content.bonusText = hud::Localized("return-ads-percent");
    content.showAdsButton = !isAds;
    if (isFirstReturn)
        content.bonusText +=
            "\n" +
            hud::LocalizedFormat("return-first-bonus",
                                 {TemplateArg::Named("gem", SolvaneConst::firstReturnGemBonus)});
    return content;
}

}  // namespace solvane
