#pragma once
// The screens of the return bonus: the offer with its receive and ad buttons, the stage-name
// banner it waits behind, and the popup of the coins received. The screens implement it and
// register it (engine::Service<LogoutRewardUI>); without one, as headless, an offer is received
// at once.
#include <cstdint>
#include <functional>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"

namespace solvane {

class LogoutRewardUI {
public:
    virtual ~LogoutRewardUI() = default;
    virtual void Setup(std::function<engine::Task<>(BigInteger)> adAction,
                       std::function<void(BigInteger)> receiveAction) = 0;
    virtual void UpdateUI(TimeSpan logoutSpan, const BigInteger& coin, const BigInteger& adCoin,
                          int32_t multiplier, int32_t maxTotalSeconds) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The stage-name banner that an offer waits behind.
    virtual bool IsStageDispShown() const { return false; }
    // The popup of one reward received, and whether it is still up.
    virtual void ShowSingleRewardGetUI(int32_t rewardId, const BigInteger& value) {
        (void)rewardId;
        (void)value;
    }
    virtual bool IsRewardGetShown() const { return false; }
};

}  // namespace solvane
