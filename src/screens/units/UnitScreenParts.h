/*
 * Gives the unit screens' layout tables colours and anchors with components from 0 to 1, and finds
 * components on objects that were already built, by name. The typed look-ups go through one
 * template, so a missing name gives null in each of them.
 */
#pragma once
// Colours, anchors and look-ups the unit screens' layout tables share.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/soldiers/SoldierScreensScene.h"

namespace solvane::unit_parts {

using P = SoldierScreenPart;
// Alpha 0 makes it fully transparent, whatever the other channels hold.
inline constexpr engine::Color kNone{0, 0, 0, 0};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kSoft{0.8f, 0.8f, 0.9f, 1};
inline constexpr engine::Color kGold{1, 0.85f, 0.4f, 1};
inline constexpr engine::Vector2 Centre{0.5f, 0.5f};
// In these anchors y runs upwards: the top edge is y 1, and BottomRight is {1, 0}.
inline constexpr engine::Vector2 Top{0.5f, 1};
inline constexpr engine::Vector2 TopLeft{0, 1};
inline constexpr engine::Vector2 TopRight{1, 1};
inline constexpr engine::Vector2 Left{0, 0.5f};
inline constexpr engine::Vector2 Right{1, 0.5f};
inline constexpr engine::Vector2 BottomRight{1, 0};

// Callers must check for null. An entry that is present is dereferenced, so the map must hold no
// null objects.
template <class T>
T* ComponentOf(const SoldierScreenObjects& built, std::string_view name) {
    auto it = built.find(name);
    return it == built.end() ? nullptr : it->second->GetComponent<T>();
}
inline engine::Text* TextOf(const SoldierScreenObjects& built, std::string_view name) {
    return ComponentOf<engine::Text>(built, name);
}
inline engine::Image* ImageOf(const SoldierScreenObjects& built, std::string_view name) {
    return ComponentOf<engine::Image>(built, name);
}
inline engine::RectTransform* RectOf(const SoldierScreenObjects& built, std::string_view name) {
    return ComponentOf<engine::RectTransform>(built, name);
}

}  // namespace solvane::unit_parts
