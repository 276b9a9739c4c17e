#pragma once
// The world's cameras, as far as the world drives them: the draggable camera control and the
// camera that follows the lane. The presentation subsystem implements them.
#include "engine/Event.h"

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
    // Follows the leading fighter on its own once the game has started.
    bool autoFocus = false;
};

}  // namespace solvane
