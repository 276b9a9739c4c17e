/*
 * Turns runs into positioned character boxes in three passes. Characters are first decoded into
 * items with a font, size and advance; the items are then split into lines, as index ranges that
 * leave out break characters and swallowed spaces; last, line heights and alignment give each item
 * its box, from the top line down. Items and lines live in per-thread working storage that each
 * call clears, so a layout must not be started from inside another on the same thread.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr float kSuperscriptScale = 0.6f;

struct Item {
    char32_t c;
    int run;
    float size;
    float advance;
    const Font* font;
    bool superscript;
};

// Lines: [first, last) item ranges.
struct Line {
    std::size_t first, last;
    float width;
};

// The working storage of the layout, kept between calls on the one UI thread.
struct Scratch {
    std::vector<Item> items;
    std::vector<Line> lines;
    std::vector<float> heights;
};

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    TextLayoutResult out;
    LayoutText(runs, s, out);
    return out;
}

void LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& s,
                TextLayoutResult& out) {
    const Font* base = s.font ? s.font : Font::Default().get();
    const IFontMetrics& metrics = Font::metrics();
    Scratch& scratch = TheScratch();

    // Characters with their sizes; "\n" kept as a break item.
    std::vector<Item>& items = scratch.items;
    items.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const float size =
            run.size.Resolve(s.fontSize) * (run.superscript ? kSuperscriptScale : 1.0f);
        const std::string_view text = run.text;
        for (std::size_t at = 0; at < text.size();) {
            const char32_t c = DecodeUtf8At(text, at);
            const Font* f = base->FontFor(c);
            const float adv = c == U'\n' ? 0 : metrics.Advance(*f, c, size, s.bold || run.bold);
            items.push_back(Item{c, static_cast<int>(r), size, adv, f, run.superscript});
        }
    }

    // Lines, breaking at "\n" and, when wrapping, before the item that would overflow (at the
    // last space or wide character when there is one).
    std::vector<Line>& lines = scratch.lines;
    lines.clear();
    std::size_t start = 0;
    float width = 0;
    std::size_t breakAt = SIZE_MAX;  // the line may end before this item
    auto widthOf = [&](std::size_t a, std::size_t b) {
        float w = 0;
        for (std::size_t i = a; i < b; ++i) w += items[i].advance;
        return w;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.c == U'\n') {
            lines.push_back(Line{start, i, width});
            start = i + 1;
            width = 0;
            breakAt = SIZE_MAX;
            continue;
        }
        // The i > start test stops a line's first character from wrapping, however wide it is; a
        // space never wraps and may hang past the edge.
        if (s.wrap && i > start && width + it.advance > s.rect.width + 1e-3f && it.c != U' ') {
            // With advances of 10 and a width of 50, "aaa bbb" overflows at its second b: the line
            // becomes "aaa" with width 30, and the first b is carried over with width 10.
            std::size_t cut = breakAt != SIZE_MAX && breakAt > start ? breakAt : i;
            // Spaces at the break are swallowed by it.
            std::size_t end = cut;
            while (end > start && items[end - 1].c == U' ') --end;
            lines.push_back(Line{start, end, widthOf(start, end)});
            start = cut;
            while (start < items.size() && items[start].c == U' ') ++start;
            width = widthOf(start, i);
            breakAt = SIZE_MAX;
        }
        width += it.advance;
        if (it.c == U' ')
            breakAt = i + 1;
        else if (IsWideCharacter(it.c))
            breakAt = i + 1;
        if (i + 1 < items.size() && IsWideCharacter(items[i + 1].c)) breakAt = i + 1;
    }
    // Runs even with no items left, so an empty text, or one ending in a break, still gets a line
    // and its height.
    lines.push_back(Line{start, items.size(), width});

    out.glyphs.clear();
    out.width = 0;
    out.height = 0;
    out.lineCount = static_cast<int>(lines.size());
    std::vector<float>& heights = scratch.heights;
    heights.clear();
    for (const Line& line : lines) {
        float size = 0;
        for (std::size_t i = line.first; i < line.last; ++i)
            if (!items[i].superscript) size = std::max(size, items[i].size);
        // A line of superscripts alone is sized as if they were normal characters: 12 / 0.6 gives
        // back 20. An empty line takes the font size.
        if (size == 0)
            size = line.first < line.last ? items[line.first].size / kSuperscriptScale : s.fontSize;
        heights.push_back(metrics.LineHeight(*base, size) * s.lineSpacing);
        out.height += heights.back();
        out.width = std::max(out.width, line.width);
    }

    const int a = static_cast<int>(s.alignment);
    // The enum order is three columns by three rows: MiddleRight is 5, so column 2 and row 1.
    const int column = a % 3, row = a / 3;
    // Y points up, so this is the upper edge of the first line: for a rectangle from 0 to 100 and
    // a height of 40, middle alignment starts at 70.
    float top = row == 0   ? s.rect.yMax()
                : row == 1 ? s.rect.center().y + out.height / 2
                           : s.rect.yMin() + out.height;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = column == 0   ? s.rect.xMin()
                  : column == 1 ? s.rect.center().x - line.width / 2
                                : s.rect.xMax() - line.width;
        const float h = heights[l];
        for (std::size_t i = line.first; i < line.last; ++i) {
            const Item& it = items[i];
            Rect box(x, top - h, it.advance, h);
            // A superscript hangs from the top of the line with its own height, to which line
            // spacing is not applied.
            if (it.superscript) {
                box.height = metrics.LineHeight(*it.font, it.size);
                box.y = top - box.height;
            }
            out.glyphs.push_back(
                LaidGlyph{it.c, it.run, static_cast<int>(l), it.size, it.font, box});
            x += it.advance;
        }
        top -= h;
    }
}

}  // namespace engine
