/*
 * Names the projectile kinds as a closed set, 0 to 5; None is a defined value, so it passes
 * IsDefined.
 */
#pragma once
// The projectile a fighter fires.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_BULLET_TYPE(X) \
    X(None, 0)                 \
    X(Bow, 1)                  \
    X(FireBow, 2)              \
    X(Bomb, 3)                 \
    X(CatapultRock, 4)         \
    X(GeneralStatic, 5)
SOLVANE_ENUM(BulletType, SOLVANE_BULLET_TYPE)

}  // namespace solvane
