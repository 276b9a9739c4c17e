#pragma once
#include <cstdint>
#include <string>

namespace solvane {

// The records the save manager reaches by type; the values are fixed.
enum class SaveDataType : std::int32_t {
    User = 0,
    Play = 1,
    One = 2,
    LastFocus = 3,
    Cached = 4,
    Config = 5,
    Version = 6,
    Analytics = 7,
    Book = 8,
    Consume = 9,
    Payment = 10,
    LimitedEvent = 11,
    LimitedBoss = 12,
    UniqueIndex = 13,
    UniqueTransaction = 14,
    Bar = 15,
    SeasonalShop = 16,
    SeasonalMission = 17,
};

// The member name ("User", "Play", ...); the number for a value outside the enumeration.
std::string ToString(SaveDataType type);

}  // namespace solvane
