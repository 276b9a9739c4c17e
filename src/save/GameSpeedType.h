#pragma once
// The game speeds of the options. Only Normal and Fast are ever applied.
#include <cstdint>

namespace solvane {

enum class GameSpeedType : std::int32_t { Normal = 0, Fast = 1, SuperFast = 2, Stop = 3 };

}  // namespace solvane
