#pragma once
// Fighter type flags of a parameter row and of the buffs that reach fighters.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_FIGHTER_TYPE(X) \
    X(None, 0) \
    X(Soldier, 1) \
    X(Archer, 2) \
    X(Sorcerer, 4) \
    X(ArcherAndSorcerer, 6) \
    X(AllSoldier, 7) \
    X(Tap, 64) \
    X(Monster, 128)
SOLVANE_FLAGS_ENUM(FighterType, SOLVANE_FIGHTER_TYPE)

}  // namespace solvane
