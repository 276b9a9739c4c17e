#pragma once
// Text of the window back end, on SDL2_ttf: the font faces listed in "engine/Fonts" (tried in
// order for each character, so Japanese, Korean and Latin all find a face), real glyph metrics
// for the engine's text layout, and a cache of rendered glyphs so an unchanged text costs no
// rendering after its first frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Font.h"

namespace engine::sdl {

class TextRenderer : public IFontMetrics {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // white, tinted when drawn; null for an empty glyph
        int width = 0;
        int height = 0;
    };

    // Opens the faces of the "engine/Fonts" data asset; a face that cannot be opened is logged
    // and left out. Needs TTF_Init.
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool hasFaces() const { return !faces_.empty(); }
    int faceCount() const { return static_cast<int>(faces_.size()); }
    // The face that draws a character: the first that has it, else the first (a missing glyph).
    int FaceFor(char32_t c) const;

    float Advance(const Font& font, char32_t c, float size, bool bold) const override;
    float LineHeight(const Font& font, float size) const override;

    // The glyph at a pixel size, rendered on first use.
    const Glyph& GetGlyph(char32_t c, int pixelSize, bool bold, bool italic);
    // Glyphs rendered so far (cache misses).
    std::int64_t glyphsRendered() const { return rendered_; }
    std::size_t cachedGlyphs() const { return glyphs_.size(); }

    // Draws a single line of plain text from the top-left corner, cut off at the right edge
    // (labels of placeholders).
    void DrawLine(const std::string& utf8, float x, float y, float maxWidth, int pixelSize,
                  SDL_Color color);

private:
    struct Face {
        std::string name;
        TTF_Font* metrics[2] = {nullptr, nullptr};  // regular, bold at the reference size
        TTF_Font* render[2] = {nullptr, nullptr};   // resized as needed
        int renderSize[2] = {0, 0};
        int renderStyle[2] = {-1, -1};
    };
    TTF_Font* RenderFont(int face, bool bold, int pixelSize, bool italic);

    SDL_Renderer* renderer_;
    std::vector<Face> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    mutable std::unordered_map<std::uint64_t, float> advances_;
    mutable std::unordered_map<char32_t, int> faceOf_;
    std::int64_t rendered_ = 0;
};

}  // namespace engine::sdl
