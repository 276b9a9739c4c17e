// The soldier draw's result screen: one press a frame, the redraw button's looks by the rarity it
// guarantees, the redraws left, and which take buttons show.
#include <gtest/gtest.h>

#include <vector>

#include "app/screens/Screens.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/menu/GachaUI.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// A null component counts as not shown. Only the object's own flag is read, not its parents', so
// the tests below can check buttons after UpdateUI without calling Show.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

// Feeds the result screen through UpdateUI and checks which buttons, texts and colours come out,
// or presses its buttons and counts the callbacks. Presses are gated by the frame number, so a
// test that wants a second press to count must begin a new frame first.
class GachaUITest : public uitest::UiTest {
protected:
    void SetUp() override {
        ui_ = BuildGachaUI(MakeCanvas("root")->transform(), nullptr);
        // Past the first frame, so that each frame begun gets a number of its own.
        engine::Time::BeginFrame(1.0 / 60.0);
    }
    GachaUI* ui_ = nullptr;
};

TEST_F(GachaUITest, TwoPressesInOneFrameDecideOnceAndTheNextFrameCountsAgain) {
    ASSERT_EQ(Screens::Find<IGachaUI>(), ui_);
    int decided = 0, more = 0, ads = 0;
    GachaCallbacks callbacks;
    callbacks.onDecide = [&] { ++decided; };
    callbacks.onDecideAndDraw = [&] { ++more; };
    callbacks.onAds = [&] { ++ads; };
    ui_->UpdateUI(0, 1, true, false, RarityType::Useful, callbacks);
    ui_->Show();
    // Four presses fall in one frame: the first OK decides and closes, and the other three are
    // dropped.
    ui_->okButton->onClick.Invoke();
    ui_->okButton->onClick.Invoke();
    ui_->OnOkMore();
    ui_->OnClickReroll();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(more + ads, 0) << "the frame's first press was taken";
    EXPECT_FALSE(ui_->IsShown());
    // A new frame opens the gate again, and the redraw press reaches onAds even though the screen
    // is already hidden.
    engine::Time::BeginFrame(1.0 / 60.0);
    ui_->OnClickReroll();
    EXPECT_EQ(ads, 1);
    // A decision taken drops the decide and ad callbacks; OK still closes.
    ui_->ClearCallbacks();
    ui_->Show();
    engine::Time::BeginFrame(1.0 / 60.0);
    ui_->OnOk();
    // Without a new frame the press would be dropped anyway, and an unchanged ads count would not
    // prove that the callback is gone.
    engine::Time::BeginFrame(1.0 / 60.0);
    ui_->OnClickReroll();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(ads, 1);
    EXPECT_FALSE(ui_->IsShown());
}

TEST_F(GachaUITest, TheRedrawButtonLooksByTheRarityItGuarantees) {
    struct Case {
        bool offered;
        RarityType rarity;
        bool adsShown, rarityTextShown, rareLook;
    };
    // The first row pairs the highest look with no offer: whether a redraw is offered is decided
    // before its rarity matters.
    const std::vector<Case> cases = {
        {false, RarityType::God, false, false, false},
        {true, RarityType::Useful, true, false, false},
        {true, RarityType::Legend, true, true, true},
        {true, RarityType::God, true, true, true},
    };
    for (const Case& c : cases) {
        // Adding 10 keeps the two God rows apart in a failure message.
        SCOPED_TRACE(static_cast<int>(c.rarity) + (c.offered ? 10 : 0));
        ui_->UpdateUI(0, 1, c.offered, false, c.rarity, {});
        EXPECT_EQ(Shown(ui_->adsButton), c.adsShown);
        EXPECT_EQ(Shown(ui_->redrawRarityText), c.rarityTextShown);
        if (!c.offered) continue;
        // The expected colour is read from the screen's own fields, so restyling them does not
        // break the test.
        const engine::Color want = c.rareLook ? ui_->rareAdsBtnColour : ui_->normalAdsBtnColour;
        EXPECT_EQ(ui_->adsButtonImage->color().r, want.r);
        EXPECT_EQ(ui_->adsButtonImage->color().b, want.b);
        if (c.rarityTextShown) {
            EXPECT_EQ(ui_->redrawRarityText->text(),
                      RarityTypeExtensions::RedrawRarityLocalizeKey(c.rarity));
        }
    }
}

TEST_F(GachaUITest, TheRedrawsLeftShowAndNoneLeftGreysTheAdButton) {
    ui_->UpdateUI(0, 1, true, false, RarityType::Useful, {});
    // Going from 0 back to 1 shows that the greyed button becomes pressable again.
    for (int left : {3, 0, 1}) {
        SCOPED_TRACE(left);
        ui_->UpdateRerollNumText(left);
        EXPECT_TRUE(Shown(ui_->redrawNumTextUI));
        // Without a text table a key shows as itself.
        EXPECT_EQ(ui_->redrawNumTextUI->text().rfind("redraw-rest-num", 0), 0u);
        EXPECT_EQ(ui_->adsButton->interactable(), left != 0);
    }
    // A redraw not offered hides the count too.
    ui_->UpdateUI(0, 1, false, false, RarityType::Useful, {});
    EXPECT_FALSE(Shown(ui_->redrawNumTextUI));
}

TEST_F(GachaUITest, DrawAgainShowsOnlyWhenOfferedAndPayable) {
    struct Case {
        bool offered, payable, moreShown;
    };
    const std::vector<Case> cases = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.offered) * 2 + static_cast<int>(c.payable));
        // Set before UpdateUI, whose choice of buttons depends on the answer. The lambda refers to
        // this pass's case, so each pass replaces it.
        ui_->SetCanDrawMore([&c] { return c.payable; });
        ui_->UpdateUI(0, 1, false, c.offered, RarityType::Useful, {});
        // Draw again and close appear together and take the place of the plain OK. Offered but not
        // payable, for example, leaves OK alone.
        EXPECT_EQ(Shown(ui_->okMoreButton), c.moreShown);
        EXPECT_EQ(Shown(ui_->closeButton), c.moreShown);
        EXPECT_EQ(Shown(ui_->okButton), !c.moreShown);
    }
}

}  // namespace
