#pragma once
// An orthographic camera looking along +z from its object's position: the half height of its
// view in world units (orthographic size), the part of the screen it draws into (viewport, 0..1),
// the layers it sees and its sort depth. Conversions between world, screen (pixels, origin at
// the bottom left) and viewport (0..1) points; a screen point's z is the distance in front of
// the camera.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    // The enabled camera tagged "MainCamera" first made, or none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (then by creation).
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool orthographic() const { return true; }
    Rect rect() const { return viewport_; }
    void SetRect(Rect viewport) { viewport_ = viewport; }
    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    std::int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) { cullingMask_ = mask; }
    bool Sees(std::int32_t layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0;
    }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point, along the view direction.
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Rect viewport_{0, 0, 1, 1};
    std::int32_t cullingMask_ = -1;
    float depth_ = 0;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
