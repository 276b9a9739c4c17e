#include <gtest/gtest.h>

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Cancellation.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "foundation/GeneralUtils.h"

using engine::Input;
using engine::TouchPhase;
using solvane::GeneralUtils;

namespace {

class TapWait : public ::testing::Test {
protected:
    static void Clean() {
        engine::Runtime::Reset();
        engine::TaskScheduler::Reset();
        engine::Time::Reset();
        Input::Reset();
    }
    static void Frame(float dt = 0.25f) { engine::Runtime::Step(dt); }
};

// Starts a wait for a tap from its Update in the frame in which it sees a touch end, as a
// screen does that opens on a tap and then waits for the next one.
class StartsOnTap : public engine::Behaviour {
public:
    std::optional<engine::Task<>> wait;

protected:
    void Update() override {
        if (!wait && Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended)
            wait = GeneralUtils::WaitForTap();
    }
};

}  // namespace

TEST_F(TapWait, WaitForTapIgnoresTheTouchThatEndsAsItStarts) {
    auto* starter = engine::GameObject::Create("starter")->AddComponent<StartsOnTap>();
    Frame();  // Start
    Input::InjectTouch(1, {5, 5}, TouchPhase::Began);
    Input::InjectTouch(1, {5, 5}, TouchPhase::Ended);
    Frame();  // began
    EXPECT_FALSE(starter->wait);
    Frame();  // ended: the wait starts here and must not count this touch
    ASSERT_TRUE(starter->wait);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FALSE(starter->wait->IsCompleted()) << i;
    }

    // A new touch: not done while it is held, done in the frame it ends.
    Input::InjectTouch(2, {5, 5}, TouchPhase::Began);
    Input::InjectTouch(2, {5, 5}, TouchPhase::Ended);
    Frame();
    EXPECT_FALSE(starter->wait->IsCompleted());
    Frame();
    EXPECT_EQ(starter->wait->Status(), engine::TaskStatus::Succeeded);
}

TEST_F(TapWait, WaitForTapWatchesOnlyTheFirstTouch) {
    Frame();
    auto wait = GeneralUtils::WaitForTap();
    Input::InjectTouch(1, {5, 5}, TouchPhase::Began);
    Input::InjectTouch(2, {50, 5}, TouchPhase::Began);
    Frame();
    Input::InjectTouch(2, {50, 5}, TouchPhase::Ended);  // the second finger lifts first
    Frame();
    EXPECT_FALSE(wait.IsCompleted());
    Input::InjectTouch(1, {5, 5}, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(wait.IsCompleted());

    // The mouse's left button is touch 0 as well.
    auto byMouse = GeneralUtils::WaitForTap();
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_FALSE(byMouse.IsCompleted());
    Frame();
    EXPECT_TRUE(byMouse.IsCompleted());
}

TEST_F(TapWait, WaitForTapOrSecondsEndsOnTheTapOrWhenTheTimeIsUsedUp) {
    struct Case {
        const char* name;
        float seconds;
        float timeScale;
        int tapEndsInFrame;  // 0: no tap
        int doneInFrame;     // -1: still waiting after 12 frames
    };
    // Frames are 0.25 s long; the time left must drop below 0.
    const Case cases[] = {
        {"zero seconds: the first frame", 0.0f, 1.0f, 0, 1},
        {"exactly used up is not enough", 0.5f, 1.0f, 0, 3},
        {"a tap before the time is up", 2.0f, 1.0f, 2, 2},
        {"the time is up before the tap", 0.3f, 1.0f, 5, 2},
        {"scaled time: half speed", 0.5f, 0.5f, 0, 5},
        {"paused: only a tap ends it", 0.0f, 0.0f, 0, -1},
        {"paused, then a tap", 0.0f, 0.0f, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        engine::Time::SetTimeScale(c.timeScale);
        Frame();
        auto wait = GeneralUtils::WaitForTapOrSeconds(c.seconds);
        int done = -1;
        for (int frame = 1; frame <= 12 && done < 0; ++frame) {
            if (c.tapEndsInFrame > 0 && frame == c.tapEndsInFrame - 1)
                Input::InjectTouch(1, {5, 5}, TouchPhase::Began);
            if (c.tapEndsInFrame > 0 && frame == c.tapEndsInFrame)
                Input::InjectTouch(1, {5, 5}, TouchPhase::Ended);
            Frame();
            if (wait.IsCompleted()) done = frame;
        }
        EXPECT_EQ(done, c.doneInFrame);
    }
}

TEST_F(TapWait, CancellingATapWaitEndsItAsCancelled) {
    Frame();
    engine::CancellationTokenSource source;
    auto wait = GeneralUtils::WaitForTapOrSeconds(100.0f, source.Token());
    Frame();
    EXPECT_FALSE(wait.IsCompleted());
    source.Cancel();
    EXPECT_EQ(wait.Status(), engine::TaskStatus::Canceled);
}
