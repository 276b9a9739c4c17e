/*
 * Turns an asset key into a sprite that keeps its asset loaded. Load checks the key's path, takes
 * a handle from the asset store, reads the picture's size from the first bytes of the file and
 * builds a sprite covering all of it. From the moment the handle is taken it has to be released
 * once, either on the failure path or by LoadedSprite when the last reference goes.
 */
#include "foundation/scene/SpriteLoader.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace solvane {
namespace {

struct PictureSize {
    std::uint32_t width;
    std::uint32_t height;
};

// Most significant byte first, so 00 00 01 00 gives 256. Each byte is widened to unsigned before
// shifting, as a set top bit would not fit a signed int.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The size in the header chunk, which a PNG file must start with.
std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
    // Signature in bytes 0 to 7, chunk length in 8 to 11, chunk type in 12 to 15, then width and
    // height at 16 and 20.
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        return std::nullopt;
    for (std::size_t i = 0; i < signature.size(); ++i)
        if (head[i] != signature[i]) return std::nullopt;
    if (BigEndian32(&head[8]) != 13 || head[12] != 'I' || head[13] != 'H' || head[14] != 'D' ||
        head[15] != 'R')
        return std::nullopt;
    const PictureSize size{BigEndian32(&head[16]), BigEndian32(&head[20])};
    // The format allows up to 2^31 - 1 pixels a side; zero is not a picture.
    if (size.width == 0 || size.height == 0 || size.width > 0x7fffffffu ||
        size.height > 0x7fffffffu)
        return std::nullopt;
    return size;
}

bool StaysInsideTheRoots(std::string_view key) {
    const std::filesystem::path path{std::string(key)};
    if (path.is_absolute() || path.has_root_path()) return false;
    // Compares whole path components, so a/../b is refused while a..b passes.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// Keeps the asset loaded while the sprite is in use.
struct LoadedSprite {
    engine::AssetHandle handle;
    std::shared_ptr<engine::Sprite> sprite;
    LoadedSprite(engine::AssetHandle h, std::shared_ptr<engine::Sprite> s)
        : handle(std::move(h)), sprite(std::move(s)) {}
    // A copy would release the same handle a second time.
    LoadedSprite(const LoadedSprite&) = delete;
    LoadedSprite& operator=(const LoadedSprite&) = delete;
    ~LoadedSprite() { engine::Assets::Release(handle); }
};

}  // namespace

engine::SpritePtr SpriteLoader::Load(std::string_view key) {
    if (key.empty()) return nullptr;
    if (!StaysInsideTheRoots(key)) {
        engine::Log::ErrorF("sprite key \"{}\" leaves the asset folders", key);
        return nullptr;
    }
    engine::AssetHandle handle = engine::Assets::Load(key, engine::AssetKind::Sprite);
    if (!handle) return nullptr;  // the store has logged why
    const auto size = ReadPngSize(handle->file);
    if (!size) {
        engine::Log::ErrorF("sprite \"{}\" is not a PNG picture: {}", key, handle->file.string());
        engine::Assets::Release(handle);
        return nullptr;
    }
    const auto name = std::filesystem::path(std::string(key)).filename().string();
    auto sprite = engine::Sprite::Create(
        std::string(key),
        engine::Rect(0, 0, static_cast<float>(size->width), static_cast<float>(size->height)),
        {0.5f, 0.5f}, 100.0f, name);
    auto loaded = std::make_shared<LoadedSprite>(std::move(handle), std::move(sprite));
    // Points at the sprite but shares ownership of the whole LoadedSprite, so dropping the last
    // reference also releases the asset.
    return engine::SpritePtr(loaded, loaded->sprite.get());
}

}  // namespace solvane
