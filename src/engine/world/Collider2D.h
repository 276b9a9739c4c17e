#pragma once
// 2D colliders for taps on world objects: a box or a circle in the object's x-y plane, at the
// object's z. Shapes follow the transform (position, rotation about z, scale).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) { isTrigger_ = v; }

    // The point (world x, y) lies inside the shape.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // The world-space box around the shape.
    virtual Rect bounds() const = 0;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider2D*>& enabledColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;
    bool isTrigger_ = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    bool OverlapPoint(Vector2 worldPoint) const override;
    Rect bounds() const override;

private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    bool OverlapPoint(Vector2 worldPoint) const override;
    Rect bounds() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
