#pragma once
// The world's cameras, as far as the world drives them: the draggable camera control and the
// camera that follows the lane. The presentation subsystem implements them.
#include <cstdint>

#include "engine/Event.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

namespace engine {
class Transform;
}

namespace solvane {

class Main;
class CharaViewBase;

class DraggableCamera {
public:
    virtual ~DraggableCamera() = default;
    // Every frame, also while the world is stopped.
    virtual void OnUpdate() = 0;
    virtual void SetDraggable(bool draggable) = 0;
    virtual void SetOrthographicSize(float size) = 0;
    virtual void SetX(float x) = 0;
    virtual float offsetX() const = 0;
    // The camera's position along the lane.
    virtual float GetX() const { return 0.0f; }

    // How far along the lane the camera may be dragged (the game mode sets it).
    float maxDistance = 0;
    // Raised when the camera has moved; also raised on request after a mode set-up.
    engine::Event<> onCameraMoved;
    void InvokeOnCameraMoved() { onCameraMoved.Invoke(); }
};

class WorldCamera {
public:
    virtual ~WorldCamera() = default;
    virtual void Setup(Main* main) = 0;
    virtual void OnUpdate() = 0;
    // The deepest soldier changed (the camera may follow it).
    virtual void OnMaxDepthPlayerUpdated(CharaViewBase& view) { (void)view; }
    // The camera's own object, which backgrounds and effects measure from (none: no camera
    // drawn, as in the headless game).
    virtual engine::Transform* cameraTransform() const { return nullptr; }
    // The half height of the camera's view in world units.
    virtual float GetOrthoSize() const { return 5.0f; }
    // A tween of the half height (a boss entrance zoom, a story zoom); none without a camera.
    virtual engine::Tween DOOrthoSize(float endValue, float duration) {
        (void)endValue;
        (void)duration;
        return {};
    }
    // Follows the leading fighter on its own once the game has started.
    bool autoFocus = false;

    // The engine camera behind this one (none: nothing on screen, so no touch reaches the lane).
    virtual engine::Camera* camera() const { return nullptr; }
    virtual DraggableCamera* draggableCamera() const { return nullptr; }
    virtual void SetCameraEnabled(bool enabled) { (void)enabled; }
    // The view the camera is fixed on, and fixing it on another at once.
    virtual const CharaViewBase* currentTarget() const { return nullptr; }
    virtual void FocusForce(CharaViewBase& view) { (void)view; }

    // What a touch at a screen point hits on the layers of the mask: a ray of 100 units from the
    // touch's world point along the camera's forward axis. A disabled camera hits nothing.
    virtual bool RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                              std::int32_t layerMask) const {
        hit = {};
        engine::Camera* cam = camera();
        if (!cam || !cam->isActiveAndEnabled()) return false;
        const engine::Vector3 origin = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        const engine::Ray ray{origin, cam->transform()->forward()};
        hit = engine::Physics2D::GetRayIntersection(ray, 100.0f, layerMask);
        return static_cast<bool>(hit);
    }
};

}  // namespace solvane
