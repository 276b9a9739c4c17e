#pragma once
// Text helpers that count display width the way the fixed-width UI does: one unit for narrow
// characters (ASCII, half-width katakana, a few private-use glyphs), two for everything else.
// Texts are UTF-8; a character is a code point. A character outside the basic plane counts as
// two wide halves (4 units), as it takes two cells. Invalid UTF-8 bytes count as one narrow
// character each.
#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

class StringExtensions {
public:
    static bool IsChar2Byte(char32_t c);
    static std::int32_t GetByteCount(std::string_view self);
    // The longest prefix whose width does not exceed byteCount.
    static std::string SubstringInByte(std::string_view self, std::int32_t byteCount);
    // self when it fits, else SubstringInByte.
    static std::string SafeSubstringInByte(std::string_view self, std::int32_t byteCount);
    // Without the Unicode white-space characters.
    static std::string RemoveWhitespace(std::string_view self);
    // Whether pattern's characters appear in text in order (not necessarily adjacent).
    static bool IsSubsequence(std::string_view pattern, std::string_view text);
};

}  // namespace solvane
