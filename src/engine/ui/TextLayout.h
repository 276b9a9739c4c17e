#pragma once
// Places the characters of rich-text runs in a rectangle: line breaks, word wrapping (at spaces,
// and anywhere between wide characters), alignment, superscripts. Boxes are in the rectangle's
// space (y up), one per character, so texts can be measured and hit tested without drawing.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLayoutSettings {
    const Font* font = nullptr;  // none: the default font
    float fontSize = 14;
    bool bold = false;
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
};

struct LaidGlyph {
    char32_t character = 0;
    int run = 0;  // index of the run it came from
    int line = 0;
    float size = 0;  // font size used
    const Font* font = nullptr;
    Rect box;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;  // line breaks are not glyphs
    int lineCount = 0;
    float width = 0;   // the widest line
    float height = 0;  // all lines
    bool Fits(const Rect& r) const {
        return width <= r.width + 1e-3f && height <= r.height + 1e-3f;
    }
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
// The same into `out`, whose storage (and the layout's own working storage) is kept: laying out
// again a text no longer than before allocates nothing.
void LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                TextLayoutResult& out);

}  // namespace engine
