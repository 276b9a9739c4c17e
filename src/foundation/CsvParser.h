#pragma once
// Turns CSV text into rows of cells: lines first (CR LF, LF CR, LF or CR), then cells at the
// commas outside double quotes. Cells are trimmed and unquoted; "" inside a cell is one quote
// and a backslash + n is a line feed. Any input gives rows; nothing throws.
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class CsvParser {
public:
    static std::vector<std::vector<std::string>> ReadAsList(std::string_view text);
    // Drops one enclosing pair of double quotes; any other string is returned as is.
    static std::string UnquoteString(std::string_view str);

    // The two splitting steps, for callers that need only one of them.
    static std::vector<std::string> SplitLines(std::string_view text);
    static std::vector<std::string> SplitCells(std::string_view line);
};

}  // namespace solvane
