#pragma once
// The after-death shop: five tabs ("AfterDeadShopTab0".."AfterDeadShopTab4": quest automation,
// soldiers, functions, secret bosses, emerald goods), each a `GeneralShopInnerListUI` filled from
// the row source and hooks the after-death flow put into `innerPanels`, and the end button
// ("AfterDeadShopClose", script button "shop_close"). It opens on the functions tab. Every
// showing refreshes all lists, then the soldiers' once more (a purchase elsewhere may change
// which soldier rows show). Without a window or with a script nobody taps the end button, so
// after a few frames it closes by itself, as it always has; a script may press "shop_close"
// first.
#include <array>
#include <functional>
#include <string>

#include "app/screens/RunEndScreens.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Transform;
}  // namespace engine

namespace solvane {

class GeneralShopInnerListUI;
class MyButton;
class MyToggleGroup;
class ShopMaster;

class GeneralShopUI : public OverlayUI, public IGeneralShopUI {
public:
    ~GeneralShopUI() override;
    // --- scene data ---
    MyToggleGroup* toggleGroup = nullptr;
    std::array<GeneralShopInnerListUI*, 5> lists{};
    // May be absent.
    MyButton* endBtn = nullptr;
    int currentIndex = kFunc;

    MyButton* GetToggle(int index) const;
    void OnItemOrCurrencyChangedAllPanels();
    // The soldiers' tab.
    void UpdateSolderShopUI();

    // --- IGeneralShopUI ---
    void Setup(std::function<void(const ShopMaster&)> onClick, std::function<void()> hideUI,
               std::function<bool(const ShopMaster&)> canPurchase) override;
    void SetToggleVisible(int index, bool visible) override;
    // Shows exactly that tab's list and marks its tab, without running the tab's click.
    void OnToggled(int newIndex) override;
    // The current tab's list.
    void OnItemOrCurrencyChanged() override;
    void OnUpdate() override;
    void Show() override;
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    std::string ScreenName() const override { return "GeneralShopUI"; }

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    GeneralShopInnerListUI* List(int index) const;
    void PressEnd();
    UnwatchedAnswer timer_;
};

// Builds the shop hidden under `parent` (the root UI; none: unparented and undrawn, still
// closing by itself) and registers it (scene row "GeneralShopUI").
GeneralShopUI* BuildGeneralShopUI(engine::Transform* parent);

}  // namespace solvane
