#pragma once
// The graphics-quality choices of the options; each selects a screen resolution.
#include <cstdint>

namespace solvane {

enum class GraphicsQualityMode : std::int32_t { Low = 0, Middle = 1, High = 2 };

}  // namespace solvane
