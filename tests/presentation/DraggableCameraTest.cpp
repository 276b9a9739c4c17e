/*
 * Drives the draggable camera with hand-made touches and clock times, so a test decides exactly
 * how far a finger moved and when. Each call of the fixture's touch helper is one camera step with
 * one finger; a step without touches lets the camera settle or follow its target. Position, state
 * and velocity are read back directly, while two counters record the moved and unfocus events.
 */
#include <gtest/gtest.h>

#include "battle/HeadlessViews.h"
#include "presentation/DraggableCameraControl.h"

namespace solvane {
namespace {

engine::Touch Finger(engine::TouchPhase phase, float x, float dx = 0) {
    engine::Touch t;
    t.phase = phase;
    t.position = {x, 100};
    t.deltaPosition = {dx, 0};
    return t;
}

// A free camera at 10 between 5 and 25; 100 pixels are 1 world unit.
struct CameraFixture : ::testing::Test {
    void SetUp() override {
        cam.SetOffsetX(0);
        cam.SetCanDrag(true);
        // An orthographic size of 5 shows 10 units of height, and 1000 pixels over 10 units give
        // the 100 pixels per unit.
        cam.orthographicSize = 5;
        cam.screenHeight = 1000;
        cam.SetX(10);
        cam.onCameraMoved.Subscribe([this] { ++moved; });
        cam.onUnfocus.Subscribe([this] { ++unfocused; });
    }
    void Touch(engine::TouchPhase phase, float x, float dx, float now) {
        const engine::Touch t = Finger(phase, x, dx);
        cam.Step(&t, 1, now);
    }
    DraggableCameraControl cam;
    int moved = 0;
    int unfocused = 0;
};

TEST_F(CameraFixture, AFingerDragsOnlyPastBothThresholds) {
    Touch(engine::TouchPhase::Began, 100, 0, 1.0f);
    Touch(engine::TouchPhase::Moved, 112, 12, 1.05f);  // far enough, too early
    EXPECT_EQ(cam.currentState, DraggableCameraControl::State::None);
    EXPECT_FLOAT_EQ(cam.x(), 10.0f);
    Touch(engine::TouchPhase::Moved, 120, 8, 1.11f);  // both passed: drags in this frame
    EXPECT_EQ(cam.currentState, DraggableCameraControl::State::TouchMoving);
    // Only this frame's 8 pixels count: 10 - 8 / 100 = 9.92. The 12 pixels moved before the drag
    // began are not made up for.
    EXPECT_FLOAT_EQ(cam.x(), 9.92f);
}

TEST_F(CameraFixture, AFlingCarriesTheLastStepsAndDampens) {
    Touch(engine::TouchPhase::Began, 100, 0, 1.0f);
    Touch(engine::TouchPhase::Moved, 140, 40, 1.2f);
    Touch(engine::TouchPhase::Moved, 200, 60, 1.3f);
    EXPECT_NEAR(cam.x(), 9.0f, 1e-5f);  // the finger went right, the view left
    Touch(engine::TouchPhase::Ended, 200, 0, 1.4f);
    EXPECT_EQ(cam.currentState, DraggableCameraControl::State::None);
    // -(0.4 + 0.6) / 5, already damped once by the settling of the same frame.
    EXPECT_NEAR(cam.xVelocity, -0.2f * 0.92f, 1e-6f);
    // Each free step multiplies the velocity by 0.92 once more.
    cam.Step(nullptr, 0, 1.5f);
    EXPECT_NEAR(cam.xVelocity, -0.2f * 0.92f * 0.92f, 1e-6f);
    EXPECT_LT(cam.x(), 9.0f);
    for (int i = 0; i < 200; ++i) cam.Step(nullptr, 0, 2.0f);
    EXPECT_GE(cam.x(), cam.minDistance);
}

TEST_F(CameraFixture, FocusCompletesOnceAndADragBreaksItOnce) {
    ConsoleBattleView leader;
    leader.SetX(14);
    int completed = 0;
    cam.Focus(&leader, [&] { ++completed; });
    // Far more steps than the approach needs, so a callback repeated after arrival would raise the
    // count above 1.
    for (int i = 0; i < 200; ++i) cam.Step(nullptr, 0, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(cam.x(), 14.0f, 1e-3f);

    Touch(engine::TouchPhase::Began, 100, 0, 2.0f);  // a touch alone keeps the follow
    EXPECT_EQ(cam.currentState, DraggableCameraControl::State::Focus);
    Touch(engine::TouchPhase::Moved, 130, 30, 2.2f);
    // A second dragging frame, which must not raise the unfocus event again.
    Touch(engine::TouchPhase::Moved, 160, 30, 2.3f);
    EXPECT_EQ(unfocused, 1);
    EXPECT_EQ(cam.target, nullptr);
    Touch(engine::TouchPhase::Ended, 160, 0, 2.4f);
    EXPECT_EQ(cam.currentState, DraggableCameraControl::State::None);
}

TEST_F(CameraFixture, SetXMovesAtOnceAndTwoFingersAreIgnored) {
    moved = 0;
    cam.SetX(7);
    EXPECT_FLOAT_EQ(cam.x(), 7.0f);
    EXPECT_EQ(moved, 1);
    const engine::Touch t = Finger(engine::TouchPhase::Began, 100);
    // With a count of 2 the first finger's start is not even recorded, so no drag can grow out of
    // it.
    cam.Step(&t, 2, 1.0f);
    EXPECT_FALSE(cam.screenTouchBegan);
    EXPECT_FLOAT_EQ(cam.x(), 7.0f);  // the next free settling starts from 7
}

}  // namespace
}  // namespace solvane
