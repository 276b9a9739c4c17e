/*
 * Runs small coroutines that end after a set number of frames with a value, a failure or a
 * cancellation, and checks what WhenAll and WhenAny make of them. The tasks start running when
 * they are created, then move on only as the fixture's Frame drives the scheduler. FramesUntilDone
 * returns the frame in which the combined task ended, which shows which of its inputs decided the
 * end. Frame time is passed as 0.0 there because DelayFrame counts frames, not seconds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TaskTestSupport.h"

namespace engine {
namespace {

using testing::TaskTest;

Task<int> After(int frames, int value) {
    co_await Tasks::DelayFrame(frames);
    co_return value;
}

Task<> VoidAfter(int frames) {
    co_await Tasks::DelayFrame(frames);
}

Task<int> FailAfter(int frames, std::string message) {
    co_await Tasks::DelayFrame(frames);
    throw std::runtime_error(message);
}

Task<> CancelledAfter(int frames) {
    co_await Tasks::DelayFrame(frames);
    throw OperationCanceledException();
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsListOrder) {
    auto all = Tasks::WhenAll(std::vector<Task<int>>{After(3, 1), After(1, 2), After(2, 3)});
    EXPECT_EQ(FramesUntilDone(all, 0.0, 0.0, 10), 3);
    // The tasks finish in the order 2, 3, 1, but the results follow the list.
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));

    auto voids = Tasks::WhenAll({VoidAfter(2), VoidAfter(1)});
    EXPECT_EQ(FramesUntilDone(voids, 0.0, 0.0, 10), 2);
    EXPECT_EQ(Tasks::WhenAll(std::vector<Task<>>{}).Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, WhenAllReportsAFailureOnlyAfterEveryTaskEnded) {
    auto slow = After(4, 9);
    auto all =
        Tasks::WhenAll(std::vector<Task<int>>{FailAfter(1, "first"), slow, FailAfter(2, "second")});
    // The failures come in frames 1 and 2, yet the end waits for slow in frame 4. The failure that
    // came first is the one rethrown.
    EXPECT_EQ(FramesUntilDone(all, 0.0, 0.0, 10), 4);
    EXPECT_TRUE(slow.IsCompleted());
    try {
        all.GetResult();
        FAIL() << "expected the failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_TRUE(unobserved.empty());  // both failures were observed by WhenAll
}

TEST_F(TaskTest, WhenAllPrefersAFailureToACancellation) {
    auto all = Tasks::WhenAll({CancelledAfter(1), VoidAfter(1)});
    Frame();
    EXPECT_EQ(all.Status(), TaskStatus::Canceled);

    auto failing = []() -> Task<> {
        co_await Tasks::Yield();
        throw std::runtime_error("real failure");
    };
    auto mixed = Tasks::WhenAll({CancelledAfter(1), failing()});
    Frame();
    EXPECT_EQ(mixed.Status(), TaskStatus::Faulted);
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToComplete) {
    auto any = Tasks::WhenAny(std::vector<Task<int>>{After(3, 10), After(1, 20), After(2, 30)});
    EXPECT_EQ(FramesUntilDone(any, 0.0, 0.0, 10), 1);
    // The pair holds the winner's index in the list and its value: After(1, 20) stands at index 1.
    EXPECT_EQ(any.GetResult(), (std::pair<int, int>{1, 20}));

    auto voids = Tasks::WhenAny({VoidAfter(5), VoidAfter(2)});
    EXPECT_EQ(FramesUntilDone(voids, 0.0, 0.0, 10), 2);
    // Tasks without a value leave only the index.
    EXPECT_EQ(voids.GetResult(), 1);
    for (int i = 0; i < 5; ++i) Frame();  // the losers finish later without effect
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
}

TEST_F(TaskTest, WhenAnyWithACompletedTaskEndsAtOnce) {
    auto any = Tasks::WhenAny({VoidAfter(3), Tasks::CompletedTask()});
    EXPECT_EQ(any.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(any.GetResult(), 1);
}

TEST_F(TaskTest, WhenAnyRethrowsTheFailureOfTheWinnerAndRejectsAnEmptyList) {
    auto any = Tasks::WhenAny(std::vector<Task<int>>{After(3, 1), FailAfter(1, "winner failed")});
    Frame();
    EXPECT_EQ(any.Status(), TaskStatus::Faulted);
    EXPECT_THROW(any.GetResult(), std::runtime_error);

    auto empty = Tasks::WhenAny(std::vector<Task<>>{});
    // The call with an empty list returns normally; the error waits in the task until its result
    // is read.
    EXPECT_THROW(empty.GetResult(), std::invalid_argument);
}

TEST_F(TaskTest, AWhenAnyWhoseTasksAreAbandonedIsFreed) {
    // Only the sanitizer run can see a leak here; the status shows the path was taken.
    auto any = Tasks::WhenAny({VoidAfter(100), VoidAfter(200)});
    Frame();
    TaskScheduler::Reset();
    EXPECT_EQ(any.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace engine
