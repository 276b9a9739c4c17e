// The system dialogs and the shared reward popup: what each shows, what each close answers, the
// order of the OK panel's steps and the popup's capacity.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Screens.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/BigInteger.h"
#include "screens/dialogs/BasePanel.h"
#include "screens/dialogs/RewardGetMultipleUI.h"
#include "screens/dialogs/RewardGetUI.h"
#include "screens/dialogs/SimpleConfirmUI.h"
#include "screens/dialogs/SystemDialogs.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/FillBars.h"
#include "ui/HudRoot.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Drives the dialogs through their buttons and through time, advancing the engine in steps of 1/60
// s so that waiting tasks can finish. Each fixture builds its dialog under a fresh canvas, and the
// tests then read texts, active flags, captured log lines and task results. Whether the game
// window counts as shown decides much of the behaviour: without a player, dialogs answer or close
// themselves after UnwatchedAnswer::kAnswerFrames, and with one they wait for a press. That flag
// is shared static state, so a test that turns it on also turns it off. Screens finds a dialog by
// its interface, and the last tests follow that lookup while scenes are replaced.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
}

class SimpleConfirmTest : public uitest::UiTest {
protected:
    void SetUp() override { ui_ = BuildSimpleConfirmUI(MakeCanvas("root")->transform()); }
    SimpleConfirmUI* ui_ = nullptr;
};

// An unset label and an empty one are different requests: nullopt asks for the default label,
// while an empty string is shown as it is and leaves the button blank.
TEST_F(SimpleConfirmTest, UnsetLabelsShowTheGamesOwnAndEmptyOnesStayEmpty) {
    struct Case {
        std::optional<std::string> ok, cancel;
        std::string shownOk, shownCancel;
    };
    // Without a text table a key shows as itself.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "btn-ok", "cancel"},
        {std::string(), std::string(), "", ""},
        {std::string("Hire"), std::nullopt, "Hire", "cancel"},
    };
    // One dialog serves all rows, so a label left over from the row before would show up: the last
    // row expects "cancel" again right after an empty cancel label.
    for (const Case& c : cases) {
        ui_->UpdateUI("t", "d", c.ok, c.cancel, nullptr, nullptr);
        EXPECT_EQ(ui_->okText->text(), c.shownOk);
        EXPECT_EQ(ui_->cancelText->text(), c.shownCancel);
        EXPECT_EQ(ui_->titleText->text(), "t");
        EXPECT_EQ(ui_->descText->text(), "d");
    }
}

TEST_F(SimpleConfirmTest, OnlyOkAnswersYesAndASecondQuestionForgetsTheFirst) {
    std::vector<std::string> calls;
    ui_->UpdateUI(
        "a", "", std::nullopt, std::nullopt, [&] { calls.push_back("ok1"); },
        [&] { calls.push_back("cancel1"); });
    ui_->Show();
    ui_->okButton->onClick.Invoke();
    EXPECT_TRUE(ui_->isClickedOk);
    EXPECT_FALSE(ui_->IsShown());

    // A second question resets the answer and replaces the callbacks and listeners.
    ui_->UpdateUI(
        "b", "", std::nullopt, std::nullopt, [&] { calls.push_back("ok2"); },
        [&] { calls.push_back("cancel2"); });
    EXPECT_FALSE(ui_->isClickedOk);
    ui_->Show();
    ui_->cancelButton->onClick.Invoke();
    EXPECT_FALSE(ui_->isClickedOk);
    // The first question gives "ok1" and the second "cancel2". Had the old callbacks survived the
    // second UpdateUI, the cancel press would have added "cancel1" too.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok1", "cancel2"}));

    // Any other close (the back key hides the top dialog) reads as no.
    ui_->UpdateUI("c", "", std::nullopt, std::nullopt, nullptr, nullptr);
    auto answer = ui_->ConfirmAsync("c", "", "", "");
    // Neither button is pressed here. The pending answer has to end through the hiding alone, and
    // without a yes it counts as no.
    ui_->Hide();
    Frames(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.GetResult());
}

TEST_F(SimpleConfirmTest, NobodyToPressAnswersYesAfterTheUsualFrames) {
    engine::LogCapture log;
    auto answer = ui_->ConfirmAsync("title", "text", "", "");
    EXPECT_TRUE(log.Contains("SimpleConfirmUI: title / text"));
    // The two waits bracket the limit: after kAnswerFrames - 2 steps the answer must still be
    // open, and after kAnswerFrames + 2 it must be there. This leaves two frames of tolerance on
    // either side.
    Frames(UnwatchedAnswer::kAnswerFrames - 2);
    EXPECT_FALSE(answer.IsCompleted()) << "it waits as long as before";
    Frames(4);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
}

TEST_F(SimpleConfirmTest, TheMessageDialogHasOnlyOkAndClosesByItself) {
    MessageDialogUI* message = BuildMessageDialog(MakeCanvas("root2")->transform());
    // The lookup by interface must give this very object, because the dialog is shown through
    // Screens below and then inspected through the pointer.
    ASSERT_EQ(Screens::Find<MessageDialog>(), message);
    engine::LogCapture log;
    Screens::Get<MessageDialog>().Show("return-ads-complete-title", "body-key");
    EXPECT_TRUE(log.Contains("MessageUI: return-ads-complete-title / body-key"));
    EXPECT_TRUE(message->IsShown());
    EXPECT_EQ(message->titleText->text(), "return-ads-complete-title");
    EXPECT_EQ(message->okText->text(), "btn-ok");
    EXPECT_FALSE(message->cancelButton->gameObject()->activeSelf());
    // With no window shown, nobody presses OK, so the dialog has to close once the usual number of
    // frames has passed.
    Frames(UnwatchedAnswer::kAnswerFrames + 2);
    EXPECT_FALSE(message->IsShown());
    // Building the message dialog after the question must not displace it, although both show a
    // title and an OK and cancel button.
    EXPECT_EQ(Screens::Find<ISimpleConfirmUI>(), ui_) << "the question keeps its own slot";
}

// The login's restore offer goes through the shared dialogs only when a player can answer them.
TEST_F(SimpleConfirmTest, TheRestoreOfferAsksAPlayerAtTheWindowAndIsDeclinedWithNobodyThere) {
    MessageDialogUI* message = BuildMessageDialog(MakeCanvas("root2")->transform());
    auto* root = engine::GameObject::Create("hud")->AddComponent<HudRoot>();

    auto declined = root->ConfirmAsync("offer", "restore?", "yes", "no");
    // No frame has been stepped yet, so the task must already be complete when ConfirmAsync
    // returns.
    ASSERT_TRUE(declined.IsCompleted()) << "headless, nothing waits on a dialog";
    EXPECT_FALSE(declined.GetResult());
    EXPECT_FALSE(ui_->IsShown());
    auto logged = root->ShowMessageAsync("failed", "try later");
    EXPECT_TRUE(logged.IsCompleted());
    EXPECT_FALSE(message->IsShown());

    // From here a player counts as present, so the same calls open real dialogs and wait for a
    // press.
    GameDisplay::SetWindowShown(true);
    auto asked = root->ConfirmAsync("offer", "restore?", "yes", "no");
    ASSERT_TRUE(ui_->IsShown());
    EXPECT_EQ(ui_->titleText->text(), "offer");
    // This is longer than an unwatched dialog would wait, so a timed answer would have come by
    // now.
    Frames(UnwatchedAnswer::kAnswerFrames + 2);
    EXPECT_FALSE(asked.IsCompleted()) << "a player at the window answers it";
    ui_->okButton->onClick.Invoke();
    Frames(3);
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_TRUE(asked.GetResult());

    auto shown = root->ShowMessageAsync("failed", "try later");
    ASSERT_TRUE(message->IsShown());
    EXPECT_EQ(message->titleText->text(), "failed");
    // The HUD's message uses the dialog with OK alone, so there is nothing to decline and its task
    // carries no answer to check.
    EXPECT_FALSE(message->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(shown.IsCompleted());
    message->okButton->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(shown.IsCompleted());
    // The flag is static and outlasts this test, so it is put back for the tests that expect
    // nobody at the window.
    GameDisplay::SetWindowShown(false);
}

// Records its own OK step in the list shared with the callbacks, which makes the order between
// them visible. steps must point to a list before OnOk runs, because OnOkInner uses it without a
// null check. shownAtInner starts as true, so a false value proves that the step ran and ran after
// the hiding.
class RecordingPanel : public BasePanel {
public:
    std::vector<std::string>* steps = nullptr;
    bool shownAtInner = true;

protected:
    void OnOkInner() override {
        shownAtInner = IsShown();
        steps->push_back("inner");
    }
};

class BasePanelTest : public uitest::UiTest {};

TEST_F(BasePanelTest, OkHidesThenRunsItsStepTheListenersAndTheOnceListOnce) {
    auto* canvas = MakeCanvas("panel");
    canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* panel = canvas->gameObject()->AddComponent<RecordingPanel>();
    std::vector<std::string> steps;
    panel->steps = &steps;
    // A subscriber to onOkPressed stays for each OK, while a callback given through SetCallback is
    // used up by one.
    panel->onOkPressed.Subscribe([&] { steps.push_back("lasting"); });
    panel->SetCallback([&] { steps.push_back("dropped"); });
    // The one given last replaces the pending one; a null one changes nothing.
    panel->SetCallback([&, panel] {
        steps.push_back("once");
        // Sets a new callback while the pending one is running. If the pending one were cleared
        // after its call instead of before, this new one would be wiped with it and the second OK
        // would lack "next".
        panel->SetCallback([&] { steps.push_back("next"); });
    });
    panel->SetCallback(nullptr);
    panel->Show();
    panel->OnOk();
    EXPECT_FALSE(panel->shownAtInner) << "the panel is hidden before its own step";
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "lasting", "once"}));

    steps.clear();
    // The panel is not shown again between presses: OnOk runs its steps even when the panel is
    // already hidden.
    panel->OnOk();
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "lasting", "next"}))
        << "a callback set from the once list is kept for the next OK";
    steps.clear();
    panel->OnOk();
    // "next" was used up by the second OK and set nothing in its place, so just the panel's own
    // step and the lasting subscriber remain.
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "lasting"}));
}

class RewardGetTest : public uitest::UiTest {
protected:
    void SetUp() override { ui_ = BuildRewardGetUI(MakeCanvas("root")->transform()); }
    // Counts the icons that are really active, independently of rewardCount(), so the tests can
    // catch the two drifting apart.
    int ShownIcons() const {
        int shown = 0;
        for (ItemIconUI* icon : ui_->itemIcons)
            if (icon->gameObject()->activeSelf()) ++shown;
        return shown;
    }
    RewardGetUI* ui_ = nullptr;
};

TEST_F(RewardGetTest, AFullPopupDropsTheNextRewardAndSaysSo) {
    ASSERT_EQ(ui_->itemIcons.size(), static_cast<std::size_t>(RewardGetUI::kSlots));
    ui_->ClearUI();
    engine::LogCapture log;
    // The same id twice takes two slots.
    ui_->AddReward(100000000, BigInteger(5));
    ui_->AddReward(100000000, BigInteger(5));
    // Starts at 2 because two slots are already taken. The last id added is 100000000 + kSlots -
    // 1, and the popup is then exactly full without an error.
    for (int i = 2; i < RewardGetUI::kSlots; ++i) ui_->AddReward(100000000 + i, BigInteger(i));
    EXPECT_EQ(log.Errors(), 0);
    // One reward too many must log one error and change nothing else: the count stays at kSlots
    // and the last entry is still the one from the loop, not 555.
    ui_->AddReward(555, BigInteger(9));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("8つ以上の報酬を表示できない."));
    EXPECT_EQ(ui_->rewardCount(), RewardGetUI::kSlots);
    EXPECT_EQ(ShownIcons(), RewardGetUI::kSlots);
    EXPECT_EQ(ui_->shownRewards[0].first, 100000000);
    EXPECT_EQ(ui_->shownRewards[1].first, 100000000);
    EXPECT_EQ(ui_->shownRewards.back().first, 100000000 + RewardGetUI::kSlots - 1);
}

TEST_F(RewardGetTest, ClearingDropsTheMessageAndTheHeaderAndAMessageAloneShowsNoIcon) {
    ui_->ClearUI();
    ui_->SetHeader("custom");
    ui_->AddReward(100000000, BigInteger(1));
    ui_->SetRewardMsg("shortened");
    EXPECT_TRUE(ui_->rewardMsgText->gameObject()->activeSelf());
    ui_->ClearUI();
    EXPECT_FALSE(ui_->rewardMsgText->gameObject()->activeSelf());
    // The custom header is replaced by the default one, shown as its key because no text table is
    // loaded.
    EXPECT_EQ(ui_->headerTextUI->text(), "ui-get-reward");
    EXPECT_EQ(ui_->rewardCount(), 0);

    engine::LogCapture log;
    // A message is enough to show the popup. The reward added before the clear must not come back
    // as an icon.
    ui_->SetRewardMsg("shortened by 30 minutes");
    ui_->Show();
    EXPECT_EQ(ShownIcons(), 0);
    EXPECT_TRUE(log.Contains("RewardGetUI: shortened by 30 minutes"));
}

TEST_F(RewardGetTest, OnlyAPopupThatPlaysAwakeSparklesAndATapClosesIt) {
    for (const bool awake : {true, false}) {
        ui_->isPlayAwake = awake;
        // The counter is reset for each round, so the second round's 0 is not hidden by the play
        // counted in the first.
        ui_->particlePlays = 0;
        ui_->ClearUI();
        ui_->AddReward(100000000, BigInteger(3));
        ui_->Show();
        EXPECT_EQ(ui_->particlePlays, awake ? 1 : 0);
        EXPECT_TRUE(ui_->IsShown());
        // The whole popup is its close target.
        ui_->gameObject()->GetComponent<MyButton>()->onClick.Invoke();
        EXPECT_FALSE(ui_->IsShown());
        Frames(2);
    }
}

class SystemDialogsTest : public uitest::UiTest {};

TEST_F(SystemDialogsTest, AnErrorCodeIsAppendedAfterThePanelTookTheMessagesHeight) {
    ErrorWithInquiryUI* ui = BuildErrorWithInquiryUI(MakeCanvas("root")->transform());
    ASSERT_EQ(Screens::Find<IErrorWithInquiryUI>(), ui);
    struct Case {
        const char* code;
        const char* shown;
    };
    // A code is added in brackets behind the message; an empty code adds nothing, not even empty
    // brackets.
    const Case cases[] = {{"E1", "Restore failed.(ErrorCode:E1)"}, {"", "Restore failed."}};
    for (const Case& c : cases) {
        ui->UpdateUI("title", "Restore failed.", c.code);
        EXPECT_EQ(ui->msgText->text(), c.shown);
        EXPECT_EQ(ui->titleText->text(), "title");
        // Puts the bare message back so that preferredHeight() measures it without the code. The
        // panel's height must equal that plus the padding, which shows that the panel was sized
        // before the code was appended.
        ui->msgText->SetText("Restore failed.");
        EXPECT_FLOAT_EQ(ui->panelRect->sizeDelta().y,
                        ui->msgText->preferredHeight() + ErrorWithInquiryUI::kSizePadding)
            << "measured without the code: " << c.code;
    }
    // A longer message grows the panel.
    const float oneLine = ui->panelRect->sizeDelta().y;
    // Four lines against one: the height has to follow the new message instead of staying at the
    // size of the last one.
    ui->UpdateUI("title", "a\nb\nc\nd", "");
    EXPECT_GT(ui->panelRect->sizeDelta().y, oneLine);

    engine::LogCapture log;
    ui->Show("network-error-title", "not-available-ads", "");
    EXPECT_TRUE(log.Contains("ErrorWithInquiryUI: network-error-title / not-available-ads"));
    EXPECT_TRUE(ui->IsShown());
    ui->closeButton->onClick.Invoke();
    EXPECT_FALSE(ui->IsShown());
}

TEST_F(SystemDialogsTest, TheQuitQuestionQuitsOnYesAndOpensAgainAfterNo) {
    ApplicationQuitUI* ui = BuildApplicationQuitUI(MakeCanvas("root")->transform());
    // The quit request is static, so it is cleared before the test to start from a known state and
    // afterwards so that later tests do not see it.
    engine::Application::ResetQuit();
    // The second round proves that answering no leaves the dialog usable: it has to open and close
    // again just as it did the first time.
    for (int round = 0; round < 2; ++round) {
        ui->Show();
        EXPECT_TRUE(ui->IsShown()) << round;
        ui->noBtn->onClick.Invoke();
        EXPECT_FALSE(ui->IsShown()) << round;
        Frames(1);
    }
    EXPECT_FALSE(engine::Application::quitRequested());
    ui->Show();
    ui->yesBtn->onClick.Invoke();
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::ResetQuit();
}

TEST_F(SystemDialogsTest, TheUpdatePopupStaysAfterOkAndOnlyTheLastActionRuns) {
    CheckAppVerPopupUI* ui = BuildCheckAppVerPopupUI(MakeCanvas("root")->transform());
    ASSERT_EQ(Screens::Find<UpdatePopupUI>(), ui);
    // This action fails the test if it ever runs, so the presses below also prove that Open
    // replaced it.
    ui->Setup("2.0.0", [] { FAIL() << "replaced"; });
    EXPECT_EQ(ui->msgText->text(), "check-app-version-msg") << "no text table: the key";
    int opened = 0;
    Screens::Get<UpdatePopupUI>().Open("Update to 2.0.0", [&] { ++opened; });
    // Open shows the text it was given, whereas Setup looks its message up by key.
    EXPECT_EQ(ui->msgText->text(), "Update to 2.0.0");
    ui->okBtn->onClick.Invoke();
    // The action is not used up by a press: a player who comes back without updating can press OK
    // again, hence the count of 2.
    ui->okBtn->onClick.Invoke();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(ui->IsShown());
    Frames(UnwatchedAnswer::kAnswerFrames + 2);
    EXPECT_TRUE(ui->IsShown()) << "a required update is never answered for the player";
}

class RewardGetMultipleTest : public uitest::UiTest {
protected:
    void SetUp() override { ui_ = BuildRewardGetMultipleUI(MakeCanvas("root")->transform()); }
    bool FooterShown() const { return ui_->footerTextUI->gameObject()->activeSelf(); }
    RewardGetMultipleUI* ui_ = nullptr;
};

TEST_F(RewardGetMultipleTest, NoExperienceStillWaitsOutTheGaugeAndThenThePlayersClose) {
    // A scope guard: its destructor turns the window flag off again however the test ends,
    // including the early return of a failed ASSERT.
    struct WindowShown {
        WindowShown() { GameDisplay::SetWindowShown(true); }
        ~WindowShown() { GameDisplay::SetWindowShown(false); }
    } window;
    ui_->ClearUI();
    EXPECT_EQ(ui_->headerTextUI->text(), "ui-get-reward");
    EXPECT_EQ(ui_->footerTextUI->text(), "ui-tap-to-close");
    EXPECT_FALSE(ui_->fillLevelBarUI->gameObject()->activeSelf()) << "no gauge after a clear";
    ui_->AddReward(100000000, BigInteger(4));
    // Even with nothing to gain, the call shows the gauge and holds back the close hint until the
    // gauge's time is over.
    auto shown = ui_->ShowAndLevelUpBarAnimationAsync(10, 0);
    EXPECT_TRUE(ui_->IsShown());
    EXPECT_TRUE(ui_->fillLevelBarUI->gameObject()->activeSelf());
    EXPECT_FALSE(FooterShown()) << "no close hint while the gauge is to come";
    Frames(60);  // 1 s: neither a tap nor the 1.2 s yet
    EXPECT_FALSE(FooterShown());
    // 20 more frames make 80 in all, about 1.33 s, which is past the 1.2 s after which the hint
    // returns.
    Frames(20);
    EXPECT_TRUE(FooterShown()) << "after 1.2 s the hint comes back";
    // Three times the unwatched limit passes without completing the task, so the closing here
    // really waits for the player.
    Frames(UnwatchedAnswer::kAnswerFrames * 3);
    EXPECT_FALSE(shown.IsCompleted()) << "a watching player closes it";
    ui_->gameObject()->GetComponent<MyButton>()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(RewardGetMultipleTest, UnwatchedItClosesByItselfAndAFullPopupDropsTheRest) {
    ui_->ClearUI();
    ui_->SetHeader("materials x3");
    engine::LogCapture log;
    // The loop runs to kSlots inclusive, one reward more than fits, so the last call has to be
    // refused and logged. The index then stays at kSlots and does not move past the end.
    for (int i = 0; i <= RewardGetMultipleUI::kSlots; ++i) ui_->AddReward(200000000, BigInteger(1));
    EXPECT_TRUE(log.Contains("20つ以上の報酬を表示できない."));
    EXPECT_EQ(ui_->currentIndex, RewardGetMultipleUI::kSlots);
    auto shown = ui_->ShowAsync();
    // The log line lists the header and then each reward as id and amount. Equal ids are listed
    // separately, not added up.
    EXPECT_TRUE(log.Contains("RewardGetMultipleUI: materials x3 / 200000000 x 1, 200000000 x 1"));
    EXPECT_FALSE(ui_->fillLevelBarUI->gameObject()->activeSelf()) << "the plain form has no gauge";
    Frames(UnwatchedAnswer::kAnswerFrames + 2);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(ui_->IsShown());
}

}  // namespace

namespace {

using namespace solvane;

// Covers the slots behind Screens::Find, where building a dialog registers it for its interface
// and destroying it has to remove it again.
class DialogSlotTest : public uitest::UiTest {};

// A scene reload builds the new scene's dialogs beside the old ones before those go. A slot left on
// a freed dialog crashed the first dialog shown after a language change.
TEST_F(DialogSlotTest, AReloadTakesTheSlotsAndAFreedDialogNeverStaysInOne) {
    engine::Canvas* oldScene = MakeCanvas("old");
    SimpleConfirmUI* oldConfirm = BuildSimpleConfirmUI(oldScene->transform());
    RewardGetUI* oldReward = BuildRewardGetUI(oldScene->transform());
    ErrorWithInquiryUI* oldError = BuildErrorWithInquiryUI(oldScene->transform());
    // Confirms that the old scene's dialogs held the slots first; otherwise the checks after the
    // reload could pass without any handover.
    EXPECT_EQ(Screens::Find<ISimpleConfirmUI>(), oldConfirm);
    EXPECT_EQ(Screens::Find<IRewardGetUI>(), oldReward);
    EXPECT_EQ(Screens::Find<IErrorWithInquiryUI>(), oldError);

    engine::Canvas* newScene = MakeCanvas("new");
    SimpleConfirmUI* newConfirm = BuildSimpleConfirmUI(newScene->transform());
    RewardGetUI* newReward = BuildRewardGetUI(newScene->transform());
    ErrorWithInquiryUI* newError = BuildErrorWithInquiryUI(newScene->transform());
    // The old dialogs go after the new ones have registered. A dying dialog may therefore clear a
    // slot only while it still holds it, or it would throw out its successor. DestroyImmediate
    // finishes within the call, so no frame is needed before the lookups.
    engine::Object::DestroyImmediate(oldScene->gameObject());
    EXPECT_EQ(Screens::Find<ISimpleConfirmUI>(), newConfirm);
    EXPECT_EQ(Screens::Find<IRewardGetUI>(), newReward);
    EXPECT_EQ(Screens::Find<IErrorWithInquiryUI>(), newError);

    // Now the holders themselves are destroyed with nothing to follow them, so each lookup must
    // give null instead of a pointer to freed memory.
    engine::Object::DestroyImmediate(newScene->gameObject());
    EXPECT_EQ(Screens::Find<ISimpleConfirmUI>(), nullptr);
    EXPECT_EQ(Screens::Find<IRewardGetUI>(), nullptr);
    EXPECT_EQ(Screens::Find<IErrorWithInquiryUI>(), nullptr);
}

}  // namespace
