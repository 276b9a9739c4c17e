#pragma once
// UTF-8 text one code point at a time, and the one white-space class of every text check
// (trimming, blank names, removing spaces from talk lines).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads the code point that starts at s[i] into c and moves i past it. A malformed or cut-off
// sequence returns false with c set to its first byte, and moves past that byte only, so no byte
// is ever skipped unseen.
inline bool TryDecodeUtf8At(std::string_view s, std::size_t& i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    ++i;
    c = b0;
    if (b0 < 0x80) return true;
    const std::size_t len = (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i - 1 + len > s.size()) return false;
    char32_t v = b0 & (0x7F >> len);
    for (std::size_t k = 0; k + 1 < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        v = (v << 6) | (b & 0x3F);
    }
    i += len - 1;
    c = v;
    return true;
}

// The same with a malformed byte read as U+FFFD, the way it is shown.
inline char32_t DecodeUtf8At(std::string_view s, std::size_t& i) {
    char32_t c;
    return TryDecodeUtf8At(s, i, c) ? c : U'\uFFFD';
}

inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The whole text as code points.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The number of code points (each malformed byte counts as one, as it is shown).
std::size_t Utf8Length(std::string_view text);

// The Unicode White_Space class: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and the full-width space U+3000.
constexpr bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}
// The text without leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);
// True when the text is empty or white space only.
bool IsBlank(std::string_view text);

}  // namespace engine
