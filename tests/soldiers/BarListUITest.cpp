// The bar tab, driven by name through the widget tree: the rows call back or toast, the purchase
// rows show a price or the sold-out mark, the recruit row shows how the next draw is paid, and
// the ad time left is redrawn once a second however often it is fed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "screens/soldiers/BarListUI.h"
#include "story/Ev.h"
#include "story/commands/TutorialCommands.h"
#include "ui/CostButtons.h"
#include "ui/FillBars.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace solvane {
namespace {

using testing::WidgetDriver;

// Fixture that builds the tab under its own canvas and hears it through two channels. A callback
// appends its word and a space to heard_, so one string comparison shows which callback ran, how
// often and in what order. A refusal shows up as the text of the registered toast instead. Tests
// either feed the tab through its Update calls and read the widgets back, or tap a widget by its
// name.
class BarListUITest : public uitest::UiTest {
protected:
    // The event system and canvas come first because the tab is built under the canvas and taps
    // need both. The callbacks capture this, which holds because TearDown destroys the tab before
    // the fixture goes. The closing Frame lets the shown panel go through one update before a test
    // taps it.
    void SetUp() override {
        Clean();
        engine::Screen::SetResolution(720, 1280, false);
        MakeEventSystem();
        canvas_ = MakeCanvas("SolvaneUI");
        list_ = BuildBarListUI(canvas_->transform());
        ASSERT_NE(list_, nullptr);
        auto* toastObject = engine::GameObject::Create("Toast");
        toast_ = toastObject->AddComponent<ToastManager>();
        toast_->toastMsg = engine::GameObject::Create("ToastMsg")->AddComponent<engine::Text>();
        // Mgr keeps a bare pointer here, so TearDown has to set it back to null or it would
        // outlive this test.
        Mgr::SetToast(toast_);
        IBarListUI::Callbacks callbacks;
        callbacks.onConvocation = [this] { heard_ += "recruit "; };
        callbacks.onConvocationIcon = [this] { heard_ += "rates "; };
        callbacks.onSoldierList = [this] { heard_ += "list "; };
        callbacks.onParty = [this] { heard_ += "party "; };
        callbacks.onExpandLodging = [this] { heard_ += "lodging "; };
        callbacks.onExpandForming = [this] { heard_ += "forming "; };
        callbacks.onBuyImmortalPotion = [this] { heard_ += "potion "; };
        list_->Setup(callbacks);
        list_->SetPanelShown(true);
        Frame();
    }
    // The toast pointer is cleared before any object goes. DestroyImmediate takes effect at once,
    // so the lookup straight after it can expect the tab to be unregistered without running
    // another frame.
    void TearDown() override {
        Mgr::SetToast(nullptr);
        engine::Object::DestroyImmediate(canvas_->gameObject());
        EXPECT_EQ(Screens::Find<IBarListUI>(), nullptr) << "the tab leaves with its panel";
        Clean();
    }
    std::string toast() const { return toast_->toastMsg->text(); }
    // Asks for activeInHierarchy, so a widget that is active itself but sits under a hidden parent
    // counts as not shown. A null component counts as not shown too.
    static bool Shown(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }

    engine::Canvas* canvas_ = nullptr;
    BarListUI* list_ = nullptr;
    ToastManager* toast_ = nullptr;
    // Grows over a whole test unless the test clears it, which the table-driven tests do at the
    // start of each case.
    std::string heard_;
    WidgetDriver ui_;
};

// The cases run on one tab, one after the other. An empty heard string means that no callback may
// run, so the locked party row has to toast and stay silent towards its owner.
TEST_F(BarListUITest, RowsCallBackAndOnlyTheLockedPartyRowToasts) {
    struct Case {
        const char* what;
        bool partyLocked;
        const char* tap;
        const char* heard;
        bool toasts;
    };
    const Case cases[] = {
        {"the open party row", false, "BarPartyRow", "party ", false},
        {"the locked party row", true, "BarPartyRow", "", true},
        {"the list row while the party is locked", true, "BarSoldierListRow", "list ", false},
        {"the recruit button", false, "BarConvocationBtn", "recruit ", false},
        {"the rates icon", false, "BarConvocationIcon", "rates ", false},
        {"the lodging row's price", false, "BarExpandLodgingRowCost", "lodging ", false},
        {"the party slot's price", false, "BarExpandFormingRowCost", "forming ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard_.clear();
        // Without this, the lock toast of the second case would still be in the text when the
        // third case, the list row, checks that nothing was toasted.
        toast_->toastMsg->SetText("");
        // Set in each case, in both directions: the third case keeps the lock on to show that it
        // stops the party row alone, and the fourth takes it off again.
        list_->UpdatePartyLock(c.partyLocked);
        Frame();
        ASSERT_TRUE(ui_.Tap(c.tap));
        EXPECT_EQ(heard_, c.heard);
        // Comparing the search result with the flag checks both ways: the key must be there when a
        // toast is due and absent when it is not.
        EXPECT_EQ(toast().find("toast-unique-party-lock") != std::string::npos, c.toasts)
            << toast();
    }
    // The lock dims the party row and shows its lock, and goes with the unlock.
    list_->UpdatePartyLock(true);
    EXPECT_TRUE(list_->uniqueSoldierPartyRow->denableBlack->activeSelf());
    EXPECT_TRUE(list_->uniqueSoldierPartyRow->lockImage->activeSelf());
    list_->UpdatePartyLock(false);
    EXPECT_FALSE(list_->uniqueSoldierPartyRow->denableBlack->activeSelf());
    EXPECT_FALSE(list_->uniqueSoldierPartyRow->lockImage->activeSelf());
}

// A waiting story command has to find the row by its index, stay pending until the press, and
// leave the tab's own handling of the press in place.
TEST_F(BarListUITest, AStoryWaitsForANavigationRowUntilItIsPressed) {
    auto runner =
        std::make_shared<events::EvRunner>(std::make_shared<events::EvSet>(), EvEnvironment{});
    struct Case {
        int32_t rowIndex;
        const char* heard;
    };
    // The index is the row's place in the navigation: 0 recruit, 1 soldier list, 2 party.
    for (const Case& c : {Case{0, "recruit "}, Case{1, "list "}, Case{2, "party "}}) {
        SCOPED_TRACE(c.rowIndex);
        heard_.clear();
        events::EvWaitForBarButtonPress wait;
        wait.rowIndex = c.rowIndex;
        engine::Task<> task = wait.ExecuteAsync(*runner, {});
        Frame();
        // Still pending after a whole frame, so finding the row is not enough to complete the
        // wait.
        ASSERT_EQ(task.Status(), engine::TaskStatus::Pending);
        MyButton* row = list_->RowButton(c.rowIndex);
        ASSERT_NE(row, nullptr);
        // Invokes the click event directly, with no touch involved. The tab's callback and the
        // waiting command both hang on this event, so the checks below cover both: the task
        // succeeds and heard_ gets the row's word.
        row->onClick.Invoke();
        Frame();
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(heard_, c.heard);
    }
    // The capture has to exist before the command runs, since the message is logged during the
    // call.
    engine::LogCapture log;
    events::EvWaitForBarButtonPress other;
    // One past the last navigation row. The command must log that it found nothing and finish at
    // once, as the status is read without a frame in between; a pending task would hold the story
    // for good.
    other.rowIndex = 3;
    EXPECT_EQ(other.ExecuteAsync(*runner, {}).Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains(events::AbstractWaitForButtonPress::kNotFound));
}

TEST_F(BarListUITest, ThePotionRowShowsOnlyOnceAskedAndCountsWhatIsHeld) {
    EXPECT_FALSE(ui_.Tap("BarImmortalPotionRowCost")) << "hidden until the tutorial flag";
    list_->SetImmortalPotionRowShown(true);
    list_->UpdateImmortalPotionNum(7);
    list_->UpdateBuyImmortalPotionRow(115000000, 50);
    Frame();
    ASSERT_TRUE(ui_.Tap("BarImmortalPotionRowCost"));
    EXPECT_EQ(heard_, "potion ");
    // Looks for the text key of the held count, not for the number 7 itself.
    EXPECT_NE(list_->buyImmortalPotionRowUI->totalText->text().find("unit-held-num"),
              std::string::npos);
    EXPECT_EQ(list_->buyImmortalPotionRowUI->costButton->text->text(), "50");
}

// The cases share one tab and nothing is reset between them, so a row enters a case in the state
// the last one left. That is how the change from sold out back to buyable is covered for both
// rows.
TEST_F(BarListUITest, APurchaseRowShowsItsPriceOrTheSoldOutMark) {
    struct Case {
        const char* what;
        std::function<void(BarListUI&)> update;
        // A pointer to member, so the static-looking table can name a row and the loop can resolve
        // it on the current tab.
        BarItemRowUI* BarListUI::*row;
        bool enabled;
        // Null where the row is sold out: the price text is hidden then, and its content is not
        // checked.
        const char* price;
    };
    const Case cases[] = {
        {"a party slot left to buy", [](BarListUI& l) { l.UpdateExpandFormingRow(708000001, 300); },
         &BarListUI::expandFormingRowUI, true, "300"},
        {"no party slot left", [](BarListUI& l) { l.UpdateExpandFormingRow(708000001, -1); },
         &BarListUI::expandFormingRowUI, false, nullptr},
        {"a slot again after the last was sold",
         [](BarListUI& l) {
             // A price of -1 stands for nothing left to buy. The positive price after it must
             // bring back the button and remove the mark.
             l.UpdateExpandFormingRow(708000001, -1);
             l.UpdateExpandFormingRow(708000002, 500);
         },
         &BarListUI::expandFormingRowUI, true, "500"},
        {"lodging at its maximum", [](BarListUI& l) { l.UpdateLodgingNum(40, false); },
         &BarListUI::expandRowUI, false, nullptr},
        {"lodging to buy",
         [](BarListUI& l) {
             // The lodging row takes its price from one call and its enabled state from the other.
             // The case before left it disabled, so the second call also has to enable it again.
             l.UpdateExpandLodgingRow(707000003, 200);
             l.UpdateLodgingNum(43, true);
         },
         &BarListUI::expandRowUI, true, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.update(*list_);
        BarItemRowUI* row = (*list_).*(c.row);
        EXPECT_EQ(row->enabled(), c.enabled);
        EXPECT_EQ(Shown(row->costButton->text), c.enabled);
        EXPECT_EQ(row->soldout->activeSelf(), !c.enabled);
        EXPECT_EQ(row->costButton->button->dark->gameObject()->activeSelf(), !c.enabled)
            << "the button looks disabled";
        if (c.price) {
            EXPECT_EQ(row->costButton->text->text(), c.price);
        }
    }
    EXPECT_NE(list_->expandRowUI->totalText->text().find("total-lodging-num"), std::string::npos);
}

// A cost button's long tap is always on, however the tab builds it (the first test taps them).
TEST_F(BarListUITest, EveryCostButtonOfTheTabHasItsLongTapOn) {
    const std::pair<const char*, CostButton*> buttons[] = {
        {"recruit", list_->convocationRowUI->button},
        {"lodging", list_->expandRowUI->costButton},
        {"forming", list_->expandFormingRowUI->costButton},
        {"potion", list_->buyImmortalPotionRowUI->costButton},
    };
    for (const auto& [what, cost] : buttons) {
        SCOPED_TRACE(what);
        // The ASSERT checks leave the test at the first missing button, before the lines below
        // could dereference null.
        ASSERT_NE(cost, nullptr);
        ASSERT_NE(cost->button, nullptr);
        EXPECT_TRUE(cost->button->isLongTap);
    }
}

// Covers the four combinations of the ad and free flags. When both are set, free wins: the normal
// badge shows instead of the ad badge, and the free text replaces the button's text.
TEST_F(BarListUITest, TheRecruitRowShowsHowTheNextDrawIsPaid) {
    struct Case {
        const char* what;
        bool isAds, isFree;
        bool badge;
        // Left at its zero value in the dia case, where no badge shows and the type is not looked
        // at.
        BadgeSwitcher::BadgeType type;
        bool buttonText, freeText;
    };
    const Case cases[] = {
        {"dia", false, false, false, {}, true, false},
        {"an ad", true, false, true, BadgeSwitcher::BadgeType::Ad, true, false},
        {"free", false, true, true, BadgeSwitcher::BadgeType::Normal, false, true},
        {"free while an ad is offered too", true, true, true, BadgeSwitcher::BadgeType::Normal,
         false, true},
    };
    ConvocationRowUI& row = *list_->convocationRowUI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list_->UpdateConvocationPrice(300, c.isAds, c.isFree);
        EXPECT_EQ(row.button->badge->activeSelf(), c.badge);
        if (c.badge) {
            // The badge type is used as an index into the sprites, so their order has to follow
            // the enum's.
            const auto& sprites = row.button->badgeSwitcher->badgeSprs;
            EXPECT_EQ(row.button->badgeSwitcher->icon->sprite(),
                      sprites[static_cast<std::size_t>(c.type)]);
        }
        EXPECT_EQ(row.button->text->gameObject()->activeSelf(), c.buttonText);
        EXPECT_EQ(row.freeToDrawText->activeSelf(), c.freeText);
    }
    // Level 3 with 40 of 160 gathered, so the bar fills to 40 / 160 = 0.25.
    list_->UpdateBarLevel(3, 40, 160);
    EXPECT_EQ(row.fillLevelBarUI->levelTextUI->text(), "3");
    EXPECT_FLOAT_EQ(row.fillLevelBarUI->fillImage->fillAmount(), 0.25f);
    list_->SetBadge(true);
    EXPECT_TRUE(list_->OnUpdate()) << "the menu's poll reads the tab's badge";
}

// The time is fed in milliseconds. 5999 draws once and 5001 falls in the same second, so the count
// stays 1; 4999 crosses into the next and makes it 2. Negative times draw nothing and are not
// taken for zero, which is why the first 0 still makes it 3 and the second 0 leaves it there.
TEST_F(BarListUITest, TheAdTimeLeftIsRedrawnOnlyWhenItsSecondChanges) {
    auto* go = engine::GameObject::Create("AdsCoolTime");
    auto* bar = go->AddComponent<AdsCoolTimeBarUI>();
    // The component is put together by hand here, outside the tab, so its text has to be assigned
    // before the first update.
    bar->leftTimeTextUI = go->AddComponent<engine::Text>();
    struct Step {
        int32_t left;
        int32_t redraws;
    };
    const Step steps[] = {{5999, 1}, {5001, 1}, {4999, 2}, {-1, 2}, {-5000, 2}, {0, 3}, {0, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.left);
        bar->UpdateLeftTime(s.left);
        EXPECT_EQ(bar->redraws(), s.redraws);
    }
    EXPECT_EQ(bar->prevUpdateTime, 0);
    EXPECT_FALSE(bar->leftTimeTextUI->text().empty());
}

}  // namespace
}  // namespace solvane
