/*
 * Numbers the item effect groups from 0 and declares their text key lookup; a zero-filled value
 * means AF.
 */
#pragma once
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_ITEM_EFFECT_TYPE(X) X(AF, 0) X(Cooking, 1) X(ShopAF, 2) X(All, 3)
SOLVANE_ENUM(ItemEffectType, SOLVANE_ITEM_EFFECT_TYPE)

class ItemEffectExtensions {
public:
    static std::string ToLocalKey(ItemEffectType type);
};

}  // namespace solvane
