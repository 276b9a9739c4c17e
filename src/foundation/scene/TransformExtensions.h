#pragma once
// Changes of one coordinate of a node's position, scale or rotation that keep the others, and
// quaternion helpers (power, exponential, a random wobble).
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace solvane {

class TransformExtensions {
public:
    static void SetWorldX(engine::Transform* t, float value);
    static void SetWorldY(engine::Transform* t, float value);
    static void SetWorldZ(engine::Transform* t, float value);
    static void AddWorldX(engine::Transform* t, float value);
    static void AddWorldY(engine::Transform* t, float value);
    static void AddWorldZ(engine::Transform* t, float value);
    static void SetLocalX(engine::Transform* t, float value);
    static void SetLocalY(engine::Transform* t, float value);
    static void SetLocalZ(engine::Transform* t, float value);
    static void SetScaleX(engine::Transform* t, float value);
    static void SetScaleY(engine::Transform* t, float value);
    static void SetScaleZ(engine::Transform* t, float value);
    // The rotation rebuilt from its Euler angles (degrees, each in [0, 360)) with one replaced.
    static void SetLocalRotX(engine::Transform* t, float value);
    static void SetLocalRotY(engine::Transform* t, float value);
    static void SetLocalRotZ(engine::Transform* t, float value);
    static void SetRotX(engine::Transform* t, float value);
    static void SetRotY(engine::Transform* t, float value);
    static void SetRotZ(engine::Transform* t, float value);
    // The other node's world position, then world rotation, then local scale.
    static void CopyTransform(engine::Transform* t, const engine::Transform* transformToCopy);
    // Destroys every child's object (at the end of the frame, so every child present goes).
    static void DestroyAllChildren(engine::Transform* t);
    static engine::Vector3 PositionBetween(const engine::Transform* t, const engine::Transform* t2,
                                           float normalizedPosBetween);
};

class QuaternionExtensions {
public:
    static float Magnitude(engine::Quaternion input);
    static engine::Quaternion ScalarMultiply(engine::Quaternion input, float scalar);
    static engine::Quaternion Exp(engine::Quaternion input);
    static engine::Quaternion Pow(engine::Quaternion input, float power);
    // q turned by a small random rotation: normal draws times wobbleDegree about x and y.
    static engine::Quaternion Wobble(engine::Quaternion q, float wobbleDegree);
};

}  // namespace solvane
