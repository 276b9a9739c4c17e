#pragma once
// The shop menu panel behind the footer's shop tab, drawn plainly until its real screen comes:
// four tab buttons ("ShopTab0".."ShopTab3", with badges) and one list per tab; each row
// ("ShopRow<shop id>") shows the entry's name, the held count, the cool-time bar, the limited
// text, the price (a store price, or "Connecting..." while the store is not ready) on its
// button ("ShopRow<shop id>Button") and the button's badge. The shop flow fills and drives it.
#include <memory>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "app/screens/ShopScreens.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace solvane {

class MyButton;
class StandInShopRow;

class ShopPanelStandIn : public engine::Behaviour, public MenuPanel, public IShopListUI {
public:
    ShopPanelStandIn();
    ~ShopPanelStandIn() override;

    // --- MenuPanel ---
    void Show() override;
    void HideInstantly() override;
    void OnActive() override;
    void OnDeactive() override {}
    void OnOverlayAdded() override {}
    void OnOverlayHidden() override {}
    void OnItemOrCurrencyChanged() override;
    // The footer's badge: a tab shows one.
    bool OnUpdate() override;

    // --- IShopListUI ---
    void Setup(std::function<void(const ShopMaster*)> onClick,
               std::function<bool(const ShopMaster&)> canPurchase) override;
    void SetOnToggled(std::function<void(int)> onToggled) override;
    void CreateRows(int tab, const std::vector<RecommendedData>& records) override;
    void CreateRows(int tab, const std::vector<const ShopMaster*>& masters) override;
    std::vector<IShopRowUI*> rows(int tab) override;
    int currentIndex() const override { return currentIndex_; }
    bool IsOpen() const override;
    void OnActivated(int tab) override;
    void ShowBadge(int tab, ShopBadgeKind kind) override;
    void HideBadge(int tab) override;
    bool diaHasBadge() const override;
    bool otherHasBadge() const override;
    void UpdateCoin(const BigInteger& coins) override;
    void UpdateSkillRecoveryPrice(const BigInteger& price, bool anyCooling) override;
    void MarkArtifactChanged(bool refreshNow) override;

    // Builds the tabs under the panel object; called once by the menu's builder.
    void Build();
    void OnToggled(int index);

protected:
    void OnDestroy() override;

private:
    bool TabHasBadge(int tab) const;
    void RefreshRows(int tab);

    std::function<void(const ShopMaster*)> onClick_;
    std::function<bool(const ShopMaster&)> canPurchase_;
    std::function<void(int)> onToggled_;
    int currentIndex_ = 0;
    std::vector<engine::GameObject*> tabPanels_;
    std::vector<engine::GameObject*> tabContents_;
    std::vector<engine::GameObject*> tabBadges_;
    std::vector<std::vector<std::unique_ptr<StandInShopRow>>> rows_;
    std::vector<bool> dirtyArtifactChanged_;
};

}  // namespace solvane
