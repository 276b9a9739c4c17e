/*
 * Keeps the attribute names and numbers in one list, which SOLVANE_ENUM receives.
 */
#pragma once
// Attributes of fighters and of their attacks.
#include "masterdata/EnumInfo.h"

namespace solvane {

// The numbers have gaps, such as 8 to 14, so counting from None to Dark meets values without a
// member.
#define SOLVANE_ATTR_TYPE(X) \
    X(None, 0) \
    X(Physics, 1) \
    X(Magic, 2) \
    X(SemiMagic, 3) \
    X(Undead, 4) \
    X(Armor, 5) \
    X(HeavyArmor, 6) \
    X(Slime, 7) \
    X(Arrow, 15) \
    X(Flight, 16) \
    X(FlightHigh, 17) \
    X(Fire, 20) \
    X(Ice, 21) \
    X(Elec, 22) \
    X(Wind, 23) \
    X(Holy, 24) \
    X(Dark, 25)
SOLVANE_ENUM(AttrType, SOLVANE_ATTR_TYPE)

}  // namespace solvane
