#pragma once
// The seasonal shop panel of the rebirth menu: one tab per seasonal shop the title data
// publishes, each a list of entries with a purchase limit per reset period, the header line
// (the time to the next reset or the shop's state) and the price currency with the amount
// held. The seasonal shop flow decides the tabs, fills them and receives the pressed entry.
//
// | object                  | kind    | parent                | place        | size       |
// |-------------------------|---------|-----------------------|--------------|------------|
// | SeasonalShopListUI      | panel   | the rebirth panels    | full         | 720 x 1100 |
// | SeasonalShopHeader      | text    | SeasonalShopListUI    | top          | 440 x 40   |
// | SeasonalShopCurrency    | plate   | SeasonalShopListUI    | top right    | 240 x 44   |
// | SeasonalShopTab<i>      | button  | SeasonalShopListUI    | tab row      | 170 x 56   |
// | SeasonalShopList<i>     | scroll  | SeasonalShopListUI    | under tabs   | full width |
//
// Rows are the shop rows ("ShopRow<shop id>", "...Held" reads "<bought> / <limit>").
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "app/screens/ShopScreens.h"
#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "ui/MenuPanelBase.h"

namespace engine {
class Canvas;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CurrencyUI;
class MyButton;
class OverlayUI;
class ShopMaster;
class ShopRowUI;

class SeasonalShopInnerListUI : public engine::Behaviour {
public:
    using OnPressed = std::function<void(const ShopMaster*)>;

    // --- scene data ---
    engine::Transform* content = nullptr;
    engine::Template rowTemplate;
    // The list's drawing layer: on only for the current tab.
    engine::Canvas* canvas = nullptr;

    std::vector<const ShopMaster*> masters;
    OnPressed onPressed;
    std::function<bool(const ShopMaster&)> canPurchase;
    std::vector<ShopRowUI*> rows;
    std::unordered_map<int32_t, ShopRowUI*> shopId2row;
    bool dirtyArtifactChanged = false;

    virtual void Setup(OnPressed pressed, std::function<bool(const ShopMaster&)> canBuy);
    // The rows anew, one per entry, then refreshed.
    void CreateRows(const std::vector<const ShopMaster*>& entries);
    // Known rows kept (hidden first, shown again in the entries' order), new ones made.
    void UpdateUI(const std::vector<const ShopMaster*>& entries);
    // Every row: hidden while locked (no item data, or its prerequisite bought too few times),
    // else its buy count against the limit, and its price or the sold-out look. The argument
    // has no effect.
    void OnItemOrCurrencyChanged(bool onlyDirty);
    void OnActivated();
    void OnDeactivated();
    void OnOverlayAdded(OverlayUI* ui);
    void OnOverlayHidden(OverlayUI* ui);
    void OnUpdate();

private:
    ShopRowUI* MakeRow(const ShopMaster& master);
};

// The flow side of the panel for the rebirth menu's tab switch.
class SeasonalShopListUI;
class SeasonalShopPanelSide : public MenuPanel {
public:
    SeasonalShopListUI* ui = nullptr;
    void Show() override;
    void HideInstantly() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnOverlayAdded() override;
    void OnOverlayHidden() override;
    void OnItemOrCurrencyChanged() override;
    bool OnUpdate() override;
};

class SeasonalShopListUI : public MenuPanelBase, public ISeasonalShopListUI {
public:
    // --- scene data ---
    std::vector<MyButton*> toggles;
    std::vector<engine::Image*> toggleIcons;
    std::vector<engine::Text*> toggleTexts;
    std::vector<SeasonalShopInnerListUI*> innerPanels;
    engine::Text* headerText = nullptr;
    CurrencyUI* currency = nullptr;

    int currentIndex_ = 0;
    std::function<void(int)> onToggled;
    SeasonalShopPanelSide side;

    void Setup(std::function<void(const ShopMaster*)> onPurchase,
               std::function<bool(const ShopMaster&)> canPurchase,
               std::function<void(int)> onToggledTab) override;
    int tabCount() const override { return static_cast<int>(innerPanels.size()); }
    int currentIndex() const override { return currentIndex_; }
    void OnToggled(int newIndex) override;
    void ShowTab(int index, const std::string& name, const std::string& iconKey,
                 const std::vector<const ShopMaster*>& entries) override;
    void HideTab(int index) override;
    void UpdateCurrencyUI(const CurrencyMaster& currencyMaster, const BigInteger& balance) override;
    void HideCurrencyUI() override;
    void UpdateHeaderTextUI(const std::string& text) override;
    // The current list's rows; false: no footer badge.
    bool OnItemOrCurrencyChanged() override;
    // Every list's long-tap repeat; false: the seasonal shop never asks for a footer badge.
    bool OnUpdate() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnOverlayAdded(OverlayUI* ui) override;
    void OnOverlayHidden(OverlayUI* ui) override;

    void OnDestroy() override;

private:
    SeasonalShopInnerListUI* Current() const;
};

// Builds the panel hidden under `parent` (the rebirth menu's panel area) and registers it as
// `ISeasonalShopListUI` (part of scene row "RebirthMenuUI").
SeasonalShopListUI* BuildSeasonalShopListUI(engine::Transform* parent);

}  // namespace solvane
