#pragma once
// One season as the pass list shows it: its window, its steps with their cumulative needs and
// both rewards, and what the player has received of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"
#include "missions/SeasonalMissionConst.h"
#include "server/SeasonalShopTitleData.h"

namespace solvane {

class OneSeasonalMissionViewData {
public:
    struct Reward {
        int32_t step = 0;  // 1-based
        int32_t oneConditionValue = 0;
        int32_t totalConditionValue = 0;  // the need up to and including this step
        int32_t normalRewardId = 0;
        int32_t normalValue = 0;
        int32_t premiumRewardId = 0;
        int32_t premiumValue = 0;
        bool isReceivedNormalReward = false;
        bool isReceivedPremiumReward = false;
        SeasonMissionRewardViewType normalViewType = SeasonMissionRewardViewType::Default;
        SeasonMissionRewardViewType premiumViewType = SeasonMissionRewardViewType::Default;
    };

    // The first step whose cumulative need is above the progress; none past the last.
    const Reward* TryGetNextReward(int32_t totalProgress) const {
        for (const Reward& reward : rewards)
            if (reward.totalConditionValue > totalProgress) return &reward;
        return nullptr;
    }

    int32_t seasonId = 0;
    ServerLocalizationData seasonNameLocalization;
    std::string purchaseItemId;
    int32_t seasonNumber = -1;
    DateTime startDateTime;
    DateTime endDateTime;
    SeasonalMissionCyclicType cyclicType = SeasonalMissionCyclicType::Biweekly;
    SeasonalMissionCategory missionCategory = SeasonalMissionCategory::Depth;
    int32_t totalConditionValue = 0;
    std::vector<Reward> rewards;
    std::optional<Reward> lastStepReward;
    int32_t currentStep = -1;
    std::string progressNameText;
    std::string totalProgressNameText;
};

}  // namespace solvane
