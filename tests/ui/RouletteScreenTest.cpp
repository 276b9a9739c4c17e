// The prize roulette over the shipped tables: a row per prize, the highlight stepping down the
// rows and round from the last, a rebuild that keeps the template, a blink's two halves, and the
// stop button by script.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/SampleTables.h"
#include "screens/menu/RouletteUI.h"

namespace {

using namespace solvane;

class RouletteScreenTest : public uitest::UiTest {
protected:
    void SetUp() override {
        Clean();
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        MakeEventSystem();
        canvas_ = MakeCanvas("SolvaneUI");
        screen_ = BuildRouletteUI(canvas_->transform());
        screen_->Setup([this] { ++stops; });
        for (int i = 0; i < 3; ++i) {
            RouletteSampleMaster prize;
            prize.index = i;
            prize.rewardId = i == 1 ? 100000000 : 102000000;
            prize.value = 10 * (i + 1);
            prizes_.push_back(prize);
        }
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_->gameObject());
        Mgr::SetMaster(nullptr);
        Clean();
    }
    std::vector<const RouletteSampleMaster*> Prizes(std::size_t count) const {
        std::vector<const RouletteSampleMaster*> rows;
        for (std::size_t i = 0; i < count && i < prizes_.size(); ++i) rows.push_back(&prizes_[i]);
        return rows;
    }
    static BigInteger Amount(const RouletteSampleMaster& row) {
        return BigInteger(static_cast<double>(row.value));
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& row : screen_->list) lit.push_back(row.get() && row->highlighted());
        return lit;
    }

    MasterManager master_;
    std::vector<RouletteSampleMaster> prizes_;
    engine::Canvas* canvas_ = nullptr;
    RouletteUI* screen_ = nullptr;
    int stops = 0;
};

TEST_F(RouletteScreenTest, TheHighlightStepsDownAndRoundFromTheLastRow) {
    screen_->UpdateUI(Prizes(3), Amount);
    ASSERT_EQ(screen_->list.size(), 3u);
    EXPECT_FALSE(screen_->list[0]->itemText->text().empty());
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    screen_->Roulette(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));
    screen_->Roulette(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    screen_->Roulette(0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}))
        << "the last row hands it to the first";
}

// A rebuild destroys every earlier row but keeps the template under the list.
TEST_F(RouletteScreenTest, ARebuildKeepsTheTemplateAndDropsTheEarlierRows) {
    screen_->UpdateUI(Prizes(3), Amount);
    Frame();
    screen_->UpdateUI(Prizes(2), Amount);
    Frame();
    ASSERT_NE(screen_->listUI, nullptr);
    EXPECT_EQ(screen_->listUI->transform()->parent(), screen_->listPlace);
    EXPECT_FALSE(screen_->listUI->gameObject()->activeSelf());
    EXPECT_EQ(screen_->list.size(), 2u);
    EXPECT_EQ(screen_->listPlace->childCount(), 3) << "the template and two rows";
}

// A blink: off after 250 ms, on again after 500, done then.
TEST_F(RouletteScreenTest, ABlinkEndsWithTheRowLit) {
    screen_->UpdateUI(Prizes(3), Amount);
    screen_->Roulette(1);
    auto blink = screen_->BlinkAsync(1);
    for (int frame = 0; frame < 14; ++frame) Frame();  // ~233 ms
    EXPECT_TRUE(screen_->list[1]->highlighted());
    for (int frame = 0; frame < 2; ++frame) Frame();  // ~267 ms
    EXPECT_FALSE(screen_->list[1]->highlighted());
    for (int frame = 0; frame < 15; ++frame) Frame();  // ~517 ms
    EXPECT_TRUE(screen_->list[1]->highlighted());
    EXPECT_TRUE(blink.IsCompleted());
}

// The stop button is offered to scripts while the wheel shows; with nobody at the window the
// wheel stops by itself.
TEST_F(RouletteScreenTest, StopByScriptOrByItself) {
    screen_->UpdateUI(Prizes(3), Amount);
    {
        ScriptButtons buttons;
        engine::ScopedService<ScriptButtons> scripted{&buttons};
        screen_->Show();
        Frame();
        ASSERT_TRUE(buttons.Press("roulette_stop"));
        EXPECT_EQ(stops, 1);
        screen_->Hide();
        for (int frame = 0; frame < 30; ++frame) Frame();
        EXPECT_FALSE(buttons.IsOffered("roulette_stop"));
    }
    screen_->Show();
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_EQ(stops, 2);
}

}  // namespace
