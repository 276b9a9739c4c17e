/*
 * Puts the day's pack onto an existing HUD button object and lets other code reach it through the
 * `IRecommendDailyPackBtn` entry in `Screens`. The builder wires the fields, hides the object and
 * registers it; from then on the interface sets the icon, binds the press and switches visibility.
 * Both `OnDestroy` and the destructor clear that entry.
 */
#include "ui/RecommendDailyPackBtn.h"

#include <utility>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/ShopTable.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

RecommendDailyPackBtn::~RecommendDailyPackBtn() {
    Screens::Clear<IRecommendDailyPackBtn>(this);
}

void RecommendDailyPackBtn::UpdateUI(const ShopMaster& master) {
    if (icon) icon->SetSprite(SpriteLoader::Load(master.iconKey()));
}

void RecommendDailyPackBtn::SetOnClick(std::function<void()> onClick) {
    if (!button) return;
    // Listeners add up, so the old one goes first; an empty `onClick` therefore leaves the button
    // doing nothing.
    button->onClick.RemoveAllListeners();
    if (onClick) button->onClick.AddListener(std::move(onClick));
}

void RecommendDailyPackBtn::Show() {
    hud::SetActiveIfDiffers(gameObject(), true);
}

void RecommendDailyPackBtn::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

void RecommendDailyPackBtn::OnDestroy() {
    Screens::Clear<IRecommendDailyPackBtn>(this);
}

RecommendDailyPackBtn* BuildRecommendDailyPackBtn(engine::GameObject* buttonObject) {
    if (!buttonObject) return nullptr;
    auto* daily = buttonObject->AddComponent<RecommendDailyPackBtn>();
    daily->button = buttonObject->GetComponent<MyButton>();
    // The pack's icon over the button's plate, leaving a rim.
    auto* iconObject =
        engine::GameObject::Create("RecommendDailyPackIcon", buttonObject->transform());
    hud::AnchoredRect(iconObject, {0.5f, 0.5f}, {0, 0}, {76, 76});
    daily->icon = iconObject->AddComponent<engine::Image>();
    // The icon lies over the plate, so it must let taps through to the button beneath.
    daily->icon->SetRaycastTarget(false);
    buttonObject->SetActive(false);
    Screens::SetUnlessFaked<IRecommendDailyPackBtn>(daily);
    return daily;
}

}  // namespace solvane
