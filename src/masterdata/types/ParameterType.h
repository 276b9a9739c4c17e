#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_PARAMETER_TYPE(X) \
    X(None, 0) X(Atk, 1) X(Hp, 2) X(WalkSpd, 3) X(KnockBack, 4) X(AttackRange, 5)                  \
    X(AttackTarget, 6) X(MultipleRange, 7) X(SommonNum, 8) X(SelfAttr, 9) X(AttackAttr, 10)        \
    X(Weight, 11) X(Immortal, 12) X(LifeSpan, 13)
// clang-format on
SOLVANE_ENUM(ParameterType, SOLVANE_PARAMETER_TYPE)

class ParameterTypeExtensions {
public:
    static std::string LocalizeKey(ParameterType type);
    static std::string LocalizedName(ParameterType type);
    // The picture key of the parameter's icon, loaded by the resource manager.
    static std::string GetParameterSpriteKey(ParameterType type);
};

}  // namespace solvane
