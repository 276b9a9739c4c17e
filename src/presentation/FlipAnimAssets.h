#pragma once
// Flip-book assets as the game's flip-book driver plays them.
#include <memory>
#include <string_view>

#include "app/ResourceManager.h"
#include "foundation/scene/FlipAnimation.h"

namespace engine {
struct FlipBook;
}

namespace solvane {

// Flip-books are data assets that Mgr.Res loads and keeps like sprites and clips.
template <>
struct ResTraits<DraviUtils::FlipAnimInfo> {
    using Ptr = std::shared_ptr<const DraviUtils::FlipAnimInfo>;
    static constexpr engine::AssetKind kind = engine::AssetKind::Data;
    static constexpr const char* name = "FlipAnimInfo";
    static Ptr Load(std::string_view key);
};

class FlipAnimAssets {
public:
    // The frames, triggers and frame time of a flip-book; the result keeps the flip-book (and
    // its pictures) alive.
    static std::shared_ptr<const DraviUtils::FlipAnimInfo> From(
        std::shared_ptr<const engine::FlipBook> book);
    // The flip-book of the key; none (one error logged) when it is missing or damaged.
    static std::shared_ptr<const DraviUtils::FlipAnimInfo> Load(std::string_view key);
    // The same through Mgr.Res, which keeps every loaded flip-book, so a view rented again in a
    // fight reads no file; a direct load when the resource manager is not set up.
    static std::shared_ptr<const DraviUtils::FlipAnimInfo> Get(std::string_view key);
};

}  // namespace solvane
