/*
 * Guides the player through the game by pointing at controls and holding the story until something
 * happens. The button waits share one routine in AbstractWaitForButtonPress: a subclass only finds
 * its button, and the base points at it, listens for the press and cleans up. Other waits poll the
 * state of overlays, the recruitment screen or a quest. The remaining commands drive the run's
 * talk screen directly, and ViewTutorial hides that screen while its pamphlet is viewed.
 */
#include "story/commands/TutorialCommands.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/Main.h"
#include "app/ResourceManager.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/BarScreens.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "story/talk/TalkUI.h"
#include "ui/Badges.h"
#include "ui/HudRoot.h"
#include "ui/MainHud.h"
#include "ui/MyButton.h"
#include "ui/OverlayUI.h"

namespace solvane::events {

namespace {

// Lifts or releases a control on the run's talk screen.
void PointOut(EvRunner& runner, engine::GameObject* target, bool hide, bool up) {
    TalkUIBase* screen = runner.environment.talkUI;
    // Callers pass a null target when their lookup fails, so an unknown name or a closed menu does
    // nothing here.
    if (!screen || !target) return;
    if (hide)
        screen->StopPointOut(target);
    else
        screen->PlayPointOut(target, up, 0);
}

// Undoes a button wait's pointing and listener; the press may have destroyed the button (its
// action closing its panel) or the screen, so both are held weakly.
void ReleaseButton(const engine::WeakRef<TalkUIBase>& screen,
                   const engine::WeakRef<MyButton>& button, engine::EventToken listener) {
    // Ending the pointing needs both the screen and the button, but removing the listener needs
    // just the button, so it still happens when the screen is gone.
    MyButton* b = button.get();
    if (TalkUIBase* s = screen.get(); s && b) s->StopPointOut(b->gameObject());
    if (b) b->onClick.RemoveListener(listener);
}

bool EmployScreenShown() {
    IUniqueSoldierEmployUI* screen = Screens::Find<IUniqueSoldierEmployUI>();
    return screen && screen->IsShown();
}

// The running flag of the quest in the run record of the world's mode.
bool QuestRunning(World* world, int32_t questIndex) {
    // A missing world, mode or run record counts as not running, which lets a wait on the quest
    // end instead of hanging.
    IGameMode* mode = world ? world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one || questIndex < 0) return false;
    const auto& running = one->enQuest.questIndex2running;
    const auto i = static_cast<std::size_t>(questIndex);
    // The size test has to come first: an index past the end of the list reads as not running.
    return i < running.size() && running[i].value();
}

// Another overlay than the main talk screen is on top.
bool CoveredByAnotherOverlay() {
    UIManager* ui = Mgr::UIOrNull();
    OverlayStackUI* stack = ui ? ui->overlayStackUI : nullptr;
    if (!stack || !stack->IsAnyShown()) return false;
    // The cast also gives null for other talk screens, so the bar's counts as covering unless it
    // derives from TalkUI.
    return dynamic_cast<TalkUI*>(stack->current()) == nullptr;
}

}  // namespace

engine::Task<> AbstractWaitForButtonPress::ExecuteAsync(EvRunner& runner,
                                                        engine::CancellationToken) {
    MyButton* button = FindButton(runner.main());
    if (!button) {
        engine::Log::Error(kNotFound);
        co_return;
    }
    engine::GameObject* target = button->gameObject();
    if (!target || !target->activeInHierarchy()) co_return;

    // Shared with the listener: a press between two checks only sets it again.
    auto pressed = std::make_shared<bool>(false);
    // The listener holds its own share of the flag, so a late press cannot write to a finished
    // coroutine's memory.
    const engine::EventToken listener = button->onClick.AddListener([pressed] { *pressed = true; });
    TalkUIBase* screen = runner.environment.talkUI;
    const engine::WeakRef<TalkUIBase> heldScreen(screen);
    const engine::WeakRef<MyButton> heldButton(button);
    // The button is released and its listener removed however the wait ends.
    try {
        // Inside the try, so that a failure while pointing also removes the listener added above.
        if (screen) screen->PlayPointOut(target, isArrowUp, arrowPosYOffset);
        std::function<bool()> waiting = [pressed] { return !*pressed; };
        co_await engine::Tasks::WaitWhile(waiting);
    } catch (...) {
        ReleaseButton(heldScreen, heldButton, listener);
        // Passed on after the cleanup, so the runner still learns why the wait ended.
        throw;
    }
    ReleaseButton(heldScreen, heldButton, listener);
}

MyButton* EvWaitForButtonPress::FindButton(Main*) {
    // An empty name would otherwise match the first button whose object has no name.
    if (btn.empty()) return nullptr;
    // Inactive ones too: a button whose panel is closed is skipped silently, not missing.
    for (MyButton* button : engine::Object::FindObjectsOfType<MyButton>(true))
        if (button->gameObject() && button->gameObject()->name() == btn) return button;
    return nullptr;
}

MyButton* EvWaitForQuestCostBtn::FindButton(Main*) {
    IQuestListUI* panel = Screens::Find<IQuestListUI>();
    return panel ? panel->CostButtonOf(questIndex) : nullptr;
}

MyButton* EvWaitForBarButtonPress::FindButton(Main*) {
    IBarListUI* bar = Screens::Find<IBarListUI>();
    return bar ? bar->RowButton(rowIndex) : nullptr;
}

MyButton* EvWaitForChestButtonPress::FindButton(Main* main) {
    // A main UI of another type than HudRoot gives null, and the wait then reports its button as
    // not found.
    auto* hud = main ? dynamic_cast<HudRoot*>(main->ui) : nullptr;
    RewardBtnUI* bar = hud ? hud->rewardBtnUI() : nullptr;
    // Valid groups run from 0 to kChestGroupCount - 1; the check guards the array index below,
    // where a negative value would become a huge one.
    if (!bar || groupType < 0 || groupType >= kChestGroupCount) return nullptr;
    BadgedButton* chest = bar->ChestBtn[static_cast<std::size_t>(groupType)];
    return chest ? chest->btn : nullptr;
}

engine::Task<> EvWaitForAnotherOverlay::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    // The overlay stack is looked up again at each check. If nothing covers the talk screen at the
    // start, the wait is over at once, so the command that opens the overlay must have done so
    // already.
    std::function<bool()> covered = CoveredByAnotherOverlay;
    co_await engine::Tasks::WaitWhile(covered);
}

engine::Task<> EvWaitForEmployComplete::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    // A screen that is absent counts as not shown, so this also ends when the recruitment screen
    // is destroyed or was never opened.
    std::function<bool()> shown = EmployScreenShown;
    co_await engine::Tasks::WaitWhile(shown);
}

engine::Task<> EvWaitForQuestTime::ExecuteAsync(EvRunner& runner,
                                                engine::CancellationToken cancelToken) {
    const auto i = static_cast<std::size_t>(questIndex);
    if (SaveManager* save = Mgr::SaveOrNull()) {
        const std::vector<bool>& automated = save->Get<PlayData>(SaveRecordSlot::play).isQuestAuto;
        // The sign is tested on the original number, since the cast turns -1 into a very large
        // index. An automated quest ends the command here without a single step.
        if (questIndex >= 0 && i < automated.size() && automated[i]) co_return;
    }
    World* world = runner.world();
    // The state is read afresh on each pass. A quest that finishes in OnUpdate is noticed after
    // the one-frame delay, and one that is not running at the start skips the loop.
    while (QuestRunning(world, questIndex)) {
        if (Main* main = runner.main(); main && main->useCase) main->useCase->quest.OnUpdate();
        // Yields once a pass so the game can go on drawing and taking input; without it the loop
        // would block the frame.
        co_await engine::Tasks::DelayFrame(1, engine::FramePhase::BeforeUpdate, cancelToken);
    }
}

engine::Task<> EvPlayPointOut::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    PointOut(runner, target.empty() ? nullptr : engine::GameObject::Find(target), hide, up);
    co_return;
}

engine::Task<> EvPlayPointOutMenu::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    MainMenuUI* menu = Screens::Find<MainMenuUI>();
    // The menu screen and its footer button may both be absent, and PointOut then receives null.
    MyButton* button = menu ? menu->footer().ButtonOf(menuIndex) : nullptr;
    PointOut(runner, button ? button->gameObject() : nullptr, hide, up);
    co_return;
}

engine::Task<> EvStartTrySomething::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = runner.environment.talkUI) screen->StartTrySomething();
    co_return;
}

// Like its starting counterpart this does not wait, so the time for the player to try things must
// come from a wait command placed between the two.
engine::Task<> EvFinishTrySomething::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = runner.environment.talkUI) screen->FinishTrySomething();
    co_return;
}

engine::Task<> ViewTutorial::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    const std::string path = "tutorial/" + key;
    TalkUIBase* screen = runner.environment.talkUI;
    if (screen) screen->SetInvisible(true);
    // Covers the loading check as well as the viewing, so both kinds of failure pass through the
    // handler that shows the screen again.
    try {
        // The loader logs a missing pamphlet; the command then ends with an error.
        if (!Mgr::Res().Load<engine::Json>(path))
            throw std::runtime_error("ViewTutorial: no tutorial pamphlet \"" + path + "\"");
        const TutorialPamphlet pamphlet{path};
        Main* main = runner.main();
        // Without a game the pamphlet is skipped quietly, although it must still load.
        if (main && main->useCase) {
            engine::Task<> viewing = main->useCase->viewTutorial.ViewTutorialAsync(pamphlet, true);
            co_await viewing;
        }
    } catch (...) {
        // Left invisible the screen would still catch taps and later talks show no portraits.
        if (screen) screen->SetInvisible(false);
        throw;
    }
    // Sets visible rather than restoring the earlier state: a screen that SetTalkInvisible had
    // hidden before this command is visible after it.
    if (screen) screen->SetInvisible(false);
}

}  // namespace solvane::events
