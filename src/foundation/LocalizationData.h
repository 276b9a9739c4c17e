#pragma once
// One row of a localization table: a key and its text in every language the game ships. A
// picture row uses the same fields, its texts being resource paths.
#include <string>

namespace solvane {

struct LocalizationData {
    std::string key;
    // The texts are templates with placeholders (filled by Format).
    bool smart = false;
    std::string en;
    std::string ja;
    std::string ko;
    std::string zh_cn;
    std::string zh_tw;
};

}  // namespace solvane
