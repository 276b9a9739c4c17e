#pragma once
// Sprites by asset key: the whole picture of a sprite asset (a PNG file of the asset store),
// its size read from the file's header. The sprite holds its asset handle and gives it back
// when the last reference goes.
#include <string_view>

#include "engine/world/Sprite.h"

namespace solvane {

class SpriteLoader {
public:
    // The sprite of the key, or none with one error log when the key has no sprite, the file
    // is not a PNG picture or the key tries to leave the asset folders ("..", a rooted path).
    // An empty key gives none without a log.
    static engine::SpritePtr Load(std::string_view key);
};

}  // namespace solvane
