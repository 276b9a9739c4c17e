#pragma once
// Plain drawn stand-ins of the footer tab row and the main menu that holds the quest and
// power-up panels, built into the root UI's named layout objects by the main scene's row
// "MenuStandIns" (after "SolvaneUI"). The menu registers as the main menu (`MainMenuUI`); the
// panels are shown and hidden through their objects, so this side needs nothing of the upgrade
// screens.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "ui/MyButton.h"

namespace engine {
class GameObject;
}

namespace solvane {

// The footer's tabs in menu order, and the localization key of each tab's caption.
inline constexpr std::array<std::string_view, 7> kFooterTabs = {
    "MenuBtnPowerUp", "MenuBtnQuest", "MenuBtnSoldier", "MenuBtnCooking",
    "MenuBtnShop",    "MenuBtnEvent", "MenuBtnBar"};
inline constexpr std::array<std::string_view, 7> kFooterCaptionKeys = {
    "menu-powerup", "menu-quest", "menu-soldier", "menu-cooking",
    "menu-shop",    "menu-event", "menu-bar"};

// The footer tab row, one button per menu; the tabs not shown wear a dark cover.
class BottomMenuBtnUI : public engine::Behaviour, public FooterButtonsUI {
public:
    struct Btn {
        MyButton* button = nullptr;
        engine::Image* cover = nullptr;
        // Shown while the flag record keeps the tab's menu locked: a dark cover with a padlock.
        engine::GameObject* lock = nullptr;
        int32_t badgeType = -1;
        bool leftBadge = false;
    };
    std::vector<Btn> btns;
    int32_t currentOn = -1;

    void SetOn(int index) override;
    void SetBadge(int index, int badgeType) override;
    void SetLeftBadge(int index, bool shown) override;
    MyButton* ButtonOf(int index) override;
    // Whether the flag record has not yet unlocked the menu's button.
    bool IsLocked(MenuType menuType) const;
    // Shows each tab's lock exactly while its menu is locked.
    void UpdateLocks();

protected:
    void Update() override;

private:
    int lockFrames_ = 0;
};

// A menu panel that is one object shown or hidden.
class ObjectMenuPanel : public MenuPanel {
public:
    engine::GameObject* object = nullptr;
    void Show() override;
    void HideInstantly() override;
    void OnActive() override {}
    void OnDeactive() override {}
    void OnOverlayAdded() override {}
    void OnOverlayHidden() override {}
    void OnItemOrCurrencyChanged() override {}
    bool OnUpdate() override { return false; }
};

// The main menu: the footer and one panel per menu (the quest, power-up, soldier and cooking
// panels exist).
class MenuUI : public engine::Behaviour, public MainMenuUI {
public:
    BottomMenuBtnUI* bottomMenuBtnUI = nullptr;
    ObjectMenuPanel questPanel;
    ObjectMenuPanel powerUpListUI;
    ObjectMenuPanel playerListUI;
    ObjectMenuPanel cookingListUI;

    void Setup(std::function<void(MenuType)> onMenuClick) override;
    FooterButtonsUI& footer() override { return *bottomMenuBtnUI; }
    MenuPanel* panel(MenuType menu) override;
    void SetLevelUpNumVisible(bool visible) override { (void)visible; }
    void SetLevelUpGuide(bool shown) override { (void)shown; }
    void SetLevelUpNumGuide(bool shown) override { (void)shown; }
    void SetMenuCanvasEnabled(bool enabled) override { (void)enabled; }

protected:
    void OnDestroy() override;
};

// Builds the footer and the menu into the root UI's objects "Footer", one "MenuBtn<menu>" per
// menu, "Menu", "QuestPanel", "PowerUpPanel", "SoldierPanel" and "CookingPanel" (found by their
// layout names under the root UI object `rootUI`), adds the quest and power-up panels' stand-ins
// there and registers the menu. Without a root UI it builds nothing.
void BuildMenuStandIns(const engine::GameObject* rootUI);

}  // namespace solvane
