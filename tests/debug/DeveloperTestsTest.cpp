// The hand-started developer tests: the save-file test's rows and cells, its record kept in the
// package's default file, the cancellable fades (the cancelled paths until a new source), and
// the character tests.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/game/TempSaveFolder.h"
#include "debug/DeveloperTests.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/world/SpriteRenderer.h"

namespace solvane {
namespace {

// Runs the developer-test components on real engine objects and judges them mainly by the messages
// they log. SetUp starts collecting messages into lines; a test then adds a component, steps the
// engine through Frames and compares the collected text in order. Fades move on only while frames
// are stepped, so the number of frames decides whether one finishes or is cut short. TearDown ends
// the collecting, because the handler points into the fixture.
class DeveloperTestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        token_ = engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) {
                lines.push_back(message);
            });
    }
    void TearDown() override { engine::Log::MessageReceived().Unsubscribe(token_); }
    // Each frame counts as 0.1 seconds, so 25 frames give a fade 2.5 seconds to finish and 5
    // frames give it half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Step(0.1f);
    }
    std::vector<std::string> lines;

private:
    engine::EventToken token_{};
};

TEST_F(DeveloperTestsTest, SaveFileRowsGrowToTheCellSetAndLogInOrder) {
    auto* test = engine::GameObject::Create("Tests")->AddComponent<SaveFileTest>();
    Frames(1);
    test->DebugLog();
    EXPECT_TRUE(lines.empty()) << "empty data logs nothing";
    // Add never makes a row: with no rows, even index 0 is out of range. AddRow has to come first.
    EXPECT_THROW(test->Add(0, 0, "x"), std::out_of_range);
    test->AddRow();
    test->AddRow();
    // Writing cell 2 of an empty row fills cells 0 and 1 with empty text. The later write to cell
    // 0 replaces its filler, while cell 1 stays empty and is still logged as "1,1=".
    test->Add(1, 2, "c");
    test->Add(0, 0, "a");
    test->Add(1, 0, "b");
    EXPECT_THROW(test->Add(2, 0, "x"), std::out_of_range);
    EXPECT_EQ(test->data, (std::vector<std::vector<std::string>>{{"a"}, {"b", "", "c"}}));
    test->DebugLog();
    EXPECT_EQ(lines, (std::vector<std::string>{"0,0=a", "1,0=b", "1,1=", "1,2=c"}));
}

TEST_F(DeveloperTestsTest, SaveFileKeepsTheStatisticsRecordUnderItsKey) {
    testing::TempSaveFolder folder("solvane-savefiletest-");
    auto* test = engine::GameObject::Create("Tests")->AddComponent<SaveFileTest>();
    Frames(1);
    test->SetMaxCoinVal();
    test->Save();
    test->statsData = StatsData();
    // Shows that the fresh record has lost the large value, so finding it again after Load proves
    // that it came from the file.
    EXPECT_NE(static_cast<double>(test->statsData.coin), std::numeric_limits<double>::max());
    test->Load();
    EXPECT_EQ(static_cast<double>(test->statsData.coin), std::numeric_limits<double>::max());
    lines.clear();
    test->DebugLogRow();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"key\""), std::string::npos) << lines[0];
}

TEST_F(DeveloperTestsTest, FadesTakeTheirCancelledPathsUntilANewSource) {
    engine::GameObject* object = engine::GameObject::Create("Tests");
    engine::GameObject* sprite = engine::GameObject::Create("Sprite", object->transform());
    // The sprite starts inactive, so its being active later can only be the work of Show.
    sprite->SetActive(false);
    auto* test = object->AddComponent<AsyncTaskTest>();
    test->spriteRenderer = sprite->AddComponent<engine::SpriteRenderer>();
    Frames(1);

    test->CheckIsCancellationRequested();
    test->Cancel();
    test->CheckIsCancellationRequested();
    test->Show();
    EXPECT_TRUE(sprite->activeSelf()) << "Show makes the sprite active before its first wait";
    test->Hide();
    Frames(3);
    // The first two entries are the checks before and after Cancel. A cancelled Show logs its
    // start and its clean-up but no finish, while a cancelled Hide also logs "Cancelled".
    EXPECT_EQ(lines, (std::vector<std::string>{"False", "True", "Start", "Finally Show",
                                               "StartHide", "Cancelled", "Finally Hide"}));
    EXPECT_TRUE(sprite->activeSelf()) << "a cancelled hide leaves the sprite shown";

    lines.clear();
    // A cancelled source stays cancelled, so without a new one both fades below would take the
    // cancelled paths again.
    test->CreateNewSource();
    test->Show();
    // Show must be finished before Hide starts, or the messages of the two fades would mix.
    Frames(25);
    test->Hide();
    Frames(25);
    EXPECT_EQ(lines, (std::vector<std::string>{"Start", "Successfully Finish", "Finally Show",
                                               "Method Finish", "StartHide", "Successfully Finish",
                                               "Finally Hide"}));
    EXPECT_FALSE(sprite->activeSelf());

    // A cancellation in the middle of a fade ends it there.
    lines.clear();
    test->Show();
    Frames(5);
    test->Cancel();
    Frames(2);
    // Half a second was too short to finish, so neither "Successfully Finish" nor "Method Finish"
    // appears, yet the clean-up still ran.
    EXPECT_EQ(lines, (std::vector<std::string>{"Start", "Finally Show"}));
}

TEST(DeveloperCharacterTests, AsciiBelowOneTwentyEightExtendedBelowTwoFiftySix) {
    const struct {
        // A 16-bit character allows values above 0xff to be tried. The extended range includes the
        // plain one: 0x7f is in both, 0x80 in the extended one alone and 0x100 in neither.
        char16_t ch;
        bool ascii, extended;
    } cases[] = {{u'A', true, true},  {0x7f, true, true},    {0x80, false, true},
                 {0xff, false, true}, {0x100, false, false}, {u'あ', false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FontTest::CheckIfAscii(c.ch), c.ascii) << static_cast<int>(c.ch);
        EXPECT_EQ(FontTest::CheckIfExtendedAscii(c.ch), c.extended) << static_cast<int>(c.ch);
    }
}

}  // namespace
}  // namespace solvane
