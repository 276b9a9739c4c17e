#pragma once
// The footer menus as the menu flows drive them: the main menu with its footer and panels, the
// rebirth menu after a death, and what their badges read from flows built elsewhere. The main
// scene registers them (`Screens`).
#include <cstdint>
#include <functional>

#include "save/MenuType.h"

namespace solvane {

class MyButton;

// One panel of a footer menu.
class MenuPanel {
public:
    virtual ~MenuPanel() = default;
    virtual void Show() = 0;
    virtual void HideInstantly() = 0;
    virtual void OnActive() = 0;
    virtual void OnDeactive() = 0;
    virtual void OnOverlayAdded() = 0;
    virtual void OnOverlayHidden() = 0;
    virtual void OnItemOrCurrencyChanged() = 0;
    // True when the panel has news for its badge.
    virtual bool OnUpdate() = 0;
};

// A footer of tab buttons (badge, left badge, the dark cover of the tabs not shown).
class FooterButtonsUI {
public:
    virtual ~FooterButtonsUI() = default;
    virtual void SetOn(int index) = 0;
    // Badge type 0 or 1; -1 hides it.
    virtual void SetBadge(int index, int badgeType) = 0;
    virtual void SetLeftBadge(int index, bool shown) = 0;
    // The tab button of a menu, for a tutorial to point at (none: not drawn).
    virtual MyButton* ButtonOf(int index) {
        (void)index;
        return nullptr;
    }
};

// The main menu: its footer, panels, the level-up count selector and the soldier tab's
// level-up guide arrow.
class MainMenuUI {
public:
    virtual ~MainMenuUI() = default;
    virtual void Setup(std::function<void(MenuType)> onMenuClick) = 0;
    virtual FooterButtonsUI& footer() = 0;
    // The panel of a tab (none for an empty slot).
    virtual MenuPanel* panel(MenuType menu) = 0;
    virtual void SetLevelUpNumVisible(bool visible) = 0;
    // The level-up guide (flag Tutorial_LevelUp) as an arrow on the soldier tab button.
    virtual void SetLevelUpGuide(bool shown) = 0;
    // The one-time guide on the level-up count button (flag Tutorial_LevelUpNum).
    virtual void SetLevelUpNumGuide(bool shown) = 0;
    virtual void SetMenuCanvasEnabled(bool enabled) = 0;
    // The footer tabs' locks again, after the flags or the mode changed.
    virtual void UpdateFooterUnlock() {}
    // Every panel's lists back to their tops.
    virtual void ResetScrollRectPositions() {}
};

// What the menu badges and guides read from flows that are built elsewhere.
class MenuBadgeSources {
public:
    virtual ~MenuBadgeSources() = default;
    virtual bool shopAdBadge() const = 0;
    virtual bool shopSale() const = 0;
    virtual int barBadgeType() const = 0;
    virtual bool eventCampaign() const = 0;
    virtual bool canLevelUpSwordsman() const = 0;
    virtual void ShowPlayerListTapGuide() = 0;
    virtual void OnShopPanelOpened() = 0;
    virtual void OpenRunningEvent(int32_t eventIndex) = 0;
    // The bar's badges in the rebirth menu.
    virtual bool barHasBadge() const = 0;
    virtual bool barAdsBadge() const = 0;
};

// The rebirth menu's panels above its footer (`IRebirthMenuFooterBtnUI`) after a death: the
// first panel is the seasonal shop's; and what the tab switch shows and hides around them.
class IRebirthMenuUI {
public:
    virtual ~IRebirthMenuUI() = default;
    virtual int panelCount() const = 0;
    virtual MenuPanel* panelAt(int index) = 0;
    // Every panel's lists back to their tops.
    virtual void ResetScrollRectPositions() = 0;
    virtual void SetCurrencySortingOrder(int order) = 0;
    virtual void SetAfterDeadShopShown(bool shown) = 0;
    virtual void SetMainMenuCanvasEnabled(bool enabled) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void SetBackgroundShown(bool shown) = 0;
    virtual void SetSeasonalShopGuide(bool shown) = 0;
};

}  // namespace solvane
