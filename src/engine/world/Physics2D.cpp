/*
 * Answers ray and point queries by walking the list of enabled 2D colliders, so the cost of a
 * query grows with that list. One shared filter drops destroyed, inactive or masked-out colliders
 * before their shape is tested. Ray queries reduce the ray to a point on each collider's z plane,
 * then use the same point test as the overlap queries.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

bool Usable(const Collider2D* c, std::int32_t mask) {
    return c && !c->IsDestroyed() && c->isActiveAndEnabled() &&
           Physics2D::InMask(c->gameObject()->layer(), mask);
}

}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           std::int32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vector3 dir = ray.direction.normalized();
    for (Collider2D* c : Collider2D::enabledColliders()) {
        if (!Usable(c, layerMask)) continue;
        const float z = c->transform()->position().z;
        float t;
        // A ray that hardly moves in z would divide by almost zero below, so it counts only when
        // it already runs in the collider's plane, and then only its origin is tested.
        if (std::fabs(dir.z) < 1e-6f) {
            if (std::fabs(ray.origin.z - z) > 1e-4f) continue;  // parallel to the plane, outside it
            t = 0;
        } else {
            // The direction has length 1, so t is a distance: from z = -10 straight along +z, a
            // collider at z = 0 gives t = 10.
            t = (z - ray.origin.z) / dir.z;
        }
        if (t < 0 || t > distance) continue;
        const Vector3 p = ray.origin + dir * t;
        if (!c->OverlapPoint(Vector2(p.x, p.y))) continue;
        hits.push_back(RaycastHit2D{c, Vector2(p.x, p.y), t});
    }
    // The stable sort keeps enable order among equal distances, and GetRayIntersection relies on
    // the front being the nearest.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, std::int32_t layerMask) {
    auto hits = GetRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::int32_t layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::enabledColliders())
        if (Usable(c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    for (Collider2D* c : Collider2D::enabledColliders())
        if (Usable(c, layerMask) && c->OverlapPoint(point)) return c;
    return nullptr;
}

}  // namespace engine
