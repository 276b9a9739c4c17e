/*
 * Walks UTF-8 text one character at a time, with a shared decoder that moves the byte index past
 * each character, so widths add up per character and cuts fall between characters.
 */
#include "foundation/StringExtensions.h"

#include "engine/Utf8.h"

namespace solvane {
namespace {

// A malformed byte counts as the character of its own value, as it always has here.
char32_t Next(std::string_view s, std::size_t& i) {
    char32_t c;
    engine::TryDecodeUtf8At(s, i, c);
    return c;
}

std::int32_t Width(char32_t c) {
    // Tested first because IsChar2Byte is also true above 0xFFFF and would give such a character 2
    // units instead of 4.
    if (c > 0xFFFF) return 4;
    return StringExtensions::IsChar2Byte(c) ? 2 : 1;
}

}  // namespace

bool StringExtensions::IsChar2Byte(char32_t c) {
    return !(c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F));
}

std::int32_t StringExtensions::GetByteCount(std::string_view self) {
    std::int32_t n = 0;
    for (std::size_t i = 0; i < self.size();) n += Width(Next(self, i));
    return n;
}

std::string StringExtensions::SubstringInByte(std::string_view self, std::int32_t byteCount) {
    std::int32_t used = 0;
    std::size_t i = 0;
    while (i < self.size()) {
        std::size_t next = i;
        const std::int32_t w = Width(Next(self, next));
        // A wide character that would cross the limit is dropped whole: "aあb" cut to 2 units gives
        // "a", since あ would bring the width to 3. A limit of zero or less gives an empty string.
        if (used + w > byteCount) break;
        used += w;
        i = next;
    }
    return std::string(self.substr(0, i));
}

std::string StringExtensions::SafeSubstringInByte(std::string_view self, std::int32_t byteCount) {
    if (GetByteCount(self) <= byteCount) return std::string(self);
    return SubstringInByte(self, byteCount);
}

std::string StringExtensions::RemoveWhitespace(std::string_view self) {
    std::string out;
    out.reserve(self.size());
    for (std::size_t i = 0; i < self.size();) {
        const std::size_t start = i;
        if (!engine::IsWhiteSpace(Next(self, i))) out.append(self.substr(start, i - start));
    }
    return out;
}

bool StringExtensions::IsSubsequence(std::string_view pattern, std::string_view text) {
    // Settles the empty cases before the first pattern character is decoded; an empty pattern
    // matches any text.
    if (pattern.empty() || text.empty()) return pattern.empty();
    std::size_t p = 0;
    std::size_t pNext = 0;
    char32_t want = Next(pattern, pNext);
    for (std::size_t t = 0; t < text.size();) {
        // Taking the earliest match for each pattern character is enough, as it leaves the most
        // text for the rest: "ace" is found in "abcde".
        if (Next(text, t) == want) {
            p = pNext;
            if (p >= pattern.size()) return true;
            want = Next(pattern, pNext);
        }
    }
    return false;
}

}  // namespace solvane
