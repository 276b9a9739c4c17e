#pragma once
// The ability vocabulary. The numbers are fixed; members are added here as features name them, and
// any number is a valid value (the category of each type comes from the ability-type table).
#include <string>

#include "masterdata/types/AbilityCategoryType.h"
#include "masterdata/types/AbilityFilterType.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_ABILITY_TYPE(X) \
    X(None, 0) X(AttrAtkUp, 35) X(AttrDefUp, 36) X(PlayerEliteUp, 39) X(AdditionalAF, 201)         \
    X(ReturnAF_RareUp, 205) X(TimeAttack, 700) X(ShowLevelUpNum, 701) X(HardTimeAttack, 703)       \
    X(PlayerAttrDefUp, 1101) X(SetFlagOn, 9000)
// clang-format on
SOLVANE_OPEN_ENUM(AbilityType, SOLVANE_ABILITY_TYPE)

class AbilityExtensions {
public:
    static std::string ToDescLocalKey(AbilityType type);
    static std::string ToNameLocalKey(AbilityType type);
    // From the type's ability-type row; a type without a row logs an error and gives Normal
    // (category) or the zero filter.
    static AbilityFilterType ConvertToFilterType(AbilityType type);
    static AbilityCategoryType CheckCategory(AbilityType type);
    // Stores the type's category on first use; later calls answer from the store.
    static void Check(AbilityType type);
    static bool IsPlayerAbility(AbilityType type);
    // Forgets the stored categories (test fixtures; the game never clears them).
    static void ResetForTests();
};

}  // namespace solvane
