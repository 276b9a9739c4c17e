/*
 * Builds the loading cover and switches it by the active flag of its object: showing, hiding and
 * asking all go through that one flag, so there is no second state to keep in step. The builder
 * registers the cover with Screens, and the destroy hook takes that registration back.
 */
#include "screens/dialogs/LoadingUI.h"

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/scene/LocalizedComponents.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

constexpr int kCoverSortingOrder = 90;
constexpr engine::Color kCoverColour{0.05f, 0.06f, 0.09f, 1};

}  // namespace

void LoadingUI::Show() {
    hud::SetActiveIfDiffers(gameObject(), true);
}

void LoadingUI::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

bool LoadingUI::IsShown() const {
    return gameObject()->activeSelf();
}

void LoadingUI::OnDestroy() {
    Screens::Clear<ILoadingUI>(this);
}

LoadingUI* BuildLoadingUI(engine::GameObject* rootUI) {
    auto* layer = engine::GameObject::Create("Loading", rootUI ? rootUI->transform() : nullptr);
    hud::AnchoredRect(layer, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* ui = layer->AddComponent<LoadingUI>();
    if (rootUI) {
        auto* canvas = layer->AddComponent<engine::Canvas>();
        // A nested canvas follows its parent's order unless it overrides it, so the order set next
        // takes effect only with this flag on.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kCoverSortingOrder);
        // Opaque; the callers lock the input, and a dialog shown over it stays reachable.
        auto* cover = layer->AddComponent<engine::Image>();
        cover->SetColor(kCoverColour);
        cover->SetRaycastTarget(false);
        auto* textObject = engine::GameObject::Create("LoadingText", layer->transform());
        hud::AnchoredRect(textObject, {0.5f, 0.5f}, {0, 0}, {640, 60});
        ui->loadingTextUI = textObject->AddComponent<engine::Text>();
        ui->loadingTextUI->SetFontSize(32);
        ui->loadingTextUI->SetColor({1, 1, 1, 1});
        ui->loadingTextUI->SetAlignment(engine::TextAnchor::MiddleCenter);
        ui->loadingTextUI->SetRaycastTarget(false);
        textObject->AddComponent<LocalizedText>()->key = "loading";
    }
    // Hidden before it is registered, so the first caller to find it through Screens gets false
    // from IsShown.
    layer->SetActive(false);
    Screens::Set<ILoadingUI>(ui);
    return ui;
}

}  // namespace solvane
