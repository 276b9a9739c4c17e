/*
 * Checks how CSV text becomes rows of cells: ReadAsList splits the text into lines and cells and
 * cleans each cell, while UnquoteString strips one pair of enclosing quotes. Tables of small
 * inputs pin down the edge cases, and large or binary inputs check that parsing still finishes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CsvParser.h"

using solvane::CsvParser;
using Rows = std::vector<std::vector<std::string>>;

TEST(CsvParserTest, ReadsRowsAndCells) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // A comma separates cells when an even number of quotes follows it on the line. In a,"b,c" the
    // first comma has two after it and splits, the second has one and stays in the cell.
    const Case cases[] = {
        {"quoted comma", "a,\"b,c\"\n", {{"a", "b,c"}}},
        {"escaped line feed", "x\\ny", {{"x\ny"}}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\",2", {{"say \"hi\"", "2"}}},
        {"trailing line break adds no row", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"empty middle line is one empty cell", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"cells are trimmed before unquoting", "  \" padded \" , b ", {{" padded ", "b"}}},
        {"full-width spaces are trimmed too", "\u3000a\u3000,b", {{"a", "b"}}},
        {"line breaks of every kind", "a\rb\n\rc\r\nd\ne", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
        {"stray backslashes are removed", "C:\\dir\\file", {{"C:dirfile"}}},
        {"only the last empty line goes", "a\n\n", {{"a"}, {""}}},
        {"empty text", "", {}},
        {"a lone line break leaves one empty line", "\n", {{""}}},
        {"empty cells", ",,", {{"", "", ""}}},
        // An unterminated quote: the first comma has an odd number of quotes after it.
        {"unterminated quote", "a,\"b,c", {{"a,\"b", "c"}}},
        {"a lone quote", "\"", {{"\""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvParser::ReadAsList(c.text), c.rows) << c.name;
}

TEST(CsvParserTest, UnquotesOnlyAnEnclosingPair) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"\"", "\""},         {"\"\"", ""},           {"\"ab\"", "ab"},
        {"\"ab", "\"ab"}, {"a\"b\"", "a\"b\""}, {"\"\"a\"\"", "\"a\""},
    };
    // One quote cannot serve as both ends, so a lone quote comes back unchanged; only the
    // outermost pair goes, which turns ""a"" into "a".
    for (const auto& [in, out] : cases) EXPECT_EQ(CsvParser::UnquoteString(in), out) << in;
}

TEST(CsvParserTest, SurvivesHostileInput) {
    // Long lines full of quotes and commas, control bytes and invalid UTF-8 give rows, never a
    // crash (a recursive regular expression would run out of stack on these).
    std::string quotes(50000, '"');
    std::string commas(50000, ',');
    std::string mixed;
    for (int i = 0; i < 30000; ++i) mixed += (i % 3 == 0) ? "\"," : "x\\";
    // The explicit length of 7 is needed because the string holds a zero byte, where a plain
    // literal conversion would stop.
    const std::string binary("\xff\xfe\0\x01,\x80\"", 7);
    EXPECT_EQ(CsvParser::ReadAsList(quotes).size(), 1u);
    // Each comma ends one cell and the last cell follows the final comma, hence 50000 + 1.
    EXPECT_EQ(CsvParser::ReadAsList(commas).at(0).size(), 50001u);
    EXPECT_EQ(CsvParser::ReadAsList(mixed).size(), 1u);
    EXPECT_EQ(CsvParser::ReadAsList(binary).size(), 1u);
}
