#pragma once
// The unit names of the readable number texts. Latin entry i names 1000^(i+1): A, B, ..., Z, AA,
// AB, ... (the bijective base-26 numeral of i + 1). Japanese entry i names 10000^(i+1): the twelve
// myriad names from 万 to 極, repeating with i / 12 yellow superscript stars after 極.
#include <array>
#include <string>
#include <vector>

namespace solvane {

class UnitUtils {
public:
    static constexpr int UnitCount = 1500;

    // Built on first use and kept for the process.
    static const std::vector<std::string>& unitNames();
    static const std::vector<std::string>& unitNamesJa();

    static std::vector<std::string> MakeUnitName();
    static std::vector<std::string> MakeUnitNameJa();

private:
    static const std::array<const char*, 12> _unitNamesRefja;
};

}  // namespace solvane
