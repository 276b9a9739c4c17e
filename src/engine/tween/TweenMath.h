#pragma once
// Lets the engine's vectors and colours tween (component by component, unclamped, so back and
// elastic eases overshoot).
#include "engine/Math.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <>
struct TweenTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
};

template <>
struct TweenTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
};

template <>
struct TweenTraits<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t);
    }
    static Color Add(Color a, Color b) { return a + b; }
};

}  // namespace engine
