#pragma once
#include <string>
#include <vector>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_BATTLE_STATUS_TYPE(X) \
    X(None, -1) X(Hp, 0) X(Atk, 1) X(WalkSpd, 2) X(AttackRange, 3) X(MultipleRange, 4)             \
    X(AttackSpd, 5) X(KnockBack, 6) X(Weight, 7) X(Stamina, 8) X(BaseCost, 9) X(GrowSpeed, 10)
// clang-format on
SOLVANE_ENUM(BattleStatusType, SOLVANE_BATTLE_STATUS_TYPE)

class BattleStatusTypeExtensions {
public:
    static std::string ToLocalKey(BattleStatusType type);
    // Every value but None, ascending; built once.
    static const std::vector<BattleStatusType>& All();
};

}  // namespace solvane
