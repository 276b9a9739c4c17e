/*
 * Numbers the records kept for a unique soldier and declares their text key lookup. There is no
 * None: 0 is Level, so zero can't mark a missing record.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_UNIQUE_SOLDIER_RECORD_TYPE(X) \
    X(Level, 0) X(Age, 1) X(MonsterKill, 2) X(Damage, 3) X(BossDamage, 4) X(TakenDamage, 5)        \
    X(MoveDistance, 6) X(HighestStatus, 7) X(SoulPoint, 8)
// clang-format on
SOLVANE_ENUM(UniqueSoldierRecordType, SOLVANE_UNIQUE_SOLDIER_RECORD_TYPE)

class UniqueSoldierRecordTypeExtensions {
public:
    static std::string ToLocalKey(UniqueSoldierRecordType type);
};

}  // namespace solvane
