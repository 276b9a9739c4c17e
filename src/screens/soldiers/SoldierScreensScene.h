#pragma once
// How the soldier screens build their layouts: each screen's file opens with its table, one row
// per object with its kind, parent, place, size and colour (as the root UI's), so a layout reads
// (and is checked against a screenshot) in one place.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class SpriteMask;
class Transform;
}  // namespace engine

namespace solvane {

class Main;

enum class SoldierScreenPart : int {
    Panel,  // a coloured image
    Text,   // a text line
    Radar,  // a radar chart
    Group,  // an empty rectangle that holds others
};

struct SoldierScreenRow {
    std::string_view name;
    std::string_view parent;  // empty: the object the table is built under
    SoldierScreenPart part;
    engine::Vector2 anchor;  // 0..1 of the parent, also the pivot
    engine::Vector2 position;
    engine::Vector2 size;
    engine::Color colour;
};

// The objects of a built table by row name.
using SoldierScreenObjects = std::unordered_map<std::string_view, engine::GameObject*>;

// Builds the rows in order under `root` (a row's parent comes before it). A row naming an
// unknown parent goes under `root`.
SoldierScreenObjects BuildSoldierScreenRows(const std::vector<SoldierScreenRow>& rows,
                                            engine::Transform* root);

// The two sprite masks of a soldier grid: the upper one stands on the grid's top half, the footer
// one on its bottom half, so that a battle figure covered by both draws only inside the grid (the
// masks clip to the rectangle around them) and none spills over the buttons above or below.
struct GridSpriteMasks {
    engine::SpriteMask* upper = nullptr;
    engine::SpriteMask* footer = nullptr;
};
GridSpriteMasks BuildGridSpriteMasks(engine::GameObject* grid, std::string_view prefix);

// The sorting ranges of a grid's masks for a screen drawn at `order`: the cells' figures sort at
// order + 1, inside both ranges (the front bound is left out).
void SetGridSpriteMaskRanges(const GridSpriteMasks& masks, int order);

// The scene row: the radar under the bar talk screen's status panel (nothing without the talk
// screens).
void BuildTalkStatusRadar(Main* main);

}  // namespace solvane
