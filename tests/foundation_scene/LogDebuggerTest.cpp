/*
 * Checks an on-screen log panel that puts each new message above the older text, coloured by kind
 * and cut to a maximum length. Messages arrive by direct calls or, between Enable and Denable,
 * from the engine log. The panel can also shrink to a corner or fill its parent, and be hidden
 * through its canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/LogDebugger.h"

using engine::GameObject;
using engine::LogType;
using solvane::LogDebugger;

namespace {

// Builds the panel with its canvas, text and button label, and runs Setup only after all
// references are assigned.
class LogDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("LogPanel");
        canvas_ = go->AddComponent<engine::Canvas>();
        rect = go->AddComponent<engine::RectTransform>();
        panelText_ = GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        buttonLabel_ = GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
        panel_ = go->AddComponent<LogDebugger>();
        panel_->m_textUI = panelText_;
        panel_->minButtonText = buttonLabel_;
        panel_->rect = rect;
        // Old text from the scene, there to show that Setup clears it.
        panelText_->SetText("left over");
        panel_->Setup();
    }

    engine::Canvas* canvas_ = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Text* panelText_ = nullptr;
    engine::Text* buttonLabel_ = nullptr;
    LogDebugger* panel_ = nullptr;
};

}  // namespace

TEST_F(LogDebuggerTest, NewestLineOnTopColouredByKind) {
    EXPECT_EQ(panelText_->text(), "");  // Setup emptied it
    panel_->OnLogMessage("A", "", LogType::Log);
    panel_->OnLogMessage("W", "", LogType::Warning);
    panel_->OnLogMessage("E", "at main", LogType::Error);
    panel_->OnLogMessage("X", "", LogType::Exception);
    // An empty message adds nothing, even when it comes with a stack trace.
    panel_->OnLogMessage("", "ignored", LogType::Error);
    EXPECT_EQ(panelText_->text(),
              "<color=red>X</color>\n<color=red>E\nat main</color>\n<color=yellow>W</color>\nA\n");
}

TEST_F(LogDebuggerTest, KeepsOnlyTheFirstMaxLengthCharactersOfTheOldText) {
    panelText_->SetText(std::string(6000, 'o'));
    panel_->Log("new");
    // The limit applies to the old text before the new line goes in front, so the result is longer
    // than 5000: 4 characters for the new line plus the 5000 kept.
    EXPECT_EQ(panelText_->text(), "new\n" + std::string(5000, 'o'));
    // Characters, not bytes: a cut never splits a multi-byte character.
    panel_->maxLength = 2;
    // Three characters of three bytes each in UTF-8; a limit of 2 keeps the first two, which are 6
    // bytes.
    panelText_->SetText("日本語");
    panel_->Log("n");
    EXPECT_EQ(panelText_->text(), "n\n日本");
}

TEST_F(LogDebuggerTest, MirrorsTheEngineLogWhileEnabled) {
    panel_->Enable();
    panel_->Enable();  // once is enough: no doubled lines
    engine::LogCapture quiet;
    engine::Log::Info("one");
    engine::Log::Warning("two");
    EXPECT_EQ(panelText_->text(), "<color=yellow>two</color>\none\n");
    panel_->Denable();
    engine::Log::Info("three");
    EXPECT_EQ(panelText_->text().find("three"), std::string::npos);
    // Enabled again on purpose: the destruction itself now has to end the subscription, without a
    // call to Denable.
    panel_->Enable();
    engine::Object::Destroy(panel_->gameObject());
    // The step lets the destruction take effect before the next message is logged.
    engine::Runtime::Step(0.1f);
    engine::Log::Info("after the panel is gone");  // must not reach the destroyed panel
}

TEST_F(LogDebuggerTest, MinimisesToACornerBoxAndMaximisesToFill) {
    panel_->Minimize();
    EXPECT_TRUE(panel_->isMinimum());
    // The label names what the next click will do, not the present state, so a minimised panel
    // offers to maximise.
    EXPECT_EQ(buttonLabel_->text(), "最大化");
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->pivot(), engine::Vector2(1, 1));
    // Both anchors meet in one corner, so sizeDelta is the full size of the box. In the maximised
    // state the anchors span the parent and a sizeDelta of zero fills it exactly.
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(500, 500));
    panel_->OnMMButtonClick();
    EXPECT_FALSE(panel_->isMinimum());
    EXPECT_EQ(buttonLabel_->text(), "最小化");
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0, 0));
    panel_->OnMMButtonClick();
    EXPECT_TRUE(panel_->isMinimum());
}

TEST_F(LogDebuggerTest, ShowAndHideSwitchTheCanvas) {
    EXPECT_TRUE(panel_->isShow());
    panel_->Hide();
    EXPECT_FALSE(panel_->isShow());
    // Hiding switches off the canvas component, and isShow has to agree with it.
    EXPECT_FALSE(canvas_->enabled());
    panel_->Show();
    EXPECT_TRUE(panel_->isShow());
}
