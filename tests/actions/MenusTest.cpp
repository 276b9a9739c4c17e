// The main footer menu and the rebirth menu.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actions/ActionsFixture.h"
#include "app/UIManager.h"
#include "app/screens/MenuScreens.h"
#include "app/screens/RunEndScreens.h"
#include "app/usecases/UseCase_HandleMenu.h"
#include "app/usecases/UseCase_HandleRebirthMenu.h"
#include "common/game/NullScreens.h"
#include "ui/OverlayUI.h"

namespace solvane::testing_actions {
namespace {

// Writes its name and the call into a log shared by all panels of a menu, so a test can check the
// order of calls across panels as well as within one.
struct Panel : fakes::NullMenuPanel {
    void Show() override { log->push_back(name + " show"); }
    void HideInstantly() override { log->push_back(name + " hide"); }
    void OnActive() override { log->push_back(name + " active"); }
    void OnDeactive() override { log->push_back(name + " deactive"); }
    // The returned value is what the use case turns into a badge: true becomes badge 0 and false
    // becomes -1, which hides it.
    bool OnUpdate() override { return news; }
    std::string name;
    // Not owned, and dereferenced without a check. Whoever holds the panel must set it before the
    // first call, as the constructors of Menu and RebirthUI do.
    std::vector<std::string>* log = nullptr;
    bool news = false;
};

// Draws nothing and keeps only the last value given for each tab, which the tests then read.
struct Footer : FooterButtonsUI {
    void SetOn(int i) override { on = i; }
    void SetBadge(int i, int type) override { badges[i] = type; }
    void SetLeftBadge(int i, bool shown) override { left[i] = shown; }
    // Starts at -1 because 0 is a real tab, so "no tab selected yet" can be told from the first
    // tab.
    int on = -1;
    // Reading an index that was not written gives 0, the number of a visible badge, whereas -1 can
    // only come from a SetBadge call.
    std::map<int, int> badges;
    std::map<int, bool> left;
};

struct Menu : fakes::NullMainMenuUIParts {
    // The names stand in the order of the MenuType values, since panel() uses the value as the
    // array index. Each panel gets a pointer to this object's own log, so a Menu must stay where
    // it was built and not be copied.
    Menu() {
        const char* names[] = {"PowerUp", "Quest", "Soldier", "Cooking", "Shop", "Event", "Bar"};
        for (int i = 0; i < 7; ++i) {
            panels[i].name = names[i];
            panels[i].log = &log;
        }
    }
    // The click handler is dropped, so the tests call OnMenuClick on the use case directly.
    void Setup(std::function<void(MenuType)>) override {}
    FooterButtonsUI& footer() override { return footerButtons; }
    MenuPanel* panel(MenuType m) override {
        const int i = static_cast<int>(m);
        // A value outside 0 to 6 gives null instead of reading past the array.
        return i >= 0 && i < 7 ? &panels[i] : nullptr;
    }
    void SetLevelUpNumVisible(bool v) override { selector = v; }
    Panel panels[7];
    Footer footerButtons;
    std::vector<std::string> log;
    bool selector = false;
};

class MenusTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        // Only the first three tabs are opened. Shop and Cooking stay locked until a test sets
        // their flag, which the toast test and the selector test rely on.
        for (FlagType f :
             {FlagType::UnlockMenuPowerUp, FlagType::UnlockMenuQuest, FlagType::UnlockMenuPlayer})
            play().flag.SetOn(f);
        useCases_->changePlace.currentPlace = world;
        menu_.Setup(&main_);
        menu_.SetupNewMode(world);
        // The set-up and the mode start drive the panels themselves. Their entries are dropped, so
        // a test sees only what its own clicks cause.
        ui_.log.clear();
    }
    // The order of these three members matters. They are destroyed in reverse, so the use case
    // goes first, while its screen is still registered and alive.
    Menu ui_;
    engine::ScopedService<MainMenuUI> uiSlot_{&ui_};
    UseCase_HandleMenu menu_;
};

TEST_F(MenusTest, ALockedTabToastsAndKeepsThePanelTheOpenTabAgainIsShownAgain) {
    EXPECT_EQ(menu_.current, MenuType::PowerUp) << "the mode's first menu";
    menu_.OnMenuClick(MenuType::Shop);
    ASSERT_EQ(feedback_.toasts.size(), 1u);
    EXPECT_EQ(feedback_.toasts[0].key, "toast-locked-menu");
    EXPECT_FLOAT_EQ(feedback_.toasts[0].seconds, 2.0f);
    EXPECT_EQ(menu_.current, MenuType::PowerUp);
    // A refused click touches no panel at all; the open one is not even hidden and shown again.
    EXPECT_TRUE(ui_.log.empty());

    // Locks index 1, the Quest tab, whose flag is on. The refusal can therefore only come from the
    // mode, and it has a different toast from a tab that is not unlocked yet.
    struct Locking : testing_modes::RunMode {
        bool IsFooterMenuBtnLocked(int32_t index) const override { return index == 1; }
    } locking;
    locking.run = run.get();
    world->currentMode = &locking;
    menu_.OnMenuClick(MenuType::Quest);
    EXPECT_EQ(feedback_.toasts.back().key, "toast-cant-use-menu");
    // The locking mode is a local of this test, so the world must stop pointing to it before the
    // body ends.
    world->currentMode = &mode_;

    // A click on the open tab runs the full close and open sequence instead of being ignored, so
    // the panel gets both its deactive and its active call.
    menu_.OnMenuClick(MenuType::PowerUp);
    EXPECT_EQ(ui_.log, (std::vector<std::string>{"PowerUp hide", "PowerUp deactive", "PowerUp show",
                                                 "PowerUp active"}));
    EXPECT_EQ(ui_.footerButtons.on, 0);
}

TEST_F(MenusTest, TheLevelUpCountSelectorNeedsItsAbility) {
    menu_.OnMenuClick(MenuType::Quest);
    EXPECT_FALSE(ui_.selector) << "ability 701 at 0";
    abilities_.values[AbilityType::ShowLevelUpNum] = 1;
    menu_.OnMenuClick(MenuType::Soldier);
    EXPECT_TRUE(ui_.selector);
    // Without this flag the click on Cooking would be refused and the selector would stay visible
    // from the Soldier tab.
    play().flag.SetOn(FlagType::UnlockMenuCooking);
    menu_.OnMenuClick(MenuType::Cooking);
    EXPECT_FALSE(ui_.selector) << "only the level-up tabs show it";
}

TEST_F(MenusTest, BadgesFollowThePanels) {
    // Panel 2 is Soldier while PowerUp is the open tab, so OnUpdate has to ask closed panels too.
    ui_.panels[2].news = true;
    menu_.OnUpdate();
    EXPECT_EQ(ui_.footerButtons.badges[2], 0);
    EXPECT_EQ(ui_.footerButtons.badges[0], -1);
    EXPECT_FALSE(ui_.footerButtons.left[4]);
}

struct RebirthUI : fakes::NullRebirthMenuUIParts {
    RebirthUI() {
        seasonal.name = "Seasonal";
        seasonal.log = &log;
    }
    int panelCount() const override { return 1; }
    // The index is ignored; panelCount says there is only one panel.
    MenuPanel* panelAt(int) override { return &seasonal; }
    Panel seasonal;
    std::vector<std::string> log;
};

struct RebirthFooter : IRebirthMenuFooterBtnUI {
    AfterDeadMenuType CurrentMenuType() const override { return AfterDeadMenuType::None; }
    engine::RectTransform* SeasonalShopBtnRectTransform() override { return nullptr; }
    // Keeps the tab handler so the test can see that one was passed, and drops the second
    // callback.
    void Setup(std::function<void(AfterDeadMenuType)> onClick, std::function<void()>) override {
        onClickMenu = std::move(onClick);
    }
    void UpdateUnlock() override {}
    void HideAllBadge() override {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void OnClickAfterDeadShop() override {}
    void OnClickBar() override {}
    void OnClickSeasonal() override {}
    void OnClickRebirth() override {}
    void SetOn(int i) override { on = i; }
    void SetBadge(int i, int type) override { badges[i] = type; }
    void SetLeftBadge(int i, bool v) override { left[i] = v; }
    std::function<void(AfterDeadMenuType)> onClickMenu;
    int on = -1;
    // Starts as true, so the check at the end of the test can only pass if Hide was really called.
    bool shown = true;
    std::map<int, int> badges;
    std::map<int, bool> left;
};

TEST_F(MenusTest, TheSeasonalShopStaysLockedUntilStageTenAndTheBarFollowsTheMainMenu) {
    RebirthUI ui;
    engine::ScopedService<IRebirthMenuUI> slot(&ui);
    RebirthFooter footer;
    engine::ScopedService<IRebirthMenuFooterBtnUI> footerSlot(&footer);
    UseCase_HandleRebirthMenu rebirth;
    rebirth.Setup(&main_);
    ASSERT_TRUE(footer.onClickMenu) << "the set-up hands the footer its tab handler";
    ui.log.clear();
    rebirth.OnClickMenu(AfterDeadMenuType::SeasonalShop);
    EXPECT_EQ(feedback_.toasts.back().key, "toast-locked-menu");
    EXPECT_EQ(rebirth.current, AfterDeadMenuType::None);

    // The bar's flag is not among those SetUp turns on, so this menu is refused with the same
    // toast as the main menu's locked tabs.
    rebirth.OnClickMenu(AfterDeadMenuType::Bar);
    EXPECT_EQ(feedback_.toasts.back().key, "toast-locked-menu") << "the bar menu is not open";
    EXPECT_EQ(rebirth.current, AfterDeadMenuType::None);

    // This flag alone opens the seasonal shop; the same click that was refused above now goes
    // through and also sets the shop's tutorial flag.
    play().flag.SetOn(FlagType::Stage10Clear);
    rebirth.OnClickMenu(AfterDeadMenuType::SeasonalShop);
    EXPECT_EQ(rebirth.current, AfterDeadMenuType::SeasonalShop);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::Tutorial_SeasonalShop));
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Seasonal show", "Seasonal active"}));
    // Leaving for another tab must tell the seasonal panel that it is no longer active.
    rebirth.OnClickMenu(AfterDeadMenuType::AfterDeadShop);
    EXPECT_EQ(ui.log.back(), "Seasonal deactive");

    ui.seasonal.news = true;
    // The after-dead shop is open now, so the seasonal badge is refreshed for a panel that is not
    // on screen.
    rebirth.OnUpdate();
    EXPECT_EQ(footer.badges[2], 0) << "the seasonal shop's badge follows its panel";
    EXPECT_EQ(footer.badges[1], -1);
    EXPECT_FALSE(footer.left[2]);
    EXPECT_EQ(footer.on, 0);

    rebirth.OnClickRebirth();
    EXPECT_FALSE(footer.shown) << "the rebirth hides the footer";
}

}  // namespace
}  // namespace solvane::testing_actions

namespace solvane::testing_actions {
namespace {

TEST_F(MenusTest, TheOverlayHandlersAreSubscribedOnceAndRemovedWithTheMenu) {
    UIManager ui;
    ui.overlayStackUI = engine::GameObject::Create("Stack")->AddComponent<OverlayStackUI>();
    // Hands out a pointer to a local, so it is set back to null at the end of the test.
    Mgr::SetUI(&ui);
    // The checks compare with this count, so handlers that are already subscribed do not matter.
    const std::size_t before = ui.overlayStackUI->onOverlayAdded.Count();
    {
        UseCase_HandleMenu menu;
        menu.Setup(&main_);
        // The second Setup must not subscribe again: both counts stay at one more than before. The
        // closing brace then destroys the menu, and its destructor has to bring them back.
        menu.Setup(&main_);
        EXPECT_EQ(ui.overlayStackUI->onOverlayAdded.Count(), before + 1);
        EXPECT_EQ(ui.overlayStackUI->onOverlayHidden.Count(), before + 1);
    }
    EXPECT_EQ(ui.overlayStackUI->onOverlayAdded.Count(), before);
    EXPECT_EQ(ui.overlayStackUI->onOverlayHidden.Count(), before);

    // A stack gone with its scene before the menu is left alone.
    auto menu = std::make_unique<UseCase_HandleMenu>();
    menu->Setup(&main_);
    // The stack is destroyed at once, before the menu. The reset that follows must notice this and
    // not unsubscribe from an object that is gone.
    engine::Object::DestroyImmediate(ui.overlayStackUI->gameObject());
    menu.reset();
    Mgr::SetUI(nullptr);
}

}  // namespace
}  // namespace solvane::testing_actions
