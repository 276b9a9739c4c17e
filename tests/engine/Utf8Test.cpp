#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Utf8.h"

namespace engine {
namespace {

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
    const std::u32string points = U"a\u00E9\u30A2\U0001F600";
    const std::string text = "a\xC3\xA9\xE3\x82\xA2\xF0\x9F\x98\x80";
    EXPECT_EQ(DecodeUtf8(text), points);
    EXPECT_EQ(EncodeUtf8(points), text);
    EXPECT_EQ(Utf8Length(text), 4u);
}

// A bad byte becomes one U+FFFD and never swallows the valid character after it.
TEST(Utf8Test, MalformedBytesStandAlone) {
    const struct {
        const char* text;
        std::u32string points;
    } cases[] = {
        {"\x80"
         "a",
         U"\uFFFDa"},
        {"\xE3\x82"
         "a",
         U"\uFFFD\uFFFDa"},                     // cut short by a plain byte
        {"\xE3\x82", U"\uFFFD\uFFFD"},          // cut short by the end
        {"\xFF\xE3\x82\xA2", U"\uFFFD\u30A2"},  // no such lead byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.points) << c.text;
        EXPECT_EQ(Utf8Length(c.text), c.points.size()) << c.text;
    }
    std::size_t i = 0;
    char32_t c = 0;
    EXPECT_FALSE(TryDecodeUtf8At("\xE9x", i, c));
    EXPECT_EQ(c, U'\u00E9');  // the byte's own value
    EXPECT_EQ(i, 1u);
}

// The Unicode White_Space class, the full-width space included, and nothing else.
TEST(Utf8Test, WhiteSpaceClass) {
    for (char32_t c : std::u32string_view(
             U"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000"))
        EXPECT_TRUE(IsWhiteSpace(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'a', U'\u200B', U'\uFEFF', U'\u180E', U'\u0008', U'\u001C', U'\uFFFD'})
        EXPECT_FALSE(IsWhiteSpace(c)) << static_cast<unsigned>(c);

    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"  a b \t", "a b"},
        {"\u3000name\u3000", "name"},
        {"\u00A0\u2003x\u205F", "x"},
        {" \u3000 ", ""},
        {"", ""},
        {"a\x80", "a\x80"},         // a stray byte is not white space
        {"\xE3\x80 ", "\xE3\x80"},  // nor is a cut-off full-width space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimWhiteSpace(c.text), c.trimmed) << c.text;
        EXPECT_EQ(IsBlank(c.text), std::string(c.trimmed).empty()) << c.text;
    }
}

}  // namespace
}  // namespace engine
