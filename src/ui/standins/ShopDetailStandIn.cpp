/*
 * Turns a purchase request into a text body, a log line and up to two buttons. Open copies what it
 * needs from the request, so nothing points back into it later. Buy and Close both end the
 * showing, and Buy then runs the purchase action.
 */
#include "ui/standins/ShopDetailStandIn.h"

#include <utility>

#include "engine/Log.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/ShopTable.h"

namespace solvane {

StandInShopDetailPopup::~StandInShopDetailPopup() {
    ScriptButtons::WithdrawIfPlaying(this);
}

BundlePurchasePopup* StandInShopDetailPopup::Open(const ShopDetailPopupRequest& request) {
    shown_ = true;
    shopId_ = request.shopId;
    onPurchaseClicked_ = request.onPurchaseClicked;
    // The body starts anew on each opening, then gains one line per content and the price if there
    // is one. A content of reward 7 with value 100 and added value 20 adds "7 x120".
    body_ = request.packName + "\n" + request.packDesc;
    if (request.packContents)
        for (const PackContent& content : *request.packContents)
            body_ += "\n" + std::to_string(content.rewardId) + " x" +
                     std::to_string(content.value + content.addedValue);
    if (request.priceText) body_ += "\n" + *request.priceText;
    engine::Log::Info("ShopDetailPopup: " + std::to_string(shopId_) + " " + request.packName);
    ScriptButtons::WithdrawIfPlaying(this);
    std::vector<StandInPanelView::Button> buttons;
    // Without a purchase action there is no buy button, neither for scripts nor on the panel.
    if (onPurchaseClicked_) {
        ScriptButtons::OfferIfPlaying(
            "shop_detail_buy", [this] { Buy(); }, this);
        buttons.push_back({"standin-shop-detail-buy", [this] { Buy(); }});
    }
    ScriptButtons::OfferIfPlaying(
        "shop_detail_close", [this] { Close(); }, this);
    buttons.push_back({"standin-shop-detail-close", [this] { Close(); }});
    panel_.Show("standin-shop-detail-title", body_, std::move(buttons));
    return nullptr;
}

void StandInShopDetailPopup::Buy() {
    // Close clears the stored action, so it is moved out first. It runs last, when the popup is
    // already closed: a popup that the purchase opens is not closed again, and a second press
    // finds no action left.
    auto buy = std::move(onPurchaseClicked_);
    Close();
    if (buy) buy();
}

void StandInShopDetailPopup::Close() {
    shown_ = false;
    onPurchaseClicked_ = nullptr;
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

}  // namespace solvane
