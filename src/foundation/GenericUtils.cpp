/*
 * Small stateless helpers: random vectors, rounding, a name conversion, a world-to-canvas mapping
 * and a float remainder. They don't call one another; the rounding and the remainder both go
 * through TruncateToInt.
 */
#include "foundation/GenericUtils.h"

#include <cctype>
#include <cmath>

#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "foundation/FloatToInt.h"

namespace solvane {

engine::Vector3 GenericUtils::RandomVector3(float min, float max) {
    // Separate locals fix the draw order as x, y, z; calls placed inside the constructor's
    // argument list could run in any order.
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    const float z = engine::Random::Range(min, max);
    return engine::Vector3(x, y, z);
}

engine::Vector2 GenericUtils::RandomVector2(float min, float max) {
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    return engine::Vector2(x, y);
}

std::int32_t GenericUtils::MidRound(float fVal) {
    // std::round rounds halves away from zero, as wanted here.
    return TruncateToInt(std::round(static_cast<double>(fVal)));
}

std::string GenericUtils::ToSnakeCase(std::string_view str) {
    std::string out;
    out.reserve(str.size() + str.size() / 2);
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        // An underscore goes only between a lowercase ASCII letter and a capital, so a run of
        // capitals stays together: "myHTTPServer" gives "my_httpserver".
        if (c >= 'a' && c <= 'z' && i + 1 < str.size() && str[i + 1] >= 'A' && str[i + 1] <= 'Z') {
            out += c;
            out += '_';
            out += str[i + 1];
            // The capital is already written, so step past it.
            ++i;
        } else {
            out += c;
        }
    }
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

engine::Vector2 GenericUtils::ToCanvasPosition(engine::Vector3 worldPos,
                                               const engine::Camera& camera,
                                               const engine::Canvas& canvas) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(worldPos);
    const auto* rect = canvas.GetComponent<engine::RectTransform>();
    const engine::Rect r = rect ? rect->rect() : engine::Rect();
    // Moves the origin from the viewport's corner to the rect's centre: with width 800, x 0.75
    // gives 600 - 400 = 200.
    return engine::Vector2(viewport.x * r.width - r.width * 0.5f,
                           viewport.y * r.height - r.height * 0.5f);
}

float GenericUtils::fmod(float a, float b) {
    const float r = a - static_cast<float>(TruncateToInt(a / b)) * b;
    // Truncation leaves a negative remainder for negative a; adding b wraps it: fmod(-1, 3) gives
    // -1, then 2.
    return r < 0 ? r + b : r;
}

}  // namespace solvane
