#pragma once
// How the battle backgrounds follow the camera: the fade of a parent background near its ends,
// the parallax of its layers, which parents are shown, and the two-tile endless backdrop. The
// scene components apply these results to their sprites and objects.
#include <cstdint>

namespace solvane::bg {

// The fade of one parent background. Each band is centred on the parent's edge: full alpha half
// a band inside, zero half a band outside. The middle state sets alpha 1 once on entry.
struct ParentFade {
    enum : int32_t { LeftFade = 0, Middle = 1, RightFade = 2 };

    float fadeLeftWidth = 0;
    float fadeRightWidth = 0;
    float alpha = 1;
    int32_t fadeState = LeftFade;

    // Returns whether the layers' sprites must take `alpha` this frame.
    bool Update(float cameraX, float leftX, float rightX);
};

// The local x of a parallax layer's root: 0 moves with the parent, 1 stays with the camera.
float ParallaxRootX(float cameraX, float parentX, float ratio, float rootOffset);

// The right end of a parallax layer, as the visibility test sees it.
float ParallaxRightX(float parentX, float layerX, float size, int32_t length, float screenWidth,
                     float ratio);

// Visibility walk of a background set: tests from currentIndex - 1 up to currentIndex + 1,
// re-reading currentIndex after every test, so consecutive visible parents carry the walk to
// the right. `test(i)` shows or hides parent i and returns whether it is visible. When none of
// them was visible every parent is tested (the last visible one becomes current).
template <class Test>
void WalkVisibleParents(int32_t count, int32_t& currentIndex, Test&& test) {
    bool found = false;
    for (int32_t i = currentIndex - 1; i <= currentIndex + 1; ++i) {
        if (i < 0 || i >= count) continue;
        if (test(i)) {
            currentIndex = i;
            found = true;
        }
    }
    if (found) return;
    for (int32_t i = 0; i < count; ++i)
        if (test(i)) currentIndex = i;
}

// One frame of the endless backdrop.
struct InfiniteLayout {
    int32_t index = 0;
    int32_t leftOrRight = 0;
    bool tile0 = false;
    bool tile1 = false;
    float tile0X = 0;
    float tile1X = 0;
};

struct InfiniteBgShape {
    float offsetX = 0;
    float size = 0;   // one tile's width
    float ratio = 0;  // parallax factor
    int32_t parallax = 0;
    int32_t firstIndex = 0;
    int32_t endIndex = 0;
    // Derived at creation.
    float unitHalf() const { return size * 0.5f / (1.0f - ratio); }
    float unit() const { return 2.0f * unitHalf(); }
};

// `unitHalf` is passed apart so a scene may keep its own measured value.
InfiniteLayout LayoutInfinite(const InfiniteBgShape& shape, float unitHalf, float cameraX);

// Truncation toward zero as the engine's float-to-int conversion does it: anything it cannot
// represent (infinities, NaN, out of range) becomes the smallest 32-bit integer.
int32_t TruncateToInt(float value);

}  // namespace solvane::bg
