#pragma once
// A plain stand-in of a screen a soldier type's ability screen leads to: the shop's confirmation
// logs and offers "shop_confirm_buy" and "shop_confirm_close" to scripted play (drawn as a plain
// panel in a window).
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/PlayerAbilityScreens.h"
#include "ui/standins/StandInPanelView.h"

namespace solvane {

class StandInShopConfirmUI : public IShopConfirmUI {
public:
    StandInShopConfirmUI() : view_("ShopConfirm") {}
    ~StandInShopConfirmUI() override;
    void SetOnClick(std::function<void()> purchase, bool hasConfirmation) override;
    void UpdateUI(const RewardBase& master, bool hasConfirmation) override;
    void UpdatePriceUI(CurrencyType currency, int32_t price, int32_t eventId) override;
    void SetCautionText(const std::string& text) override { caution_ = text; }
    void Show() override;
    void Hide();

private:
    StandInPanelView view_;
    std::function<void()> purchase_;
    std::string name_;
    std::string caution_;
    int32_t price_ = 0;
};

// Both among the scene's stand-ins.
void BuildPlayerAbilityStandIns();

}  // namespace solvane
