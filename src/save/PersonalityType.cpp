/*
 * Builds the list of every personality except None once, on the first call, and returns that same
 * static list by reference from then on.
 */
#include "save/PersonalityType.h"

namespace solvane {

const std::vector<PersonalityType>& PersonalityTypeExtensions::All() {
    static const std::vector<PersonalityType> all = [] {
        std::vector<PersonalityType> list;
        for (const auto& member : EnumInfo<PersonalityType>::members)
            if (member.value != static_cast<int32_t>(PersonalityType::None)) list.push_back(static_cast<PersonalityType>(member.value));
        return list;
    }();
    return all;
}

}  // namespace solvane
