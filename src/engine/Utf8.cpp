/*
 * Converts strings between UTF-8 and code points, counts code points and trims white space;
 * reading goes through DecodeUtf8At, which moves the caller's index by at least one byte, so the
 * loops end without an increment of their own.
 */
#include "engine/Utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(DecodeUtf8At(text, i));
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) DecodeUtf8At(text, i);
    return n;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!IsWhiteSpace(DecodeUtf8At(text, next))) break;
        begin = next;
    }
    // From the back: step over continuation bytes to the start of the last code point.
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && end - start < 4 &&
               (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t next = start;
        const char32_t c = DecodeUtf8At(text, next);
        // Stopping short of end means a malformed tail, such as a stray 0x80 after a space: it
        // counts as text and ends the trim.
        if (next != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool IsBlank(std::string_view text) {
    return TrimWhiteSpace(text).empty();
}

}  // namespace engine
