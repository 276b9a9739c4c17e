#pragma once
// The recruit screen over the HUD: two featured soldier kinds large as story portraits and small
// as animated figures, the price in dia on the recruit button, the player's dia, the roster's
// size, the recruits left to the guaranteed pick, and the free, ad and pay-dia-instead controls
// with the time left to the next ad draw. The recruiting use case pushes every state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/BarScreens.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/OverlayUI.h"

namespace engine {
class Canvas;
class GameObject;
class SpriteMask;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class AdsCoolTimeBarUI;
class CharaFlipAnimation;
class IStoryCharaView;
class UniquePlayerParamMaster;
class UniqueSoldierIconUI;
class UniqueSoldierViewUIWithId;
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
    // The featured kinds: their master indices and, parallel, the places of their portraits and
    // their figures; the canvas drawn between the portraits and the figures.
    std::vector<int32_t> charaMasterIndex;
    std::vector<engine::Transform*> charaViewPlaces;
    std::vector<UniqueSoldierViewUIWithId*> soldierViewUIs;
    // Their icons, parallel too: a tap opens the kind's detail.
    std::vector<UniqueSoldierIconUI*> uniqueSoldierIconUIs;
    engine::Canvas* frontCanvas = nullptr;
    // Clips the portraits (sorted from the back order up to the front one) to their window.
    engine::SpriteMask* mask = nullptr;

    // --- state ---
    // The portraits made at set-up; an entry stays empty when its portrait cannot be made.
    std::vector<IStoryCharaView*> viewUIs;
    // The figures' loop: idle, walk, attack.
    engine::Sequence animSeq;
    // What the figures play, owned here.
    std::vector<std::unique_ptr<CharaFlipAnimation>> figureAnimations;

    ~ConvocationUniqueDetailUI() override;
    // Texts and their keys, resolved each time the screen is shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::string ScreenName() const override { return "ConvocationUniqueDetailUI"; }

    using OverlayUI::Setup;  // the overlay stack it shows on

    // --- IConvocationUniqueDetailUI ---
    void Setup(std::function<void()> onConvocation,
               std::function<void(const UniquePlayerParamMaster&)> onDetail,
               std::function<void(bool isPayDia)> onSwitchAds) override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void SetVisible(bool shown) override;
    void UpdateCost(int32_t price, bool isAds, bool isFree, bool isPayDiaInsteadOfAds) override;
    bool ShowsSwitchButton() const override;
    void UpdateTotal(int32_t soldierCount, int32_t leftToCeiling) override;
    void UpdateAdsCoolTime(bool show, int32_t leftMsecs) override;
    // The player's dia on the screen.
    void UpdateCurrency();
    // The portrait of a featured kind in its place; a broken one is logged and leaves it empty.
    void SetCharacterView(int placeIndex, const UniquePlayerParamMaster& master);
    // Starts the figures' loop anew (the one running is dropped).
    void AnimationLoop();

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons(bool shown);
    void SetUpFeatured();
    std::function<void()> onConvocation_;
    std::function<void(const UniquePlayerParamMaster&)> onDetail_;
};

// Builds the recruit screen hidden under `parent` (the root UI; the scene row
// "ConvocationUniqueDetailUI") on the overlay stack `stack` (none: shown on its own) and
// registers it.
ConvocationUniqueDetailUI* BuildConvocationUniqueDetailUI(engine::Transform* parent,
                                                          OverlayStackUI* stack);

}  // namespace solvane
