/*
 * Shows and hides a dimmed full-screen wait layer by switching its game object on and off. Both
 * kinds of show go through one reset of dim and annotation, and a message then darkens the layer
 * and fills the annotation over that base. The status line is driven apart from this by its own
 * update call. The image and texts are made only when the builder gets a root object, so without
 * one these pointers stay null.
 */
#include "screens/dialogs/SimpleLoadingUI.h"

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

constexpr int kSortingOrder = 95;

engine::Text* TextChild(engine::GameObject* parent, const char* name, engine::Vector2 at,
                        engine::Vector2 size, float fontSize) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, {0.5f, 0.5f}, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

// Undoes what an earlier message show left behind: the dim goes from 0.76 back to 0.42 and the
// annotation is turned off. The status line is not touched here.
void SimpleLoadingUI::OnBeforeShown() {
    if (background) background->SetColor({0, 0, 0, kPlainAlpha});
    hud::SetActiveIfDiffers(annotationTextUI, false);
}

void SimpleLoadingUI::ShowPlain() {
    OnBeforeShown();
    hud::SetActiveIfDiffers(gameObject(), true);
}

void SimpleLoadingUI::Show(const std::string& msg) {
    ShowPlain();
    // The plain look is already complete at this point, so an empty message needs nothing more.
    if (msg.empty()) return;
    if (background) background->SetColor({0, 0, 0, kMessageAlpha});
    hud::SetText(annotationTextUI, msg);
    hud::SetActiveIfDiffers(annotationTextUI, true);
    // A new message starts without a status line; the next UpdateStatusText turns it on again.
    hud::SetActiveIfDiffers(statusTextUI, false);
}

void SimpleLoadingUI::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

bool SimpleLoadingUI::IsShown() const {
    return gameObject()->activeSelf();
}

void SimpleLoadingUI::UpdateStatusText(const std::string& msg) {
    hud::SetActiveIfDiffers(statusTextUI, true);
    hud::SetText(statusTextUI, msg);
}

void SimpleLoadingUI::OnDestroy() {
    Screens::Clear<ISimpleLoadingUI>(this);
}

SimpleLoadingUI* BuildSimpleLoadingUI(engine::GameObject* rootUI) {
    auto* layer =
        engine::GameObject::Create("SimpleLoading", rootUI ? rootUI->transform() : nullptr);
    hud::AnchoredRect(layer, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* ui = layer->AddComponent<SimpleLoadingUI>();
    if (rootUI) {
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kSortingOrder);
        ui->background = layer->AddComponent<engine::Image>();
        // The callers lock the input; the dim itself lets touches through as the game did.
        ui->background->SetRaycastTarget(false);
        ui->annotationTextUI = TextChild(layer, "SimpleLoadingAnnotation", {0, 40}, {640, 120}, 30);
        ui->statusTextUI = TextChild(layer, "SimpleLoadingStatus", {0, -60}, {640, 48}, 22);
        ui->statusTextUI->gameObject()->SetActive(false);
    }
    if (ui->annotationTextUI) ui->annotationTextUI->gameObject()->SetActive(false);
    // Turned off before it is registered, so whoever looks the screen up first finds it not shown.
    layer->SetActive(false);
    Screens::Set<ISimpleLoadingUI>(ui);
    return ui;
}

}  // namespace solvane
