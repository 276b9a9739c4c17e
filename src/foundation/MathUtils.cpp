#include "foundation/MathUtils.h"

#include <algorithm>

namespace solvane {

float MathUtils::LerpWithLimits(float x, float a, float b, float min, float max) {
    if (x < a) return min;
    if (x > b) return max;
    return Lerp(x, a, b, min, max);
}

float MathUtils::Lerp(float x, float a, float b, float min, float max) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return min + (max - min) * t;
}

}  // namespace solvane
