/*
 * Cancels tokens at different moments and checks what becomes of the waits, tasks, callbacks and
 * linked sources that depend on them. A source hands out tokens, waits and callbacks attach to a
 * token, and Cancel() reaches them within the call. The TaskTest cases also step frames and look
 * at the scheduler's pending count or the fixture's list of unobserved failures. The Cancellation
 * cases need no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "engine/Cancellation.h"

namespace engine {
namespace {

using testing::TaskTest;

// Turns a cancellation into an ordinary result. The coroutine keeps only a reference to the flag,
// so the caller's variable must outlive the task.
Task<std::string> DelayThenReport(int ms, CancellationToken token, bool& resumedAfterDelay) {
    try {
        co_await Tasks::Delay(ms, token);
        resumedAfterDelay = true;
        co_return "done";
    } catch (const OperationCanceledException&) {
        co_return "cancelled";
    }
}

// Lets the exception escape, so the task itself ends as cancelled.
Task<> PlainDelay(int ms, CancellationToken token) {
    co_await Tasks::Delay(ms, token);
}

TEST_F(TaskTest, CancellingAPendingDelayEndsTheTaskWithACancellationAtOnce) {
    CancellationTokenSource cts;
    auto t = PlainDelay(1000, cts.Token());
    bool after = false;
    auto caught = DelayThenReport(1000, cts.Token(), after);
    Frame();
    EXPECT_EQ(TaskScheduler::PendingCount(), 2);

    cts.Cancel();
    EXPECT_EQ(t.Status(), TaskStatus::Canceled);  // without waiting for a frame
    EXPECT_THROW(t.GetResult(), OperationCanceledException);
    // The catching task has also finished inside Cancel(), but with a normal result, since it
    // handled the exception itself.
    EXPECT_EQ(caught.GetResult(), "cancelled");
    EXPECT_FALSE(after);
    Frame();
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
    EXPECT_TRUE(unobserved.empty());  // a cancellation is no failure
}

TEST_F(TaskTest, EveryWaitObservesAnAlreadyCancelledToken) {
    CancellationTokenSource cts;
    cts.Cancel();
    // The WaitUntil condition holds already and the WaitWhile condition would never end. Both
    // waits must still come out cancelled, so the token takes precedence over the condition.
    const Task<> waits[] = {
        Tasks::Yield(FramePhase::BeforeUpdate, cts.Token()),
        Tasks::DelayFrame(3, FramePhase::AfterUpdate, cts.Token()),
        Tasks::Delay(10, cts.Token()),
        Tasks::WaitUntil([] { return true; }, FramePhase::BeforeUpdate, cts.Token()),
        Tasks::WaitWhile([] { return true; }, FramePhase::AfterLateUpdate, cts.Token()),
    };
    for (const auto& w : waits) EXPECT_EQ(w.Status(), TaskStatus::Canceled);
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
}

TEST_F(TaskTest, ACancelledForgottenTaskIsNotReported) {
    CancellationTokenSource cts;
    // With the handle given up nobody reads the outcome, yet the cancellation must not turn up as
    // an unobserved failure.
    PlainDelay(500, cts.Token()).Forget();
    cts.Cancel();
    Frame();
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, CancellationCanComeFromInsideAFrame) {
    // A task cancels a sibling's wait while the scheduler is serving the same phase.
    CancellationTokenSource cts;
    auto sibling = Tasks::Yield(FramePhase::BeforeUpdate, cts.Token());
    auto canceller = [](CancellationTokenSource* s) -> Task<> {
        co_await Tasks::Yield();
        s->Cancel();
    };
    auto c = canceller(&cts);
    auto late = Tasks::Yield();  // queued behind both
    Frame();
    EXPECT_EQ(c.Status(), TaskStatus::Succeeded);
    // Only completion is checked, not the status: the sibling began its wait before the canceller
    // did, so it may have ended normally before Cancel() was called.
    EXPECT_TRUE(sibling.IsCompleted());
    // A cancellation in the middle of serving a phase must not make the scheduler skip the waits
    // behind it.
    EXPECT_EQ(late.Status(), TaskStatus::Succeeded);
}

TEST(Cancellation, CallbacksRunOnceInRegistrationOrder) {
    CancellationTokenSource cts;
    auto token = cts.Token();
    std::vector<int> calls;
    auto r1 = token.Register([&] { calls.push_back(1); });
    auto r2 = token.Register([&] { calls.push_back(2); });
    auto r3 = token.Register([&] { calls.push_back(3); });
    r2.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    // Callback 2 was disposed before the cancellation, and the second Cancel() call adds nothing.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    // Registering on a cancelled token runs the callback at once.
    auto late = token.Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

TEST(Cancellation, ACallbackMayDisposeALaterOneOrThrow) {
    LogCapture capture;
    CancellationTokenSource cts;
    std::vector<int> calls;
    // Declared ahead of the first callback, which captures it by reference and disposes it
    // although the registration is assigned only later.
    CancellationTokenRegistration second;
    auto first = cts.Token().Register([&] {
        calls.push_back(1);
        second.Dispose();
    });
    second = cts.Token().Register([&] { calls.push_back(2); });
    auto thrower = cts.Token().Register([] { throw std::runtime_error("callback failed"); });
    auto last = cts.Token().Register([&] { calls.push_back(3); });
    cts.Cancel();
    // Callback 2 is removed while Cancel() is working through the callbacks and must not run. The
    // exception neither leaves Cancel() nor keeps callback 3 from running.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.Contains("callback failed"));
}

TEST(Cancellation, ARegistrationOutlivingItsSourceIsHarmless) {
    CancellationTokenRegistration r;
    CancellationToken token;
    {
        CancellationTokenSource cts;
        token = cts.Token();
        r = token.Register([] {});
    }
    // The source is gone by now, so disposing must cope with having nothing left to detach from.
    // The token stays usable and reports no cancellation.
    r.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
}

TEST(Cancellation, LinkedSourcesFollowTheirParentsOnly) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    auto other = CancellationTokenSource::CreateLinkedTokenSource({a.Token()});
    int fired = 0;
    auto r = linked.Token().Register([&] { ++fired; });

    other.Cancel();  // a child never cancels its parent
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_FALSE(linked.IsCancellationRequested());

    // One cancelled parent is enough to cancel the linked source.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(fired, 1);
    a.Cancel();
    // The linked source was cancelled through b already, so cancelling a does not fire the
    // callback a second time.
    EXPECT_EQ(fired, 1);

    // Linked to a token cancelled already: cancelled from the start.
    auto late = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
    EXPECT_TRUE(late.IsCancellationRequested());
}

TEST(Cancellation, ADestroyedLinkedSourceLeavesItsParentClean) {
    CancellationTokenSource parent;
    { auto child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()}); }
    // The child no longer exists here; a link left behind in the parent would make this call reach
    // a destroyed object.
    EXPECT_NO_THROW(parent.Cancel());
    EXPECT_TRUE(parent.IsCancellationRequested());
}

TEST(Cancellation, AMovedFromSourceIsInert) {
    CancellationTokenSource a;
    auto token = a.Token();
    // The move takes the cancellation state along, so the token obtained from a follows b from
    // here on.
    CancellationTokenSource b = std::move(a);
    a.Cancel();  // NOLINT(bugprone-use-after-move): moved-from state is specified as inert
    EXPECT_FALSE(token.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace engine
