/*
 * Builds the list of real personalities from the enum's own member table, so a new entry in the
 * X-macro appears here without further edits.
 */
#include "masterdata/types/PersonalityType.h"

namespace solvane {

const std::vector<PersonalityType>& PersonalityTypeExtensions::All() {
    static const std::vector<PersonalityType> all = [] {
        std::vector<PersonalityType> v;
        for (const auto& m : EnumInfo<PersonalityType>::members)
            if (m.value != ToInt(PersonalityType::None))
                v.push_back(static_cast<PersonalityType>(m.value));
        return v;
    }();
    return all;
}

}  // namespace solvane
