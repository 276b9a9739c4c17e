#pragma once
// The one confirmation of a shop entry or of a priced reset: name, description, an optional
// caution line, the item's icon, the price with its currency, and for an entry that asks for
// confirmation a toggle "don't ask again" (on: the player wants no more confirmations; its
// change goes to `onChangeConfirmOption`). Each opening replaces all listeners and starts with
// the toggle off; cancelling an entry with a confirmation reports the toggle off again, so only
// a purchase keeps the choice. Scripts press "shop_confirm_buy" and "shop_confirm_close"; each
// showing logs "ShopConfirmUI: <name> for <price>". Nobody answers it by itself.
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/PlayerAbilityScreens.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;
class MyToggleButton;
class RewardBase;
class ShopMaster;
class UseCase_Purchase;

class ShopConfirmUI : public OverlayUI, public IShopConfirmUI {
public:
    ~ShopConfirmUI() override;
    // --- scene data ---
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* cautionText = nullptr;
    ItemIconUI* itemIconUI = nullptr;
    engine::Image* currencyIcon = nullptr;
    MyButton* purchaseButton = nullptr;
    MyButton* cancelButton = nullptr;
    engine::Text* priceTextUI = nullptr;
    // On: the player no longer wants purchase confirmations.
    MyToggleButton* optionDialogToggle = nullptr;

    std::function<void(bool)> onChangeConfirmOption;

    void Setup(std::function<void(bool)> onChangeConfirmOption) override;
    void SetOnClick(const ShopMaster& master, std::function<void()> onPurchaseClicked) override;
    void SetOnClick(std::function<void()> onPurchaseClicked, bool hasConfirmation) override;
    // A shop entry; the buy-coin entry's description holds the coins one purchase gives now.
    void UpdateUI(const ShopMaster& master, const UseCase_Purchase& purchase) override;
    void UpdateUI(const RewardBase& rewardMaster, bool hasConfirmation) override;
    void UpdateMoneyPriceUI(const std::string& iapItemId);
    // Money prices are the store's text (UpdateMoneyPriceUI); for them nothing changes here.
    void UpdatePriceUI(CurrencyType priceType, const BigInteger& price, int32_t eventId);
    void UpdatePriceUI(CurrencyType priceType, int32_t price, int32_t eventId) override {
        UpdatePriceUI(priceType, BigInteger(int64_t{price}), eventId);
    }
    void SetCautionText(const std::string& text) override;
    void OnClickCancel(bool hasConfirmation);
    void Show() override;

    std::string ScreenName() const override { return "ShopConfirmUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void SetToggleOffSilently();
    std::string shownName_;
};

// Builds the dialog hidden under `parent` (the root UI; none: unparented and undrawn) and
// registers it (made by the scene row "PlayerAbility").
ShopConfirmUI* BuildShopConfirmUI(engine::Transform* parent);

}  // namespace solvane
