#pragma once
// A flip-book asset: the frames of one sprite animation with its time per frame and its named
// event frames. A flip-book is a data asset in one of two forms:
//   {"sheet": "<sprite key>", "frames": N, "frameWidth": W, "frameHeight": H,
//    "secPerFrame": s, "triggers": [{"frame": i, "name": "hit"}]}
// (N frames of W x H pixels side by side from the sheet's left edge), or
//   {"frameKeys": ["<sprite key>", ...], "secPerFrame": s, "triggers": [...]}
// (one whole picture per frame). `secPerFrame` is optional (0.1) and must be positive; trigger
// frames must lie inside the frames. A damaged document or missing picture gives none with
// one error naming the key.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/world/Sprite.h"

namespace engine {

struct FlipBookTrigger {
    int frame = 0;
    std::string name;
};

struct FlipBook {
    std::string key;
    std::vector<SpritePtr> frames;
    std::vector<FlipBookTrigger> triggers;  // by ascending frame
    float secPerFrame = 0.1f;
    // The pictures the frames cut from, held while the flip-book lives.
    std::vector<AssetHandle> pictures;

    FlipBook() = default;
    FlipBook(const FlipBook&) = delete;
    FlipBook& operator=(const FlipBook&) = delete;
    ~FlipBook();

    // Reads a flip-book document; on a fault returns none and sets `error`.
    static std::shared_ptr<const FlipBook> FromJson(std::string_view key, const Json& doc,
                                                    std::string& error);
    // Loads the data asset of the key; none (one error logged) when it is missing or damaged.
    static std::shared_ptr<const FlipBook> Load(std::string_view key);
};

// The width and height in a PNG file's header; none when the file is no PNG picture.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
