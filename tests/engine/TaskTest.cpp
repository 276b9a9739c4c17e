/*
 * Checks the life of a single task: when its body runs, how it ends, where its exception goes and
 * how long each kind of wait lasts. A body runs at once up to its first suspension, and after that
 * only when a scheduler phase resumes it. Tests therefore start a task either between frames or
 * inside the update callback of Frame, and the two can differ by a frame. Exceptions that no one
 * reads are collected in the fixture's unobserved list. TaskScheduler::Reset drops whatever still
 * waits, between table cases and at the end of each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TaskTestSupport.h"

namespace engine {
namespace {

using testing::TaskTest;

Task<> GuardedWork(bool& busy, int& steps) {
    busy = true;  // a re-entry guard: must be set before the caller gets the task back
    ++steps;
    co_await Tasks::Yield();
    ++steps;
    busy = false;
}

TEST_F(TaskTest, RunsToItsFirstAwaitBeforeTheCallReturns) {
    bool busy = false;
    int steps = 0;
    Task<> t;
    // Started in the update callback, after BeforeUpdate has already run, so the plain yield is
    // not served until the next Frame. The coroutine keeps references to busy and steps, which
    // must outlive it.
    Frame(1.0 / 60, -1, [&] { t = GuardedWork(busy, steps); });
    EXPECT_TRUE(busy);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(t.Status(), TaskStatus::Pending);
    Frame();
    EXPECT_FALSE(busy);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
}

Task<int> Immediate(int v) {
    co_return v * 2;
}

TEST_F(TaskTest, ATaskWithoutSuspensionIsCompleteAtOnce) {
    auto t = Immediate(21);
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(t.GetResult(), 42);
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
}

Task<> ThrowsAfterFirstAwait(int& reached) {
    ++reached;
    co_await Tasks::Yield();
    ++reached;
    throw std::runtime_error("broken after the first frame");
}

// Has no end of its own: it goes on until the scheduler drops it, at the latest in TearDown. The
// counter is a reference, so no frame may run after the caller's variable is gone.
Task<> CountsFrames(int& frames) {
    for (;;) {
        co_await Tasks::Yield();
        ++frames;
    }
}

TEST_F(TaskTest, AnExceptionEndsOnlyItsTaskAndReachesTheHandler) {
    int reached = 0, frames = 0;
    ThrowsAfterFirstAwait(reached).Forget();
    CountsFrames(frames).Forget();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(unobserved.empty());

    Frame();
    EXPECT_EQ(reached, 2);
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_EQ(unobserved[0], "broken after the first frame");

    Frame();
    Frame();
    // One count for each of the three frames, including the one in which the other task failed.
    EXPECT_EQ(frames, 3);  // the loop went on
    EXPECT_EQ(unobserved.size(), 1u);
}

TEST_F(TaskTest, AHeldFailedTaskRethrowsAndIsNotReportedTwice) {
    int reached = 0;
    {
        // The inner block drops the handle before the check below, because a failure can still be
        // reported at that moment.
        auto t = ThrowsAfterFirstAwait(reached);
        Frame();
        EXPECT_EQ(t.Status(), TaskStatus::Faulted);
        EXPECT_THROW(t.GetResult(), std::runtime_error);
    }
    EXPECT_TRUE(unobserved.empty());  // it was observed through GetResult
}

TEST_F(TaskTest, AFailedTaskDroppedUnawaitedIsStillReported) {
    int reached = 0;
    {
        // Nothing reads the result here, so the failure goes to the handler once the last handle
        // is gone.
        auto t = ThrowsAfterFirstAwait(reached);
        Frame();
    }
    ASSERT_EQ(unobserved.size(), 1u);
}

TEST_F(TaskTest, TheDefaultHandlerLogsTheException) {
    LogCapture capture;
    // A null handler brings back the default one, which logs. The fixture's own handler is set
    // again by the next test's SetUp.
    TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    int reached = 0;
    ThrowsAfterFirstAwait(reached).Forget();
    Frame();
    EXPECT_EQ(capture.Count(LogType::Exception), 1);
    EXPECT_TRUE(capture.Contains("broken after the first frame"));
}

Task<int> ValueAfterFrames(int frames, int value) {
    co_await Tasks::DelayFrame(frames);
    co_return value;
}

Task<int> Fails() {
    co_await Tasks::Yield();
    throw std::out_of_range("inner");
}

Task<std::string> AwaitsOthers() {
    int a = co_await ValueAfterFrames(2, 40);
    int b = co_await ValueAfterFrames(1, 2);
    std::string caught;
    try {
        // The exception comes out of the co_await with its type intact, so the catch for
        // std::out_of_range matches.
        co_await Fails();
    } catch (const std::out_of_range& e) {
        caught = e.what();
    }
    co_return std::to_string(a + b) + " " + caught;
}

TEST_F(TaskTest, AwaitingTasksPassesValuesAndExceptions) {
    auto t = AwaitsOthers();
    int frames = FramesUntilDone(t, 1.0 / 60, 1.0 / 60, 20);
    // The waits add up without a lost frame: 2 for the value 40, 1 for the value 2 and 1 for the
    // yield in Fails. Each inner task starts in the same frame in which the one before it ended.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(t.GetResult(), "42 inner");
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, AnEmptyTaskIsCompleteForVoidAndAnErrorForAValue) {
    // A default-constructed task has no coroutine behind it. Without a value there is nothing to
    // wait for, but a Task<int> has no number to give and must throw.
    Task<> none;
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_NO_THROW(none.GetResult());
    Task<int> noValue;
    EXPECT_THROW(noValue.GetResult(), std::logic_error);
}

TEST_F(TaskTest, ReadingAPendingResultIsAnError) {
    auto t = ValueAfterFrames(1, 5);
    // The early read throws but does not harm the task, which still delivers 5 a frame later.
    EXPECT_THROW(t.GetResult(), std::logic_error);
    Frame();
    EXPECT_EQ(t.GetResult(), 5);
}

// Where in the frame a yield resumes, seen from the per-frame calls.
Task<> YieldAt(FramePhase phase, std::vector<std::string>& log, std::string name) {
    co_await Tasks::Yield(phase);
    log.push_back(name);
}

TEST_F(TaskTest, YieldResumesAtTheChosenPointOfTheFrame) {
    std::vector<std::string> log;
    // Queued out of phase order on purpose: the log must follow the phases, not the order of the
    // calls.
    YieldAt(FramePhase::AfterUpdate, log, "after").Forget();
    YieldAt(FramePhase::BeforeUpdate, log, "before").Forget();
    YieldAt(FramePhase::AfterLateUpdate, log, "late").Forget();
    Frame(1.0 / 60, -1, [&] { log.push_back("update"); });
    EXPECT_EQ(log, (std::vector<std::string>{"before", "update", "after", "late"}));
}

TEST_F(TaskTest, AYieldQueuedDuringItsOwnPhaseWaitsForTheNextFrame) {
    std::vector<std::string> log;
    // Started from the per-frame calls: the AfterUpdate yield is served in this frame, the
    // BeforeUpdate one in the next.
    Frame(1.0 / 60, -1, [&] {
        YieldAt(FramePhase::BeforeUpdate, log, "before").Forget();
        YieldAt(FramePhase::AfterUpdate, log, "after").Forget();
    });
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after", "before"}));

    // A task resumed in BeforeUpdate that yields to BeforeUpdate again resumes a frame later.
    int frames = 0;
    CountsFrames(frames).Forget();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(frames, 5);
}

Task<> DelayTask(int ms, DelayType type) {
    co_await Tasks::Delay(ms, type);
}

TEST_F(TaskTest, ScaledDelayStandsStillAtTimeScaleZeroWhileUnscaledRuns) {
    auto scaled = DelayTask(100, DelayType::Scaled);
    auto unscaled = DelayTask(100, DelayType::Unscaled);
    for (int i = 1; i <= 9; ++i) Frame(0.0, 0.01f);
    EXPECT_FALSE(unscaled.IsCompleted());  // 90 ms
    // As a float, 0.01 is slightly too small, so ten frames add up to about 0.099999998 s. The
    // delay has to take that as 100 ms, or it would need an eleventh frame.
    Frame(0.0, 0.01f);
    EXPECT_EQ(unscaled.Status(), TaskStatus::Succeeded);  // 100 ms of single-precision frames
    for (int i = 0; i < 1000; ++i) Frame(0.0, 0.01f);
    EXPECT_EQ(scaled.Status(), TaskStatus::Pending);
    EXPECT_EQ(TaskScheduler::PendingCount(), 1);
}

TEST_F(TaskTest, DelayCountsTheFramesAfterItStarts) {
    struct Case {
        int ms;
        double dt;
        int frames;
    };
    // The delay ends in the first frame whose summed time reaches it: 17 ms at 16.67 ms a frame
    // takes 2, and 250 ms at 100 ms takes 3. Zero and negative delays still take one frame.
    const Case cases[] = {
        {100, 0.01, 10},   {0, 0.016, 1},        {-5, 0.016, 1}, {16, 1.0 / 60, 1},
        {17, 1.0 / 60, 2}, {1000, 1.0 / 60, 60}, {250, 0.1, 3},  {1, 0.5, 1},
    };
    for (const auto& c : cases) {
        TaskScheduler::Reset();
        auto t = DelayTask(c.ms, DelayType::Scaled);
        EXPECT_EQ(FramesUntilDone(t, c.dt, c.dt, 1000), c.frames) << c.ms << " ms at dt " << c.dt;
    }
}

TEST_F(TaskTest, DelayStartedMidFrameSkipsTheTimeOfThatFrame) {
    // Started from the per-frame calls, measured at AfterUpdate: the starting frame's time is
    // not counted although that phase runs after the start.
    Task<> t;
    // The delay is as long as one frame, so counting the starting frame would complete it in that
    // frame's AfterUpdate.
    Frame(0.05, 0.05, [&] { t = Tasks::Delay(50, DelayType::Scaled, FramePhase::AfterUpdate); });
    EXPECT_FALSE(t.IsCompleted());
    Frame(0.05, 0.05);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTest, DelayFrameCountsFrames) {
    // Counts below 1 act like 1: the task never completes before a frame has run.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {0, 1}, {-2, 1}};
    for (auto [frames, expected] : cases) {
        TaskScheduler::Reset();
        auto t = Tasks::DelayFrame(frames);
        EXPECT_EQ(FramesUntilDone(t, 0.0, 0.0, 100), expected) << frames;
    }
}

TEST_F(TaskTest, WaitUntilAndWhileTestOncePerFrameFromTheNextPhase) {
    int checksUntil = 0, checksWhile = 0;
    bool flag = true;  // already true: the wait still ends at its first check, not at once
    auto until = Tasks::WaitUntil([&] {
        ++checksUntil;
        return flag;
    });
    bool busy = true;
    auto whileBusy = Tasks::WaitWhile([&] {
        ++checksWhile;
        return busy;
    });
    EXPECT_EQ(checksUntil, 0);
    EXPECT_FALSE(until.IsCompleted());

    Frame();
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_EQ(checksUntil, 1);

    for (int i = 0; i < 3; ++i) Frame();
    // One check in the first frame and one in each of the three after it. The fifth check sees
    // busy as false and ends the wait.
    EXPECT_EQ(checksWhile, 4);
    EXPECT_FALSE(whileBusy.IsCompleted());
    busy = false;
    Frame();
    EXPECT_TRUE(whileBusy.IsCompleted());
    Frame();
    EXPECT_EQ(checksWhile, 5);  // no checks after it ended
    EXPECT_EQ(checksUntil, 1);
}

TEST_F(TaskTest, AConditionThatThrowsEndsItsWaitWithTheException) {
    auto t = Tasks::WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    Frame();
    EXPECT_EQ(t.Status(), TaskStatus::Faulted);
    EXPECT_THROW(t.GetResult(), std::runtime_error);
    // A null condition is refused by the call itself, whereas a condition that throws faults the
    // task it was given to.
    EXPECT_THROW((void)Tasks::WaitUntil(nullptr), std::invalid_argument);
}

// A screen's wait on a flag it shares with the wait's condition: every copy of the flag is let go
// exactly once, whether the wait ends by the flag or is dropped with the scheduler, so the
// screen's own copy stays valid (a closure released twice had freed the flag under it).
TEST_F(TaskTest, AWaitsConditionLetsGoOfWhatItHoldsExactlyOnce) {
    struct Screen {
        std::shared_ptr<bool> flag = std::make_shared<bool>(false);
        Task<> ShowAsync() {
            std::shared_ptr<bool> open = flag;
            *open = true;
            // A named const function cannot be moved from, so passing it on makes another copy of
            // the closure and of the shared flag in it.
            const std::function<bool()> stillOpen = [open] { return *open; };
            co_await Tasks::WaitWhile(stillOpen);
        }
    };
    for (const bool endsByFlag : {true, false}) {
        Screen screen;
        Task<> shown = screen.ShowAsync();
        Frame();
        EXPECT_FALSE(shown.IsCompleted());
        EXPECT_GT(screen.flag.use_count(), 1);
        if (endsByFlag) {
            *screen.flag = false;
            Frame();
            EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
        } else {
            TaskScheduler::Reset();
            EXPECT_EQ(shown.Status(), TaskStatus::Canceled);
        }
        // A count of 1 leaves only the screen's own copy. The coroutine's locals and the wait's
        // condition must be gone even though the handle shown is still held.
        EXPECT_EQ(screen.flag.use_count(), 1) << (endsByFlag ? "ended" : "dropped");
    }
}

TEST_F(TaskTest, ResetDestroysWaitingTasksAndTheirAwaiters) {
    // Lives in a coroutine's frame and counts when that frame is destroyed, which shows that
    // locals of a dropped task are cleaned up.
    struct Guard {
        int* count;
        ~Guard() { ++*count; }
    };
    int destroyed = 0;
    auto inner = [](int* count) -> Task<> {
        Guard g{count};
        co_await Tasks::Delay(1000);
    };
    auto outer = [](int* count, Task<> t) -> Task<> {
        Guard g{count};
        co_await t;
    };
    auto a = inner(&destroyed);
    auto b = outer(&destroyed, a);
    Frame();
    EXPECT_EQ(destroyed, 0);
    TaskScheduler::Reset();
    // Exactly one for each coroutine: a lower count would mean a leaked frame, a higher one a
    // frame destroyed twice.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(a.Status(), TaskStatus::Canceled);
    EXPECT_EQ(b.Status(),
              TaskStatus::Canceled);  // destroyed with the frame it waited on, never resumed
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
    EXPECT_EQ(TaskScheduler::FrameCount(), 0u);
}

}  // namespace
}  // namespace engine
