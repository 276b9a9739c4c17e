/*
 * Each damage type and its number stand in one list that the macro at the end turns into the enum;
 * here None is 0, so real types start at 1.
 */
#pragma once
// The look and sound of a hit.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_DAMAGE_TYPE(X) \
    X(None, 0) \
    X(Tap, 1) \
    X(Slash, 2) \
    X(Bow, 3) \
    X(Burn, 4) \
    X(Axe, 5) \
    X(Crossbow, 6) \
    X(Lightning, 7) \
    X(Summon, 8) \
    X(Heal, 9) \
    X(Hammer, 10) \
    X(Special, 11) \
    X(Bite, 12) \
    X(Frost, 13) \
    X(FireBow, 14) \
    X(Ice, 15) \
    X(Holy, 16) \
    X(BombExplosion, 17) \
    X(Rock, 18) \
    X(CrashBig, 19) \
    X(Burn2, 20) \
    X(Dash, 21) \
    X(Drum, 22)
SOLVANE_ENUM(DamageType, SOLVANE_DAMAGE_TYPE)

}  // namespace solvane
