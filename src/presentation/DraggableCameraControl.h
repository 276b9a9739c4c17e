#pragma once
// The orthographic camera of the battle world (and of the bar), moving only along x: it follows a
// target, lets one finger drag the view sideways and fling it, keeps a free camera between two
// bounds and tells listeners when it moved and when a drag broke the follow. The world steps it
// first in its update, before the stop test, so it keeps working while the world is stopped.
#include <array>
#include <cstdint>
#include <functional>

#include "app/screens/WorldCamera.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"

namespace solvane {

class BattleView;

// The two screen edges in world x, as rectangles that ride with the camera.
class Boundaries {
public:
    float leftX() const { return leftRectX; }
    float rightX() const { return rightRectX; }
    float width() const { return width_; }
    // At creation and every frame.
    void Update() { width_ = rightRectX - leftRectX; }

    float leftRectX = 0;
    float rightRectX = 0;

private:
    float width_ = 0;
};

class DraggableCameraControl : public IDraggableCamera {
public:
    enum class State : int32_t { None = 0, TouchMoving = 1, Focus = 2 };

    DraggableCameraControl();

    // The per-frame step: the touch of this frame (engine input), then the settling.
    void OnUpdate() override;
    // The same with a given touch 0 (none: no finger), the number of touches and the engine
    // time.
    void Step(const engine::Touch* touch, int32_t touchCount, float now);

    void SetDraggable(bool draggable) override { canDrag = draggable; }
    void SetCanDrag(bool flag) { canDrag = flag; }
    void SetOrthographicSize(float size) override;
    void SetX(float newX) override;
    float GetX() const override { return cameraX_; }
    float offsetX() const override { return offsetX_; }
    void SetOffsetX(float value) { offsetX_ = value; }
    float x() const { return cameraX_; }

    void SetDistance(float newX) { targetDistance = distance = newX; }
    void Focus(const BattleView* newTarget, std::function<void()> onComplete = nullptr);
    void UnFocus();
    void EndMove() { _isForceMoving = false; }
    bool isForceMoving() const { return _isForceMoving; }
    void InitializeAngleAndDistance();
    // Raises both moved events with the camera's x.
    void RaiseMoved();
    // Moves this engine camera along x with the view and gives it the orthographic size (none:
    // the view is only a number, as in the headless game). Drags are converted with the
    // camera's size and the screen's height from then on.
    void Attach(engine::Camera* camera);
    engine::Camera* attachedCamera() const { return camera_.get(); }
    // The screen's edges in world x, riding with the attached camera.
    Boundaries edges;

    const BattleView* target = nullptr;
    float minDistance = 5;
    float dampeningX = 0.92f;
    float smoothingZoom = 0.99f;
    float targetSmoothingZoom = 0.2f;
    float touchMoveThresholdW = 10;
    float touchMoveThresholdT = 0.1f;
    bool _isForceMoving = false;
    float distance = 0;
    float xVelocity = 0;
    float targetDistance = 10;
    engine::Vector2 firstTouchPosition;
    float firstTouchTime = 0;
    State currentState = State::None;
    std::function<void()> OnMoveComplete;
    bool screenTouchBegan = false;
    std::array<float, 5> dxs{};
    int32_t currentMoveSize = 0;
    int32_t currentDxIndex = 0;
    bool canDrag = false;
    // The pixel conversion: pixels × orthographic size × 2 / screen height.
    float orthographicSize = 5;
    float screenHeight = 1080;

    // With the camera's world x (the plain onCameraMoved of the base carries none).
    engine::Event<float> onCameraMovedAt;
    engine::Event<> onUnfocus;

private:
    bool TouchAllowed(int32_t touchCount) const;
    void HandleTouch(const engine::Touch& touch, float now);
    void Settle();
    void MoveCamera(float newX);
    float PixelsToWorld(float pixels) const;
    void UpdateEdges();

    // The scenes set 0: any other value moves a free camera's goal by that much every frame.
    float offsetX_ = 1.5f;
    float cameraX_ = 0;
    engine::WeakRef<engine::Camera> camera_;
};

}  // namespace solvane
