/*
 * Builds each table of unit names in full the first time its getter is called and keeps it in a
 * function-local static, so later calls hand out the same list by reference.
 */
#include "foundation/UnitUtils.h"

namespace solvane {

const std::array<const char*, 12> UnitUtils::_unitNamesRefja = {"万", "億", "兆", "京", "垓", "秭",
                                                                "穣", "溝", "澗", "正", "載", "極"};

const std::vector<std::string>& UnitUtils::unitNames() {
    static const std::vector<std::string> names = MakeUnitName();
    return names;
}

const std::vector<std::string>& UnitUtils::unitNamesJa() {
    static const std::vector<std::string> names = MakeUnitNameJa();
    return names;
}

std::vector<std::string> UnitUtils::MakeUnitName() {
    std::vector<std::string> names(UnitCount);
    for (int i = 0; i < UnitCount; ++i) {
        std::string name;
        int n = i + 1;
        while (n > 0) {
            // The digits run from 1 to 26 with no zero, hence the n - 1. The last letter comes
            // first: n = 27 gives A and leaves 1, which gives A again, so "AA".
            const int d = (n - 1) % 26;
            name.insert(name.begin(), static_cast<char>('A' + d));
            n = (n - d) / 26;
        }
        names[static_cast<std::size_t>(i)] = std::move(name);
    }
    return names;
}

std::vector<std::string> UnitUtils::MakeUnitNameJa() {
    std::vector<std::string> names(UnitCount);
    for (int i = 0; i < UnitCount; ++i) {
        std::string name = _unitNamesRefja[static_cast<std::size_t>(i % 12)];
        // Entries 0 to 11 stay bare; entry 12 is 万 with one star.
        if (const int stars = i / 12; stars >= 1) {
            name += "<sup><color=yellow>";
            for (int s = 0; s < stars; ++s) name += "\u2605";
            name += "</color></sup>";
        }
        names[static_cast<std::size_t>(i)] = std::move(name);
    }
    return names;
}

}  // namespace solvane
