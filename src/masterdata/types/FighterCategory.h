/*
 * Lists the fighter category flags and their named combinations in one X-macro, from which the
 * flags enum is generated. The first names after None each hold one bit, from 1 to 4096, and the
 * later ones are sums of those bits.
 */
#pragma once
// Fighter category flags of a parameter row.
#include "masterdata/types/EnumFlags.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// A combined name must equal the OR of its parts: CuteTankAndHeavy is 64 + 2 + 4 = 70, and
// NoAttack is Summoner 1024 + Healer 8 = 1032.
#define SOLVANE_FIGHTER_CATEGORY(X) \
    X(None, 0)                      \
    X(Unique, 1)                    \
    X(Tank, 2)                      \
    X(HeavyTank, 4)                 \
    X(Healer, 8)                    \
    X(Mage, 16)                     \
    X(HighRankMage, 32)             \
    X(Cute, 64)                     \
    X(Archer, 128)                  \
    X(HighRankArcher, 256)          \
    X(Food, 512)                    \
    X(Summoner, 1024)               \
    X(Summoned, 2048)               \
    X(Horse, 4096)                  \
    X(UniqueTank, 3)                \
    X(TankAndHeavy, 6)              \
    X(AllMage, 48)                  \
    X(CuteTank, 66)                 \
    X(CuteHeavyTank, 68)            \
    X(CuteTankAndHeavy, 70)         \
    X(CuteHealer, 72)               \
    X(UniqueArcher, 129)            \
    X(FoodTank, 514)                \
    X(NoAttack, 1032)               \
    X(UniqueHorse, 4097)            \
    X(HighRankMageHorse, 4128)      \
    X(HighRankArcherHorse, 4352)
SOLVANE_FLAGS_ENUM(FighterCategory, SOLVANE_FIGHTER_CATEGORY)

}  // namespace solvane
