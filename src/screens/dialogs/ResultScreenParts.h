#pragma once
// What the run-end screens build their layouts from: the soldier screens' table rows (one row per
// object: kind, parent, place, size, colour), a button on a panel row, a centred text, and a strip
// of item icons laid out by a centred layout. Each screen opens with its own table.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "screens/soldiers/SoldierScreensScene.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class HorizontalRewardsUI;
class ItemIconUI;
class MyButton;

namespace result_parts {

constexpr engine::Color kShade{0, 0, 0, 0.6f};
constexpr engine::Color kBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kOk{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kAds{0.85f, 0.55f, 0.15f, 1};
constexpr engine::Color kGrey{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kClear{0, 0, 0, 0};

// The object of a built row (the row must exist).
engine::GameObject* Object(const SoldierScreenObjects& objects, const char* name);
// The row's text, centred.
engine::Text* CentredText(const SoldierScreenObjects& objects, const char* name);
// The row's text, centred, showing the text of `key` in the language of the moment each time it
// shows: the scene is built before the language is known, so a text set while building reads
// empty.
engine::Text* FixedLabel(const SoldierScreenObjects& objects, const char* name, const char* key);
// A button on the row's panel; its image catches the presses.
MyButton* Button(const SoldierScreenObjects& objects, const char* name);
// Presses the button the way a finger would: only while it is shown and can be pressed.
void Press(MyButton* button);
// `count` icons of `size` under the row, `pitch` apart, centred by the strip's layout.
HorizontalRewardsUI* RewardStrip(const SoldierScreenObjects& objects, const char* name, int count,
                                 float size, float pitch);
// The screen's own full-screen layer: a canvas over the HUD at `sortingOrder` and a canvas group
// its fades drive.
void OwnLayer(engine::GameObject* root, int sortingOrder);

}  // namespace result_parts
}  // namespace solvane
