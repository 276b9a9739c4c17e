/*
 * Shakes a transform property by adding a precomputed zigzag of offsets to its starting value. The
 * path draws its random jolts when the tween is created, while the starting value is read when the
 * tween starts. As the tween's progress runs from 0 to 1, the setter interpolates between
 * neighbouring jolts and writes start plus offset. The public methods differ only in which
 * property they read and write and in how a single strength is spread over the axes.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kShakeDegToRad = 0.0174532925f;

// Keeps NaN and infinite inputs out of the path, where they would spread to the target's
// coordinates.
float FiniteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

Vector3 SnapWhole(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// The shake as a progress tween: the start value is read when the tween starts (the progress
// getter runs exactly then) and every step writes start + the path's offset.
template <class Target, class Get, class Set>
Tween MakeShake(Target* target, float duration, Vector3 strength, const ShakeOptions& options,
                Get get, Set set) {
    struct State {
        ShakePath path;
        Vector3 origin;
    };
    // Shared, because the getter stores the origin that the setter later reads; separate copies in
    // the two lambdas would leave the setter without it.
    auto state = std::make_shared<State>();
    state->path = ShakePath(duration, strength, options);
    WeakRef<Target> ref(target);
    const bool snapping = options.snapping;
    Tween t = Tweens::To<float>(
        [ref, state, get]() {
            if (Target* p = ref.get()) state->origin = get(*p);
            return 0.0f;
        },
        [ref, state, set, snapping](float f) {
            Target* p = ref.get();
            // With the target gone the step does nothing; the life check below tells the tween the
            // same.
            if (!p) return;
            const Vector3 o = state->origin;
            const Vector3 d = state->path.OffsetAt(f);
            Vector3 v(o.x + d.x, o.y + d.y, o.z + d.z);
            // Rounds the final value, not the offset: 10.4 plus 0.3 is written as 11.
            if (snapping) v = SnapWhole(v);
            set(*p, v);
        },
        1.0f, duration);
    // Linear, because the path carries its own fade and gives each piece equal time; another ease
    // would bunch the jolts together.
    t.SetEase(Ease::Linear).SetTarget(target).SetTargetLife([ref] {
        return static_cast<bool>(ref);
    });
    return t;
}

}  // namespace

// Builds the jolts from the chosen generator, or from the presentation one when the options name
// none. All draws happen here, so the generator's state at creation decides the whole shake.
ShakePath::ShakePath(float duration, Vector3 strength, const ShakeOptions& options) {
    RandomGenerator& random = options.random ? *options.random : Random::Presentation();
    const float perSecond = static_cast<float>(std::max(options.vibrato, 0));
    const float wanted = std::round(perSecond * std::max(FiniteOrZero(duration), 0.0f));
    // A vibrato of 10 over 0.5 seconds gives 5 jolts, and there is at least one. The cap comes
    // before the cast because converting a float too large for int is undefined.
    jolts_ = std::clamp(static_cast<int>(std::min(wanted, 1e6f)), 1, kMaxJolts);
    const float turn = std::clamp(FiniteOrZero(options.randomness), 0.0f, 180.0f);
    const Vector3 s(FiniteOrZero(strength.x), FiniteOrZero(strength.y), FiniteOrZero(strength.z));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i <= jolts_; ++i) {
        // Each jolt swings to the opposite side, give or take turn: with a randomness of 0, a
        // start at 30 degrees goes on to 210 and 390.
        if (i > 1) angle += 180.0f + random.Range(-turn, turn);
        // Drawn even when strength.z is 0, so the number of Range calls depends only on jolts_.
        const float depth = random.Range(-1.0f, 1.0f);
        // With fading, 5 jolts have sizes 1, 0.8, 0.6, 0.4 and 0.2; the first keeps full strength.
        const float size = options.fadeOut
                               ? static_cast<float>(jolts_ - i + 1) / static_cast<float>(jolts_)
                               : 1.0f;
        const float rad = angle * kShakeDegToRad;
        points_[static_cast<std::size_t>(i)] = {std::cos(rad) * s.x * size,
                                                std::sin(rad) * s.y * size, depth * s.z * size};
    }
}

// Valid indices run from 0 to jolts_ + 1, since the path has a point on either side of the jolts;
// others give a default vector.
Vector3 ShakePath::point(int i) const {
    if (i < 0 || i > jolts_ + 1) return {};
    return points_[static_cast<std::size_t>(i)];
}

Vector3 ShakePath::OffsetAt(float fraction) const {
    // The constructor above makes at least one jolt, so 0 means a path that was not built by it.
    if (jolts_ == 0) return {};
    const float f = std::clamp(FiniteOrZero(fraction), 0.0f, 1.0f);
    const int pieces = jolts_ + 1;
    const float at = f * static_cast<float>(pieces);
    // With 4 jolts there are 5 pieces, so a fraction of 0.5 lies halfway between points 2 and 3.
    // The min keeps a fraction of 1 in the last piece, with u = 1, instead of reading past the
    // last point.
    const int k = std::min(static_cast<int>(at), pieces - 1);
    const float u = at - static_cast<float>(k);
    const Vector3 a = points_[static_cast<std::size_t>(k)];
    const Vector3 b = points_[static_cast<std::size_t>(k + 1)];
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
}

Tween ShakeTweens::LocalPosition(Transform* target, float duration, Vector3 strength,
                                 ShakeOptions options) {
    return MakeShake(
        target, duration, strength, options, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}
Tween ShakeTweens::LocalPosition(Transform* target, float duration, float strength,
                                 ShakeOptions options) {
    // A single strength shakes x and y only and leaves the depth at its starting value.
    return LocalPosition(target, duration, Vector3(strength, strength, 0), options);
}
Tween ShakeTweens::LocalScale(Transform* target, float duration, Vector3 strength,
                              ShakeOptions options) {
    // The offset is added to the scale, not multiplied: a scale of 2 with strength 0.5 stays
    // between 1.5 and 2.5.
    return MakeShake(
        target, duration, strength, options, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}
Tween ShakeTweens::LocalScale(Transform* target, float duration, float strength,
                              ShakeOptions options) {
    return LocalScale(target, duration, Vector3(strength, strength, strength), options);
}
Tween ShakeTweens::AnchorPos(RectTransform* target, float duration, Vector2 strength,
                             ShakeOptions options) {
    // The path works in three dimensions; the setter drops z, so only x and y reach the anchored
    // position.
    return MakeShake(
        target, duration, Vector3(strength), options,
        [](RectTransform& r) { return Vector3(r.anchoredPosition()); },
        [](RectTransform& r, Vector3 v) { r.SetAnchoredPosition(Vector2(v.x, v.y)); });
}
Tween ShakeTweens::AnchorPos(RectTransform* target, float duration, float strength,
                             ShakeOptions options) {
    return AnchorPos(target, duration, Vector2(strength, strength), options);
}

}  // namespace engine
