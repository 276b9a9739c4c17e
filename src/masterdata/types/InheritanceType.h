/*
 * Numbers what can be inherited and declares the conversions to and from battle statuses and to
 * currencies. The numbers run from 1 to 11, then jump to 100, 101 and 103, so they can't serve as
 * positions in a dense table.
 */
#pragma once
// What a unique soldier passes on to its successor.
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/CurrencyType.h"

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_INHERITANCE_TYPE(X) \
    X(None, 0) X(Hp, 1) X(Atk, 2) X(WalkSpd, 3) X(AttackRange, 4) X(MultipleRange, 5)              \
    X(AttackSpd, 6) X(KnockBack, 7) X(Weight, 8) X(Stamina, 9) X(BaseCost, 10) X(GrowSpeed, 11)    \
    X(Ap, 100) X(StatusPoint, 101) X(LifeSpan, 103)
// clang-format on
SOLVANE_ENUM(InheritanceType, SOLVANE_INHERITANCE_TYPE)

class InheritanceTypeExtensions {
public:
    static BattleStatusType ToBattleStatusType(InheritanceType type);
    static CurrencyType ToCurrencyType(InheritanceType type);
    static bool IsBattleStatusType(InheritanceType type);
    static InheritanceType ToInheritanceType(BattleStatusType type);
};

}  // namespace solvane
