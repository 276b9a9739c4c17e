/*
 * Numbers the rarities in rising order from Trash 0 to God 5 and declares the lookups for their
 * texts. There is no None, so a zero-filled value reads as Trash.
 */
#pragma once
// Rarity of rewards, chests and soldiers.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_RARITY_TYPE(X) \
    X(Trash, 0) X(Useful, 1) X(Rare, 2) X(Legend, 3) X(Illusion, 4) X(God, 5)
SOLVANE_ENUM(RarityType, SOLVANE_RARITY_TYPE)

class RarityTypeExtensions {
public:
    static std::string LocalizeKey(RarityType type);
    static std::string ColoredLocalizeKey(RarityType type);
    static std::string TreasureTitleLocalizeKey(RarityType type);
    static std::string RedrawRarityLocalizeKey(RarityType type);
    static std::string LocalizedName(RarityType type);
};

}  // namespace solvane
