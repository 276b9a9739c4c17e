#pragma once
// Small helpers shared by the HUD elements: the player record when it is loaded, localized texts
// (the key itself without a localization manager) and null-safe scene writes.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TextTemplate.h"

namespace solvane {

class PlayData;

namespace hud {

// The player record, or none before the records are made.
PlayData* CurrentPlay();
std::string Localized(std::string_view key);
// The localized text of the key filled with the arguments.
std::string LocalizedFormat(std::string_view key, const TemplateArgs& args);
// True when the localization holds the key.
bool HasLocalized(std::string_view key);

inline void SetActiveIfDiffers(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}
inline void SetActiveIfDiffers(engine::Component* c, bool active) {
    if (c) SetActiveIfDiffers(c->gameObject(), active);
}
inline void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
// Gives the object a rectangle of the size, anchored and pivoted at one point of its parent
// (0..1 on each axis) and placed `at` from it: how the drawn panels lay out their parts.
engine::RectTransform* AnchoredRect(engine::GameObject* go, engine::Vector2 anchor,
                                    engine::Vector2 at, engine::Vector2 size);

}  // namespace hud
}  // namespace solvane
