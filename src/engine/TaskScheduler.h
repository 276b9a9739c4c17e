#pragma once
// The scheduler that resumes waiting tasks. The frame loop drives it once per frame:
//
//     TaskScheduler::AdvanceTime(scaledDt, unscaledDt);   // first, with the frame's times
//     TaskScheduler::RunPhase(FramePhase::BeforeUpdate);  // then the per-frame calls
//     TaskScheduler::RunPhase(FramePhase::AfterUpdate);   // then the late per-frame calls
//     TaskScheduler::RunPhase(FramePhase::AfterLateUpdate);
//
// A wait queued while its own phase runs is served at that phase's next run, so a task that
// yields inside a phase resumes one frame later. Main thread only.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/Cancellation.h"

namespace engine {

// Points of the frame where waiting tasks resume. BeforeUpdate is the update timing the game's
// waits use unless they say otherwise.
enum class FramePhase { BeforeUpdate = 0, AfterUpdate = 1, AfterLateUpdate = 2 };
inline constexpr int FramePhaseCount = 3;

// Which clock a delay counts: scaled game time (stands still at time scale 0) or unscaled time.
enum class DelayType { Scaled, Unscaled };

class TaskScheduler {
public:
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    // Starts a frame: counts it and records the times the delays of this frame consume.
    static void AdvanceTime(double scaledDeltaTime, double unscaledDeltaTime);
    // Resumes every wait of the phase that is due.
    static void RunPhase(FramePhase phase);

    // Frames started by AdvanceTime since the last reset.
    static std::uint64_t FrameCount();
    // Waits queued and not yet resumed, over all phases.
    static int PendingCount();

    // Receives every exception of a forgotten task and of a failed task dropped unawaited;
    // cancellations are not reported. The default handler logs it as an exception. Null
    // restores the default.
    static void SetUnobservedExceptionHandler(ExceptionHandler handler);
    static void ReportUnobservedException(std::exception_ptr e) noexcept;

    // Destroys every waiting task without resuming it (the tasks waiting on those end as
    // cancelled), zeroes the frame count and restores the default handler. For test fixtures
    // and shutdown.
    static void Reset();
};

namespace detail {

// One queued wait. Shared between the scheduler (which polls it) and the awaiter in the
// suspended frame (which reads how it ended).
struct Waiter {
    enum class Kind { Yield, Frames, Delay, Until };
    Kind kind = Kind::Yield;
    FramePhase phase = FramePhase::BeforeUpdate;
    DelayType delayType = DelayType::Scaled;
    double secondsLeft = 0;
    int framesLeft = 0;
    std::function<bool()> ready;  // Until: resume once it returns true
    std::uint64_t createdFrame = 0;
    std::coroutine_handle<> handle;
    bool done = false;
    bool canceled = false;
    std::exception_ptr error;
    CancellationToken token;
    CancellationTokenRegistration registration;
};

class WaitAwaiter {
public:
    explicit WaitAwaiter(std::shared_ptr<Waiter> w) : waiter_(std::move(w)) {}
    bool await_ready() const noexcept { return waiter_->token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const;

private:
    std::shared_ptr<Waiter> waiter_;
};

}  // namespace detail

}  // namespace engine
