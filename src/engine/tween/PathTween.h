#pragma once
// Path tweens: a Catmull-Rom curve through a few waypoints, travelled at an even speed (the
// curve is measured in `resolution` straight pieces per segment), optionally turning the
// target along the path.
#include <array>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// A Catmull-Rom curve through three waypoints, the ends continued by reflection. Holds its
// samples inline, so making one allocates nothing.
class CatmullRomPath {
public:
    static constexpr int kMaxResolution = 32;

    CatmullRomPath() = default;
    CatmullRomPath(Vector3 a, Vector3 b, Vector3 c, int resolution = 10);

    // The point at a fraction of the path's length (0..1, clamped).
    Vector3 PointAt(float fraction) const;
    // The point on segment i (0 or 1) at curve parameter u (0..1).
    Vector3 CurvePoint(int segment, float u) const;
    float length() const { return length_; }
    int resolution() const { return resolution_; }

private:
    std::array<Vector3, 5> control_{};  // reflected start, the three waypoints, reflected end
    std::array<float, 2 * kMaxResolution + 1> lengths_{};  // length up to each sample
    int resolution_ = 10;
    float length_ = 0;
};

struct PathOptions {
    int resolution = 10;
    // Turns the target about z so that its x axis points along the path, looking this far
    // ahead (a fraction of the path); below 0 the target keeps its rotation.
    float lookAhead = -1;
};

class PathTweens {
public:
    // Moves the transform (world position) along the curve through a, b, c over duration; the
    // tween dies quietly with the transform's object.
    static Tween Path(Transform* target, Vector3 a, Vector3 b, Vector3 c, float duration,
                      PathOptions options = {});
};

}  // namespace engine
