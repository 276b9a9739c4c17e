#pragma once
// Flip-book assets as the game's flip-book driver plays them.
#include <memory>
#include <string_view>

#include "foundation/scene/FlipAnimation.h"

namespace engine {
struct FlipBook;
}

namespace solvane {

class FlipAnimAssets {
public:
    // The frames, triggers and frame time of a flip-book; the result keeps the flip-book (and
    // its pictures) alive.
    static std::shared_ptr<const DraviUtils::FlipAnimInfo> From(
        std::shared_ptr<const engine::FlipBook> book);
    // The flip-book of the key; none (one error logged) when it is missing or damaged.
    static std::shared_ptr<const DraviUtils::FlipAnimInfo> Load(std::string_view key);
};

}  // namespace solvane
