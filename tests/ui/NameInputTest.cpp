// The player-name dialog: the field takes only committed text, the warning line shakes in and
// settles, and a run with nobody to type closes it at once without an answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDisplay.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/ScriptButtons.h"
#include "screens/dialogs/NameInputUI.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Steps with a fixed time, so frame counts are also durations: 30 frames are half a second and 60
// are one second.
void NameFrames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
}

class NameInputTest : public uitest::UiTest {
protected:
    void SetUp() override {
        MakeEventSystem();
        ui_ = BuildNameInputUI(MakeCanvas("root")->transform());
    }
    // The window flag is static and would carry over into the next test, so it is put back here,
    // also for the derived fixture that turns it on.
    void TearDown() override {
        GameDisplay::SetWindowShown(false);
        uitest::UiTest::TearDown();
    }
    NameInputUI* ui_ = nullptr;
};

// A player at the window types.
class NameInputAtWindowTest : public NameInputTest {
protected:
    // The flag is set before any test calls Show, which decides by it whether the dialog stays
    // open.
    void SetUp() override {
        NameInputTest::SetUp();
        GameDisplay::SetWindowShown(true);
    }
};

TEST_F(NameInputAtWindowTest, OkReadsTheCommittedTextNotTheComposition) {
    std::vector<std::string> okRead;
    // The text is read at the moment of the press, so each entry shows what an answer given then
    // would have contained.
    ui_->SetHandlers([&] { okRead.push_back(ui_->inputText()); }, [] {});
    ui_->Show();
    NameFrames(1);
    ui_->inputField->ActivateInputField();
    // Text still being composed appears in the field's text component but is not part of the name.
    // Pressing OK now reads an empty string.
    engine::Input::InjectComposition("なまえ");
    NameFrames(1);
    EXPECT_EQ(ui_->inputField->textComponent()->text(), "なまえ");
    EXPECT_EQ(ui_->inputName(), "");
    ui_->ok->onClick.Invoke();
    EXPECT_EQ(okRead, (std::vector<std::string>{""}));

    // The composition is ended before the finished text is injected, so the field shows just the
    // committed name.
    engine::Input::InjectComposition("");
    engine::Input::InjectText("名前");
    NameFrames(1);
    ui_->ok->onClick.Invoke();
    EXPECT_EQ(okRead, (std::vector<std::string>{"", "名前"}));
    EXPECT_EQ(ui_->inputField->textComponent()->text(), "名前");
}

TEST_F(NameInputAtWindowTest, TheWarningShakesInAndSettlesWhereItWas) {
    ui_->Show();
    NameFrames(1);
    ASSERT_FALSE(ui_->annotation->gameObject()->activeSelf());
    // Taken while the warning is still hidden, so it is the resting position and not a point of
    // the shake.
    const engine::Vector2 home = ui_->annotation->anchoredPosition();
    ui_->ShowAnnotation("refused");
    EXPECT_TRUE(ui_->annotation->gameObject()->activeSelf());
    EXPECT_EQ(ui_->annotationTextUI->text(), "refused");
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        NameFrames(1);
        const engine::Vector2 at = ui_->annotation->anchoredPosition();
        // Collected over all 30 frames, since a single frame could catch the line just as it
        // passes its resting place.
        moved = moved || at.x != home.x || at.y != home.y;
    }
    EXPECT_TRUE(moved);
    // Another second, enough for the shake to end; the line must come back exactly and not stay
    // slightly off.
    NameFrames(60);
    EXPECT_FLOAT_EQ(ui_->annotation->anchoredPosition().x, home.x);
    EXPECT_FLOAT_EQ(ui_->annotation->anchoredPosition().y, home.y);
    // The next showing starts without the warning.
    ui_->Hide();
    NameFrames(2);
    ui_->Show();
    EXPECT_FALSE(ui_->annotation->gameObject()->activeSelf());
}

TEST_F(NameInputTest, UnansweredWithoutAPlayerItClosesAndAnswersNothing) {
    int answers = 0;
    // Both handlers raise the same counter, so an OK and a cancel would each be noticed.
    ui_->SetHandlers([&] { ++answers; }, [&] { ++answers; });
    ui_->SetCancelVisible(false);
    EXPECT_FALSE(ui_->cancel->gameObject()->activeSelf());
    ui_->Show();
    EXPECT_FALSE(ui_->IsShown());
    // Runs past the number of frames after which an unwatched dialog is answered, so a delayed
    // answer would be counted too.
    NameFrames(UnwatchedAnswer::kAnswerFrames + 5);
    EXPECT_FALSE(ui_->IsShown());
    EXPECT_EQ(answers, 0);
}

// A script that names a button of the dialog answers it, however late; one that does not never
// sees it.
TEST_F(NameInputTest, AScriptThatNamesItsButtonsAnswersItLateAndOneThatDoesNotNeverSeesIt) {
    ScriptButtons buttons;
    // Registers the script for as long as this object lives. It is declared after buttons and so
    // destroyed first, and the service never points at a script that is gone.
    engine::ScopedService<ScriptButtons> playing(&buttons);
    // The script has not named any button yet, so the dialog does not open.
    ui_->Show();
    EXPECT_FALSE(ui_->IsShown());

    buttons.SetNamed({"name_ok"});
    int answers = 0;
    ui_->SetHandlers([&] { ++answers; }, [&] { ++answers; });
    ui_->Show();
    ASSERT_TRUE(ui_->IsShown());
    EXPECT_TRUE(buttons.IsOffered("name_ok"));
    // Three times the unwatched wait, to show that a script which names a button switches the
    // automatic close off and does not merely delay it.
    NameFrames(UnwatchedAnswer::kAnswerFrames * 3);
    EXPECT_TRUE(ui_->IsShown()) << "still waiting for the script's own press";
    // The script's press runs the OK handler once, even this late.
    EXPECT_TRUE(buttons.Press("name_ok"));
    EXPECT_EQ(answers, 1);
}

}  // namespace
