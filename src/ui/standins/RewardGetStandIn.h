#pragma once
// The reward popup's stand-in until the real popup exists: it keeps what it was given (the
// rewards in call order, the message line) and logs each showing as "RewardGetUI: <id> x
// <amount>, ..." so headless checks read what a flow showed. While shown it offers the button
// "reward_get_close" to scripted play and closes itself after `StandInTimer::kAnswerFrames`
// frames, as a player tapping it away. One row of the main scene (ui/standins/StandInSlot.h).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RewardGetUI.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInRewardGetUI : public IRewardGetUI {
public:
    ~StandInRewardGetUI() override;
    void ClearUI() override;
    void AddReward(int32_t rewardId, const BigInteger& value) override;
    void SetRewardMsg(const std::string& message) override;
    void Show() override;
    bool IsShown() const override { return shown_; }
    void Hide();

    // What the popup holds since the last ClearUI.
    std::vector<std::pair<int32_t, BigInteger>> rewards;
    std::string message;
    int showCount = 0;

private:
    bool shown_ = false;
    StandInTimer timer_;
};

}  // namespace solvane
