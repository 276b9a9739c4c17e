#pragma once
// The commands a story grants with: the daily login bonus, the line that announces the next
// one, and a plain reward. Grants go through Main::ReceiveReward and show in the shared reward
// popup; the command completes when the player closes it.
#include <string>

#include <cstdint>
#include "story/Ev.h"

namespace solvane {
struct LoginBonusMaster;
}

namespace solvane::events {

// The amount of one bonus row: the base raised by the LoginBonusUp percentage, rounded down
// in single precision, so the announced amount is the one later granted.
int64_t DailyBonusAmount(const LoginBonusMaster& row);

// Grants today's bonus once a server day, moves the calendar on, adds the chests the
// login-bonus abilities give and saves the run.
class ReceiveDailyBonus : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ReceiveDailyBonus"; }
};

// Tells the next bonus: the line of `key` with {0} replaced by the reward's name (with its
// amount when more than one).
class TalkNextBonus : public Ev {
public:
    std::string key;
    std::string voiceKey;
    bool noMouse = false;
    // The line's text for the next bonus row; a reward id without a row is a fault of the data.
    static std::string ComposeLine(const std::string& text);
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "TalkNextBonus(" + key + ")"; }
};

class EvReceiveReward : public Ev {
public:
    int32_t rewardId = 0;
    int32_t value = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override {
        return "EvReceiveReward(" + std::to_string(rewardId) + ")";
    }
};

}  // namespace solvane::events
