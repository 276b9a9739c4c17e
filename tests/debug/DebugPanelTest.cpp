// The developer panel's frame: what a show fills, that a show after a hide binds each button once,
// the command row run by its shown name, the speed button's round, the reward grant's checks
// and the time shifts that need the server's time.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugPanelUI.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "save/LastUnforcusData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

// Builds the panel with its services replaced by lambdas that answer fixed values or write into
// the fixture's lists and counters. A test presses buttons and then reads those members.
class DebugPanelTest : public uitest::UiTest {
protected:
    void SetUp() override {
        panel = BuildDebugPanelUI(MakeCanvas("root")->transform());
        panel->services.userId = [] { return std::string("USER-ABCD-9876"); };
        panel->services.titleId = [] { return std::string("solvane-dev"); };
        panel->services.storyKeys = [] {
            return std::vector<std::string>{"story-1-tutorial", "story-2-devil"};
        };
        panel->services.rewardIds = [] { return std::vector<int32_t>{100000000, 301000007}; };
        // Knows 301000007 but not 100000000, although `rewardIds` offers the latter. The artifact
        // row is still expected to grant 100000000, so its grant does not hang on this check.
        panel->services.hasReward = [](int32_t id) { return id == 301000007; };
        panel->services.receiveReward = [this](int32_t id, int32_t amount) {
            grants.push_back(std::to_string(id) + " x " + std::to_string(amount));
        };
        panel->services.toast = [this](const std::string& text) { toasts.push_back(text); };
        panel->services.resetAllData = [this] { ++resets; };
        panel->services.playStory = [this](const std::string& key) { stories.push_back(key); };
        // Makes a fresh context at each call, with pointers to the fixture's own records, so a
        // command's changes can be read directly from `one`, `play` and `last`.
        panel->services.commandContext = [this] {
            DebugCommandContext c;
            c.one = &one;
            c.play = &play;
            c.last = &last;
            // Reads `now` when a command asks for the time, so a value set in the middle of a test
            // counts from the next press.
            c.serverTimeNow = [this] { return now; };
            c.startLogin = [this] { ++logins; };
            return c;
        };
    }
    // The time scale is global to the engine. Without this reset, a test that ends partway through
    // the speed round would leave the following tests running faster.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    static void Press(MyButton* button) { PressIfShown(button); }
    static void Type(engine::InputField* field, const std::string& text) { field->SetText(text); }

    DebugPanelUI* panel = nullptr;
    OnePlayData one;
    PlayData play;
    LastUnforcusData last;
    // Empty means that the server's time is not known yet.
    std::optional<DateTime> now;
    std::vector<std::string> grants, toasts, stories;
    int resets = 0;
    int logins = 0;
};

TEST_F(DebugPanelTest, AShowFillsTheIdsAndRowsAndAShowAfterAHideBindsEachButtonOnce) {
    panel->ShowInstantly();
    // The last four characters stay readable and the ten before them, dashes included, become
    // asterisks.
    EXPECT_EQ(panel->userId.valueTextUI->text(), "**********9876");
    EXPECT_EQ(panel->titleId.valueTextUI->text(), "solvane-dev");
    // A row keeps two forms of each entry: `GetOption` gives the raw name and the drop-down a
    // readable one, with "SetMaxCoin" split at its capitals and the story keys' hyphens turned
    // into blanks.
    EXPECT_EQ(panel->methodRow.GetOption(0), "SetMaxCoin");
    EXPECT_EQ(panel->methodRow.dropDown->text(), "Set Max Coin");
    EXPECT_EQ(panel->methodRow.options.filteredOption().back(), "ResetUniqueSoldierReviveCoolDown");
    EXPECT_EQ(panel->storyPlayRow.dropDown->text(), "story 1 tutorial");
    EXPECT_EQ(panel->artifactGetRow.GetCurrentOption(), "100000000");
    EXPECT_EQ(panel->flagOn.GetOption(0), "None");

    panel->Hide();
    // Gives the hide half a second of engine time before the panel is shown again.
    engine::Runtime::Step(0.5f);
    panel->ShowInstantly();
    // Had the second show added its handlers to the old ones, the count would be 2 and the single
    // press below would reset the data twice.
    EXPECT_EQ(panel->resetAllData.button->onClick.listenerCount(), 1);
    EXPECT_EQ(panel->methodRow.button->onClick.listenerCount(), 1);
    EXPECT_EQ(panel->exit.button->onClick.listenerCount(), 1);
    Press(panel->resetAllData.button);
    EXPECT_EQ(resets, 1);

    // The filter field refilters the list; the arrows step through what it keeps.
    Type(panel->storyPlayRow.inputField, "2");
    EXPECT_EQ(panel->storyPlayRow.dropDown->text(), "story 2 devil");
    // Clearing the filter brings both stories back with the first one selected, so one step
    // forward reaches story 2. Had the selection stayed on story 2, the step would have left it.
    Type(panel->storyPlayRow.inputField, "");
    Press(panel->storyPlayRow.next);
    Press(panel->storyPlayRow.button);
    // The service receives the raw key with its hyphens, not the text shown in the drop-down.
    EXPECT_EQ(stories, std::vector<std::string>{"story-2-devil"});
    EXPECT_FALSE(panel->IsShown());  // a story plays without the panel over it
}

TEST_F(DebugPanelTest, TheCommandRowRunsTheRawNameOfTheShownEntry) {
    panel->ShowInstantly();
    std::vector<std::string> lines;
    auto token = engine::Log::MessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, engine::LogType) {
            lines.push_back(message);
        });
    // This press comes before any filter is typed, so it runs the first entry, SetMaxCoin.
    Press(panel->methodRow.button);
    Type(panel->methodRow.inputField, "Zzz");  // keeps nothing: the button does nothing more
    Press(panel->methodRow.button);
    // Unsubscribes before the first ASSERT, which leaves the function when it fails; the handler
    // would otherwise keep a reference to the dead `lines`.
    engine::Log::MessageReceived().Unsubscribe(token);
    ASSERT_FALSE(lines.empty());
    // Checks the first message, not the last, so anything logged after the command's name does not
    // matter.
    EXPECT_EQ(lines.front(), "ExecuteCommand: SetMaxCoin");
    EXPECT_EQ(one.stats.coin, BigInteger(std::numeric_limits<double>::max()));
}

TEST_F(DebugPanelTest, TenSpeedPressesComeBackToTheNormalSpeed) {
    panel->ShowInstantly();
    std::vector<std::string> shown;
    // Nine presses climb from x1 to x10 and the tenth wraps round to x1. The label is read after
    // each press, and the engine's own scale is compared once at the end.
    for (int i = 0; i < 10; ++i) {
        Press(panel->fast.button);
        shown.push_back(panel->fast.valueTextUI->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9",
                                               "x10", "x1"}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DebugPanelTest, TheRewardRowChecksItsNumbersAndItsId) {
    panel->ShowInstantly();
    const struct {
        const char* id;
        const char* amount;
        std::vector<std::string> grants;
        std::vector<std::string> toasts;
    } cases[] = {
        {"301000007", "x", {}, {}},  // no amount: nothing
        {"x", "5", {}, {"No reward found: 0"}},
        {"999", "5", {}, {"No reward found: 999"}},
        {"301000007", "5", {"301000007 x 5"}, {}},
    };
    for (const auto& c : cases) {
        // The lists are compared whole, so what the previous case left behind must go first.
        grants.clear();
        toasts.clear();
        Type(panel->rewardSetRow.inputField1, c.id);
        Type(panel->rewardSetRow.inputField2, c.amount);
        Press(panel->rewardSetRow.button);
        EXPECT_EQ(grants, c.grants) << c.id << " " << c.amount;
        EXPECT_EQ(toasts, c.toasts) << c.id << " " << c.amount;
    }
    grants.clear();
    // This row has no amount field in play here: one press grants one piece of the selected id.
    Press(panel->artifactGetRow.button);
    EXPECT_EQ(grants, std::vector<std::string>{"100000000 x 1"});
}

TEST_F(DebugPanelTest, TimeShiftsWaitForTheServersTime) {
    panel->ShowInstantly();
    // With `now` still empty both buttons must leave things alone: no login starts and the last
    // unfocus date keeps its initial MinValue.
    Press(panel->elapse1Hour.button);
    Press(panel->elapse30days.button);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(last.LastUnfocusDate(), DateTime::MinValue);

    // A fixed time makes the expected values exact; one hour back from noon is 11:00 on the same
    // day.
    now = DateTime(2026, 5, 1, 12, 0, 0);
    Press(panel->elapse1Hour.button);
    EXPECT_EQ(last.LastUnfocusDate(), *now - TimeSpan::FromHours(1));
    Press(panel->elapse30days.button);
    EXPECT_EQ(play.endRemoveAdsDate, *now - TimeSpan::FromDays(30));
    // One login for each of the two shifts just made. The two presses without a server time were
    // dropped, not saved up, or the count would be 4.
    EXPECT_EQ(logins, 2);
}

}  // namespace
}  // namespace solvane
