/*
 * Looks up the objects of a built row table by name and dresses them with components for the
 * dialogs. The lookup in Object is shared by the text, button and strip helpers, so the name
 * passed to them must belong to a row of the screen's own table. The helpers add components to
 * existing row objects; the reward icons are the objects created here, as children of their row.
 */
#include "screens/dialogs/ResultScreenParts.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/LocalizedComponents.h"
#include "ui/ItemIcons.h"
#include "ui/LayoutHelpers.h"
#include "ui/MyButton.h"

namespace solvane::result_parts {

engine::GameObject* Object(const SoldierScreenObjects& objects, const char* name) {
    return objects.at(name);
}

// Returns null when the row carries no text component, which FixedLabel checks before it adds
// anything.
engine::Text* CentredText(const SoldierScreenObjects& objects, const char* name) {
    auto* text = Object(objects, name)->GetComponent<engine::Text>();
    if (text) text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

engine::Text* FixedLabel(const SoldierScreenObjects& objects, const char* name, const char* key) {
    engine::Text* text = CentredText(objects, name);
    if (text) text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

MyButton* Button(const SoldierScreenObjects& objects, const char* name) {
    return MakeImageButton(Object(objects, name));
}

void Press(MyButton* button) {
    PressIfShown(button);
}

// Makes the icons up front and leaves them hidden. One that cannot be made is skipped, so the
// strip may hold fewer than `count`, and rewardIcons keeps the same order as the rects given to
// the layout.
HorizontalRewardsUI* RewardStrip(const SoldierScreenObjects& objects, const char* name, int count,
                                 float size, float pitch) {
    engine::GameObject* go = Object(objects, name);
    auto* strip = go->AddComponent<HorizontalRewardsUI>();
    strip->layout = go->AddComponent<SimpleCenterLayout>();
    strip->layout->interval = pitch;
    const engine::Template icon = ItemIconTemplate(size);
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < count; ++i) {
        auto* made = engine::Object::Instantiate<ItemIconUI>(icon, go->transform());
        if (!made) continue;
        made->gameObject()->SetName(std::string(name) + "Icon" + std::to_string(i + 1));
        strip->rewardIcons.push_back(made);
        children.push_back(made->gameObject()->GetComponent<engine::RectTransform>());
        made->gameObject()->SetActive(false);
    }
    strip->layout->UpdateLayout(std::move(children));
    return strip;
}

// The sorting order is paired with override sorting, so that the canvas is placed by its own
// number and not by that of a canvas above it.
void OwnLayer(engine::GameObject* root, int sortingOrder) {
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    root->AddComponent<engine::CanvasGroup>();
}

}  // namespace solvane::result_parts
