#pragma once
// Fighter kinds, a bit set.
#include <string>
#include <vector>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_FIGHTER_TYPE(X) \
    X(None, 0) X(Soldier, 1) X(Archer, 2) X(Sorcerer, 4) X(ArcherAndSorcerer, 6)                   \
    X(AllSoldier, 7) X(Tap, 64) X(Monster, 128)
// clang-format on
SOLVANE_FLAGS_ENUM(FighterType, SOLVANE_FIGHTER_TYPE)

class FighterExtensions {
public:
    // Soldier, Archer, Sorcerer.
    static const std::vector<FighterType>& AllTypes();
    static std::string ToLocalKey(FighterType type);
    static std::string LocalizedName(FighterType type);
    // The integer part of log2 of the value (Soldier 0, Archer 1, Sorcerer 2, Tap 6, Monster 7).
    static int32_t ToIndex(FighterType type);
};

}  // namespace solvane
