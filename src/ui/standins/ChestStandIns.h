#pragma once
// The chest opening's screens until the real ones exist: the artifact chest screen, the epic
// reveal, the choice of three and the multiple-reward popup. Each
// logs what it shows ("ArtifactChestUI: ...", "ChooseArtifactChestUI: ...")
// so headless checks read what an opening showed, offers its buttons to scripted play and, in a
// window, draws a plain panel (title, the rewards by name and amount, the buttons). The choice
// screens bind their buttons to one AdsOrOkChooseFlow per wait; without a script and without a
// watching player they answer the default after `StandInTimer::kAnswerFrames` frames. Rows
// "StandIn<Interface>" of the main scene (ui/standins/StandInSlot.h).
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

class AdsOrOkChooseFlow;

// One button of a choice stand-in: its script name, its label and the press it makes.
struct StandInChoiceButton {
    std::string scriptName;
    std::string labelKey;
    std::function<void(AdsOrOkChooseFlow&, Main*)> press;
};

// The waiting part every choice stand-in shares: the panel, the flow of the wait, the timer.
class StandInChoice {
public:
    explicit StandInChoice(std::string panelName);
    ~StandInChoice();
    StandInChoice(const StandInChoice&) = delete;
    StandInChoice& operator=(const StandInChoice&) = delete;
    // Offers the buttons, draws the panel and waits for the flow's answer; without a script the
    // timer presses `byItself` (an index of `buttons`).
    engine::Task<ChooseBtnResult> Wait(Main* main, std::string titleKey, std::string body,
                                       std::vector<StandInChoiceButton> buttons, int byItself,
                                       AdsType adsType);
    void Hide();
    bool waiting() const { return flow_ != nullptr; }

private:
    StandInPanelView panel_;
    StandInTimer timer_;
    std::unique_ptr<AdsOrOkChooseFlow> flow_;
};

class StandInArtifactChestUI : public IArtifactChestUI {
public:
    void Setup() override {}
    void SetEachChestIcon(const std::string& iconKey) override { icon = iconKey; }
    void AdjustmentHeader() override {}
    void UpdateUI(int32_t id, bool redraw, bool next) override;
    void UpdateRedrawNumText(int32_t num) override { redrawNum = num; }
    void SetNextBtn(bool show, bool showLongTapHint) override;
    void Show() override { shown = true; }
    void Hide() override;
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) override;

    std::string icon;
    int32_t rewardId = 0;
    bool isRedraw = false;
    int32_t redrawNum = 0;
    bool nextShown = false;
    bool shown = false;

private:
    StandInChoice choice_{"ArtifactChest"};
};

class StandInEpicUI : public IEpicUI {
public:
    void SetEachChestIcon(const std::string& iconKey) override { icon = iconKey; }
    void AdjustmentHeader() override {}
    void UpdateUI(int32_t id, bool redraw, bool next) override;
    void Show() override { shown = true; }
    void Hide() override;
    engine::Task<ChooseBtnResult> WaitForInputAsync(int32_t rewardId, Main* main) override;

    std::string icon;
    int32_t rewardId = 0;
    bool shown = false;

private:
    StandInChoice choice_{"Epic"};
};

class StandInChooseArtifactChestUI : public IChooseArtifactChestUI {
public:
    void SetChestIcon(const std::string& iconKey) override { icon = iconKey; }
    engine::Task<Choice> WaitForChoose(std::vector<int32_t> candidates, Main* main) override;

    std::string icon;
    bool continueToggle = false;

private:
    StandInChoice choice_{"ChooseArtifact"};
};

}  // namespace solvane
