#pragma once
// Shake tweens: a value jolted around where it started and brought back to it. The jolts are
// drawn when the tween is made, from a generator the caller may name (the presentation's own by
// default, so a shake never moves a draw of the game and one seed repeats it).
#include <array>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class RandomGenerator;
class RectTransform;
class Transform;

struct ShakeOptions {
    // Jolts per second (at least one per shake).
    int vibrato = 10;
    // How far, in degrees (0..180), each jolt may turn from straight back across the last one:
    // 0 swings to and fro on one line, 180 goes any way.
    float randomness = 90;
    // Written values are rounded to whole numbers.
    bool snapping = false;
    // The jolts shrink evenly to nothing; otherwise each has the full strength.
    bool fadeOut = true;
    // Where the jolts are drawn from; null: Random::Presentation().
    RandomGenerator* random = nullptr;
};

// The offsets of one shake: the start (no offset), the jolts, and the return to no offset,
// evenly spaced in time. Holds its points inline, so making one allocates nothing.
class ShakePath {
public:
    static constexpr int kMaxJolts = 64;

    ShakePath() = default;
    ShakePath(float duration, Vector3 strength, const ShakeOptions& options);

    // The offset at a fraction of the shake (0..1, clamped), straight between the points.
    Vector3 OffsetAt(float fraction) const;
    int jolts() const { return jolts_; }
    // Jolt i (1..jolts()); 0 and jolts() + 1 are the rest points.
    Vector3 point(int i) const;

private:
    std::array<Vector3, kMaxJolts + 2> points_{};
    int jolts_ = 0;
};

class ShakeTweens {
public:
    // Each shakes a value of the target about the value it has when the tween starts and ends
    // on that value; the tween runs with a linear ease and dies quietly with the target.
    static Tween LocalPosition(Transform* target, float duration, Vector3 strength,
                               ShakeOptions options = {});
    // A single strength shakes x and y.
    static Tween LocalPosition(Transform* target, float duration, float strength,
                               ShakeOptions options = {});
    static Tween LocalScale(Transform* target, float duration, Vector3 strength,
                            ShakeOptions options = {});
    // A single strength shakes x, y and z.
    static Tween LocalScale(Transform* target, float duration, float strength,
                            ShakeOptions options = {});
    static Tween AnchorPos(RectTransform* target, float duration, Vector2 strength,
                           ShakeOptions options = {});
    static Tween AnchorPos(RectTransform* target, float duration, float strength,
                           ShakeOptions options = {});
};

}  // namespace engine
