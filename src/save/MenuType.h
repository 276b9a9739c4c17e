#pragma once
// The tabs of the main menu and of the menu shown after a death, in their stored numbers.
#include <cstdint>

namespace solvane {

enum class MenuType : int32_t {
    None = -1,
    PowerUp = 0,
    Quest = 1,
    Soldier = 2,
    Cooking = 3,
    Shop = 4,
    Event = 5,
    Bar = 6
};

enum class AfterDeadMenuType : int32_t { None = -1, AfterDeadShop = 0, Bar = 1, SeasonalShop = 2 };

}  // namespace solvane
