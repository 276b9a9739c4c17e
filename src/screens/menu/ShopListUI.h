#pragma once
// The shop panel behind the footer's shop tab: four tab buttons ("ShopTab0".."ShopTab3", each
// with its badge) over four lists, packs, diamonds, function items and other goods. Each list
// keeps one row per entry (made by `Mgr.UI.shopUICreator`, named after the entry's shop id),
// shows a row only while the purchase rules allow the entry, keeps artifact rows' prices and
// descriptions current and forwards the panel's hooks to its rows. The shop flow decides which
// entries exist, what they cost, and drives the badges, cool-downs and time-left texts.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "app/screens/ShopScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "masterdata/types/ShopType.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace solvane {

class MyBadgedToggleGroup;
class OverlayUI;
class ShopRowUI;
class ShopRowUICreator;

class ShopInnerListUI : public engine::Behaviour {
public:
    engine::Transform* content = nullptr;
    // The list's own layer (its scroll view): shown only while its tab is the current one.
    engine::GameObject* canvas = nullptr;
    std::vector<const ShopMaster*> masters;
    std::function<void(const ShopMaster*)> onPressed;
    std::function<bool(const ShopMaster&)> canPurchase;
    std::vector<ShopRowUI*> rows;
    std::unordered_map<int32_t, ShopRowUI*> shopId2row;
    bool dirtyArtifactChanged = false;

    virtual ShopType shopType() const { return ShopType::Dia; }
    virtual void Setup(std::function<void(const ShopMaster*)> onPressedCallback,
                       std::function<bool(const ShopMaster&)> canPurchasePredicate);
    void CreateRows(const std::vector<const ShopMaster*>& list);
    void CreateRows(const std::vector<RecommendedData>& dataList);
    // Rebuilds the list in place: a returning entry gets its old row back, in its new place.
    void UpdateUI(const std::vector<RecommendedData>& dataList);
    void OnItemOrCurrencyChanged(bool onlyDirty);
    void OnActivated();
    void OnDeactivated();
    void OnOverlayAdded(OverlayUI* ui);
    void OnOverlayHidden(OverlayUI* ui);
    void SetArtifactDirty(bool isOn) { dirtyArtifactChanged = isOn; }
    void UpdateIAPPrice();
    // The long-tap repeat of every row's purchase button.
    void OnUpdate();

protected:
    // Forgets what points into the rows about to go.
    virtual void ForgetRows() {}
    // The first shown-or-not row of that shop id, looked up while none was found.
    ShopRowUI* FindRow(int32_t shopId) const;

private:
    void BeginRows();
    void AddRow(ShopRowUI* row);
    void RefreshArtifactRow(ShopRowUI& row, const ShopMaster& m);
};

class ShopPackInnerListUI : public ShopInnerListUI {
public:
    ShopType shopType() const override { return ShopType::Pack; }
};

class ShopDiaInnerListUI : public ShopInnerListUI {
public:
    ShopType shopType() const override { return ShopType::Dia; }
    ShopRowUI* coinRow();
    bool hasBadge();
    // The buy-coin row's description with the coins one purchase gives now.
    void UpdateCoin(const BigInteger& newValue);

protected:
    void ForgetRows() override;

private:
    engine::WeakRef<ShopRowUI> coinRow_;
    engine::WeakRef<ShopRowUI> adsDiaRow_;
};

class ShopFuncInnerListUI : public ShopInnerListUI {
public:
    ShopType shopType() const override { return ShopType::Func; }
};

class ShopOtherInnerListUI : public ShopInnerListUI {
public:
    ShopType shopType() const override { return ShopType::Other; }
    ShopRowUI* skillRecoveryRow();
    bool hasBadge();
    void UpdateSkillRecoveryPrice(int32_t newPrice, bool isActive);

protected:
    void ForgetRows() override;

private:
    engine::WeakRef<ShopRowUI> skillRecoveryRow_;
    engine::WeakRef<ShopRowUI> adsRouletteRow_;
};

class ShopListUI : public engine::Behaviour, public MenuPanel, public IShopListUI {
public:
    MyBadgedToggleGroup* toggleGroup = nullptr;
    std::vector<ShopInnerListUI*> innerPanels;
    std::function<void(int)> onToggled;

    ShopPackInnerListUI* packListUI() const;
    ShopDiaInnerListUI* currencyListUI() const;
    ShopOtherInnerListUI* otherListUI() const;
    void CreatePackInnerPanel();
    void OnToggled(int newIndex);
    void OnItemOrCurrencyChanged(int index);

    // --- MenuPanel ---
    void Show() override;
    void HideInstantly() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnOverlayAdded() override;
    void OnOverlayHidden() override;
    void OnItemOrCurrencyChanged() override;
    // The footer's badge: any tab shows one; the open panel also runs its list's long taps.
    bool OnUpdate() override;

    // --- IShopListUI ---
    void Setup(std::function<void(const ShopMaster*)> onPurchase,
               std::function<bool(const ShopMaster&)> canPurchase) override;
    void SetOnToggled(std::function<void(int)> handler) override;
    void CreateRows(int tab, const std::vector<RecommendedData>& records) override;
    void CreateRows(int tab, const std::vector<const ShopMaster*>& masters) override;
    void UpdatePackRows(const std::vector<RecommendedData>& records) override;
    std::vector<IShopRowUI*> rows(int tab) override;
    int currentIndex() const override { return currentIndex_; }
    bool IsOpen() const override;
    void OnActivated(int tab) override;
    void ShowBadge(int tab, ShopBadgeKind kind) override;
    void HideBadge(int tab) override;
    bool diaHasBadge() const override;
    bool otherHasBadge() const override;
    void UpdateCoin(const BigInteger& coins) override;
    void UpdateSkillRecoveryPrice(const BigInteger& price, bool isActive) override;
    void MarkArtifactChanged(bool refreshNow) override;
    void UpdateIAPPrice() override;

protected:
    void OnDestroy() override;

private:
    ShopInnerListUI* List(int index) const;
    int currentIndex_ = 0;
};

// Builds the panel's tabs and lists under the menu's shop panel object; registers the panel.
ShopListUI* BuildShopListUI(engine::GameObject* panel);

}  // namespace solvane
