#pragma once
// The chest opening's secret-boss draw screen until the real one exists. It logs what it shows
// ("SecretBossRewardUI: ...") so headless checks read what an opening showed, offers its buttons
// to scripted play and, in a window, draws a plain panel (title, the rewards by name, the
// buttons); without a script and without a watching player it answers the default after
// `StandInTimer::kAnswerFrames` frames. Row "StandInSecretBossRewardUI" of the main scene
// (ui/standins/StandInSlot.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/ChestScreens.h"
#include "save/AdsType.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInSecretBossRewardUI : public ISecretBossRewardUI {
public:
    ~StandInSecretBossRewardUI() override;
    void Setup(Main* main) override { (void)main; }
    void SetCallbacks(std::function<void()> onNext, std::function<void()> onSkip) override;
    void UpdateUI(RewardSampler& sampler) override;
    void StartDrawFlow() override;
    void Show() override;
    void PlayAddArtifact(const RewardBase* reward) override;
    void SkipPlayAddArtifact(const RewardBase* reward) override;
    void PlayLastArtifact(const RewardBase* reward) override;
    bool IsShowing() const override { return shown_; }
    void Close();

    std::string header;
    std::vector<int32_t> drawn;

private:
    void Redraw(bool ended);
    std::function<void()> onNext_;
    std::function<void()> onSkip_;
    bool shown_ = false;
    StandInPanelView panel_{"SecretBossReward"};
    StandInTimer timer_;
};

}  // namespace solvane
