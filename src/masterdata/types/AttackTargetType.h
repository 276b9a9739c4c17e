/*
 * Names the two target modes and declares their text lookups. Numbering starts at 1, so 0 is not
 * defined.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ATTACK_TARGET_TYPE(X) X(Single, 1) X(Multiple, 2)
SOLVANE_ENUM(AttackTargetType, SOLVANE_ATTACK_TARGET_TYPE)

class AttackTargetTypeExtensions {
public:
    static std::string LocalizeKey(AttackTargetType type);
    static std::string LocalizedName(AttackTargetType type);
};

}  // namespace solvane
