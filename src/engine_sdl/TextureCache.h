#pragma once
// Sprite textures of the window back end: one SDL texture per texture key, read through the
// asset store (PNG via SDL2_image) on first use and kept until the cache is cleared. A key that
// has no picture (missing, or not a readable image) is remembered as missing, so its failure is
// logged once; drawers show a placeholder for it.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/Assets.h"

namespace engine::sdl {

struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null: missing, draw a placeholder
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a key, loaded on first use.
    const CachedTexture& Get(const std::string& key);
    // Textures read from files so far (a cached key is read once).
    int loadCount() const { return loads_; }
    void Clear();

private:
    struct Entry {
        CachedTexture texture;
        AssetHandle handle;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    int loads_ = 0;
};

// The placeholder colour of a key: a stable, fairly light tint so every missing picture is told
// apart from the others and its label stays readable.
SDL_Color PlaceholderColor(const std::string& key);

}  // namespace engine::sdl
