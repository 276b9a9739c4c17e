/*
 * Maps a value from one range onto another in a straight line, holding the result at the target's
 * ends.
 */
#include "foundation/MathUtils.h"

#include <algorithm>

namespace solvane {

float MathUtils::LerpWithLimits(float x, float a, float b, float min, float max) {
    if (x < a) return min;
    if (x > b) return max;
    return Lerp(x, a, b, min, max);
}

float MathUtils::Lerp(float x, float a, float b, float min, float max) {
    // x = 3 on [2, 6] gives t = 0.25.
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    if (t != t) t = 0.0f;  // x == a == b: 0/0 gives min
    return min + (max - min) * t;
}

}  // namespace solvane
