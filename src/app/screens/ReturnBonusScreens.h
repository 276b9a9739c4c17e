#pragma once
// The screens of the return bonus: the offer with its receive and ad buttons and the stage-name
// banner it waits behind; the coins received show in the shared reward popup (RewardGetUI.h).
// Without a registered offer screen, as headless, an offer is received at once.
#include <cstdint>
#include <functional>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"

namespace solvane {

class ILogoutRewardUI {
public:
    virtual ~ILogoutRewardUI() = default;
    virtual void Setup(std::function<engine::Task<>(BigInteger)> adAction,
                       std::function<void(BigInteger)> receiveAction) = 0;
    virtual void UpdateUI(TimeSpan logoutSpan, const BigInteger& coin, const BigInteger& adCoin,
                          int32_t multiplier, int32_t maxTotalSeconds) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The stage-name banner that an offer waits behind.
    virtual bool IsStageDispShown() const = 0;
};

}  // namespace solvane
