#pragma once
// One list of rows that asks for its own entries (`GetShopMasters`) and makes its rows itself
// from two templates: one for the soldier-lock entries, one for every other entry. The tabs of
// the after-death shop are such lists, and so is the event shop's single list. A refresh shows a
// row while its entry can be bought, keeps artifact rows' price and description current, keeps
// a soldier-unlock row that was bought in sight while that soldier is not unlocked (or is locked
// in the options), and hands the rows to the owner's hooks.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Template.h"

namespace engine {
class Transform;
}  // namespace engine

namespace solvane {

class ShopMaster;
class ShopRowUI;

class GeneralShopInnerListUI : public engine::Behaviour {
public:
    using OnPressed = std::function<void(const ShopMaster&)>;

    engine::Transform* content = nullptr;
    // The row of every entry but a soldier lock.
    engine::Template rowTemplate;
    engine::Template charaLockTemplate;
    std::vector<const ShopMaster*> masters;
    std::vector<ShopRowUI*> rows;
    // Set by the owner before Setup.
    std::function<std::vector<const ShopMaster*>()> GetShopMasters;
    // Run after every refresh with all rows, and for every row whose unlock flag was reached.
    std::function<void(std::vector<ShopRowUI*>&)> OnItemOrCurrencyChangedAction;
    std::function<void(ShopRowUI&)> OnItemOrCurrencyChangedActionSingle;
    std::function<bool(const ShopMaster&)> canPurchase;

    // Asks for the entries and makes their rows anew (the old rows go), then refreshes.
    void Setup(OnPressed onPressed, std::function<bool(const ShopMaster&)> canPurchasePredicate);
    ShopRowUI* CreateRow(const ShopMaster& master, const OnPressed& onPressed);
    void OnItemOrCurrencyChanged();
    // The long-tap repeat of every row's purchase button.
    void OnUpdate();

private:
    void RefreshArtifactRow(ShopRowUI& row, const ShopMaster& m);
    bool made_ = false;
};

}  // namespace solvane
