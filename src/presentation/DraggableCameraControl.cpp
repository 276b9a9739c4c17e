/*
 * Moves a camera along x from touch input, a followed target or a leftover fling. Each Step first
 * lets an allowed touch change distance, targetDistance and xVelocity, then Settle eases distance
 * towards its goal and places the camera. The state and screenTouchBegan carry a gesture from
 * frame to frame. MoveCamera is the one place that writes cameraX_, and it keeps the engine camera
 * and the edges in line with it.
 */
#include "presentation/DraggableCameraControl.h"

#include <algorithm>
#include <cmath>

#include "app/ScreenManager.h"
#include "app/UIManager.h"
#include "battle/BattleView.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "foundation/Mgr.h"

namespace solvane {

DraggableCameraControl::DraggableCameraControl() {
    maxDistance = 25;
    targetDistance = distance;
    if (target != nullptr) MoveCamera(distance);
}

void DraggableCameraControl::OnUpdate() {
    const int32_t count = engine::Input::touchCount();
    if (count > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        Step(&touch, count, engine::Time::time());
    } else {
        Step(nullptr, 0, engine::Time::time());
    }
}

void DraggableCameraControl::Step(const engine::Touch* touch, int32_t touchCount, float now) {
    // Settling runs even when the touch is refused, so following and flinging go on without a
    // finger.
    if (touch != nullptr && TouchAllowed(touchCount)) HandleTouch(*touch, now);
    Settle();
}

bool DraggableCameraControl::TouchAllowed(int32_t touchCount) const {
    // A second finger or a disabled drag ends the check at once. Without a UI manager these are
    // the only conditions.
    if (touchCount != 1 || !canDrag) return false;
    if (UIManager* ui = Mgr::UIOrNull()) {
        if (ui->isUIEvent() || ui->isEventSystemLocked()) return false;
        if (ui->IsPointerOverUI(0)) return false;
    }
    return true;
}

void DraggableCameraControl::HandleTouch(const engine::Touch& touch, float now) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Touching a free camera stops its fling at the current position. During a follow the
            // touch is only recorded, so a mere tap doesn't break the focus.
            if (currentState != State::Focus) {
                xVelocity = 0;
                currentState = State::None;
                targetDistance = distance;
                MoveCamera(distance);
                RaiseMoved();
            }
            firstTouchPosition = touch.position;
            currentMoveSize = 0;
            screenTouchBegan = true;
            firstTouchTime = now;
            return;
        case engine::TouchPhase::Moved: {
            if (!screenTouchBegan) return;
            if (currentState != State::TouchMoving) {
                // A drag needs both thresholds: with the defaults, 12 pixels after 0.05 s is still
                // ignored, and so is 8 pixels after 1 s. Only horizontal travel counts.
                const bool far =
                    std::fabs(touch.position.x - firstTouchPosition.x) > touchMoveThresholdW;
                if (!far || !(now > firstTouchTime + touchMoveThresholdT)) return;
                if (currentState == State::Focus) {
                    // The target is cleared before the event, so listeners already see a free
                    // camera.
                    target = nullptr;
                    currentState = State::None;
                    onUnfocus.Invoke();
                }
                currentState = State::TouchMoving;
            }
            const float u = PixelsToWorld(touch.deltaPosition.x);
            // The camera moves against the finger, which makes the world appear to follow it.
            distance -= u;
            xVelocity = 0;
            targetDistance = distance;
            MoveCamera(distance);
            RaiseMoved();
            dxs[static_cast<std::size_t>(currentDxIndex % 5)] = u;
            ++currentDxIndex;
            ++currentMoveSize;
            return;
        }
        case engine::TouchPhase::Ended:
            if (!screenTouchBegan) return;
            if (currentState == State::TouchMoving) {
                currentState = State::None;
                // currentMoveSize limits the sum to this gesture's moves, as the ring still holds
                // older ones. Two moves of 0.2 give 0.4 / 5 and a velocity of -0.08, with the same
                // sign as the drag's change to distance.
                const int32_t n = std::min(5, currentMoveSize);
                float sum = 0;
                for (int32_t k = 1; k <= n; ++k)
                    sum += dxs[static_cast<std::size_t>(((currentDxIndex - k) % 5 + 5) % 5)];
                // The ring's size, not n: a short drag flings more gently.
                xVelocity = -(sum / 5.0f);
            }
            screenTouchBegan = false;
            return;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            return;
    }
}

void DraggableCameraControl::Settle() {
    float goal = 0;
    float t = 0;
    // A followed target is not held to minDistance and maxDistance; those bounds apply to the free
    // camera only.
    if (target != nullptr) {
        goal = target->x() + offsetX_;
        t = std::clamp(targetSmoothingZoom, 0.0f, 1.0f);
    } else {
        // The goal is stored back into targetDistance, so velocity adds up over frames. With
        // offsetX_ at 0 and a damping of 0.92, a velocity of 0.1 carries the goal about 1.25 in
        // total, unless a bound stops it.
        goal = targetDistance + xVelocity + offsetX_;
        goal = goal < minDistance ? minDistance : std::min(goal, maxDistance);
        t = std::clamp(smoothingZoom, 0.0f, 1.0f);
    }
    targetDistance = goal;
    distance += (goal - distance) * t;
    if (std::fabs(distance - goal) < 0.0001f) {
        if (OnMoveComplete) {
            // The callback is taken out and cleared before it runs, so it fires once and may
            // itself call Focus with a new callback without losing it.
            auto done = std::move(OnMoveComplete);
            OnMoveComplete = nullptr;
            done();
        }
    } else {
        RaiseMoved();  // the x before this step moves the camera
    }
    MoveCamera(distance);
    xVelocity *= dampeningX;
}

void DraggableCameraControl::SetOrthographicSize(float size) {
    orthographicSize = size;
    if (engine::Camera* cam = camera_.get()) cam->SetOrthographicSize(size);
    UpdateEdges();
}

void DraggableCameraControl::UpdateEdges() {
    const engine::Camera* cam = camera_.get();
    if (!cam) return;
    // Half the visible width: size 5 at an aspect of 2 reaches 10 to either side.
    const float half = cam->orthographicSize() * cam->aspect();
    edges.leftRectX = cameraX_ - half;
    edges.rightRectX = cameraX_ + half;
    edges.Update();
}

void DraggableCameraControl::Attach(engine::Camera* camera) {
    camera_ = camera;
    if (!camera) return;
    // The size is set first because MoveCamera then computes the edges from it.
    camera->SetOrthographicSize(orthographicSize);
    MoveCamera(cameraX_);
}

void DraggableCameraControl::MoveCamera(float newX) {
    cameraX_ = newX;
    if (engine::Camera* cam = camera_.get()) {
        engine::Vector3 p = cam->transform()->localPosition();
        p.x = newX;
        cam->transform()->SetLocalPosition(p);
        UpdateEdges();
    }
}

// At size 5 and a height of 1080, 108 pixels become 1 world unit. The screen's own height is used
// only when a camera is attached and the height is positive, which avoids dividing by zero.
float DraggableCameraControl::PixelsToWorld(float pixels) const {
    const engine::Camera* cam = camera_.get();
    const float size = cam ? cam->orthographicSize() : orthographicSize;
    const float height = cam && engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::height())
                             : screenHeight;
    return pixels * size * 2.0f / height;
}

void DraggableCameraControl::SetX(float newX) {
    // Setting both values leaves Settle nothing to ease, though a target or remaining velocity
    // still moves the camera on the next step.
    targetDistance = distance = newX;
    MoveCamera(newX);
    RaiseMoved();
}

// The target is not owned and Settle reads it every frame, so it must stay alive until the focus
// ends. A callback still waiting from an earlier Focus is dropped uncalled.
void DraggableCameraControl::Focus(const BattleView* newTarget, std::function<void()> onComplete) {
    OnMoveComplete = std::move(onComplete);
    target = newTarget;
    currentState = State::Focus;
}

void DraggableCameraControl::UnFocus() {
    target = nullptr;
    currentState = State::None;
    onUnfocus.Invoke();
}

void DraggableCameraControl::InitializeAngleAndDistance() {
    targetDistance = distance;
    if (target != nullptr) MoveCamera(distance);
}

void DraggableCameraControl::RaiseMoved() {
    onCameraMovedAt.Invoke(cameraX_);
    onCameraMoved.Invoke();
}

}  // namespace solvane
