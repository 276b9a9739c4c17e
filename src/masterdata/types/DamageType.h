#pragma once
#include <optional>
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_DAMAGE_TYPE(X) \
    X(None, 0) X(Tap, 1) X(Slash, 2) X(Bow, 3) X(Burn, 4) X(Axe, 5) X(Crossbow, 6)                 \
    X(Lightning, 7) X(Summon, 8) X(Heal, 9) X(Hammer, 10) X(Special, 11) X(Bite, 12)               \
    X(Frost, 13) X(FireBow, 14) X(Ice, 15) X(Holy, 16) X(BombExplosion, 17) X(Rock, 18)            \
    X(CrashBig, 19) X(Burn2, 20) X(Dash, 21) X(Drum, 22)
// clang-format on
SOLVANE_ENUM(DamageType, SOLVANE_DAMAGE_TYPE)

class DamageTypeExtensions {
public:
    // The key of the hit sound of a damage type, none for types that make no sound. The sound
    // itself is loaded under this key by the resource manager.
    static std::optional<std::string> GetAudioClipKey(DamageType type);
};

}  // namespace solvane
