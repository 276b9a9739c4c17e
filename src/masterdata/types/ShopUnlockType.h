#pragma once
// The unlock rule of a shop entry, quest or event shop item.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_SHOP_UNLOCK_TYPE(X) \
    X(None, 0) X(ShopArtifactLevelMax, 1) X(HasShopArtifact, 2) X(NormalMaxDepth, 3)               \
    X(HardMaxDepth, 4) X(HasArtifact, 5) X(HasFlag, 6) X(EventMaxDepth, 7)                         \
    X(HasEventShopArtifact, 8)
// clang-format on
SOLVANE_ENUM(ShopUnlockType, SOLVANE_SHOP_UNLOCK_TYPE)

class UnlockTypeExtensions {
public:
    // Whether the unlock rule holds for the player. For the two event rules the value is the
    // event position * 1,000,000 + a depth or item index.
    static bool Meets(ShopUnlockType type, int32_t value);
};

}  // namespace solvane
