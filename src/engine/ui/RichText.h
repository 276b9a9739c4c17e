#pragma once
// Rich-text markup of UI texts: <color=#rrggbb[aa]> (or a colour name), <size=N> (points),
// <size=Nem> / <size=N%> (relative), <b>, <i>, <sup>, <br>, <link="id">; "\n" breaks a line too.
// <noparse>...</noparse> shows what it holds as text, markup included (see Escape).
// Parsing turns markup into runs of text with one set of attributes each. A tag that is not
// known, or a closing tag without its opening one, is kept as text, so a stray "<" never loses
// characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontSizeUnit {
    Inherit,  // the text's own font size
    Points,   // value is the size in points
    Em,       // value is a factor of the text's font size
};

struct FontSize {
    FontSizeUnit unit = FontSizeUnit::Inherit;
    float value = 1;
    float Resolve(float baseSize) const {
        switch (unit) {
            case FontSizeUnit::Points:
                return value;
            case FontSizeUnit::Em:
                return baseSize * value;
            case FontSizeUnit::Inherit:
                break;
        }
        return baseSize;
    }
    bool operator==(const FontSize&) const = default;
};

struct TextRun {
    std::string text;                    // UTF-8; may contain "\n"
    std::optional<std::uint32_t> color;  // 0xRRGGBBAA; none: the text's colour
    FontSize size;
    bool bold = false;
    bool italic = false;
    bool superscript = false;
    std::string link;  // the id of the link the run belongs to; empty: none

    bool SameStyle(const TextRun& o) const {
        return color == o.color && size == o.size && bold == o.bold && italic == o.italic &&
               superscript == o.superscript && link == o.link;
    }
};

namespace RichText {
std::vector<TextRun> Parse(std::string_view markup);
// The text without its markup (what a plain text shows of it).
std::string PlainText(std::string_view markup);
// A text that shows as it is when put into markup: a name someone typed cannot open a tag (or
// close one of the markup around it). Each "<" is wrapped in <noparse>.
std::string Escape(std::string_view text);
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name, as 0xRRGGBBAA.
std::optional<std::uint32_t> ParseColor(std::string_view text);
}  // namespace RichText

}  // namespace engine
