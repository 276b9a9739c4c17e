/*
 * Computes each easing curve from a closed formula. Ease settles both ends first, so the formulas
 * see only the values between them, then a switch picks the one for the type. The power families
 * share three helpers, and the bounce forms are built from the engine's out curve.
 */
#include "foundation/TarvoEaseUtil.h"

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"
#include "foundation/ArgumentOutOfRangeException.h"

namespace solvane::TarvoEase {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float c1 = 1.70158f;
constexpr float c2 = c1 * 1.525f;
// One more than c1, so that c3 * x^3 - c1 * x^2 reaches exactly 1 at x = 1 in the Back curves.
constexpr float c3 = c1 + 1.0f;
constexpr float c4 = 2.0f * kPi / 3.0f;
constexpr float c5 = 2.0f * kPi / 4.5f;

float Pow(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// The out curve clamped to [0, 1] at both ends, for the in and in-out forms.
float Bounce(float x) {
    if (x <= 0.0f) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    return engine::EaseCurve::OutBounce(x);
}

float PowerIn(float x, int n) {
    return Pow(x, n);
}
float PowerOut(float x, int n) {
    // The in curve turned around both axes: for n = 2 and x = 0.5 it gives 1 - 0.25 = 0.75.
    return 1.0f - Pow(1.0f - x, n);
}
float PowerInOut(float x, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5. For n = 3, x = 0.25 gives 4 * 0.015625 =
    // 0.0625, and x = 0.5 takes the second half, 1 - 1/2.
    return x < 0.5f ? Pow(2.0f, n - 1) * Pow(x, n) : 1.0f - Pow(2.0f - 2.0f * x, n) / 2.0f;
}

}  // namespace

float TarvoEaseUtil::Ease(float x, TarvoEaseType tarvoEaseType) {
    // The ends are fixed here because some formulas miss them: InExpo would give 2^-10, about
    // 0.001, at 0, and OutExpo about 0.999 at 1.
    if (x <= 0.0f) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    switch (tarvoEaseType) {
        case TarvoEaseType::InSine:
            return 1.0f - std::cos(x * kPi / 2.0f);
        case TarvoEaseType::OutSine:
            return std::sin(x * kPi / 2.0f);
        case TarvoEaseType::InOutSine:
            return -(std::cos(kPi * x) - 1.0f) / 2.0f;
        case TarvoEaseType::InQuad:
            return PowerIn(x, 2);
        case TarvoEaseType::OutQuad:
            return PowerOut(x, 2);
        case TarvoEaseType::InOutQuad:
            return PowerInOut(x, 2);
        case TarvoEaseType::InCubic:
            return PowerIn(x, 3);
        case TarvoEaseType::OutCubic:
            return PowerOut(x, 3);
        case TarvoEaseType::InOutCubic:
            return PowerInOut(x, 3);
        case TarvoEaseType::InQuart:
            return PowerIn(x, 4);
        case TarvoEaseType::OutQuart:
            return PowerOut(x, 4);
        case TarvoEaseType::InOutQuart:
            return PowerInOut(x, 4);
        case TarvoEaseType::InQuint:
            return PowerIn(x, 5);
        case TarvoEaseType::OutQuint:
            return PowerOut(x, 5);
        case TarvoEaseType::InOutQuint:
            return PowerInOut(x, 5);
        case TarvoEaseType::InExpo:
            return std::pow(2.0f, 10.0f * x - 10.0f);
        case TarvoEaseType::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * x);
        case TarvoEaseType::InOutExpo:
            return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, 10.0f - 20.0f * x)) / 2.0f;
        case TarvoEaseType::InCirc:
            // The root's argument stays positive because x is below 1 here.
            return 1.0f - std::sqrt(1.0f - x * x);
        case TarvoEaseType::OutCirc:
            return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f));
        case TarvoEaseType::InOutCirc:
            return x < 0.5f
                       ? (1.0f - std::sqrt(1.0f - (2.0f * x) * (2.0f * x))) / 2.0f
                       : (std::sqrt(1.0f - (2.0f - 2.0f * x) * (2.0f - 2.0f * x)) + 1.0f) / 2.0f;
        case TarvoEaseType::InBack:
            // Dips to about -0.1 near x = 0.42 before rising, so callers must accept values
            // outside [0, 1]; OutBack overshoots 1 by the same amount.
            return c3 * x * x * x - c1 * x * x;
        case TarvoEaseType::OutBack:
            return 1.0f + c3 * Pow(x - 1.0f, 3) + c1 * Pow(x - 1.0f, 2);
        case TarvoEaseType::InOutBack:
            return x < 0.5f
                       ? (Pow(2.0f * x, 2) * ((c2 + 1.0f) * 2.0f * x - c2)) / 2.0f
                       : (Pow(2.0f * x - 2.0f, 2) * ((c2 + 1.0f) * (x * 2.0f - 2.0f) + c2) + 2.0f) /
                             2.0f;
        case TarvoEaseType::InElastic:
            // The phase offset lands the wave on the end point: at x = 1 the sine's argument is
            // -0.75 * c4, or -pi/2, which makes the result 1.
            return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * c4);
        case TarvoEaseType::OutElastic:
            return std::pow(2.0f, -10.0f * x) * std::sin((x * 10.0f - 0.75f) * c4) + 1.0f;
        case TarvoEaseType::InOutElastic:
            // Both halves meet at 0.5: there the argument is -1.125 * c5, again -pi/2, so the
            // first tends to 1/2 and the second gives -1/2 + 1.
            return x < 0.5f ? -(std::pow(2.0f, 20.0f * x - 10.0f) *
                                std::sin((20.0f * x - 11.125f) * c5)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * x + 10.0f) *
                               std::sin((20.0f * x - 11.125f) * c5)) /
                                      2.0f +
                                  1.0f;
        case TarvoEaseType::InBounce:
            return 1.0f - Bounce(1.0f - x);
        case TarvoEaseType::OutBounce:
            return engine::EaseCurve::OutBounce(x);
        // Each half runs a full bounce at half height, the first one mirrored. At x = 0.5 the
        // second half asks for Bounce(0), which the clamp makes exactly 0, so the result is 0.5.
        case TarvoEaseType::InOutBounce:
            return x < 0.5f ? (1.0f - Bounce(1.0f - 2.0f * x)) / 2.0f
                            : (1.0f + Bounce(2.0f * x - 1.0f)) / 2.0f;
    }
    // The switch has no default, so a number cast to the enumeration without a matching case ends
    // up here.
    throw ArgumentOutOfRangeException("tarvoEaseType", "",
                                      std::to_string(static_cast<std::int32_t>(tarvoEaseType)));
}

}  // namespace solvane::TarvoEase
