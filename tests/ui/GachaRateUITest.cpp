// The soldier draw's rate table: each rarity's figures in their row, the weight-up factor green
// only above 1.01, a share of nothing as 0.0%, the table worked out again at every showing, and
// the close nobody presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/menu/GachaRateUI.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/InputWidgets.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

class GachaRateUITest : public uitest::UiTest {
protected:
    void SetUp() override { ui_ = BuildGachaRateUI(MakeCanvas("root")->transform()); }
    GachaRateUI* ui_ = nullptr;
};

TEST_F(GachaRateUITest, EachRarityRowShowsItsFiguresAndOnlyARealWeightUpIsGreen) {
    ASSERT_EQ(Screens::Find<IGachaRateUI>(), ui_);
    struct Case {
        RarityType rarity;
        float weight, up, result, share;
        const char *weightText, *factor, *resultText, *shareText;
    };
    const std::vector<Case> cases = {
        {RarityType::Trash, 60, 0, 60, 0.5f, "60.0", "1.00", "60.0", "50.0%"},
        {RarityType::Rare, 30, 2, 30.6f, 0.255f, "30.0", "<color=green>1.02</color>", "30.6",
         "25.5%"},
        {RarityType::Legend, 10, 1, 10.1f, 0.2f, "10.0", "1.01", "10.1", "20.0%"},
        // Nothing of that rarity can be drawn: its row stays, at nothing.
        {RarityType::God, 0, 50, 0, 0, "0.0", "<color=green>1.50</color>", "0.0", "0.0%"},
    };
    int showings = 0;
    ui_->Setup([&] {
        ++showings;
        std::vector<GachaRateRow> rows;
        for (const Case& c : cases) rows.push_back({c.rarity, c.weight, c.up, c.result, c.share});
        return rows;
    });
    ui_->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        const GachaRateRowUI* row = ui_->gachaRateRowUI[static_cast<size_t>(c.rarity)];
        EXPECT_EQ(row->weightTextUI->text(), c.weightText);
        EXPECT_EQ(row->valueUpTextUI->text(), c.factor);
        EXPECT_EQ(row->weightResultTextUI->text(), c.resultText);
        EXPECT_EQ(row->probabilityTextUI->text(), c.shareText);
        // Without a text table a key shows as itself.
        EXPECT_EQ(row->rarityValueTextUI->text(), RarityTypeExtensions::LocalizeKey(c.rarity));
        int stars = 0;
        for (const engine::Image* star : row->rarityStarUI->starImages)
            stars += star->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(stars, static_cast<int>(c.rarity) + 1);
    }
    ui_->okButton->onClick.Invoke();
    EXPECT_FALSE(ui_->IsShown());
    ui_->Show();
    EXPECT_EQ(showings, 2) << "worked out again at every showing";
}

TEST_F(GachaRateUITest, NobodyClosingItClosesByItselfAfterTheUsualFrames) {
    ui_->UpdateUI();
    EXPECT_EQ(ui_->titleText->text(), "gacha-rate-header");
    ui_->Show();
    for (int i = 0; i < UnwatchedAnswer::kAnswerFrames - 2; ++i)
        engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_TRUE(ui_->IsShown());
    for (int i = 0; i < 4; ++i) engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_FALSE(ui_->IsShown());
}

}  // namespace
