#pragma once
// The small confirmation of a currency payment: what is bought (its icon and a description),
// the price on the OK button and what the player holds of that currency. One instance serves
// every caller (the bar's expansions, the soldier experience ticket, making a soldier immortal);
// each opening replaces all listeners. The OK button does not close the dialog by itself; the
// caller's flow (`IBuyConfirmUI::ShowAsync`) closes it before it pays. Scripts press "buy_ok" and
// "buy_cancel"; nobody can press in a run without a window, so there it answers OK by itself
// after a few frames, as it always has. Each opening logs
// "BuyConfirmUI: <description> (<reward id> for <price>)".
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/BarScreens.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CurrencyUI;
class ItemIconUI;
class MyButton;

class BuyConfirmUI : public OverlayUI, public IBuyConfirmUI {
public:
    ~BuyConfirmUI() override;
    // --- scene data ---
    MyButton* okButton = nullptr;
    MyButton* cancelButton = nullptr;
    // The price, on the OK button.
    CurrencyUI* confirmButtonCurrencyUI = nullptr;
    // What the player holds of the price's currency.
    CurrencyUI* currencyUI = nullptr;
    ItemIconUI* itemIconUI = nullptr;
    engine::Text* descText = nullptr;

    void SetOnClickOkButton(std::function<void()> onClick);
    void SetOnClickCancelButton(std::function<void()> onClick);
    // The cancel button only closes the dialog.
    void SetHideOnClickCancelButton();
    // The OK button shows `useItemNum` when an item is used, else `price`.
    void UpdateUI(CurrencyType currencyType, int32_t price, int32_t rewardId, bool isUseItem,
                  int32_t useItemNum);
    void UpdateDescText(const std::string& str);
    // What the player holds of a currency; 0 for one this dialog does not track.
    static BigInteger HeldAmount(CurrencyType currencyType);

    // The callers' pattern: OK closes the dialog, then runs `onOk`; cancel only closes.
    engine::Task<> ShowAsync(std::string description, CurrencyType currency, int32_t price,
                             int32_t rewardId, std::function<void()> onOk) override;
    void Hide() override { OverlayUI::Hide(); }

    std::string ScreenName() const override { return "BuyConfirmUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer timer_;
};

// Builds the dialog hidden under `parent` (the root UI; none: unparented and undrawn, still
// answering) and registers it (scene row "BuyConfirmUI").
BuyConfirmUI* BuildBuyConfirmUI(engine::Transform* parent);

}  // namespace solvane
