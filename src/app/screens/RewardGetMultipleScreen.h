#pragma once
// The popup for long reward lists (RewardGetMultipleUI): a header and one row per reward. Chest
// openings show it plainly; a burial shows it while the bar's experience gauge fills. One
// screen, shared by both flows.
#include <cstdint>
#include <string>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class IRewardGetMultipleUI {
public:
    virtual ~IRewardGetMultipleUI() = default;
    virtual void ClearUI() = 0;
    virtual void SetHeader(const std::string& text) = 0;
    virtual void AddReward(int32_t rewardId, const BigInteger& amount) = 0;
    // Shows the popup; completes when it is closed.
    virtual engine::Task<> ShowAsync() = 0;
    // Shows the popup with the bar's experience gauge going from `barExp` by `addExp`; completes
    // when it is closed.
    virtual engine::Task<> ShowAndLevelUpBarAnimationAsync(int32_t barExp, int32_t addExp) = 0;
};

}  // namespace solvane
