/*
 * Keeps one queue of shared waiters per frame phase and resumes the coroutine behind each waiter
 * when its wait ends. AdvanceTime stores the frame number and times that RunPhase then reads, so
 * it has to come first in a frame. WaitAwaiter fills the queues; a waiter ends by falling due, by
 * its token's callback or by DestroyAll. Whichever comes first sets done, and the others then pass
 * over it. A finished waiter stays in its queue until that phase's next sweep.
 */
#include "engine/TaskScheduler.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// A delay counts as elapsed within this margin, so ten frames of 10 ms in single precision
// make 100 ms.
constexpr double kDelayEpsilonSeconds = 1e-6;

struct SchedulerState {
    std::array<std::vector<std::shared_ptr<detail::Waiter>>, FramePhaseCount> queues;
    std::uint64_t frame = 0;
    double scaledDt = 0;
    double unscaledDt = 0;
    TaskScheduler::ExceptionHandler handler;

    ~SchedulerState() { DestroyAll(); }

    // Each queue is moved to a local before its frames are destroyed, because destroying a frame
    // runs the destructors of its locals, and those may reach the scheduler again.
    void DestroyAll() {
        for (auto& queue : queues) {
            auto taken = std::move(queue);
            queue.clear();
            for (auto& w : taken) {
                if (w->done) continue;
                w->done = true;
                w->registration.Dispose();
                if (auto h = std::exchange(w->handle, {})) h.destroy();
            }
        }
    }
};

SchedulerState& State() {
    static SchedulerState s;
    return s;
}

void DefaultHandler(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Exception(ex.what());
    } catch (...) {
        Log::Exception("unknown exception in a task");
    }
}

// The waiter is marked done and its handle taken out before the coroutine runs. The resumed code
// may cancel the same token or run a phase, and must then find nothing left to resume.
void Resume(detail::Waiter& w) {
    w.done = true;
    w.registration.Dispose();
    if (auto h = std::exchange(w.handle, {})) h.resume();
}

}  // namespace

void TaskScheduler::AdvanceTime(double scaledDeltaTime, double unscaledDeltaTime) {
    auto& s = State();
    ++s.frame;
    s.scaledDt = scaledDeltaTime;
    s.unscaledDt = unscaledDeltaTime;
}

void TaskScheduler::RunPhase(FramePhase phase) {
    auto& s = State();
    auto& queue = s.queues[static_cast<int>(phase)];
    // Waits queued while this runs are served next time; the queue may grow meanwhile.
    const std::size_t count = queue.size();
    // The second bound matters when a resumed task shrinks the queue, for example through Reset.
    for (std::size_t i = 0; i < count && i < queue.size(); ++i) {
        // Read through the queue's own reference; only a resume (which may grow the queue) needs
        // a reference of its own.
        detail::Waiter* w = queue[i].get();
        if (w->done) continue;
        bool due = false;
        switch (w->kind) {
            case detail::Waiter::Kind::Yield:
                due = true;
                break;
            case detail::Waiter::Kind::Frames:
                // The frame a wait starts in is not counted. With framesLeft 2, queued in frame 5,
                // it is skipped in frame 5, drops to 1 in frame 6 and resumes in frame 7.
                if (w->createdFrame == s.frame) continue;
                due = --w->framesLeft <= 0;
                break;
            case detail::Waiter::Kind::Delay:
                if (w->createdFrame == s.frame) continue;
                w->secondsLeft -= w->delayType == DelayType::Scaled ? s.scaledDt : s.unscaledDt;
                due = w->secondsLeft <= kDelayEpsilonSeconds;
                break;
            case detail::Waiter::Kind::Until:
                try {
                    due = w->ready();
                } catch (...) {
                    // The condition's exception is kept for await_resume, which throws it inside
                    // the waiting coroutine instead of into the frame loop.
                    w->error = std::current_exception();
                    due = true;
                }
                break;
        }
        if (due) {
            const std::shared_ptr<detail::Waiter> held = queue[i];
            Resume(*held);
        }
    }
    // Finished waiters are removed only after the loop, so the indexes above stay valid. This also
    // drops the ones cancelled between two runs.
    std::erase_if(queue, [](const std::shared_ptr<detail::Waiter>& w) { return w->done; });
}

std::uint64_t TaskScheduler::FrameCount() {
    return State().frame;
}

int TaskScheduler::PendingCount() {
    int n = 0;
    for (const auto& queue : State().queues)
        for (const auto& w : queue)
            if (!w->done) ++n;
    return n;
}

void TaskScheduler::SetUnobservedExceptionHandler(ExceptionHandler handler) {
    State().handler = std::move(handler);
}

void TaskScheduler::ReportUnobservedException(std::exception_ptr e) noexcept {
    // Rethrowing a null exception_ptr is undefined, so null stops here.
    if (!e) return;
    try {
        auto& handler = State().handler;
        if (handler)
            handler(e);
        else
            DefaultHandler(e);
    } catch (...) {
        // The handler is the last stop: nothing it throws may reach the frame loop.
    }
}

void TaskScheduler::Reset() {
    auto& s = State();
    s.DestroyAll();
    s.frame = 0;
    s.scaledDt = 0;
    s.unscaledDt = 0;
    s.handler = nullptr;
}

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto& s = State();
    // The handle is stored before the callback is registered, since the callback resumes through
    // it.
    waiter_->handle = h;
    waiter_->createdFrame = s.frame;
    if (waiter_->token.CanBeCanceled()) {
        // The waiter owns its registration, so the callback holds it weakly and does not keep it
        // alive in turn.
        std::weak_ptr<Waiter> weak = waiter_;
        waiter_->registration = waiter_->token.Register([weak] {
            auto w = weak.lock();
            if (!w || w->done) return;
            w->canceled = true;
            Resume(*w);
        });
    }
    s.queues[static_cast<int>(waiter_->phase)].push_back(waiter_);
}

void WaitAwaiter::await_resume() const {
    // The second test covers a token cancelled before the wait began: await_ready then skipped the
    // suspension and done is still false. A wait that ended normally has done set, so a later
    // cancellation does not turn it into a failure.
    if (waiter_->canceled || (!waiter_->done && waiter_->token.IsCancellationRequested()))
        throw OperationCanceledException();
    if (waiter_->error) std::rethrow_exception(waiter_->error);
}

}  // namespace detail

}  // namespace engine
