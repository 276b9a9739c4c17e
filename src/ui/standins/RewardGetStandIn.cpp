/*
 * Collects rewards and a message, then shows them as one log line. AddReward and SetRewardMsg fill
 * the popup, Show reports it and arms both the script button and the timer, and either of those
 * ends in Hide, which disarms both.
 */
#include "ui/standins/RewardGetStandIn.h"

#include <cstdio>

#include "engine/Log.h"
#include "foundation/ScriptButtons.h"

namespace solvane {

StandInRewardGetUI::~StandInRewardGetUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRewardGetUI::ClearUI() {
    rewards.clear();
    message.clear();
}

void StandInRewardGetUI::AddReward(int32_t rewardId, const BigInteger& value) {
    rewards.emplace_back(rewardId, value);
}

void StandInRewardGetUI::SetRewardMsg(const std::string& text) {
    message = text;
}

void StandInRewardGetUI::Show() {
    shown_ = true;
    ++showCount;
    std::string line = "RewardGetUI:";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        char amount[64];
        // The amount is written without decimals: reward 3 with a value of 1500 gives "3 x 1500".
        std::snprintf(amount, sizeof amount, "%.0f", rewards[i].second.Value());
        line += (i == 0 ? " " : ", ") + std::to_string(rewards[i].first) + " x " + amount;
    }
    if (!message.empty()) line += (rewards.empty() ? " " : " / ") + message;
    engine::Log::Info(line);
    // A second Show without a Hide must not leave two close buttons on offer.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "reward_get_close", [this] { Hide(); }, this);
    timer_.Start([this] { return shown_; }, [this] { Hide(); });
}

void StandInRewardGetUI::Hide() {
    shown_ = false;
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

}  // namespace solvane
