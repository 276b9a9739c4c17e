#pragma once
// The background sets of the game modes, built from the generated stage tiles: one template per
// mode under ResourceManager::BgTemplateKey, which the registry's resource manager hands to the
// world's background object manager.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/types/GameModeType.h"

namespace solvane {

// The look of one mode's set: the stage tiles its stretches show in turn and how many stretches
// it has. Each stretch is one parent background as wide as a boss stretch of the dungeon, with
// one parallax layer of its stage's tile.
struct BackgroundSetShape {
    GameModeType mode = GameModeType::Normal;
    std::vector<std::string> stageTiles;
    int32_t stretches = 0;
};

// The sets of every mode.
const std::vector<BackgroundSetShape>& BackgroundSetShapes();

// Registers the tile templates and one set template per mode.
void RegisterBackgroundSets();

// Registers, once, the set of an event under its background key: the event mode's shape with
// the event's own tile (the sprite "<bgKey>-tile"). When the event also has a blood-moon
// picture ("<bgKey>-blood") the set carries the defence's blood-moon switch over its tiles.
// False when the event has no tile of its own (nothing is registered).
bool RegisterEventBackgroundSet(const std::string& bgKey, GameModeType mode);

}  // namespace solvane
