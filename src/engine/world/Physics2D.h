#pragma once
// Ray casts and point queries against the 2D colliders, filtered by a layer mask (bit n set:
// layer n is hit).
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;  // along the ray
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics2D {
public:
    // Every layer except 2 ("Ignore Raycast").
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr std::int32_t AllLayers = -1;

    // The nearest collider a 3D ray (usually Camera::ScreenPointToRay) meets within `distance`,
    // on a layer of the mask: each collider lies in the plane z = its object's z.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = INFINITY,
                                           std::int32_t layerMask = DefaultRaycastLayers);
    // All of them, nearest first (colliders at the same distance in the order they were enabled).
    static std::vector<RaycastHit2D> GetRayIntersectionAll(
        const Ray& ray, float distance = INFINITY, std::int32_t layerMask = DefaultRaycastLayers);
    // The first collider (enable order) containing the point.
    static Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    std::int32_t layerMask = DefaultRaycastLayers);

    // Shapes always read their transform when queried, so this has nothing to do; it exists for
    // code that asks for it after moving objects.
    static void SyncTransforms() {}
    static bool autoSyncTransforms() { return true; }

    static bool InMask(std::int32_t layer, std::int32_t mask) {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(mask) & (1u << layer)) != 0;
    }
};

}  // namespace engine
