/*
 * Runs the chest screens as one panel of buttons and turns the player's press into a result. Each
 * screen builds a list of buttons and awaits the shared choice, which puts the same presses on the
 * panel and before a playing script. A press acts on an ads-or-OK flow, and the wait ends when
 * that flow has its result. With no script playing, a timer is given one of the presses, so a
 * choice can be answered without the player. What a screen shows is fixed when its wait begins, so
 * its state has to be set before that.
 */
#include "ui/standins/ChestStandIns.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/AdsOrOkChooseFlow.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

bool ChestScriptPlays() {
    return engine::Service<ScriptButtons>::Find() != nullptr;
}

// A reward as a player reads it: its name, else its id.
std::string RewardName(int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* row = master ? master->FindRewardById(rewardId) : nullptr;
    std::string name = row ? row->name() : std::string();
    return name.empty() ? std::to_string(rewardId) : name;
}

// The index comes back through the flow's result, which is how a caller tells the buttons apart:
// on the chest screens 0 is OK and 1 is next.
StandInChoiceButton OkButton(std::string scriptName, std::string labelKey, int index) {
    return {std::move(scriptName), std::move(labelKey),
            [index](AdsOrOkChooseFlow& flow, Main*) { flow.OnOk(index); }};
}

// Carries no ad type of its own: the flow has it from Wait, which sets it before a press can
// arrive.
StandInChoiceButton AdsButtonOf(std::string scriptName, std::string labelKey) {
    return {std::move(scriptName), std::move(labelKey),
            [](AdsOrOkChooseFlow& flow, Main* main) { flow.OnAdsPlay(main); }};
}

// The chest screens' OK and, with chests left, next.
std::vector<StandInChoiceButton> OkAndNext(bool next) {
    std::vector<StandInChoiceButton> buttons;
    buttons.push_back(OkButton("chest_ok", "standin-chest-ok", 0));
    if (next) buttons.push_back(OkButton("chest_next", "standin-chest-next", 1));
    return buttons;
}

}  // namespace

// --- the shared wait ---

StandInChoice::StandInChoice(std::string panelName) : panel_(std::move(panelName)) {}

// The offered presses point into the flow owned here, so they must not outlast this object.
StandInChoice::~StandInChoice() {
    ScriptButtons::WithdrawIfPlaying(this);
}

engine::Task<ChooseBtnResult> StandInChoice::Wait(Main* main, std::string titleKey,
                                                  std::string body,
                                                  std::vector<StandInChoiceButton> buttons,
                                                  int byItself, AdsType adsType) {
    // Replacing the flow destroys the previous one, so presses from an earlier wait must be gone
    // by then; they hold it by raw pointer.
    flow_ = std::make_unique<AdsOrOkChooseFlow>();
    AdsOrOkChooseFlow* flow = flow_.get();
    flow->SetAdsType(adsType);
    ScriptButtons::WithdrawIfPlaying(this);
    std::vector<StandInPanelView::Button> drawn;
    for (const StandInChoiceButton& button : buttons) {
        // The action is copied into the press, so the panel and the script can keep it
        // independently of the button list.
        const std::function<void()> press = [flow, main, act = button.press] { act(*flow, main); };
        ScriptButtons::OfferIfPlaying(button.scriptName, press, this);
        drawn.push_back({button.labelKey, press});
    }
    panel_.Show(titleKey, body, std::move(drawn));
    // A negative or too large byItself means no timer, and the choice then waits for a press. The
    // callers here pass 0, the first button in their list, so the order of the buttons matters.
    if (!ChestScriptPlays() && byItself >= 0 && byItself < static_cast<int>(buttons.size())) {
        const std::function<void(AdsOrOkChooseFlow&, Main*)> act =
            buttons[static_cast<std::size_t>(byItself)].press;
        const std::function<bool()> open = [flow] {
            return flow->result() == ChooseBtnResult::None;
        };
        const std::function<void()> answer = [flow, main, act] { act(*flow, main); };
        timer_.Start(open, answer);
    }
    const ChooseBtnResult result = co_await flow->WaitAsync(main);
    // Clears the timer, panel and script buttons before the caller resumes, so nothing of this
    // choice can be pressed while the next screen is prepared.
    Hide();
    co_return result;
}

void StandInChoice::Hide() {
    timer_.Cancel();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
    // The flow stays until the next wait: an ad still playing keeps its own state.
}

// --- the artifact chest screen ---

void StandInArtifactChestUI::UpdateUI(int32_t id, bool redraw, bool next) {
    rewardId = id;
    isRedraw = redraw;
    nextShown = next;
}

// Overrides what UpdateUI set for the next button, so the later of the two calls counts.
void StandInArtifactChestUI::SetNextBtn(bool show, bool showLongTapHint) {
    (void)showLongTapHint;
    nextShown = show;
}

void StandInArtifactChestUI::Hide() {
    shown = false;
    choice_.Hide();
}

engine::Task<ChooseBtnResult> StandInArtifactChestUI::WaitForInputAsync(Main* main) {
    std::vector<StandInChoiceButton> buttons = OkAndNext(nextShown);
    // The redraw ad is offered while redraws are left (a magic key pays for one as well).
    if (isRedraw && redrawNum > 0)
        buttons.push_back(AdsButtonOf("chest_ads", "standin-chest-redraw"));
    engine::Log::InfoF("ArtifactChestUI: {} redraws {} next {}", rewardId, redrawNum,
                       nextShown ? "yes" : "no");
    std::string body = RewardName(rewardId);
    // The count is shown for a redraw chest even at 0, when the redraw button is no longer
    // offered.
    if (isRedraw) body += "\n" + MasterText::Format("standin-chest-redraws", {int64_t{redrawNum}});
    co_return co_await choice_.Wait(main, "standin-artifact-chest-title", body, std::move(buttons),
                                    0, AdsType::RedrawArtifact);
}

// --- the epic reveal ---

void StandInEpicUI::UpdateUI(int32_t id, bool redraw, bool next) {
    (void)redraw;
    (void)next;
    // The wait does not read this; it shows the id passed to it.
    rewardId = id;
}

void StandInEpicUI::Hide() {
    shown = false;
    choice_.Hide();
}

engine::Task<ChooseBtnResult> StandInEpicUI::WaitForInputAsync(int32_t id, Main* main) {
    engine::Log::InfoF("EpicUI: {}", id);
    std::vector<StandInChoiceButton> buttons;
    buttons.push_back(OkButton("chest_ok", "standin-chest-ok", 0));
    co_return co_await choice_.Wait(main, "standin-epic-title", RewardName(id), std::move(buttons),
                                    0, AdsType::RedrawArtifact);
}

// --- the choice of three ---

engine::Task<IChooseArtifactChestUI::Choice> StandInChooseArtifactChestUI::WaitForChoose(
    std::vector<int32_t> candidates, Main* main) {
    std::string ids;
    std::string body;
    std::vector<StandInChoiceButton> buttons;
    // Button i answers with index i. Candidates 11, 12, 13 log "11,12,13", and choose_artifact_1
    // stands for 12.
    for (std::size_t i = 0; i < candidates.size() && i < 3; ++i) {
        ids += (ids.empty() ? "" : ",") + std::to_string(candidates[i]);
        body += (body.empty() ? "" : "\n") + RewardName(candidates[i]);
        buttons.push_back(OkButton("choose_artifact_" + std::to_string(i),
                                   "standin-choose-artifact-" + std::to_string(i),
                                   static_cast<int>(i)));
    }
    buttons.push_back(AdsButtonOf("choose_artifact_ads", "standin-choose-artifact-all"));
    StandInChoiceButton toggle;
    toggle.scriptName = "choose_artifact_continue";
    toggle.labelKey = "standin-choose-artifact-continue";
    // Gives the flow no result, so the panel stays open and the toggle can be pressed repeatedly;
    // the value is read only after the wait ends.
    toggle.press = [this](AdsOrOkChooseFlow&, Main*) { continueToggle = !continueToggle; };
    buttons.push_back(std::move(toggle));
    engine::Log::InfoF("ChooseArtifactChestUI: {}", ids);
    const ChooseBtnResult result = co_await choice_.Wait(
        main, "standin-choose-artifact-title", body, std::move(buttons), 0, AdsType::Artifact);
    Choice choice;
    choice.continueOpening = continueToggle;
    // Either ad result grants the whole candidate list, including those past the third that had no
    // button.
    if (result == ChooseBtnResult::PlayAds || result == ChooseBtnResult::PlayAdsUsingMagicKey) {
        choice.chosen = candidates;
    } else {
        // The result's number is itself the position in the list, so 1 picks the second candidate.
        // A result that fits no candidate falls back to the first, and an empty list leaves
        // nothing chosen.
        const auto index = static_cast<std::size_t>(result);
        if (result >= ChooseBtnResult::Ok0 && index < candidates.size())
            choice.chosen = {candidates[index]};
        else if (!candidates.empty())
            choice.chosen = {candidates.front()};
    }
    co_return choice;
}

// --- the multiple-reward popup ---

}  // namespace solvane
