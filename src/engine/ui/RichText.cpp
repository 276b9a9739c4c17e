/*
 * Turns markup into runs of styled text. Parse scans for "<", ReadTag decides whether what follows
 * has the shape of a tag, and Parser holds the attributes now open and files each stretch of text
 * under them. A tag that Parser refuses goes back into the text, so the scan keeps a mark of where
 * unfiled text begins. PlainText and Escape both rest on Parse: one joins its runs, the other
 * relies on how it treats noparse.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/Utf8.h"

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters for UTF-8 text: bytes above 127 may be negative as char,
    // and tolower is undefined for those.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view s) {
    s = TrimWhiteSpace(s);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// Accepts a number only when it fills the whole trimmed string and lies in 0..10000, so "12x" and
// an empty string give none.
std::optional<float> ParseNumber(std::string_view s) {
    s = TrimWhiteSpace(s);
    if (s.empty()) return std::nullopt;
    float v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // Written as !(v >= 0) so that NaN, for which every comparison is false, is refused along with
    // negative numbers.
    if (ec != std::errc{} || ptr != end || !(v >= 0) || v > 10000) return std::nullopt;
    return v;
}

// Gives a size already combined with the enclosing one. "150%" becomes 1.5 em; inside 20 points
// that is 30 points, inside 2 em it is 3 em, and with nothing around it it stays 1.5 em. A size in
// points ignores what encloses it.
std::optional<FontSize> ParseSize(std::string_view value, const FontSize& enclosing) {
    std::string v = Lower(Unquote(value));
    std::string_view s = v;
    FontSize size;
    if (s.ends_with("em")) {
        auto n = ParseNumber(s.substr(0, s.size() - 2));
        if (!n) return std::nullopt;
        size = {FontSizeUnit::Em, *n};
    } else if (s.ends_with('%')) {
        auto n = ParseNumber(s.substr(0, s.size() - 1));
        if (!n) return std::nullopt;
        size = {FontSizeUnit::Em, *n / 100};
    } else {
        // A bare number, "pt" and "px" all mean points.
        if (s.ends_with("pt") || s.ends_with("px")) s.remove_suffix(2);
        auto n = ParseNumber(s);
        if (!n) return std::nullopt;
        return FontSize{FontSizeUnit::Points, *n};
    }
    // A relative size inside another size scales that one.
    if (enclosing.unit == FontSizeUnit::Points)
        return FontSize{FontSizeUnit::Points, enclosing.value * size.value};
    if (enclosing.unit == FontSizeUnit::Em)
        return FontSize{FontSizeUnit::Em, enclosing.value * size.value};
    return size;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Tag {
    std::string name;   // lower case, without "/"
    std::string value;  // after "=", quotes removed
    bool closing = false;
};

// Reads the tag that starts at markup[pos] == '<'; none when it is not a tag's shape.
std::optional<Tag> ReadTag(std::string_view markup, std::size_t pos, std::size_t& end) {
    std::size_t close = markup.find('>', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = markup.substr(pos + 1, close - pos - 1);
    // In "<a <b>" the first "<" reaches the ">" of the second. Refusing it here lets the scan move
    // on and still find "<b>".
    if (inner.find('<') != std::string_view::npos || inner.empty()) return std::nullopt;
    Tag tag;
    if (inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    // Without "=" the find gives npos, and substr(0, npos) takes the whole of the tag as its name.
    std::size_t eq = inner.find('=');
    std::string_view name = inner.substr(0, eq);
    if (name.ends_with('/')) name = name.substr(0, name.size() - 1);  // <br/>
    // A tag name follows "<" directly: "a < b > c" is text.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c));
        }))
        return std::nullopt;
    tag.name = Lower(name);
    if (eq != std::string_view::npos) tag.value = std::string(Unquote(inner.substr(eq + 1)));
    // The out parameter is written only on success; it points just past the ">".
    end = close + 1;
    return tag;
}

// Tracks which attributes are open while Parse feeds it text and tags in order. Text takes the
// style in force at the time of the call, so text before a tag must be handed over before the tag
// is applied.
class Parser {
public:
    std::vector<TextRun> runs;

    void Text(std::string_view text) {
        if (text.empty()) return;
        TextRun style = Current();
        // Text in an unchanged style extends the last run. In "a<b></b>c" the empty bold part adds
        // nothing, so the result is the single run "ac".
        if (!runs.empty() && runs.back().SameStyle(style)) {
            runs.back().text.append(text);
            return;
        }
        style.text = std::string(text);
        runs.push_back(std::move(style));
    }

    // Applies a tag; false when it is not one we know (it is then kept as text).
    bool Apply(const Tag& tag) {
        const std::string& n = tag.name;
        if (n == "br") {
            // Only the opening form breaks the line; "</br>" stays visible as text.
            if (tag.closing) return false;
            Text("\n");
            return true;
        }
        if (tag.closing) return Pop(n);
        if (n == "color") {
            auto c = RichText::ParseColor(tag.value);
            if (!c) return false;
            colors_.push_back(*c);
        } else if (n == "size") {
            // The top of the stack was itself combined with the sizes around it when it was
            // pushed, so looking one level up is enough.
            auto s = ParseSize(tag.value, sizes_.empty() ? FontSize{} : sizes_.back());
            if (!s) return false;
            sizes_.push_back(*s);
        } else if (n == "b" && tag.value.empty()) {
            ++bold_;
        } else if (n == "i" && tag.value.empty()) {
            ++italic_;
        } else if (n == "sup" && tag.value.empty()) {
            ++sup_;
        } else if (n == "link") {
            links_.push_back(tag.value);
        } else {
            return false;
        }
        return true;
    }

private:
    // Closes the innermost open tag of that name, whatever other tags were opened since. Tags may
    // therefore overlap: in "<b>x<i>y</b>z</i>", x is bold, y is bold italic and z is italic. With
    // none open it returns false and the closing tag is shown as text.
    bool Pop(const std::string& n) {
        if (n == "color" && !colors_.empty())
            colors_.pop_back();
        else if (n == "size" && !sizes_.empty())
            sizes_.pop_back();
        else if (n == "b" && bold_ > 0)
            --bold_;
        else if (n == "i" && italic_ > 0)
            --italic_;
        else if (n == "sup" && sup_ > 0)
            --sup_;
        else if (n == "link" && !links_.empty())
            links_.pop_back();
        else
            return false;
        return true;
    }

    TextRun Current() const {
        TextRun r;
        if (!colors_.empty()) r.color = colors_.back();
        if (!sizes_.empty()) r.size = sizes_.back();
        r.bold = bold_ > 0;
        r.italic = italic_ > 0;
        r.superscript = sup_ > 0;
        if (!links_.empty()) r.link = links_.back();
        return r;
    }

    // Attributes with a value need a stack, so that closing one brings back the value around it.
    // The on/off ones need only a depth: after "<b><b>" it takes two "</b>" to end the bold.
    std::vector<std::uint32_t> colors_;
    std::vector<FontSize> sizes_;
    std::vector<std::string> links_;
    int bold_ = 0, italic_ = 0, sup_ = 0;
};

}  // namespace

// Short forms double each digit: "#f80" has the digits 15, 8 and 0, which become ff, 88 and 00,
// and with the implied opaque alpha the result is 0xff8800ff. Names are matched without regard to
// case.
std::optional<std::uint32_t> RichText::ParseColor(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (text.starts_with('#')) {
        std::string_view hex = text.substr(1);
        std::array<int, 8> d{};
        // The loop stops at eight digits to stay inside the array; longer strings, like any other
        // length not listed, fall to the default case below.
        for (std::size_t i = 0; i < hex.size() && i < d.size(); ++i) {
            d[i] = HexDigit(hex[i]);
            if (d[i] < 0) return std::nullopt;
        }
        // Converting to unsigned before the shifts matters: moving a value of 128 or more up by 24
        // bits does not fit a signed int.
        auto byte = [&](int hi, int lo) { return static_cast<std::uint32_t>(hi * 16 + lo); };
        switch (hex.size()) {
            case 3:
                return byte(d[0], d[0]) << 24 | byte(d[1], d[1]) << 16 | byte(d[2], d[2]) << 8 |
                       0xffu;
            case 4:
                return byte(d[0], d[0]) << 24 | byte(d[1], d[1]) << 16 | byte(d[2], d[2]) << 8 |
                       byte(d[3], d[3]);
            case 6:
                return byte(d[0], d[1]) << 24 | byte(d[2], d[3]) << 16 | byte(d[4], d[5]) << 8 |
                       0xffu;
            case 8:
                return byte(d[0], d[1]) << 24 | byte(d[2], d[3]) << 16 | byte(d[4], d[5]) << 8 |
                       byte(d[6], d[7]);
            default:
                return std::nullopt;
        }
    }
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"black", 0x000000ff},  {"blue", 0x0000ffff}, {"green", 0x008000ff}, {"orange", 0xffa500ff},
        {"purple", 0xa020f0ff}, {"red", 0xff0000ff},  {"white", 0xffffffff}, {"yellow", 0xffff00ff},
    };
    const std::string name = Lower(text);
    for (const auto& [n, c] : kNamed)
        if (n == name) return c;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    Parser parser;
    // Everything before textStart has been filed or dropped as markup; pos is how far the scan has
    // looked. They part while plain text is being passed over.
    std::size_t pos = 0, textStart = 0;
    while (pos < markup.size()) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        std::size_t end = 0;
        auto tag = ReadTag(markup, pos, end);
        if (!tag) {
            ++pos;
            continue;
        }
        // Must come before the tag is applied, or the text ahead of the tag would take its style.
        parser.Text(markup.substr(textStart, pos - textStart));
        if (tag->name == "noparse" && !tag->closing && tag->value.empty()) {
            // Everything up to the closing tag (or the end) is text.
            constexpr std::string_view kClose = "</noparse>";
            // Searched as plain text from the end of the opening tag, so nothing between is read
            // as a tag and the first closing tag ends the section: noparse does not nest.
            const std::size_t close = markup.find(kClose, end);
            const std::size_t stop = close == std::string_view::npos ? markup.size() : close;
            parser.Text(markup.substr(end, stop - end));
            pos = textStart =
                close == std::string_view::npos ? markup.size() : close + kClose.size();
            continue;
        }
        if (parser.Apply(*tag)) {
            textStart = end;
        } else {
            // In "a<foo>b" the "a" is filed, textStart stays at 1 and the scan goes on at 6. The
            // final call files "<foo>b", which joins the "a" as they share a style.
            textStart = pos;  // kept as text, together with what follows
        }
        pos = end;
    }
    parser.Text(markup.substr(textStart));
    // The runs are a member of a local object, so without the move they would be copied.
    return std::move(parser.runs);
}

// "a<b" becomes "a<noparse><</noparse>b", which Parse turns back into the one run "a<b". Replacing
// "<" alone is enough, as no tag can start without it.
std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

// Keeps what a reader would see: a "<br>" comes out as a line break, and tags that were not
// recognised stay in.
std::string RichText::PlainText(std::string_view markup) {
    std::string out;
    for (const auto& run : Parse(markup)) out += run.text;
    return out;
}

}  // namespace engine
