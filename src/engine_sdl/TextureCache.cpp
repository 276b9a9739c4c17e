#include "engine_sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace engine::sdl {

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
        Assets::Release(e.handle);
    }
    entries_.clear();
}

const CachedTexture& TextureCache::Get(const std::string& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.texture;
    Entry& e = entries_[key];
    // The store logs a missing key itself; remembering the miss keeps that to one line per key.
    e.handle = Assets::Load(key, AssetKind::Sprite);
    if (!e.handle || e.handle->file.empty()) return e.texture;
    ++loads_;
    SDL_Surface* surface = IMG_Load(e.handle->file.string().c_str());
    if (!surface) {
        Log::ErrorF("sprite {} cannot be read as an image ({}): {}", key, e.handle->file.string(),
                    IMG_GetError());
        return e.texture;
    }
    e.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.texture.width = surface->w;
    e.texture.height = surface->h;
    SDL_FreeSurface(surface);
    if (!e.texture.texture) {
        Log::ErrorF("sprite {} cannot be made a texture: {}", key, SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(e.texture.texture, SDL_BLENDMODE_BLEND);
    }
    return e.texture;
}

SDL_Color PlaceholderColor(const std::string& key) {
    // FNV-1a, then the hash's bytes lifted into the upper half of each channel.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    auto channel = [&](int shift) { return static_cast<Uint8>(128 + ((h >> shift) & 0x7f)); };
    return SDL_Color{channel(0), channel(8), channel(16), 255};
}

}  // namespace engine::sdl
