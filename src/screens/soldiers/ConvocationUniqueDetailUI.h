#pragma once
// The recruit screen over the HUD: the price in dia on the recruit button, the player's dia, the
// roster's size, the recruits left to the guaranteed pick, and the free, ad and pay-dia-instead
// controls with the time left to the next ad draw. The recruiting use case pushes every state.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/BarScreens.h"
#include "engine/Object.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class AdsCoolTimeBarUI;
class CurrencyUI;
class MyButton;
class MyImageToggleButton;

class ConvocationUniqueDetailUI : public OverlayUI, public IConvocationUniqueDetailUI {
public:
    // --- scene data ---
    CurrencyUI* cost = nullptr;
    MyButton* convocationButton = nullptr;
    engine::Text* currentTotal = nullptr;
    CurrencyUI* currencyUI = nullptr;
    engine::Text* definitionText = nullptr;
    engine::GameObject* freeToDrawObj = nullptr;
    AdsButton* adsButton = nullptr;
    AdsCoolTimeBarUI* adsCoolTimeBarUI = nullptr;
    MyImageToggleButton* switchAdsButton = nullptr;
    MyButton* closeButton = nullptr;
    // Texts and their keys, resolved each time the screen is shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::string ScreenName() const override { return "ConvocationUniqueDetailUI"; }

    using OverlayUI::Setup;  // the overlay stack it shows on

    // --- IConvocationUniqueDetailUI ---
    void Setup(std::function<void()> onConvocation,
               std::function<void(bool isPayDia)> onSwitchAds) override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void SetVisible(bool shown) override;
    void UpdateCost(int32_t price, bool isAds, bool isFree, bool isPayDiaInsteadOfAds) override;
    bool ShowsSwitchButton() const override;
    void UpdateTotal(int32_t soldierCount, int32_t leftToCeiling) override;
    void UpdateAdsCoolTime(bool show, int32_t leftMsecs) override;
    // The player's dia on the screen.
    void UpdateCurrency();

protected:
    void OnBeforeShown() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons(bool shown);
    std::function<void()> onConvocation_;
};

// Builds the recruit screen hidden under `parent` (the root UI; the scene row
// "ConvocationUniqueDetailUI") on the overlay stack `stack` (none: shown on its own) and
// registers it.
ConvocationUniqueDetailUI* BuildConvocationUniqueDetailUI(engine::Transform* parent,
                                                          OverlayStackUI* stack);

}  // namespace solvane
