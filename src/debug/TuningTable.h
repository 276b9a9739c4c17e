#pragma once
// The rows a tuning operation computed, for a spreadsheet or a plot: one header, then one row of
// texts per line the operation logs. Numbers go in as their shortest exact text ("R"), so a CSV
// read back gives the same values.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BigInteger.h"

namespace solvane {

struct TuningTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // The table as comma-separated lines ending in a line break; a cell holding a comma, a quote
    // or a line break is quoted, its quotes doubled.
    std::string ToCsv() const;

    static std::string Cell(double value);
    static std::string Cell(float value);
    static std::string Cell(int value);
    static std::string Cell(const BigInteger& value) { return Cell(value.Value()); }
    static std::string Cell(std::string_view text) { return std::string(text); }
};

}  // namespace solvane
