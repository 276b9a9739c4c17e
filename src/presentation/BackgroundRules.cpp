/*
 * Pure arithmetic that turns a camera position into alphas, layer positions and tile placements,
 * without touching scene objects. Only ParentFade keeps state between calls; the other functions
 * depend on their arguments alone.
 */
#include "presentation/BackgroundRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/GenericUtils.h"

namespace solvane::bg {

bool ParentFade::Update(float cameraX, float leftX, float rightX) {
    // With leftX 0 and a width of 6 the band runs from -3 to 3: the camera at 0 gives 1 - 3/6 =
    // 0.5. This band is tested first, so it wins where the two overlap.
    if (cameraX < leftX + fadeLeftWidth * 0.5f) {
        alpha =
            std::clamp(1.0f - (leftX + fadeLeftWidth * 0.5f - cameraX) / fadeLeftWidth, 0.0f, 1.0f);
        fadeState = LeftFade;
        return true;
    }
    if (rightX - fadeRightWidth * 0.5f < cameraX) {
        // Not clamped: past the outer half of the band the value keeps falling below 0.
        alpha = 1.0f - (cameraX - rightX + 0.5f * fadeRightWidth) / fadeRightWidth;
        fadeState = RightFade;
        return true;
    }
    if (fadeState == Middle) return false;
    alpha = 1.0f;
    fadeState = Middle;
    return true;
}

float ParallaxRootX(float cameraX, float parentX, float ratio, float rootOffset) {
    return (cameraX - parentX) * ratio + rootOffset;
}

// The camera x at which the screen's right edge meets the layer's right end, for a root offset of
// 0. With both origins at 0, 14 tiles of width 2, a screen of 14 and ratio 0.3 it is 21 / 0.7 =
// 30: the root has then moved 9, and 9 + 28 = 30 + 7. The ratio must stay below 1.
float ParallaxRightX(float parentX, float layerX, float size, int32_t length, float screenWidth,
                     float ratio) {
    const float width = size * static_cast<float>(length);
    return parentX + (width - screenWidth * 0.5f) / (1.0f - ratio) -
           (parentX - layerX) / (1.0f - ratio);
}

int32_t TruncateToInt(float value) {
    constexpr float kLimit = 2147483648.0f;  // 2^31
    // Written as a negated test so that NaN, which fails both comparisons, lands here too.
    if (!(value > -kLimit - 1.0f && value < kLimit)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

InfiniteLayout LayoutInfinite(const InfiniteBgShape& shape, float unitHalf, float cameraX) {
    InfiniteLayout out;
    out.index = TruncateToInt((cameraX - shape.offsetX) / unitHalf);
    // Compared in 64 bits so the smallest index cannot wrap around.
    const int64_t index = out.index;
    // Outside the range both tiles stay off and only `index` is filled in.
    if (index < int64_t{shape.firstIndex} - 1 || index > int64_t{shape.endIndex} + 1) return out;
    out.leftOrRight = out.index % 2;
    const float unit = 2.0f * unitHalf;
    const float f = GenericUtils::fmod(cameraX * shape.ratio, shape.ratio * unit);
    const float base =
        unit * static_cast<float>(out.index / 2) + f * static_cast<float>(shape.parallax);
    out.tile0X = base + shape.offsetX;
    // For an index of 0 or more the second tile sits one tile left of the first when the index is
    // even and one right when it is odd.
    out.tile1X = shape.offsetX + base + shape.size * static_cast<float>(2 * out.leftOrRight - 1);
    out.tile0 = out.tile1 = true;
    // At either end the tile that would lie outside the range is hidden. With firstIndex 2, index
    // 2 drops the left neighbour and index 1 keeps only the right one.
    if (out.index == shape.firstIndex && out.leftOrRight == 0) out.tile1 = false;
    if (out.index == shape.firstIndex - 1 && out.leftOrRight == 1) out.tile0 = false;
    if (out.index == shape.endIndex && out.leftOrRight == 1) out.tile1 = false;
    if (out.index == shape.endIndex + 1 && out.leftOrRight == 0) out.tile0 = false;
    return out;
}

}  // namespace solvane::bg
