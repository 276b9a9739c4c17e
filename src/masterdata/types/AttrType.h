/*
 * Lists the attributes as a closed set and declares text lookups in two families, one for a
 * fighter's own attribute and one for an attack's. The LocalizeKey methods give keys, the
 * Localized ones give text. Values are plain numbers, not bits: SemiMagic (3) is not Physics (1)
 * combined with Magic (2). The gaps 8 to 14, 18 and 19 are not defined.
 */
#pragma once
// Attributes of fighters and attacks.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_ATTR_TYPE(X) \
    X(None, 0) X(Physics, 1) X(Magic, 2) X(SemiMagic, 3) X(Undead, 4) X(Armor, 5)                  \
    X(HeavyArmor, 6) X(Slime, 7) X(Arrow, 15) X(Flight, 16) X(FlightHigh, 17) X(Fire, 20)          \
    X(Ice, 21) X(Elec, 22) X(Wind, 23) X(Holy, 24) X(Dark, 25)
// clang-format on
SOLVANE_ENUM(AttrType, SOLVANE_ATTR_TYPE)

class AttrTypeExtensions {
public:
    // A picture key.
    static std::string IconKey(AttrType type);
    static std::string LocalizeKeySelf(AttrType type);
    static std::string LocalizeKeyAttack(AttrType type);
    static std::string LocalizeKeySelfDesc(AttrType type);
    static std::string LocalizeKeyAttackDesc(AttrType type);
    static std::string LocalizedName(AttrType type);
    static std::string LocalizedAttackName(AttrType type);
    static std::string LocalizedSelfDesc(AttrType type);
    static std::string LocalizedAttackDesc(AttrType type);
    static std::string LocalizedDesc(AttrType type, bool isSelf);
    static bool IsFlight(AttrType type);
    static bool CanSetAttrAtkUp(AttrType type);
    static bool CanSetAttrDefUp(AttrType type);
};

}  // namespace solvane
