#pragma once
// The root UI of the main scene, built in code from one layout table: every HUD element's place,
// size and colour, so that the layout can be read (and checked against a screenshot) in one
// place.
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace solvane {

class HudRoot;
class Main;

enum class HudPart : int {
    Panel,   // a coloured image
    Text,    // a text line
    Button,  // a coloured image that takes taps
    Group,   // an empty rectangle that holds others
};

struct HudLayoutRow {
    std::string_view name;
    std::string_view parent;  // empty: the root canvas
    HudPart part;
    engine::Vector2 anchor;  // 0..1 of the parent, also the pivot
    engine::Vector2 position;
    engine::Vector2 size;
    engine::Color colour;
};

// The layout, on a 720 × 1280 canvas.
const std::vector<HudLayoutRow>& HudLayout();
// The row of a name, or none.
const HudLayoutRow* FindHudRow(std::string_view name);
// The screen rectangle of a row in pixels of a 720 × 1280 screen, top-left origin.
engine::Rect HudScreenRect(std::string_view name);

// Builds the root UI under a new canvas and wires it into `main` (its root UI, its depth
// display, the stage checker and the world camera when the scene has a draggable camera).
HudRoot* BuildRootUI(Main* main);

}  // namespace solvane
