/*
 * Computes eased fractions from closed formulas and looks eases up by name. Evaluate is one switch
 * over the ease, handing the elastic and bounce families to helper curves. The Out form of those
 * two is the one written out; the In form mirrors it as 1 - Out(1 - t), and the InOut form joins
 * half-size copies of both at t = 0.5. Nothing here keeps state, so calls can come in any order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: with this value OutBack peaks at about 1.1, near t =
// 0.58.
constexpr float kBack = 1.70158f;

// A sine wave that decays around 1. The quarter-period shift s makes the sine -1 at t = 0, so the
// curve starts at 0. At t = 1 the formula still gives about 1.0005, so the guards pin both ends to
// exact values.
float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float period = 0.3f;
    constexpr float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

float InElastic(float t) {
    return 1 - OutElastic(1 - t);
}

// Names match exactly, including case. The size is fixed: a new ease needs a row here and a larger
// count, since surplus rows do not compile and missing ones become empty names paired with Unset.
constexpr std::array<std::pair<std::string_view, Ease>, 32> kNames{{
    {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float EaseCurve::OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // The first parabola reaches 1 at t = 1 / d, because n equals d * d. Each later one is shifted
    // to its own low point and raised so that it meets its neighbours at 1.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // For example t = 0.5 becomes about -0.045, which gives 0.0156 + 0.75 = 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Does not clamp t: only some cases guard their ends, so a caller that passes values outside [0,
// 1] gets most curves extrapolated.
float EaseCurve::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            // An even power of the negative u is positive, so it is subtracted here, while the
            // cubic and quintic versions add theirs.
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the start is pinned to 0;
            // OutExpo pins its end for the same reason.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                            : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // The max keeps the root's argument from going below 0 when t exceeds 1, which would
            // give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)))
                            : 0.5f * (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            // Each half runs its curve over the full 0 to 1 range: t = 0.75 evaluates
            // OutElastic(0.5), halves it and adds 0.5.
            return t < 0.5f ? 0.5f * InElastic(2 * t) : 0.5f * OutElastic(2 * t - 1) + 0.5f;
        case Ease::InBack:
            // Negative until t reaches kBack / (kBack + 1), about 0.63; t = 0.5 gives about
            // -0.088.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            // Halving a curve halves its overshoot as well, so the constant is enlarged to make up
            // for it: t = 0.25 gives about -0.1.
            constexpr float s = kBack * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * (u * u * ((s + 1) * u - s));
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t))
                            : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer; it behaves
    // as Linear.
    return t;
}

// Scans the table in order. An unknown name is not reported: "outback" gives Unset, which Evaluate
// then treats as OutQuad.
Ease EaseCurve::FromName(std::string_view name) {
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return Ease::Unset;
}

}  // namespace engine
