/*
 * Builds a damage number's look in two passes: the kind of hit sets a base style, then a bonus of
 * at least 25 or at most -25 adjusts it. The HSV helpers let the tint's saturation vary without
 * changing its hue.
 */
#include "presentation/DamageTextStyle.h"

#include <algorithm>
#include <cmath>

namespace solvane {

// Grey has no spread between channels, so it keeps hue 0 and skips the division. For {1, 0.4, 0}
// the spread is 1 and the hue 0.4 / 6, about 0.067.
engine::Vector3 RgbToHsv(engine::Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == c.r)
            h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
        else if (mx == c.g)
            h = (c.b - c.r) / d + 2.0f;
        else
            h = (c.r - c.g) / d + 4.0f;
        h /= 6.0f;
    }
    return {h, mx > 0 ? d / mx : 0.0f, mx};
}

engine::Color HsvToRgb(engine::Vector3 hsv) {
    // Hue wraps, so 1.25 acts as 0.25; the cap at 5 below keeps the sector index in range.
    const float h = (hsv.x - std::floor(hsv.x)) * 6.0f, s = hsv.y, v = hsv.z;
    const int i = std::min(static_cast<int>(h), 5);
    const float f = h - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

DamageTextStyle StyleDamageText(DamageEffectType type, float t) {
    DamageTextStyle s;
    switch (type) {
        case DamageEffectType::Normal:
            s.color = {1, 1, 1, 1};
            break;
        case DamageEffectType::Heal:
            s.color = {0, 1, 0, 1};
            s.negate = true;
            break;
        case DamageEffectType::Critical:
            s.color = {1, 0, 0, 1};
            s.fontSize = 0.2f;
            s.largeRise = true;
            break;
        case DamageEffectType::Critical100:
            s.color = {1, 0, 0, 1};
            s.fontSize = 0.3f;
            s.largeRise = true;
            break;
        case DamageEffectType::BufSpdUp:
            s.color = {0, 1, 0, 1};
            s.speedUpText = true;
            break;
    }
    if (t >= 25) {
        auto hsv = RgbToHsv({1, 0.4f, 0, 1});
        hsv.y *= std::clamp(t / 200.0f, 0.0f, 1.0f);
        if (type == DamageEffectType::Normal) s.color = HsvToRgb(hsv);
        // At t = 100 the size grows by 1.375, from 0.15 to about 0.206; the factor stops at 3 from
        // t = 425. Every kind grows, but only Normal takes the tint.
        s.fontSize *= std::min(1 + (t - 25) / 100 * 0.5f, 3.0f);
    } else if (t <= -25) {
        auto hsv = RgbToHsv({0.4f, 0.5f, 1, 1});
        // Full saturation holds down to -80, then fades: -160 gives half.
        hsv.y *= std::clamp(-80.0f / t, 0.0f, 1.0f);
        if (type == DamageEffectType::Normal) s.color = HsvToRgb(hsv);
    }
    return s;
}

}  // namespace solvane
