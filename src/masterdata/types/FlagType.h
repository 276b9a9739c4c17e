#pragma once
// The player's progress flags. The members and their fixed numbers belong to the player records;
// master rows only store a flag's number (-1 for none), so the type is declared opaque here and a
// row loads any 32-bit number into it. Whether a number names a flag is asked of the records.
#include <cstdint>

namespace solvane {

enum class FlagType : int32_t;

}  // namespace solvane
