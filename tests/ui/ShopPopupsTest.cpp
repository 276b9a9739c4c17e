// The shop's detail popups: opened from an entry on the overlay stack, bought or only looked
// at, with the sale price beside the normal one; the pass popup's countdown, its colours, its
// long form and the deal promotion.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "screens/dialogs/BundlePurchaseUI.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"
#include "ui/OverlayUI.h"

namespace {

using namespace solvane;

// Drives the shop's detail popups end to end: an entry is built by hand, CreateDetailPopup turns
// its template name into a popup, and the tests press the buttons and read the texts back. The
// fixture puts the master tables and an overlay stack into Mgr before it builds the opener, and
// the tests rely on that set-up. Pack supplies the entries, and Pass goes through it to get a pass
// popup with a chosen time left and deal. A purchase callback or its absence decides whether a
// popup buys or merely closes.
class ShopPopupsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        engine::Canvas* canvas = MakeCanvas("root");
        ui_.overlayStackUI = engine::GameObject::Create("stack", canvas->transform())
                                 ->AddComponent<OverlayStackUI>();
        Mgr::SetUI(&ui_);
        BuildShopDetailPopupOpener();
        Frame();
    }
    // Clean runs while the managers are still registered. The two Mgr slots are then cleared
    // because they point at members of this fixture, which die with it.
    void TearDown() override {
        Clean();
        Mgr::SetUI(nullptr);
        Mgr::SetMaster(nullptr);
        UiTest::TearDown();
    }
    static ShopMaster Pack(const std::string& popup) {
        ShopMaster m;
        m.shopId = 8001;
        m.isPack = true;
        m.priceType = CurrencyType::Money;
        m.purchaseItemId = "pack";
        m.detailPopupTemplate = popup;
        // Both contents carry the same reward id with different amounts, so the two lines expected
        // in the pack popup also show that equal rewards are not merged.
        m.packContents = {{8001, 100000000, 5, 0}, {8001, 100000000, 7, 0}};
        return m;
    }
    // secondsLeft is the time left to buy, not the time to the end of the pass: 3599 puts the end
    // 3899 s after now. The failure is recorded with EXPECT because ASSERT cannot be used in a
    // function that returns a value, so callers must check for null.
    SeasonPremiumPassPurchaseUI* Pass(double secondsLeft, float deal) {
        ShopMaster pass = Pack("shop/SeasonPremiumPassPopup");
        auto* popup =
            dynamic_cast<SeasonPremiumPassPurchaseUI*>(pass.CreateDetailPopup([] {}, false));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        ISeasonPremiumPassPurchaseUI::Parameter p;
        p.now = DateTime(2026, 12, 30, 12, 0, 0);
        p.end = p.now + TimeSpan::FromSeconds(secondsLeft + 300);  // the last 5 min are closed
        p.bonusProgress = 10;
        p.dealPercentage = deal;
        popup->SetParameter(p);
        return popup;
    }

    MasterManager master_;
    UIManager ui_;
};

TEST_F(ShopPopupsTest, APackPopupBuysThenClosesAndALookOnlyCloses) {
    ShopMaster pack = Pack("shop/BundlePurchasePopup");
    int bought = 0;
    auto* popup =
        dynamic_cast<ShopPackPurchaseUI*>(pack.CreateDetailPopup([&bought] { ++bought; }, false));
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->content->childCount(), 2) << "one line per content";
    EXPECT_EQ(popup->priceTextUI->text(), "Connecting...") << "no store in this test";
    PressIfShown(popup->purchaseButton);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(popup->IsShown());

    // From a pack icon: no purchase, the button reads OK and only closes.
    auto* look = pack.CreateDetailPopup(nullptr, false);
    // A null callback is what makes this a look: pressing the same button leaves the count at 1,
    // where the popup above raised it.
    ASSERT_NE(look, nullptr);
    Frame();
    EXPECT_EQ(look->priceTextUI->text(), MasterText::Get("btn-ok"));
    EXPECT_FALSE(look->discountLine->activeSelf());
    PressIfShown(look->purchaseButton);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(look->IsShown());

    // A sale shows both prices with the strike line.
    auto* sale = pack.CreateDetailPopup([] {}, true);
    ASSERT_NE(sale, nullptr);
    sale->UpdatePriceTextWithDiscount("¥400", "¥250");
    EXPECT_TRUE(sale->discountLine->activeSelf());
    EXPECT_EQ(sale->discountPriceTextUI->text(), "¥250");
    // Going back to a single price has to hide both the strike line and the second price, or the
    // old sale would stay on screen.
    sale->UpdatePriceText("¥400");
    EXPECT_FALSE(sale->discountLine->activeSelf());
    EXPECT_FALSE(sale->discountPriceTextUI->gameObject()->activeSelf());

    // An entry whose template makes nothing opens nothing.
    ShopMaster none = Pack("shop/NoSuchPopup");
    EXPECT_EQ(none.CreateDetailPopup([] {}, false), nullptr);
}

TEST_F(ShopPopupsTest, ARewardListPopupListsItsEntrysRewardsUnderItsName) {
    // A game-speed-up entry: the popup lists the rewards of the table's entry of its shop id
    // (here a pack's, which has several).
    const ShopMaster* listed = master_.GetShopMaster(8001);
    ASSERT_NE(listed, nullptr);
    const auto rewards = listed->ToRewardList();
    ASSERT_FALSE(rewards.empty());
    ShopMaster speedUp;
    // The id is shared with the table's pack, while this entry has no contents or name of its own.
    // The header and rewards checked below therefore have to come from the table.
    speedUp.shopId = 8001;
    speedUp.rewardType = RewardType::GameSpeedUp;
    speedUp.priceType = CurrencyType::Dia;
    speedUp.detailPopupTemplate = "shop/RewardListPopup";
    auto* popup =
        dynamic_cast<BundlePurchaseWithRewardsListUI*>(speedUp.CreateDetailPopup(nullptr, false));
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_EQ(popup->shopId, 8001);
    EXPECT_EQ(popup->headerText->text(), listed->name());
    // Counts active icons, not the size of the list, so an icon that is switched off does not
    // count as a reward.
    int shown = 0;
    for (ItemIconUI* icon : popup->rewardsUI->rewardIcons)
        if (icon->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, static_cast<int>(rewards.size()));
    ASSERT_NE(popup->rewardsUI->rewardIcons[0]->reward, nullptr);
    EXPECT_EQ(popup->rewardsUI->rewardIcons[0]->reward->rewardId, rewards[0].first);
    EXPECT_EQ(popup->priceTextUI->text(), MasterText::Get("btn-ok"));
}

TEST_F(ShopPopupsTest, ThePassCountsDownOncePerRealSecondAndClosesFiveMinutesBeforeTheEnd) {
    struct Case {
        double left;  // seconds the pass can still be bought
        bool buyable;
        engine::Color colour;
    };
    const engine::Color white{1, 1, 1, 1};
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    const engine::Color red{1, 0, 0, 1};
    // The cases sit on both sides of each change: 0 is already closed, 3599 is yellow and 3601
    // white. The pass is built afresh for each case, so no colour carries over.
    for (const Case& c : {Case{-1, false, red}, Case{0, false, red}, Case{3599, true, yellow},
                          Case{3601, true, white}, Case{90000, true, white}}) {
        SeasonPremiumPassPurchaseUI* pass = Pass(c.left, 0);
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->isOverTimeLimit, !c.buyable) << c.left;
        EXPECT_EQ(pass->purchaseButton->interactable(), c.buyable) << c.left;
        EXPECT_EQ(pass->remainingTimeText->color(), c.colour) << c.left;
    }

    // Ticks follow the unscaled clock: a paused game still counts down.
    SeasonPremiumPassPurchaseUI* pass = Pass(3, 0);
    ASSERT_NE(pass, nullptr);
    const double start = pass->remainingTimeSpan.TotalSeconds();
    // The time scale is global, so it is put back to 1 before the checks and cannot slow down
    // later tests.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 70; ++i) Frame();  // 1.17 s: the first tick and one more
    engine::Time::SetTimeScale(1);
    EXPECT_DOUBLE_EQ(pass->remainingTimeSpan.TotalSeconds(), start - 2);
    // With the 70 frames before, this makes 250 frames or about 4.17 s, more than the 3 s the pass
    // had. The surplus shows that the countdown stops at zero and does not go negative.
    for (int i = 0; i < 180; ++i) Frame();
    EXPECT_TRUE(pass->isOverTimeLimit);
    EXPECT_FALSE(pass->purchaseButton->interactable());
    EXPECT_DOUBLE_EQ(pass->remainingTimeSpan.TotalSeconds(), 0) << "the countdown ends for good";
}

// The limit is strict: 10.0 stays hidden and 10.5 shows. Both are exact as floats, so rounding
// cannot blur the edge. The 90000 s left keep the pass open in every case.
TEST_F(ShopPopupsTest, TheDealPromotionShowsOnlyAboveTenPercent) {
    for (const auto& [deal, shown] : std::vector<std::pair<float, bool>>{
             {0.0f, false}, {10.0f, false}, {10.5f, true}, {35.0f, true}}) {
        SeasonPremiumPassPurchaseUI* pass = Pass(90000, deal);
        ASSERT_NE(pass, nullptr);
        EXPECT_EQ(pass->dealPromotionObject->activeSelf(), shown) << deal;
    }
}

}  // namespace
