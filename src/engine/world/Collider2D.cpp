/*
 * Hit tests and world bounds for box and circle colliders, with a shared list of the enabled ones.
 * Both shapes read the transform at each call and cache nothing, so a moved object needs no
 * update.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {
std::vector<Collider2D*>& Enabled() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::enabledColliders() {
    // This is the live list, not a copy: enabling or disabling a collider while walking it
    // invalidates the walk.
    return Enabled();
}
void Collider2D::OnEnable() {
    Enabled().push_back(this);
}
void Collider2D::OnDisable() {
    std::erase(Enabled(), this);
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    const Transform* t = transform();
    // Into the object's own space, where the box is axis aligned.
    const Vector3 local = t->InverseTransformPoint(Vector3(p.x, p.y, t->position().z));
    const Vector2 o = offset();
    // The offset and size are in local units, so the object's scale applies to both. Points on the
    // edge count as inside.
    return std::fabs(local.x - o.x) <= size_.x / 2 && std::fabs(local.y - o.y) <= size_.y / 2;
}

Rect BoxCollider2D::bounds() const {
    const Transform* t = transform();
    const Vector2 o = offset();
    float xmin = INFINITY, ymin = INFINITY, xmax = -INFINITY, ymax = -INFINITY;
    // All four corners are needed because rotation can make any of them the outermost: a unit box
    // turned by 45 degrees has bounds about 1.41 wide.
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vector3 w = t->TransformPoint(Vector3(o.x + sx * size_.x, o.y + sy * size_.y, 0));
            xmin = std::min(xmin, w.x);
            xmax = std::max(xmax, w.x);
            ymin = std::min(ymin, w.y);
            ymax = std::max(ymax, w.y);
        }
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

namespace {
// The circle's world centre and radius (the larger of the x and y scales).
void Circle(const CircleCollider2D& c, Vector2& centre, float& radius) {
    const Transform* t = c.transform();
    const Vector3 w = t->TransformPoint(Vector3(c.offset().x, c.offset().y, 0));
    const Vector3 s = t->lossyScale();
    centre = Vector2(w.x, w.y);
    // Under uneven scale the shape stays a circle: radius 0.5 at scale (2, 3) becomes 1.5.
    // Absolute values keep a mirrored object's radius positive.
    radius = c.radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}
}  // namespace

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    Vector2 c;
    float r;
    Circle(*this, c, r);
    // Comparing squares saves the square root; the rim counts as inside.
    return (p - c).sqrMagnitude() <= r * r;
}

Rect CircleCollider2D::bounds() const {
    Vector2 c;
    float r;
    Circle(*this, c, r);
    return Rect(c.x - r, c.y - r, 2 * r, 2 * r);
}

}  // namespace engine
