/*
 * Gives table rows a closed set of categories that decide how an ability's target index is read.
 */
#pragma once
// The category of an ability type (what its target index means).
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// The numbers run from 0 to 13 and then jump to 99, so IsDefined rejects 14 to 98. A new category
// must be listed here before it counts as defined.
#define SOLVANE_ABILITY_CATEGORY_TYPE(X) \
    X(Normal, 0)                         \
    X(PlayerTarget, 1)                   \
    X(Rarity, 2)                         \
    X(Quest, 3)                          \
    X(Attr, 4)                           \
    X(Flag, 5)                           \
    X(SkillUp, 6)                        \
    X(SkillCoolTime, 7)                  \
    X(SkillFxTime, 8)                    \
    X(PlayerAttr, 9)                     \
    X(StageTarget, 10)                   \
    X(Skill, 11)                         \
    X(SoldierAbility, 12)                \
    X(NewQuest, 13)                      \
    X(Others, 99)
SOLVANE_ENUM(AbilityCategoryType, SOLVANE_ABILITY_CATEGORY_TYPE)

}  // namespace solvane
