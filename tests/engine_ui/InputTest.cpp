/*
 * Queues synthetic touches, mouse actions and keys, then steps frames and checks what the input
 * queries report in each. Injected events wait in order until a frame begins, which is why a press
 * and a release queued together show up in two separate frames. The last test covers the screen
 * instead: its size, its safe area and a refused resolution.
 */
#include "UiFixture.h"
#include "engine/Log.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

using uitest::UiTest;

TEST_F(UiTest, TouchPhasesFrameByFrame) {
    Input::InjectTouch(5, {10, 10}, TouchPhase::Began);
    Input::InjectTouch(5, {30, 10}, TouchPhase::Moved);  // waits: one change per finger a frame
    // Finger 5's three changes spread over the first three frames, and a finger still counts in
    // the frame where it ends, so touchCount drops to 1 only in the fourth.
    Input::InjectTouch(5, {30, 10}, TouchPhase::Ended);
    Input::InjectTouch(6, {90, 90}, TouchPhase::Began);
    struct Expected {
        int count;
        TouchPhase phase5;
        // Movement since the previous frame: x from 10 to 30 gives {20, 0}, and ending at the same
        // point gives zero.
        Vector2 delta5;
    };
    const Expected frames[] = {
        {2, TouchPhase::Began, {0, 0}},
        {2, TouchPhase::Moved, {20, 0}},
        {2, TouchPhase::Ended, {0, 0}},
        {1, TouchPhase::Stationary, {0, 0}},  // finger 5 gone; 6 held still
    };
    for (const auto& f : frames) {
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), f.count);
        const engine::Touch t = Input::GetTouch(0);
        if (f.count == 2) {
            EXPECT_EQ(t.fingerId, 5);
            EXPECT_EQ(t.phase, f.phase5);
            EXPECT_EQ(t.deltaPosition, f.delta5);
        } else {
            // The index is not the finger id: once finger 5 has left, finger 6 moves up to index
            // 0, and phase5 holds its phase.
            EXPECT_EQ(t.fingerId, 6);
            EXPECT_EQ(t.phase, f.phase5);
        }
    }
    engine::LogCapture log;
    // Only one touch is left, so index 3 is out of range: it yields an Ended touch and one logged
    // error.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Ended);
    EXPECT_EQ(log.Errors(), 1);
    // An end for a finger that is not down is ignored.
    Input::InjectTouch(9, {1, 1}, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(UiTest, MouseIsTouchZeroAndEscapeIsTheBackKey) {
    Input::InjectMousePosition({100, 200});
    Input::InjectMouseButton(0, true);
    Input::InjectMousePosition({120, 200});  // after the press: waits with it
    Input::InjectMouseButton(0, false);
    // Applies the first move and the press only; if the second move were not held back, the touch
    // would begin at 120 instead of 100.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 200));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Frame();  // the frame loop applies injected input itself
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(UiTest, ScreenSizeSafeAreaAndResolution) {
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 720, 1280));
    int changes = 0;
    engine::Screen::sizeChanged().Subscribe([&](int, int) { ++changes; });
    engine::Screen::SetResolution(1080, 1920, false);
    EXPECT_EQ(engine::Screen::height(), 1920);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::Screen::safeArea().width, 1080);  // follows the size until set
    engine::Screen::SetSafeArea({0, 60, 1080, 1800});
    EXPECT_EQ(engine::Screen::safeArea().y, 60);
    engine::LogCapture log;
    engine::Screen::SetResolution(0, 100, true);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(engine::Screen::width(), 1080);
    // Only the accepted resolution raises the event; the refused zero width and the safe area
    // change do not.
    EXPECT_EQ(changes, 1);
    // The subscriber holds a reference to the local counter, so it must be gone before the test
    // returns.
    engine::Screen::sizeChanged().Clear();
}

}  // namespace
