#pragma once
// The limited boss's panel until its screen exists. It keeps what it was given and logs it
// ("LimitedBossInfoUI: ...") so headless checks read what a flow showed, and offers its buttons
// to scripted play: "limited_boss_receive", "limited_boss_close" while it is shown.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/EventScreens.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInLimitedBossInfoUI : public ILimitedBossInfoUI {
public:
    ~StandInLimitedBossInfoUI() override;
    void SetReceiveHandler(std::function<void(const OneLimitedSecretBossTitleData&)> h) override {
        onReceive_ = std::move(h);
    }
    void UpdateUI(const OneLimitedSecretBossTitleData& row) override { row_ = &row; }
    void UpdateMissionRow(int32_t goal, double value, bool found, int32_t status) override;
    void Show() override;
    bool IsShown() const override { return shown_; }
    void Close();

    int32_t status = 0;

private:
    std::function<void(const OneLimitedSecretBossTitleData&)> onReceive_;
    const OneLimitedSecretBossTitleData* row_ = nullptr;
    std::string mission_;
    bool shown_ = false;
    StandInTimer timer_;
};

}  // namespace solvane
