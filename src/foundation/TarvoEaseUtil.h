#pragma once
// The easing curves of the in-house tweens: In, Out and InOut variants of the Sine, Quad, Cubic,
// Quart, Quint, Expo, Circ, Back, Elastic and Bounce families, in single precision. The input is
// clamped first, so every curve starts at exactly 0 and ends at exactly 1.
#include <cstdint>

namespace solvane::TarvoEase {

enum class TarvoEaseType : std::int32_t {
    InSine = 0,
    OutSine = 1,
    InOutSine = 2,
    InQuad = 3,
    OutQuad = 4,
    InOutQuad = 5,
    InCubic = 6,
    OutCubic = 7,
    InOutCubic = 8,
    InQuart = 9,
    OutQuart = 10,
    InOutQuart = 11,
    InQuint = 12,
    OutQuint = 13,
    InOutQuint = 14,
    InExpo = 15,
    OutExpo = 16,
    InOutExpo = 17,
    InCirc = 18,
    OutCirc = 19,
    InOutCirc = 20,
    InBack = 21,
    OutBack = 22,
    InOutBack = 23,
    InElastic = 24,
    OutElastic = 25,
    InOutElastic = 26,
    InBounce = 27,
    OutBounce = 28,
    InOutBounce = 29,
};

class TarvoEaseUtil {
public:
    // x <= 0 gives 0 and x >= 1 gives 1 for any type; in between, a value outside the enumeration
    // throws ArgumentOutOfRangeException ("tarvoEaseType", with the value).
    static float Ease(float x, TarvoEaseType tarvoEaseType);
};

}  // namespace solvane::TarvoEase
