/*
 * Moves a transform along a smooth curve at even speed. The path object samples the curve once,
 * when it is built, and stores the running length at each sample. PointAt uses that table to turn
 * a fraction of the length into a segment and a curve parameter. The tween itself only runs a
 * number from 0 to 1, and its setter asks the path for the position and, if wanted, the heading.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents, which are (p2 - p0) / 2
// and (p3 - p1) / 2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                       (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y),
            axis(p0.z, p1.z, p2.z, p3.z)};
}

float Distance(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

CatmullRomPath::CatmullRomPath(Vector3 a, Vector3 b, Vector3 c, int resolution)
    : resolution_(std::clamp(resolution, 1, kMaxResolution)) {
    // Each outer control point mirrors b through the end waypoint: on one axis, a = 0 and b = 10
    // give -10. This lets both segments use the same four-point formula.
    control_ = {Vector3(2 * a.x - b.x, 2 * a.y - b.y, 2 * a.z - b.z), a, b, c,
                Vector3(2 * c.x - b.x, 2 * c.y - b.y, 2 * c.z - b.z)};
    Vector3 prev = a;
    lengths_[0] = 0;
    for (int s = 0; s < 2; ++s)
        for (int i = 1; i <= resolution_; ++i) {
            const Vector3 p =
                CurvePoint(s, static_cast<float>(i) / static_cast<float>(resolution_));
            // Samples of both segments share one running index: at resolution 10, segment 1 with i
            // = 1 is sample 11, and sample 20 holds the total.
            const int k = s * resolution_ + i;
            lengths_[static_cast<std::size_t>(k)] =
                lengths_[static_cast<std::size_t>(k - 1)] + Distance(prev, p);
            prev = p;
        }
    length_ = lengths_[static_cast<std::size_t>(2 * resolution_)];
}

Vector3 CatmullRomPath::CurvePoint(int segment, float u) const {
    const auto s = static_cast<std::size_t>(std::clamp(segment, 0, 1));
    return CatmullRom(control_[s], control_[s + 1], control_[s + 2], control_[s + 3], u);
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
    // NaN and infinities count as 0, and a fraction outside the range stops at the nearer end.
    const float f = std::clamp(std::isfinite(fraction) ? fraction : 0.0f, 0.0f, 1.0f);
    const int samples = 2 * resolution_;
    // With all waypoints in one place there is no length to divide up, so the first waypoint is
    // the answer.
    if (length_ <= 0) return control_[1];
    // The piece holding the distance, then the curve parameter inside it by proportion.
    const float want = f * length_;
    const auto* begin = lengths_.data();
    const auto* end = begin + samples + 1;
    int k = static_cast<int>(std::lower_bound(begin, end, want) - begin);
    // A distance of 0 finds sample 0, which has no piece before it, so k starts at 1.
    k = std::clamp(k, 1, samples);
    const float l0 = lengths_[static_cast<std::size_t>(k - 1)];
    const float l1 = lengths_[static_cast<std::size_t>(k)];
    const float inPiece = l1 > l0 ? (want - l0) / (l1 - l0) : 0.0f;
    const float step = static_cast<float>(k - 1) + inPiece;  // in pieces from the start
    // At resolution 10, a step of 12.5 is segment 1 with u = 0.25. The min keeps the very end,
    // step 20, in segment 1 with u = 1.
    const int segment = std::min(static_cast<int>(step) / resolution_, 1);
    const float u =
        (step - static_cast<float>(segment * resolution_)) / static_cast<float>(resolution_);
    return CurvePoint(segment, u);
}

Tween PathTweens::Path(Transform* target, Vector3 a, Vector3 b, Vector3 c, float duration,
                       PathOptions options) {
    // The setter can outlive the target, so it holds a weak reference and its own copy of the
    // path.
    WeakRef<Transform> ref(target);
    const CatmullRomPath path(a, b, c, options.resolution);
    const float lookAhead = options.lookAhead;
    Tween t = Tweens::To<float>(
        [] { return 0.0f; },
        [ref, path, lookAhead](float f) {
            Transform* tr = ref.get();
            if (!tr) return;
            const Vector3 p = path.PointAt(f);
            tr->SetPosition(p);
            if (lookAhead < 0) return;
            Vector3 ahead = path.PointAt(f + lookAhead);
            Vector3 from = p;
            // With a lookAhead of 0.1 and f = 0.95, the heading is taken from 0.9 to 1.
            if (f + lookAhead > 1) {  // at the end, look along the last piece
                from = path.PointAt(1 - lookAhead);
                ahead = path.PointAt(1);
            }
            // Two equal points have no direction, so the rotation stays as it is; a lookAhead of 0
            // always ends here.
            if (Distance(from, ahead) <= 0) return;
            const float deg = std::atan2(ahead.y - from.y, ahead.x - from.x) * 57.2957795f;
            // Overwrites the whole world rotation, so any tilt about x or y is lost.
            tr->SetEulerAngles({0, 0, deg});
        },
        1.0f, duration);
    t.SetTarget(target).SetTargetLife([ref] { return static_cast<bool>(ref); });
    return t;
}

}  // namespace engine
