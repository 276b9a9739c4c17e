#include "foundation/StringExtensions.h"

namespace solvane {
namespace {

// Decodes one code point at s[i], advancing i. A malformed sequence yields its first byte.
char32_t Next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80           ? 1
              : (b0 >> 5) == 0x6  ? 2
              : (b0 >> 4) == 0xE  ? 3
              : (b0 >> 3) == 0x1E ? 4
                                  : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return b0;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return c;
}

std::int32_t Width(char32_t c) {
    if (c > 0xFFFF) return 4;
    return StringExtensions::IsChar2Byte(c) ? 2 : 1;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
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
        if (!IsWhiteSpace(Next(self, i))) out.append(self.substr(start, i - start));
    }
    return out;
}

bool StringExtensions::IsSubsequence(std::string_view pattern, std::string_view text) {
    if (pattern.empty() || text.empty()) return pattern.empty();
    std::size_t p = 0;
    std::size_t pNext = 0;
    char32_t want = Next(pattern, pNext);
    for (std::size_t t = 0; t < text.size();) {
        if (Next(text, t) == want) {
            p = pNext;
            if (p >= pattern.size()) return true;
            want = Next(pattern, pNext);
        }
    }
    return false;
}

}  // namespace solvane
