/*
 * Runs coroutines on a host behaviour and checks when they start, wait, fail and stop.
 * StartRoutine runs a body up to its first wait, and stepping frames resumes it from there. The
 * bodies report through pointers to counters and logs that belong to the test, so these must live
 * as long as the routine can still be resumed. Most expectations are tick counts: one for the
 * start, plus one for each frame that resumed the body.
 */
#include "SceneFixture.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Host : Behaviour {};

// Counts the frames in which a routine body ran past each wait.
Routine CountFrames(int* ticks) {
    // The loop has no exit, so the routine lasts until something stops it.
    while (true) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child begins");
    co_await NextFrame();
    log->push_back("child ends");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent begins");
    // The child's first part runs inside this await, without a frame in between.
    co_await Child(log);
    log->push_back("parent resumes");
}

Routine ThrowAfterAFrame() {
    // Waiting first makes the exception arise while a frame is stepped and not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine Catching(std::vector<std::string>* log) {
    try {
        // The child's exception comes out of this await, so an ordinary catch block in the parent
        // can handle it.
        co_await ThrowAfterAFrame();
    } catch (const std::exception& e) {
        log->push_back(e.what());
    }
}

}  // namespace

using Routines = SceneTest;

TEST_F(Routines, RunAtOnceToTheFirstWaitThenOncePerFrame) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(CountFrames(&ticks));
    EXPECT_EQ(ticks, 1);
    Frame();
    Frame();
    EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, TimedWaitsFollowTheirClock) {
    // (wait kind, time scale, frames of 0.1 s after which it has ended; -1: never within 30)
    enum Kind { Scaled, Real, Zero };
    struct Case {
        Kind kind;
        float scale;
        int frames;
    } cases[] = {
        {Scaled, 1.0f, 10},  // 1 s at 0.1 s per frame: the tenth frame, despite rounding
        {Scaled, 2.0f, 5},  {Scaled, 0.0f, -1},  // scaled time stands still
        {Real, 0.0f, 10},                        // real time runs on
        {Zero, 1.0f, 1},                         // a zero wait still lasts until the next frame
    };
    for (const auto& c : cases) {
        // Starts each case afresh. The case with scale 0 is still waiting when its loop ends, and
        // its pointer refers to a local of that iteration.
        Runtime::Reset();
        Time::SetTimeScale(c.scale);
        auto* host = GameObject::Create("h")->AddComponent<Host>();
        bool done = false;
        // State comes in as parameters because a coroutine copies these into its frame. Captures
        // would stay in the lambda object and dangle if the routine outlived it.
        auto body = [](Kind k, bool* d) -> Routine {
            if (k == Scaled) co_await WaitForSeconds(1.0f);
            if (k == Real) co_await WaitForSecondsRealtime(1.0f);
            if (k == Zero) co_await WaitForSeconds(0.0f);
            *d = true;
        };
        host->StartRoutine(body(c.kind, &done));
        int endedAt = -1;
        // Thirty frames make 3 s, well past the 1 s waits, so an endedAt of -1 means the routine
        // did not finish.
        for (int f = 1; f <= 30 && endedAt < 0; ++f) {
            Runtime::Step(0.1f);
            if (done) endedAt = f;
        }
        EXPECT_EQ(endedAt, c.frames) << "kind " << c.kind << " scale " << c.scale;
    }
}

TEST_F(Routines, WaitUntilAndWaitWhileTestTheConditionEachFrame) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    int stage = 0;
    auto body = [](bool* f, int* s) -> Routine {
        co_await WaitUntil([f] { return *f; });
        *s = 1;
        co_await WaitWhile([f] { return *f; });
        *s = 2;
    };
    host->StartRoutine(body(&flag, &stage));
    Frame();
    Frame();
    EXPECT_EQ(stage, 0);
    flag = true;
    Frame();
    EXPECT_EQ(stage, 1);
    // The body now sits in WaitWhile, and as the flag is still true the stage stays at 1.
    Frame();
    EXPECT_EQ(stage, 1);
    flag = false;
    Frame();
    EXPECT_EQ(stage, 2);
    // The body has run off its end, so the host no longer counts it.
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndResumesItsParentWhenDone) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    // A single frame ends the child and resumes the parent; the parent does not need a frame of
    // its own.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                             "parent resumes"}));
}

TEST_F(Routines, ExceptionsEndTheRoutineAreLoggedAndReachAnAwaitingParent) {
    LogCapture log;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(CountFrames(&ticks));
    host->StartRoutine(ThrowAfterAFrame());
    std::vector<std::string> caught;
    host->StartRoutine(Catching(&caught));
    Frame();
    Frame();
    // Two routines throw, but one exception is caught by its parent, which leaves one to log.
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(caught, (std::vector<std::string>{"routine failed"}));
    EXPECT_EQ(ticks, 3);  // the other routine went on
    // The thrower and the catcher have both ended; the endless counter remains.
    EXPECT_EQ(host->RunningRoutineCount(), 1);
}

TEST_F(Routines, StopWithTheirObjectButNotWithTheBehavioursOwnFlag) {
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(CountFrames(&ticks));

    // Disabling only the behaviour stops its frame calls, not its routines.
    host->SetEnabled(false);
    Frame();
    EXPECT_EQ(ticks, 2);
    host->SetEnabled(true);

    // Deactivating the object stops them for good; reactivating does not bring them back.
    go->SetActive(false);
    Frame();
    go->SetActive(true);
    Frame();
    // One tick came from the start and one from the frame with the behaviour disabled. The frames
    // after the deactivation add none.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(Routines, StopWhenTheirBehaviourIsDestroyed) {
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(CountFrames(&ticks));
    Object::Destroy(go);
    Frame();  // still resumed in the frame of the destroy call
    Frame();
    Frame();
    // The start and the frame of the destroy call give one tick each; the two later frames give
    // none.
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, StopRoutineStopsOnlyThatOne) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(CountFrames(&a));
    host->StartRoutine(CountFrames(&b));
    host->StopRoutine(ha);
    Frame();
    // Stopped before the frame, the first counter keeps its starting tick while the other one
    // moves on to 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    Frame();
    EXPECT_EQ(b, 2);
}

TEST_F(Routines, RoutineMayDeactivateItsOwnObject) {
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    int after = 0;
    auto body = [](GameObject* g, int* n) -> Routine {
        co_await NextFrame();
        g->SetActive(false);  // stops this very routine once it next waits
        ++*n;
        co_await NextFrame();
        ++*n;
    };
    host->StartRoutine(body(go, &after));
    Frame();
    Frame();
    // The first frame resumes the body, which deactivates its object and still counts to 1. The
    // second increment lies behind a wait that is never resumed.
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    LogCapture log;
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(host->StartRoutine(CountFrames(&ticks)));
    // The increment stands before the first wait, so 0 shows that the body was not entered at all.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.Errors(), 1);
}
