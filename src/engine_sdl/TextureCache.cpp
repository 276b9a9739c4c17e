/*
 * Loads sprite pictures into textures by key and, when sized copies are on, keeps stretched and
 * flipped versions of their cuts. Get fills entries_ once per key, failures included. Sized works
 * from the pixels Get kept, and its results live in sized_ under the picture's address, the cut,
 * the output size and the flip. BeginFrame has to run every frame: it renews the allowance for new
 * copies and moves the clock by which idle ones are dropped.
 */
#include "engine_sdl/TextureCache.h"

#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Sized copies made in one frame at most: a scene whose sprites change size every frame (a
// zoom) is stretched at draw time instead of filling the cache.
constexpr int kSizedPerFrame = 64;
// Sized copies kept at most, and how many frames an undrawn one is kept.
constexpr std::size_t kSizedMax = 4096;
constexpr std::uint64_t kSizedIdleFrames = 300;

// Works on 4-byte pixels only. With both flags set the picture ends up turned by 180 degrees.
void FlipSurface(SDL_Surface* s, int flip) {
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    if (flip & SDL_FLIP_HORIZONTAL) {
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(base + y * s->pitch);
            for (int a = 0, b = s->w - 1; a < b; ++a, --b) std::swap(row[a], row[b]);
        }
    }
    if (flip & SDL_FLIP_VERTICAL) {
        // A row's pixels take w * 4 bytes, while the pitch may be larger; only the pixels are
        // swapped, not the padding.
        std::vector<std::uint8_t> tmp(static_cast<std::size_t>(s->w) * 4);
        for (int a = 0, b = s->h - 1; a < b; ++a, --b) {
            std::memcpy(tmp.data(), base + a * s->pitch, tmp.size());
            std::memcpy(base + a * s->pitch, base + b * s->pitch, tmp.size());
            std::memcpy(base + b * s->pitch, tmp.data(), tmp.size());
        }
    }
}

}  // namespace

bool IsOpaque(const SDL_Surface* s) {
    if (!s || !s->format || s->format->BytesPerPixel != 4) return false;
    // With an alpha mask of 0xff000000, one pixel of 0x80ffffff is enough to make the answer
    // false.
    const Uint32 mask = s->format->Amask;
    if (mask == 0) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

std::size_t TextureCache::SizedKeyHash::operator()(const SizedKey& k) const {
    // Keys with equal hashes are still told apart by operator==, so a collision costs time but
    // never returns the wrong copy.
    std::size_t h = std::hash<const void*>()(k.picture);
    for (int v : {k.x, k.y, k.w, k.h, k.outW, k.outH, k.flip})
        h = (h ^ static_cast<std::size_t>(v)) * 1099511628211ull;
    return h;
}

TextureCache::TextureCache(SDL_Renderer* renderer, Uint32 format, bool sizedCopies)
    : renderer_(renderer), format_(format), sizedCopies_(sizedCopies) {}

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    // Sized stores no null texture, so none is checked for here. These copies go before the
    // surfaces whose addresses are in their keys, so a later picture at the same address cannot
    // match an old copy.
    for (auto& [key, s] : sized_) SDL_DestroyTexture(s.texture.texture);
    sized_.clear();
    for (auto& [key, e] : entries_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
        if (e.texture.pixels) SDL_FreeSurface(e.texture.pixels);
        Assets::Release(e.handle);
    }
    entries_.clear();
}

void TextureCache::BeginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    // Idle copies are looked for on every 60th frame only, so they can outlive the limit: one last
    // used in frame 10 goes in frame 360, not in 311.
    if (frame_ % 60 != 0 || sized_.empty()) return;
    std::erase_if(sized_, [&](auto& item) {
        if (frame_ - item.second.lastUsed <= kSizedIdleFrames) return false;
        SDL_DestroyTexture(item.second.texture.texture);
        return true;
    });
}

const CachedTexture& TextureCache::Get(const std::string& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.texture;
    Entry& e = entries_[key];
    // The store logs a missing key itself; remembering the miss keeps that to one line per key.
    e.handle = Assets::Load(key, AssetKind::Sprite);
    if (!e.handle || e.handle->file.empty()) return e.texture;
    // Counted before reading, so a file that turns out to be unreadable counts as well.
    ++loads_;
    SDL_Surface* read = IMG_Load(e.handle->file.string().c_str());
    if (!read) {
        Log::ErrorF("sprite {} cannot be read as an image ({}): {}", key, e.handle->file.string(),
                    IMG_GetError());
        return e.texture;
    }
    // In the window's layout (with alpha), drawing it is a plain copy or blend.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(read, format_, 0);
    SDL_FreeSurface(read);
    if (!surface) {
        Log::ErrorF("sprite {} cannot be converted: {}", key, SDL_GetError());
        return e.texture;
    }
    e.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.texture.width = surface->w;
    e.texture.height = surface->h;
    e.texture.opaque = IsOpaque(surface);
    if (!e.texture.texture) {
        Log::ErrorF("sprite {} cannot be made a texture: {}", key, SDL_GetError());
        SDL_FreeSurface(surface);
        return e.texture;
    }
    SDL_SetTextureBlendMode(e.texture.texture, SDL_BLENDMODE_BLEND);
    // The cache keeps the surface as the source for Sized until Clear; otherwise the texture is
    // all that is needed.
    if (sizedCopies_)
        e.texture.pixels = surface;
    else
        SDL_FreeSurface(surface);
    return e.texture;
}

const SizedTexture* TextureCache::Sized(const CachedTexture& picture, const SDL_Rect& src, int w,
                                        int h, int flip) {
    if (!sizedCopies_ || !picture.pixels || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0)
        return nullptr;
    const SizedKey key{picture.pixels, src.x, src.y, src.w, src.h, w, h, flip};
    auto it = sized_.find(key);
    if (it != sized_.end()) {
        // Being asked for is what keeps a copy alive, as BeginFrame goes by this frame number.
        it->second.lastUsed = frame_;
        return &it->second.texture;
    }
    // Existing copies were returned above, so the limits hold back new ones only. A refusal is not
    // remembered, and a later frame can still make the copy.
    if (madeThisFrame_ >= kSizedPerFrame || sized_.size() >= kSizedMax) return nullptr;
    ++madeThisFrame_;
    const SDL_Rect whole{0, 0, picture.pixels->w, picture.pixels->h};
    SDL_Rect cut;
    // A cut reaching outside the picture is refused: in a picture 100 wide, x 90 with width 20 is
    // clipped to 10 and no longer equals src.
    if (!SDL_IntersectRect(&src, &whole, &cut) || !SDL_RectEquals(&cut, &src)) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, picture.pixels->format->format);
    if (!out) return nullptr;
    // The same linear stretch the renderer does at draw time, done once.
    SDL_Rect from = src;
    if (SDL_SoftStretchLinear(picture.pixels, &from, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    FlipSurface(out, flip);
    SizedEntry entry;
    // Checked anew for the copy, because a cut of a picture with transparent parts may itself be
    // fully opaque.
    entry.texture.opaque = IsOpaque(out);
    entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (!entry.texture.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    entry.lastUsed = frame_;
    // The pointer holds until BeginFrame drops the copy or Clear runs, so callers should ask again
    // each frame rather than keep it.
    return &sized_.emplace(key, entry).first->second.texture;
}

SDL_Color PlaceholderColor(const std::string& key) {
    // FNV-1a, then the hash's bytes lifted into the upper half of each channel.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    // Seven bits on top of 128 keep each channel within 128 to 255: a hash byte of 0xC5 leaves 69
    // and gives 197.
    auto channel = [&](int shift) { return static_cast<Uint8>(128 + ((h >> shift) & 0x7f)); };
    return SDL_Color{channel(0), channel(8), channel(16), 255};
}

}  // namespace engine::sdl
