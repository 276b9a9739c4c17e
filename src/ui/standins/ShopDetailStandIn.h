#pragma once
// The detail popup of a shop pack until the real popup exists: it keeps what it was asked to
// show (the pack's name, price text and contents), logs each opening ("ShopDetailPopup: <shop
// id> <name>"), offers "shop_detail_buy" (the purchase action, then closes) and
// "shop_detail_close" to scripted play, and in a window draws a plain panel with both buttons.
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/ShopDetailPopup.h"
#include "ui/standins/StandInPanelView.h"

namespace solvane {

class StandInShopDetailPopup : public IShopDetailPopupOpener {
public:
    ~StandInShopDetailPopup() override;
    // Shows the popup; there is no popup object to hand back.
    BundlePurchasePopup* Open(const ShopDetailPopupRequest& request) override;
    void Close();
    bool IsShown() const { return shown_; }
    int32_t shownShopId() const { return shopId_; }
    // The body the popup shows: the pack's description, its contents and the price text.
    const std::string& body() const { return body_; }

private:
    void Buy();
    std::function<void()> onPurchaseClicked_;
    bool shown_ = false;
    int32_t shopId_ = 0;
    std::string body_;
    StandInPanelView panel_{"ShopDetail"};
};

}  // namespace solvane
