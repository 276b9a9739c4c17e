#pragma once
// The main menu in the lower half of the battle screen: the footer's seven tab buttons (lock,
// selection, badges), the panels stacked in one area, and the button that sets how many levels one
// press of a level-up button buys. None of them decides what is shown: the menu use case switches
// the panels and sets the badges, the level-up count use case steps the count.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "app/screens/UpgradeScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/MenuPanelBase.h"
#include "ui/MyButton.h"

namespace engine {
class GameObject;
}

namespace solvane {

class Main;
class ShopListUI;
class World;

// The footer's tabs in menu order (their `tap` names), and the localization key of each caption.
inline constexpr std::array<std::string_view, 7> kFooterTabs = {
    "MenuBtnPowerUp", "MenuBtnQuest", "MenuBtnSoldier", "MenuBtnCooking",
    "MenuBtnShop",    "MenuBtnEvent", "MenuBtnBar"};
inline constexpr std::array<std::string_view, 7> kFooterCaptionKeys = {
    "menu-powerup", "menu-quest", "menu-soldier", "menu-cooking",
    "menu-shop",    "menu-event", "menu-bar"};

// The footer's tab buttons, one per menu in `MenuType` order.
class BottomMenuBtnUI : public engine::Behaviour, public FooterButtonsUI {
public:
    std::vector<BottomMenuBtn*> btns;
    // The world whose current mode may lock tabs (none: only the flags lock).
    World* world = nullptr;

    // Wires every tab to `onClick` with its menu and locks the tabs whose flag is not set; the
    // mode's rule waits for the first `UpdateUnlock`.
    void Setup(std::function<void(MenuType)> onClick, World* inWorld);
    // A tab is locked while the current mode locks it or its flag is not set.
    void UpdateUnlock();
    // The selected tab loses its dark cover; every other tab wears it.
    void SetOn(int index) override;
    void SetOffAll();
    void Show();
    void Hied();
    // The lock the last `Setup` or `UpdateUnlock` gave the tab (a menu outside 0..6: locked).
    bool IsLocked(MenuType type) const;
    // Badge type 0 (normal) or 1 (ad); -1 hides it.
    void SetBadge(int index, int badgeType) override;
    void SetLeftBadge(int index, bool shown) override;
    MyButton* ButtonOf(int index) override;

private:
    BottomMenuBtn* At(int index) const;
};

// The level-up count button: "levelup-to-max" for as many levels as can be paid, else "x<n>".
class LevelUpNumUI : public engine::Behaviour, public ILevelUpNumUI {
public:
    MyButton* levelUpNumBtn = nullptr;
    engine::Text* btnText = nullptr;
    bool isShown = false;

    // The button's rectangle, for a tap guide to point at.
    engine::RectTransform* BtnRectTransform();
    // Replaces the button's listeners; shown exactly while the ShowLevelUpNum ability is above 0.
    void Setup(std::function<void()> onClickLevelUpNum);
    void Show();
    void Hide();
    void UpdateUI(int32_t num);

    void SetOnClick(std::function<void()> onClick) override { Setup(std::move(onClick)); }
    void Show(int32_t count) override { UpdateUI(count); }

private:
    engine::RectTransform* btnRectTransform_ = nullptr;
};

// A panel of the menu as the menu use case drives it: one object shown and hidden, with the
// scroll views the menu puts back to their tops (besides one on the object itself), and the
// panel's screen on it, if it has one, receiving the menu's hooks and reporting its badge.
class ObjectMenuPanel : public MenuPanel {
public:
    engine::GameObject* object = nullptr;
    std::vector<engine::ScrollRect*> scrollRects;
    MenuPanelBase* screen = nullptr;
    void Show() override;
    void HideInstantly() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnOverlayAdded() override;
    void OnOverlayHidden() override;
    void OnItemOrCurrencyChanged() override;
    bool OnUpdate() override;
};

// The main menu: its footer, one panel per menu, the markers bounding the lists' visible part,
// the background behind the footer and the level-up count button.
class MenuUI : public engine::Behaviour, public MainMenuUI {
public:
    BottomMenuBtnUI* bottomMenuBtnUI = nullptr;
    LevelUpNumUI* levelUpNumUI = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* area = nullptr;
    engine::RectTransform* bottomBackground = nullptr;
    engine::Transform* upper = nullptr;
    engine::Transform* bottom = nullptr;
    World* world = nullptr;
    // The panels the menu has.
    ObjectMenuPanel questPanel;
    ObjectMenuPanel powerUpListUI;
    ObjectMenuPanel playerListUI;
    ObjectMenuPanel cookingListUI;
    // The event tab's panel: the list of events, calendars and limited bosses.
    ObjectMenuPanel eventListUI;
    // The shop tab's panel (a drawn stand-in until the shop's screen comes).
    ShopListUI* shopListUI = nullptr;
    // The bar tab's panel: the bar list, made with the bar (none until it is linked), shown while
    // the bar is entered; its badge is the bar tab's.
    ObjectMenuPanel barListUI;

    // Makes `list` the bar tab's panel (the bar is built after the menu).
    void SetBarList(MenuPanelBase* list);

    void Setup(std::function<void(MenuType)> onMenuClick) override;
    FooterButtonsUI& footer() override { return *bottomMenuBtnUI; }
    MenuPanel* panel(MenuType menu) override;
    void SetLevelUpNumVisible(bool visible) override;
    void SetLevelUpGuide(bool shown) override { (void)shown; }
    void SetLevelUpNumGuide(bool shown) override { (void)shown; }
    void SetMenuCanvasEnabled(bool enabled) override;
    void UpdateFooterUnlock() override;
    void ResetScrollRectPositions() override;

    // World-space y of the upper and the lower edge of the lists' visible part.
    float upperWorldY() const;
    float bottomWorldY() const;
    // The footer background's height and the menu area's anchored y; nothing else moves.
    void ChangeArea(float y, float height);

protected:
    void OnDestroy() override;
};

// Builds the footer and the menu into the root UI's layout objects ("Footer", one
// "MenuBtn<menu>" per menu, "Menu" and its panels) and registers the menu and the level-up count
// button. Without a root UI it builds nothing.
void BuildMenuUI(Main* main);
// The same on a root UI object, with the world whose mode locks tabs.
void BuildMenuUI(const engine::GameObject* rootUI, World* world);

}  // namespace solvane
