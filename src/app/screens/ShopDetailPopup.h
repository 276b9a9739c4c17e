#pragma once
// The detail popup of a shop entry, opened by ShopMaster::CreateDetailPopup. The entry works out
// what the popup shows; the screens open it (as a bundle purchase popup on the overlay stack of
// the root UI) through the opener registered in `Screens`. With none registered no popup opens.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"

namespace solvane {

class ShopMaster;
struct PackContent;
class BundlePurchaseUI;

struct ShopDetailPopupRequest {
    const ShopMaster* master = nullptr;
    // The popup template to instantiate.
    std::string templateKey;
    // Set up with the purchase callback, or without one (an information popup).
    std::function<void()> onPurchaseClicked;
    // The price text when the entry decides it ("pay-free", or "btn-ok" without a callback);
    // none means the store's localized price of the entry, with its sale price when isDiscount.
    std::optional<std::string> priceText;
    bool isDiscount = false;
    // For a popup that lists rewards: the shop id of a game-speed-up entry, else none.
    std::optional<int32_t> rewardListShopId;
    // For the pack-purchase part of a popup.
    std::string packName;
    std::string packDesc;
    std::string packIconKey;
    const std::vector<PackContent>* packContents = nullptr;
    int32_t shopId = 0;
};

class IShopDetailPopupOpener {
public:
    virtual ~IShopDetailPopupOpener() = default;
    // Instantiates and sets up the popup; none when the template gives none.
    virtual BundlePurchaseUI* Open(const ShopDetailPopupRequest& request) = 0;
};

class ShopDetailPopup {
public:
    static IShopDetailPopupOpener* Opener() { return Screens::Find<IShopDetailPopupOpener>(); }
    static void SetOpener(IShopDetailPopupOpener* opener) {
        Screens::Set<IShopDetailPopupOpener>(opener);
    }
};

}  // namespace solvane
