#pragma once
// The detail popups of shop entries, made anew on the overlay stack for every opening from the
// entry's popup template: `BundlePurchaseWithRewardsListUI` ("shop/RewardListPopup") shows an
// entry's rewards; `ShopPackPurchaseUI` ("shop/BundlePurchasePopup") lists a pack's
// contents with its time left; `SeasonPremiumPassPurchaseUI` ("shop/SeasonPremiumPassPopup")
// sells the season's premium pass with a live countdown. Both have the price button (its
// purchase action, then the popup closes) and a close button; scripts press them as
// "shop_detail_buy" and "shop_detail_close". `ShopDetailPopupOpener` (row
// "ShopDetailPopupOpener") opens them for ShopMaster::CreateDetailPopup and logs each opening
// ("ShopDetailPopup: <shop id> <name>").
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/MissionScreens.h"
#include "app/screens/ShopDetailPopup.h"
#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class HorizontalRewardsUI;
class MyButton;
class ShopMaster;
struct PackContent;

class BundlePurchaseUI : public OverlayUI {
public:
    ~BundlePurchaseUI() override;
    MyButton* purchaseButton = nullptr;
    MyButton* closeButton = nullptr;
    engine::Text* priceTextUI = nullptr;
    engine::Text* discountPriceTextUI = nullptr;
    engine::GameObject* discountLine = nullptr;

    // The price button runs the action (when given), then the popup closes.
    void Setup(std::function<void()> onPurchaseClicked);
    void UpdatePriceText(const std::string& priceText);
    void UpdatePriceTextWithDiscount(const std::string& priceText,
                                     const std::string& discountPriceText);

    std::string ScreenName() const override { return "BundlePurchaseUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

// The rewards of one entry side by side, under the entry's name.
class BundlePurchaseWithRewardsListUI : public BundlePurchaseUI {
public:
    int32_t shopId = 0;
    HorizontalRewardsUI* rewardsUI = nullptr;
    engine::Text* headerText = nullptr;

    void SetShopId(int32_t id) { shopId = id; }

    std::string ScreenName() const override { return "BundlePurchaseWithRewardsListUI"; }

protected:
    void OnBeforeShown() override;
};

class ShopPackPurchaseUI : public BundlePurchaseUI {
public:
    engine::Text* headerText = nullptr;
    engine::Text* descText = nullptr;
    engine::Image* icon = nullptr;
    engine::Transform* content = nullptr;
    engine::Transform* detailedIconParent = nullptr;
    // One content line of the pack.
    engine::Template rowUI;
    engine::Text* limitedTxt = nullptr;

    void UpdateUI(const std::string& header, const std::string& desc, const std::string& iconKey,
                  const std::vector<PackContent>& packContents, int32_t shopId);
    void UpdateMainIcon(const ShopMaster& shopMaster);

    std::string ScreenName() const override { return "ShopPackPurchaseUI"; }
};

class SeasonPremiumPassPurchaseUI : public BundlePurchaseUI, public ISeasonPremiumPassPurchaseUI {
public:
    static constexpr float RefhleshInterval = 1.0f;

    engine::Image* largeIconImage = nullptr;
    engine::Text* bonusProgressDescText = nullptr;
    engine::Text* remainingTimeText = nullptr;
    engine::GameObject* dealPromotionObject = nullptr;
    engine::Text* dealPromotionText = nullptr;
    TimeSpan remainingTimeSpan;
    float elapsed = 0;
    float nextRefleshElapse = 0;
    Parameter parameter;
    bool isOverTimeLimit = false;

    void SetupSeasonPassData(const Parameter& p);
    // False (and the purchase closed) once the time is over.
    bool ValidateLeftTime();
    void SetParameter(const Parameter& p) override { SetupSeasonPassData(p); }

    std::string ScreenName() const override { return "SeasonPremiumPassPurchaseUI"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WriteRemainingTime();
};

class ShopDetailPopupOpener : public engine::Behaviour, public IShopDetailPopupOpener {
public:
    BundlePurchaseUI* Open(const ShopDetailPopupRequest& request) override;

protected:
    void OnDestroy() override;
};

// The popup templates, registered under their keys.
void RegisterShopPopupTemplates();
// The scene row: the templates and the opener (registered through ShopDetailPopup::SetOpener).
void BuildShopDetailPopupOpener();

}  // namespace solvane
