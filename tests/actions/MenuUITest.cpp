// The main menu's footer, panels and level-up count button, built into the root UI and driven
// through the menu use case.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actions/ActionsFixture.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_HandleMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "screens/menu/MenuUI.h"
#include "screens/soldiers/BarListUI.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"

namespace solvane::testing_actions {
namespace {

// A mode that locks the footer tabs of a set.
struct LockingMode : testing_modes::RunMode {
    // Holds footer tab indexes, the same numbers as the MenuType values. While it is empty the
    // mode locks nothing, so the flags alone decide.
    std::set<int32_t> locked;
    bool IsFooterMenuBtnLocked(int32_t index) const override { return locked.count(index) > 0; }
};

// Runs against the real menu built under the root UI. The tests set the locks through two separate
// sources, the save flags and lockingMode_, and read the result back from the footer.
class MenuUITest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        BuildMenuUI(BuildRootUI(nullptr)->gameObject(), world);
        // The menu is fetched through the screen registry instead of from the build call. The cast
        // gives null both when no screen is registered and when it is of another type, so one
        // assertion covers both.
        menu_ = dynamic_cast<MenuUI*>(Screens::Find<MainMenuUI>());
        ASSERT_NE(menu_, nullptr);
        footer_ = menu_->bottomMenuBtnUI;
        lockingMode_.run = run.get();
        // The world keeps a plain pointer to this fixture member. A test can therefore change
        // lockingMode_.locked at any time without setting the mode again.
        world->currentMode = &lockingMode_;
    }
    void TearDown() override {
        // Cleared before the base teardown, so that nothing in it can reach lockingMode_ through
        // the world.
        world->currentMode = nullptr;
        ActionsTest::TearDown();
    }
    // Changes the flags only. The footer picks them up at the next Setup or UpdateFooterUnlock, so
    // a test calls one of those before it reads the locks.
    void UnlockAllMenus() {
        for (FlagType f :
             {FlagType::UnlockMenuPowerUp, FlagType::UnlockMenuQuest, FlagType::UnlockMenuPlayer,
              FlagType::UnlockMenuCooking, FlagType::UnlockMenuShop, FlagType::UnlockMenuEvent,
              FlagType::UnlockMenuBar})
            play().flag.SetOn(f);
    }
    // Asks the footer about each of the seven tabs and checks on the way that the dark overlay
    // agrees with the answer. The checks are EXPECTs, so a mismatch on one tab is reported with
    // its index and the others are still collected.
    std::set<int> Locked() const {
        std::set<int> out;
        for (int i = 0; i < 7; ++i) {
            const bool locked = footer_->IsLocked(static_cast<MenuType>(i));
            // The lock is drawn exactly while it holds.
            EXPECT_EQ(footer_->btns[static_cast<std::size_t>(i)]
                          ->denableBlack->gameObject()
                          ->activeSelf(),
                      locked)
                << i;
            if (locked) out.insert(i);
        }
        return out;
    }
    // Looks at the object's own active flag, not at its parents', so a badge counts as active even
    // inside a closed panel. A null component counts as inactive.
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    LockingMode lockingMode_;
    MenuUI* menu_ = nullptr;
    BottomMenuBtnUI* footer_ = nullptr;
};

TEST_F(MenuUITest, TheFooterLocksByFlagsAtSetUpAndByTheModeFromTheNextUpdate) {
    struct Case {
        const char* what;
        std::set<int32_t> modeLocks;
        bool barFlag;
        std::set<int> locked;
    };
    const std::vector<Case> cases = {
        {"normal mode, every flag", {}, true, {}},
        {"labyrinth without the bar flag", {6}, false, {6}},
        {"labyrinth boss", {4, 5, 6}, true, {4, 5, 6}},
        {"defender", {3, 4, 5, 6}, true, {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every flag is put back on in each round, because the labyrinth case turns the bar flag
        // off and the next case expects it on.
        UnlockAllMenus();
        if (!c.barFlag) play().flag.SetOff(FlagType::UnlockMenuBar);
        lockingMode_.locked = c.modeLocks;
        menu_->Setup([](MenuType) {});
        // Only the flags lock at set-up: a tab the mode locks stays open until the update.
        EXPECT_EQ(Locked(), c.barFlag ? std::set<int>{} : std::set<int>{6});
        // Now the mode's locks join the flags'. In the defender case the set is empty after Setup
        // and becomes 3, 4, 5 and 6 here, although all seven flags are on.
        menu_->UpdateFooterUnlock();
        EXPECT_EQ(Locked(), c.locked);
    }
    // Without any flag every tab is locked; an index outside the tabs counts as locked.
    for (int i = 100; i <= 106; ++i) play().flag.SetOff(static_cast<FlagType>(i));
    // With the mode's locks gone, the full set expected below can come from the flags alone.
    lockingMode_.locked.clear();
    menu_->UpdateFooterUnlock();
    EXPECT_EQ(Locked(), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(footer_->IsLocked(static_cast<MenuType>(7)));
}

TEST_F(MenuUITest, TheSelectedTabAloneLosesItsCoverAndBadgesAreDrawn) {
    // Quest is tab 1, so the loop expects the cover to be missing at i == 1 and present on the
    // other six.
    footer_->SetOn(static_cast<int>(MenuType::Quest));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Active(footer_->btns[static_cast<std::size_t>(i)]->black), i != 1) << i;
    footer_->SetOffAll();
    for (BottomMenuBtn* btn : footer_->btns) EXPECT_TRUE(Active(btn->black));

    BottomMenuBtn& soldier = *footer_->btns[2];
    BottomMenuBtn& shop = *footer_->btns[4];
    // The second argument picks the picture from badgeSprs: 0 gives the first sprite, 1 the
    // second, and -1 hides the badge.
    footer_->SetBadge(2, 0);
    footer_->SetBadge(4, 1);
    EXPECT_TRUE(Active(soldier.badge));
    EXPECT_EQ(soldier.badge->icon->sprite(), soldier.badge->badgeSprs[0]);
    EXPECT_EQ(shop.badge->icon->sprite(), shop.badge->badgeSprs[1]) << "the shop's ad badge";
    footer_->SetBadge(2, -1);
    EXPECT_FALSE(Active(soldier.badge));
    // The left badge is a separate object with a plain on/off state; it has no sprite number.
    footer_->SetLeftBadge(4, true);
    EXPECT_TRUE(Active(shop.leftBadge));
    footer_->SetLeftBadge(4, false);
    EXPECT_FALSE(Active(shop.leftBadge));
    // Out of range is ignored.
    footer_->SetBadge(9, 0);
    footer_->SetLeftBadge(-1, true);
    // The two calls above pass by simply returning. Here the same kind of index gives null, so a
    // caller has to check the result of ButtonOf before using it.
    EXPECT_EQ(footer_->ButtonOf(9), nullptr);
}

TEST_F(MenuUITest, TheMenuUseCaseOpensOnlyTheModesFirstPanelAndTheFooterReachesIt) {
    UnlockAllMenus();
    // Set before SetupNewMode, which applies the mode's locks itself; no separate
    // UpdateFooterUnlock call is made in this test.
    lockingMode_.locked = {4, 5, 6};
    UseCase_HandleMenu handle;
    handle.Setup(&main_);
    // panel() returns the base type and the static_cast is unchecked, so this list may only name
    // tabs whose panel is an ObjectMenuPanel.
    for (MenuType type : {MenuType::PowerUp, MenuType::Quest, MenuType::Soldier, MenuType::Cooking})
        EXPECT_FALSE(static_cast<ObjectMenuPanel*>(menu_->panel(type))->object->activeSelf())
            << static_cast<int>(type) << " closed before the first tab opens";
    handle.SetupNewMode(world);
    EXPECT_TRUE(menu_->powerUpListUI.object->activeSelf());
    EXPECT_FALSE(menu_->questPanel.object->activeSelf());
    EXPECT_EQ(Locked(), (std::set<int>{4, 5, 6})) << "a mode start reads the mode's locks";
    // Pressing the real button covers the whole path: the click handler handed over in Setup, the
    // change of current, the swap of the two panels and the cover of tab 1.
    footer_->ButtonOf(1)->onClick.Invoke();
    EXPECT_EQ(handle.current, MenuType::Quest);
    EXPECT_TRUE(menu_->questPanel.object->activeSelf());
    EXPECT_FALSE(menu_->powerUpListUI.object->activeSelf());
    EXPECT_FALSE(Active(footer_->btns[1]->black));
    // The use case is a local, while the footer lives on until the fixture's TearDown, so it is
    // shut down here while both exist.
    handle.Teardown();
}

TEST_F(MenuUITest, TheBarTabOpensTheBarListAndCarriesItsBadge) {
    UnlockAllMenus();
    // The bar list is built on its own under the HUD root. BuildMenuUI does not link it, which is
    // why the menu has no bar panel until SetBarList.
    BarListUI* list = BuildBarListUI(HudRoot::Instance()->transform());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(menu_->panel(MenuType::Bar), nullptr) << "no bar tab until the bar list is linked";
    menu_->SetBarList(list);
    UseCase_HandleMenu handle;
    handle.Setup(&main_);
    handle.SetupNewMode(world);
    const BottomMenuBtn& bar = *footer_->btns[static_cast<std::size_t>(MenuType::Bar)];

    // The list's badge is the tab's, whichever tab is open.
    list->showBadge = true;
    // OnUpdate carries the list's showBadge over to the tab. The open tab is still the mode's
    // first one, so the bar's badge does not depend on the bar being open.
    handle.OnUpdate();
    EXPECT_TRUE(Active(bar.badge));
    list->showBadge = false;
    handle.OnUpdate();
    EXPECT_FALSE(Active(bar.badge));

    footer_->ButtonOf(static_cast<int>(MenuType::Bar))->onClick.Invoke();
    EXPECT_EQ(handle.current, MenuType::Bar);
    EXPECT_TRUE(list->gameObject()->activeSelf());
    footer_->ButtonOf(static_cast<int>(MenuType::Quest))->onClick.Invoke();
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "leaving the tab closes the list";
    EXPECT_TRUE(menu_->questPanel.object->activeSelf());
    handle.Teardown();
}

TEST_F(MenuUITest, TheLevelUpCountButtonShowsItsStepAndNeedsItsAbility) {
    LevelUpNumUI* num = menu_->levelUpNumUI;
    ASSERT_EQ(Screens::Find<ILevelUpNumUI>(), num);
    int presses = 0;
    num->Setup([&presses] { ++presses; });
    EXPECT_FALSE(num->isShown) << "ability 701 at 0";
    EXPECT_FALSE(num->gameObject()->activeSelf());
    abilities_.values[AbilityType::ShowLevelUpNum] = 1;
    // The ability is read during Setup, so raising it to 1 has to be followed by another Setup
    // before the button appears.
    num->Setup([&presses] { ++presses; });
    EXPECT_TRUE(num->isShown);
    // Setup has run twice with the same callback. If the second call added a listener, one press
    // would count 2.
    num->levelUpNumBtn->onClick.Invoke();
    EXPECT_EQ(presses, 1) << "the listeners are replaced, not added";
    EXPECT_EQ(num->BtnRectTransform(), num->gameObject()->GetComponent<engine::RectTransform>());

    // -1 stands for levelling up to the maximum and has a text of its own; a step such as 10 goes
    // through the item format.
    num->UpdateUI(-1);
    EXPECT_EQ(num->btnText->text(), "levelup-to-max");
    num->UpdateUI(10);
    EXPECT_EQ(num->btnText->text(), hud::LocalizedFormat("unit-item", {10}));
}

TEST_F(MenuUITest, ChangeAreaMovesOnlyTheAreasYAndTheFooterBackgroundsHeight) {
    // These four are copies taken before the change, so they still hold the old layout when the
    // checks compare against them.
    const engine::Vector2 areaAt = menu_->area->anchoredPosition();
    const engine::Vector2 areaSize = menu_->area->sizeDelta();
    const engine::Vector2 backAt = menu_->bottomBackground->anchoredPosition();
    const engine::Vector2 backSize = menu_->bottomBackground->sizeDelta();
    // The first argument becomes the area's y and the second the background's height. The values
    // differ, so swapped arguments would fail the checks.
    menu_->ChangeArea(120, 300);
    EXPECT_FLOAT_EQ(menu_->area->anchoredPosition().x, areaAt.x);
    EXPECT_FLOAT_EQ(menu_->area->anchoredPosition().y, 120);
    EXPECT_FLOAT_EQ(menu_->area->sizeDelta().y, areaSize.y);
    EXPECT_FLOAT_EQ(menu_->bottomBackground->sizeDelta().x, backSize.x);
    EXPECT_FLOAT_EQ(menu_->bottomBackground->sizeDelta().y, 300);
    EXPECT_FLOAT_EQ(menu_->bottomBackground->anchoredPosition().y, backAt.y);
    EXPECT_GT(menu_->upperWorldY(), menu_->bottomWorldY());
}

}  // namespace
}  // namespace solvane::testing_actions
