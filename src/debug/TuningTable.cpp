/*
 * Builds the CSV text by appending to one string, row by row and cell by cell, and turns values
 * into the texts the cells hold.
 */
#include "debug/TuningTable.h"

#include <cstdint>

#include "foundation/Format.h"

namespace solvane {
namespace {

void AppendTuningCell(std::string& out, const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        // Doubling inside the outer quotes turns say "hi" into "say ""hi""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendTuningLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The comma goes before every cell but the first, so an empty row is just a line break.
        if (i > 0) out += ',';
        AppendTuningCell(out, cells[i]);
    }
    out += '\n';
}

}  // namespace

std::string TuningTable::ToCsv() const {
    std::string out;
    AppendTuningLine(out, header);
    for (const auto& row : rows) AppendTuningLine(out, row);
    return out;
}

std::string TuningTable::Cell(double value) {
    return FormatNumber(value, "R");
}

std::string TuningTable::Cell(float value) {
    return FormatNumber(value, "R");
}

std::string TuningTable::Cell(int value) {
    return ToText(static_cast<std::int32_t>(value));
}

}  // namespace solvane
