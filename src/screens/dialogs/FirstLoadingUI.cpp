/*
 * Makes a full-screen loading cover that starts hidden and is switched on and off through its
 * object's active flag, which is the only state it keeps.
 */
#include "screens/dialogs/FirstLoadingUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/scene/LocalizedComponents.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// Lower than the 115 of the first-launch questions, so those draw over this cover.
constexpr int kFirstSortingOrder = 92;
constexpr engine::Color kFirstCoverColour{0.05f, 0.06f, 0.09f, 1};

}  // namespace

void FirstLoadingUI::Show() {
    hud::SetActiveIfDiffers(gameObject(), true);
}

void FirstLoadingUI::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

bool FirstLoadingUI::IsShown() const {
    // This is the object's own flag: under an inactive parent the cover still reports itself as
    // shown.
    return gameObject()->activeSelf();
}

FirstLoadingUI* BuildFirstLoadingUI(engine::GameObject* rootUI) {
    auto* layer =
        engine::GameObject::Create("FirstLoading", rootUI ? rootUI->transform() : nullptr);
    hud::AnchoredRect(layer, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* ui = layer->AddComponent<FirstLoadingUI>();
    // Without a root there is no canvas, image or text, and loadingTextUI stays null. Show, Hide
    // and IsShown still work, because they need only the object.
    if (rootUI) {
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kFirstSortingOrder);
        layer->AddComponent<engine::Image>()->SetColor(kFirstCoverColour);
        auto* textObject = engine::GameObject::Create("LoadingText", layer->transform());
        hud::AnchoredRect(textObject, {0.5f, 0.5f}, {0, 0}, {640, 60});
        ui->loadingTextUI = textObject->AddComponent<engine::Text>();
        ui->loadingTextUI->SetFontSize(32);
        ui->loadingTextUI->SetColor({1, 1, 1, 1});
        ui->loadingTextUI->SetAlignment(engine::TextAnchor::MiddleCenter);
        ui->loadingTextUI->SetRaycastTarget(false);
        textObject->AddComponent<LocalizedText>()->key = "loading";
    }
    layer->SetActive(false);
    return ui;
}

}  // namespace solvane
