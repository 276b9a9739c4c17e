/*
 * Position and scale setters read the whole vector, replace one component and write it back.
 * Rotation setters do the same through Euler angles: the current angles are brought into [0, 360),
 * one is swapped, and a quaternion is built from the three. Among the quaternion helpers, Pow
 * splits its input into length, axis and angle and reassembles the result with Exp and
 * ScalarMultiply, while Wobble takes its randomness from MyRandom.
 */
#include "foundation/scene/TransformExtensions.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/WAM.h"

namespace solvane {

namespace {

// Maps a finite angle into [0, 360): 725 gives 5, and -90 gives 270, because fmod keeps the sign
// of its input and the negative remainder is then shifted up.
float Normalize360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder such as -0.000001 rounds to exactly 360 when 360 is added, so it
    // is folded back to 0.
    if (r >= 360.0f) r = 0;
    return r;
}

engine::Vector3 NormalizedEuler(engine::Quaternion q) {
    const engine::Vector3 e = q.eulerAngles();
    return {Normalize360(e.x), Normalize360(e.y), Normalize360(e.z)};
}

// The rotation with one Euler angle replaced, written through a spherical interpolation with
// factor 1 (which yields the new rotation).
engine::Quaternion ReplaceAngle(engine::Quaternion current, int axis, float value) {
    // Axis 0 is x, 1 is y and any other number means z. The angles read are normalised, but the
    // new value goes in as given.
    engine::Vector3 e = NormalizedEuler(current);
    (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = value;
    return engine::Quaternion::Slerp(current, engine::Quaternion::Euler(e), 1.0f);
}

void SetLocalAngle(engine::Transform* t, int axis, float value) {
    t->SetLocalRotation(ReplaceAngle(t->localRotation(), axis, value));
}
void SetWorldAngle(engine::Transform* t, int axis, float value) {
    t->SetRotation(ReplaceAngle(t->rotation(), axis, value));
}

}  // namespace

void TransformExtensions::SetWorldX(engine::Transform* t, float value) {
    engine::Vector3 p = t->position();
    p.x = value;
    t->SetPosition(p);
}
void TransformExtensions::SetWorldY(engine::Transform* t, float value) {
    engine::Vector3 p = t->position();
    p.y = value;
    t->SetPosition(p);
}
void TransformExtensions::SetWorldZ(engine::Transform* t, float value) {
    engine::Vector3 p = t->position();
    p.z = value;
    t->SetPosition(p);
}
// Reads the coordinate and hands the sum to the setter: x = 3 with value -1 ends at 2.
void TransformExtensions::AddWorldX(engine::Transform* t, float value) {
    SetWorldX(t, t->position().x + value);
}
void TransformExtensions::AddWorldY(engine::Transform* t, float value) {
    SetWorldY(t, t->position().y + value);
}
void TransformExtensions::AddWorldZ(engine::Transform* t, float value) {
    SetWorldZ(t, t->position().z + value);
}
void TransformExtensions::SetLocalX(engine::Transform* t, float value) {
    engine::Vector3 p = t->localPosition();
    p.x = value;
    t->SetLocalPosition(p);
}
void TransformExtensions::SetLocalY(engine::Transform* t, float value) {
    engine::Vector3 p = t->localPosition();
    p.y = value;
    t->SetLocalPosition(p);
}
void TransformExtensions::SetLocalZ(engine::Transform* t, float value) {
    engine::Vector3 p = t->localPosition();
    p.z = value;
    t->SetLocalPosition(p);
}
void TransformExtensions::SetScaleX(engine::Transform* t, float value) {
    engine::Vector3 s = t->localScale();
    s.x = value;
    t->SetLocalScale(s);
}
void TransformExtensions::SetScaleY(engine::Transform* t, float value) {
    engine::Vector3 s = t->localScale();
    s.y = value;
    t->SetLocalScale(s);
}
void TransformExtensions::SetScaleZ(engine::Transform* t, float value) {
    engine::Vector3 s = t->localScale();
    s.z = value;
    t->SetLocalScale(s);
}
void TransformExtensions::SetLocalRotX(engine::Transform* t, float value) {
    SetLocalAngle(t, 0, value);
}
void TransformExtensions::SetLocalRotY(engine::Transform* t, float value) {
    SetLocalAngle(t, 1, value);
}
void TransformExtensions::SetLocalRotZ(engine::Transform* t, float value) {
    SetLocalAngle(t, 2, value);
}
void TransformExtensions::SetRotX(engine::Transform* t, float value) {
    SetWorldAngle(t, 0, value);
}
void TransformExtensions::SetRotY(engine::Transform* t, float value) {
    SetWorldAngle(t, 1, value);
}
void TransformExtensions::SetRotZ(engine::Transform* t, float value) {
    SetWorldAngle(t, 2, value);
}

void TransformExtensions::CopyTransform(engine::Transform* t,
                                        const engine::Transform* transformToCopy) {
    // Position and rotation are world values but the scale is local, so under parents of different
    // scale the two nodes can still differ in visible size.
    t->SetPosition(transformToCopy->position());
    t->SetRotation(transformToCopy->rotation());
    t->SetLocalScale(transformToCopy->localScale());
}

void TransformExtensions::DestroyAllChildren(engine::Transform* t) {
    // Relies on children staying in the list until the end of the frame. If they left at once, the
    // indices would shift and every second child would be skipped.
    for (int i = 0; i < t->childCount(); ++i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

engine::Vector3 TransformExtensions::PositionBetween(const engine::Transform* t,
                                                     const engine::Transform* t2,
                                                     float normalizedPosBetween) {
    // Linear and not limited to [0, 1]: between x = 2 and x = 6, 0.25 gives 3 and 1.5 gives 8,
    // beyond t2.
    const engine::Vector3 a = t->position();
    return a + (t2->position() - a) * normalizedPosBetween;
}

float QuaternionExtensions::Magnitude(engine::Quaternion q) {
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

engine::Quaternion QuaternionExtensions::ScalarMultiply(engine::Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

namespace {
// The unit axis of the vector part, or zero for a (nearly) pure scalar.
engine::Vector3 UnitAxis(engine::Quaternion q, float length) {
    // Dividing by a length at or near zero would give invalid numbers or magnify rounding noise; a
    // zero axis makes the caller's vector part zero instead.
    if (length > 0.00001f) return {q.x / length, q.y / length, q.z / length};
    return {0, 0, 0};
}
}  // namespace

// The vector part's length is the angle theta in radians, and exp(w) becomes the length of the
// result. A zero quaternion gives the identity (0, 0, 0, 1).
engine::Quaternion QuaternionExtensions::Exp(engine::Quaternion q) {
    const float theta = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const float e = std::exp(q.w);
    const engine::Vector3 axis = UnitAxis(q, theta);
    const float s = e * std::sin(theta);
    return {s * axis.x, s * axis.y, s * axis.z, e * std::cos(theta)};
}

// Raises the length to the power and multiplies the angle by it. For a unit quaternion this scales
// the turn: 90 degrees about z has theta = 45 degrees, so power 0.5 gives 22.5, which is a
// 45-degree turn.
engine::Quaternion QuaternionExtensions::Pow(engine::Quaternion q, float power) {
    const float m = Magnitude(q);
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const engine::Vector3 axis = UnitAxis(q, length);
    // A zero quaternion has no angle; the ratio 1 avoids 0/0 and leads to theta 0, and a positive
    // power then returns zero again.
    float ratio = m > 0 ? q.w / m : 1.0f;
    ratio = ratio > 1 ? 1 : (ratio < -1 ? -1 : ratio);  // rounding must not leave acos's domain
    const float theta = std::acos(ratio);
    const float k = power * theta;
    // With w = 0 the factor exp(w) is 1, so Exp supplies only the direction and the length is
    // applied in the next step.
    const engine::Quaternion e = Exp({axis.x * k, axis.y * k, axis.z * k, 0});
    return ScalarMultiply(e, std::pow(m, power));
}

engine::Quaternion QuaternionExtensions::Wobble(engine::Quaternion q, float wobbleDegree) {
    // Drawn into separate variables to fix their order, since C++ does not fix the order in which
    // function arguments are evaluated.
    const float g1 = MyRandom::NextGaussian(0, 1);
    const float g2 = MyRandom::NextGaussian(0, 1);
    // Multiplied on the right, so the turn is about q's own axes. With wobbleDegree 5, draws of 1
    // and -0.4 turn it by 5 and -2 degrees.
    return q * engine::Quaternion::Euler(g1 * wobbleDegree, g2 * wobbleDegree, 0);
}

}  // namespace solvane
