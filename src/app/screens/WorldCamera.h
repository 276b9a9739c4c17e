#pragma once
// The world's cameras, as far as the world and the flows drive them: the draggable camera control
// and the camera that follows the lane. The presentation and the HUD implement them.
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

class IDraggableCamera {
public:
    virtual ~IDraggableCamera() = default;
    // Every frame, also while the world is stopped.
    virtual void OnUpdate() = 0;
    virtual void SetDraggable(bool draggable) = 0;
    virtual void SetOrthographicSize(float size) = 0;
    virtual void SetX(float x) = 0;
    virtual float offsetX() const = 0;
    // The camera's position along the lane.
    virtual float GetX() const = 0;

    // How far along the lane the camera may be dragged (the game mode sets it).
    float maxDistance = 0;
    // Raised when the camera has moved; also raised on request after a mode set-up.
    engine::Event<> onCameraMoved;
    void InvokeOnCameraMoved() { onCameraMoved.Invoke(); }
};

class IWorldCamera {
public:
    virtual ~IWorldCamera() = default;
    virtual void Setup(Main* main) = 0;
    virtual void OnUpdate() = 0;
    // The deepest soldier changed (the camera may follow it).
    virtual void OnMaxDepthPlayerUpdated(CharaViewBase& view) = 0;
    // The camera's own object, which backgrounds and effects measure from (none: no camera
    // drawn, as in the headless game).
    virtual engine::Transform* cameraTransform() const = 0;
    // The half height of the camera's view in world units.
    virtual float GetOrthoSize() const = 0;
    // A tween of the half height (a boss entrance zoom, a story zoom); none without a camera.
    virtual engine::Tween DOOrthoSize(float endValue, float duration) = 0;
    // Follows the leading fighter on its own once the game has started.
    bool autoFocus = false;

    // The engine camera behind this one (none: nothing on screen, so no touch reaches the lane).
    virtual engine::Camera* camera() const = 0;
    virtual IDraggableCamera* draggableCamera() const = 0;
    virtual void SetCameraEnabled(bool enabled) = 0;
    // The view the camera is fixed on, and fixing it on another at once.
    virtual const CharaViewBase* currentTarget() const = 0;
    virtual void FocusForce(CharaViewBase& view) = 0;
    // Drops every follow (automatic, forced, ignored; no target) and moves the draggable camera
    // to the lane position x (a background's spot, a boss: a lane view has no transform of its
    // own, so the target is given by its x).
    virtual void FocusPortal(float x) = 0;

    // What a touch at a screen point hits on the layers of the mask (a disabled camera hits
    // nothing).
    virtual bool RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                              std::int32_t layerMask) const = 0;
};

}  // namespace solvane
