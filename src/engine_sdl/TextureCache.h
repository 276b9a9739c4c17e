#pragma once
// Sprite textures of the window back end: one SDL texture per texture key, read through the
// asset store (PNG via SDL2_image) on first use and kept until the cache is cleared. A key that
// has no picture (missing, or not a readable image) is remembered as missing, so its failure is
// logged once; drawers show a placeholder for it.
//
// Pictures are converted to the window's own pixel layout when read, so drawing them swaps no
// channels, and a picture without a transparent pixel is drawn without blending. In the software
// renderer, stretching at draw time is the cost of a frame: there a cut of a picture drawn at
// another size (or flipped) is made once at its on-screen size and kept while it is drawn.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Assets.h"

namespace engine::sdl {

struct CachedTexture {
    SDL_Texture* texture = nullptr;  // null: missing, draw a placeholder
    int width = 0;
    int height = 0;
    bool opaque = false;            // every pixel's alpha is full
    SDL_Surface* pixels = nullptr;  // the picture, kept to make sized copies (software only)
};

// A cut of a picture at its on-screen size.
struct SizedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class TextureCache {
public:
    // `format`: the pixel layout textures are made in; `sizedCopies`: keep pictures to make
    // copies at their on-screen size (the software renderer).
    explicit TextureCache(SDL_Renderer* renderer, Uint32 format = SDL_PIXELFORMAT_ARGB8888,
                          bool sizedCopies = false);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a key, loaded on first use.
    const CachedTexture& Get(const std::string& key);
    // The cut `src` of a picture stretched to `w` x `h` pixels and flipped as `flip` says, made on
    // first use. None when sized copies are off, or when this frame already made its share of
    // them (the caller stretches at draw time then).
    const SizedTexture* Sized(const CachedTexture& picture, const SDL_Rect& src, int w, int h,
                              int flip);
    bool sizedCopies() const { return sizedCopies_; }
    // Starts a frame: sized copies not drawn for a while are let go.
    void BeginFrame();

    // Textures read from files so far (a cached key is read once).
    int loadCount() const { return loads_; }
    int sizedCount() const { return static_cast<int>(sized_.size()); }
    void Clear();

private:
    struct Entry {
        CachedTexture texture;
        AssetHandle handle;
    };
    struct SizedKey {
        const SDL_Surface* picture;
        int x, y, w, h, outW, outH, flip;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedKeyHash {
        std::size_t operator()(const SizedKey& k) const;
    };
    struct SizedEntry {
        SizedTexture texture;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    Uint32 format_;
    bool sizedCopies_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<SizedKey, SizedEntry, SizedKeyHash> sized_;
    std::uint64_t frame_ = 0;
    int madeThisFrame_ = 0;
    int loads_ = 0;
};

// The placeholder colour of a key: a stable, fairly light tint so every missing picture is told
// apart from the others and its label stays readable.
SDL_Color PlaceholderColor(const std::string& key);

// Whether every pixel of a 32-bit surface (with an alpha channel) is fully opaque; a surface
// without alpha is.
bool IsOpaque(const SDL_Surface* surface);

}  // namespace engine::sdl
