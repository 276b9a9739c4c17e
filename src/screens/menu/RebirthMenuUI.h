#pragma once
// The rebirth menu between a run's end and the next run: the footer of three tabs (the
// after-death shop, the bar, the seasonal shop) with the rebirth button, and the panels shown
// above it. The rebirth-menu flow switches the tabs and sets the badges; the after-death flow
// shows the footer and opens the first tab. Neither screen decides anything itself.
#include <array>
#include <functional>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "app/screens/RunEndScreens.h"
#include "engine/Behaviour.h"
#include "save/MenuType.h"

namespace engine {
class Image;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace solvane {

class BottomMenuBtn;
class Main;
class MenuPanelBase;
class MyButton;
class SeasonalShopListUI;

class RebirthMenuFooterBtnUI : public engine::Behaviour, public IRebirthMenuFooterBtnUI {
public:
    // --- scene data ---
    // One tab per `AfterDeadMenuType` in value order.
    std::array<BottomMenuBtn*, 3> btns{};
    MyButton* rebirthBtn = nullptr;
    Main* main = nullptr;

    AfterDeadMenuType currentMenuType = AfterDeadMenuType::None;
    std::function<void(AfterDeadMenuType)> onClickMenu;
    std::function<void()> onClickRebirth;

    AfterDeadMenuType CurrentMenuType() const override { return currentMenuType; }
    engine::RectTransform* SeasonalShopBtnRectTransform() override;
    void Setup(std::function<void(AfterDeadMenuType)> onClick,
               std::function<void()> onRebirth) override;
    void UpdateUnlock() override;
    void HideAllBadge() override;
    // Every tab but `menuType` wears its dark cover.
    void SetOn(int menuType) override;
    // Badge type 0 (normal) or 1 (ad); -1 hides it.
    void SetBadge(int index, int badgeType) override;
    void SetLeftBadge(int index, bool shown) override;
    MyButton* ButtonOf(int index) override;
    void Show() override;
    void Hide() override;
    void OnClickAfterDeadShop() override { OnClickTab(AfterDeadMenuType::AfterDeadShop); }
    void OnClickBar() override { OnClickTab(AfterDeadMenuType::Bar); }
    void OnClickSeasonal() override { OnClickTab(AfterDeadMenuType::SeasonalShop); }
    void OnClickRebirth() override;

    bool IsShown() const;
    void OnDestroy() override;

private:
    void OnClickTab(AfterDeadMenuType type);
    BottomMenuBtn* At(int index) const;
    void OfferScriptButtons();

    engine::RectTransform* seasonalShopBtnRectTransform_ = nullptr;
};

class RebirthMenuUI : public engine::Behaviour, public IRebirthMenuUI {
public:
    // --- scene data ---
    // Element 0 is the seasonal shop's panel.
    std::vector<MenuPanelBase*> menuPanels;
    // The flow side of each panel, in the same order.
    std::vector<MenuPanel*> panelSides;
    engine::GameObject* panelArea = nullptr;
    engine::Image* background = nullptr;

    int panelCount() const override { return static_cast<int>(menuPanels.size()); }
    MenuPanel* panelAt(int index) override;
    void ResetScrollRectPositions() override;
    void SetCurrencySortingOrder(int order) override { currencySortingOrder = order; }
    // Shows or hides the after-death shop while the after-death flow has it open (the bar tab
    // covers it; back on the shop tab it shows again).
    void SetAfterDeadShopShown(bool shown) override;
    // Kept only: the main menu's own flow switches its canvas back for the next run.
    void SetMainMenuCanvasEnabled(bool enabled) override { mainMenuCanvasEnabled = enabled; }
    void SetShown(bool shown) override;
    void SetBackgroundShown(bool shown) override;
    void SetSeasonalShopGuide(bool shown) override { seasonalShopGuide = shown; }
    // Element 0 of the panels when it is the seasonal shop's, else none.
    SeasonalShopListUI* seasonalShopListUI() const;

    int currencySortingOrder = 113;
    bool seasonalShopGuide = false;
    bool mainMenuCanvasEnabled = true;
    // Whether the after-death flow has its shop open (none: never).
    std::function<bool()> isAfterDeadShopOpen;

    void OnDestroy() override;
};

// Builds the footer and the panels hidden under `parent` (the root UI; without one they are
// made undrawn) and registers both (scene row "RebirthMenuUI").
RebirthMenuFooterBtnUI* BuildRebirthMenuUI(engine::Transform* parent, Main* main);

}  // namespace solvane
