#pragma once
// The shared reward popup: a header, a row of reward icons with their amounts and an optional
// message line. Every flow that tells the player what was just received fills it the same way:
// `ClearUI`, then `AddReward` once per reward (one icon each, in call order, equal ids not
// merged) and/or `SetRewardMsg`, then `Show`. It holds no rules; closing it is the player's tap,
// and a flow that has to wait for that waits while `IsShown` holds. The single-reward form
// (`UseCase_ReceiveReward::ShowSingleRewardGetUI`), the wait shortening's message and the return
// bonus all drive this one instance.
#include <cstdint>
#include <string>

#include "foundation/BigInteger.h"

namespace solvane {

class IRewardGetUI {
public:
    virtual ~IRewardGetUI() = default;
    // No icon, the default header, no message line.
    virtual void ClearUI() = 0;
    // One more icon; a full popup drops it (and logs it).
    virtual void AddReward(int32_t rewardId, const BigInteger& value) = 0;
    // The message line under the icons, shown.
    virtual void SetRewardMsg(const std::string& message) = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace solvane
