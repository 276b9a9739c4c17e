/*
 * Measures and draws characters with SDL_ttf fonts, choosing for each character the first listed
 * face that has it. Each face is opened twice: the metrics fonts stay at the reference size for
 * Advance and LineHeight, while RenderFont resizes and restyles the render fonts for GetGlyph.
 * Results are cached by character, so layout and drawing settle into map lookups. DrawLine
 * combines both halves, taking textures from GetGlyph and steps from Advance. With no face opened,
 * measuring falls back to estimates and glyphs stay empty.
 */
#include "engine_sdl/TextRenderer.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Metrics are read at this size and scaled: advances are linear in the size closely enough for
// layout, and one font instance serves every size.
constexpr int kReferenceSize = 64;

TTF_Font* OpenFace(const std::string& file, int index, int size) {
    if (file.empty()) return nullptr;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), size, index);
    if (!f) Log::ErrorF("font {} cannot be opened: {}", file, TTF_GetError());
    return f;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    JsonPtr doc = Assets::LoadData("engine/Fonts");
    if (!doc || !doc->is_object() || !doc->contains("faces") || !(*doc)["faces"].is_array()) {
        Log::Error("engine/Fonts: no \"faces\" list; texts are not drawn");
        return;
    }
    for (const Json& entry : (*doc)["faces"]) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            Log::Error("engine/Fonts: a face without \"file\" is left out");
            continue;
        }
        const std::string file = entry["file"].get<std::string>();
        const std::string boldFile = entry.value("boldFile", std::string{});
        // The index picks a face inside a font collection file; the bold file is opened with the
        // same index.
        const int index = entry.contains("index") && entry["index"].is_number_integer()
                              ? entry["index"].get<int>()
                              : 0;
        Face face;
        face.name = entry.value("name", file);
        face.metrics[0] = OpenFace(file, index, kReferenceSize);
        // A face without its regular metrics font is left out, so FaceFor and LineHeight can use
        // metrics[0] of any stored face unchecked.
        if (!face.metrics[0]) continue;
        face.render[0] = OpenFace(file, index, kReferenceSize);
        face.metrics[1] = boldFile.empty() ? nullptr : OpenFace(boldFile, index, kReferenceSize);
        face.render[1] = boldFile.empty() ? nullptr : OpenFace(boldFile, index, kReferenceSize);
        // Face holds plain pointers and has no destructor, so this copy closes nothing; the fonts
        // are closed in ~TextRenderer.
        faces_.push_back(face);
    }
    if (faces_.empty()) Log::Error("engine/Fonts: no face could be opened; texts are not drawn");
}

// Must run while the renderer and SDL_ttf are still up, as the textures and fonts belong to them.
TextRenderer::~TextRenderer() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    for (Face& f : faces_)
        for (int b = 0; b < 2; ++b) {
            if (f.metrics[b]) TTF_CloseFont(f.metrics[b]);
            if (f.render[b]) TTF_CloseFont(f.render[b]);
        }
}

int TextRenderer::FaceFor(char32_t c) const {
    auto it = faceOf_.find(c);
    if (it != faceOf_.end()) return it->second;
    // Face 0 is also the answer when no face has the character. With an empty faces_ that index is
    // invalid, so callers check for it first.
    int found = 0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (TTF_GlyphIsProvided32(faces_[i].metrics[0], static_cast<Uint32>(c))) {
            found = static_cast<int>(i);
            break;
        }
    }
    faceOf_[c] = found;
    return found;
}

float TextRenderer::Advance(const Font&, char32_t c, float size, bool bold) const {
    // A rough guess keeps layout working without fonts: a full em for wide characters, half an em
    // for others.
    if (faces_.empty()) return size * (IsWideCharacter(c) ? 1.0f : 0.5f);
    // The size is not part of the key, since the stored advance is per unit of size: 32 at the
    // reference size of 64 is kept as 0.5 and gives 10 at size 20.
    const std::uint64_t key = (static_cast<std::uint64_t>(c) << 1) | (bold ? 1u : 0u);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        const Face& face = faces_[static_cast<std::size_t>(FaceFor(c))];
        TTF_Font* f = bold && face.metrics[1] ? face.metrics[1] : face.metrics[0];
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) !=
            0)
            advance = 0;
        it = advances_.emplace(key, static_cast<float>(advance) / kReferenceSize).first;
    }
    return it->second * size;
}

float TextRenderer::LineHeight(const Font&, float size) const {
    if (faces_.empty()) return size;
    // The first face's ascent to descent: the glyph boxes then match what a glyph render covers.
    return static_cast<float>(TTF_FontHeight(faces_[0].metrics[0])) / kReferenceSize * size;
}

TTF_Font* TextRenderer::RenderFont(int faceIndex, bool bold, int pixelSize, bool italic) {
    Face& face = faces_[static_cast<std::size_t>(faceIndex)];
    const int b = bold && face.render[1] ? 1 : 0;
    TTF_Font* f = face.render[b];
    // Size and style are set only when they change, because SDL_ttf drops its own glyph cache when
    // they do. The starting values 0 and -1 match no real request, so the first call sets both.
    if (face.renderSize[b] != pixelSize) {
        TTF_SetFontSize(f, pixelSize);
        face.renderSize[b] = pixelSize;
    }
    // Without a bold file the regular face is emboldened.
    const int style = (italic ? TTF_STYLE_ITALIC : 0) | (bold && b == 0 ? TTF_STYLE_BOLD : 0);
    if (face.renderStyle[b] != style) {
        TTF_SetFontStyle(f, style);
        face.renderStyle[b] = style;
    }
    return f;
}

const TextRenderer::Glyph& TextRenderer::GetGlyph(char32_t c, int pixelSize, bool bold,
                                                  bool italic) {
    // The upper bound also keeps the key's fields apart: 512 << 2 is 2048, and with both flags
    // 2051, still below the 4096 where the character begins.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const std::uint64_t key = (static_cast<std::uint64_t>(c) << 12) |
                              (static_cast<std::uint64_t>(pixelSize) << 2) | (bold ? 2u : 0u) |
                              (italic ? 1u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // The entry exists before rendering, so a character that fails to render stays cached as an
    // empty glyph and is not retried. References into an unordered_map survive later inserts, so
    // the returned glyph stays valid.
    Glyph& g = glyphs_[key];
    if (faces_.empty()) return g;
    ++rendered_;
    TTF_Font* f = RenderFont(FaceFor(c), bold, pixelSize, italic);
    SDL_Surface* s =
        TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    g.texture = SDL_CreateTextureFromSurface(renderer_, s);
    g.width = s->w;
    g.height = s->h;
    SDL_FreeSurface(s);
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    return g;
}

void TextRenderer::DrawLine(const std::string& utf8, float x, float y, float maxWidth,
                            int pixelSize, SDL_Color color) {
    const float right = x + maxWidth;
    for (char32_t c : DecodeUtf8(utf8)) {
        const Glyph& g = GetGlyph(c, pixelSize, false, false);
        // The test uses the glyph's full width, so no glyph is cut in half: with the right edge at
        // 110, one 12 wide at x 100 is not drawn and the line ends there.
        if (x + static_cast<float>(g.width) > right) break;
        if (g.texture) {
            // The texture is shared by every use of the glyph, so the tint is set again before
            // each copy.
            SDL_SetTextureColorMod(g.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(g.texture, color.a);
            const SDL_FRect dst{x, y, static_cast<float>(g.width), static_cast<float>(g.height)};
            SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
        }
        x += Advance(*Font::Default(), c, static_cast<float>(pixelSize), false);
    }
}

}  // namespace engine::sdl
