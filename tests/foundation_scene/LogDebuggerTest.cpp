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

class LogDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("LogPanel");
        canvas = go->AddComponent<engine::Canvas>();
        rect = go->AddComponent<engine::RectTransform>();
        panelText = GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        buttonLabel = GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
        panel = go->AddComponent<LogDebugger>();
        panel->m_textUI = panelText;
        panel->minButtonText = buttonLabel;
        panel->rect = rect;
        panelText->SetText("left over");
        panel->Setup();
    }

    engine::Canvas* canvas = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Text* panelText = nullptr;
    engine::Text* buttonLabel = nullptr;
    LogDebugger* panel = nullptr;
};

}  // namespace

TEST_F(LogDebuggerTest, NewestLineOnTopColouredByKind) {
    EXPECT_EQ(panelText->text(), "");  // Setup emptied it
    panel->OnLogMessage("A", "", LogType::Log);
    panel->OnLogMessage("W", "", LogType::Warning);
    panel->OnLogMessage("E", "at main", LogType::Error);
    panel->OnLogMessage("X", "", LogType::Exception);
    panel->OnLogMessage("", "ignored", LogType::Error);
    EXPECT_EQ(panelText->text(),
              "<color=red>X</color>\n<color=red>E\nat main</color>\n<color=yellow>W</color>\nA\n");
}

TEST_F(LogDebuggerTest, KeepsOnlyTheFirstMaxLengthCharactersOfTheOldText) {
    panelText->SetText(std::string(6000, 'o'));
    panel->Log("new");
    EXPECT_EQ(panelText->text(), "new\n" + std::string(5000, 'o'));
    // Characters, not bytes: a cut never splits a multi-byte character.
    panel->maxLength = 2;
    panelText->SetText("日本語");
    panel->Log("n");
    EXPECT_EQ(panelText->text(), "n\n日本");
}

TEST_F(LogDebuggerTest, MirrorsTheEngineLogWhileEnabled) {
    panel->Enable();
    panel->Enable();  // once is enough: no doubled lines
    engine::LogCapture quiet;
    engine::Log::Info("one");
    engine::Log::Warning("two");
    EXPECT_EQ(panelText->text(), "<color=yellow>two</color>\none\n");
    panel->Denable();
    engine::Log::Info("three");
    EXPECT_EQ(panelText->text().find("three"), std::string::npos);
    panel->Enable();
    engine::Object::Destroy(panel->gameObject());
    engine::Runtime::Step(0.1f);
    engine::Log::Info("after the panel is gone");  // must not reach the destroyed panel
}

TEST_F(LogDebuggerTest, MinimisesToACornerBoxAndMaximisesToFill) {
    panel->Minimize();
    EXPECT_TRUE(panel->isMinimum());
    EXPECT_EQ(buttonLabel->text(), "最大化");
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->pivot(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(500, 500));
    panel->OnMMButtonClick();
    EXPECT_FALSE(panel->isMinimum());
    EXPECT_EQ(buttonLabel->text(), "最小化");
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0, 0));
    panel->OnMMButtonClick();
    EXPECT_TRUE(panel->isMinimum());
}

TEST_F(LogDebuggerTest, ShowAndHideSwitchTheCanvas) {
    EXPECT_TRUE(panel->isShow());
    panel->Hide();
    EXPECT_FALSE(panel->isShow());
    EXPECT_FALSE(canvas->enabled());
    panel->Show();
    EXPECT_TRUE(panel->isShow());
}
