/*
 * Turns each kind of wait into a Waiter and hands it to one small coroutine, Wait; the scheduler
 * decides when that resumes. The combinators work on tasks instead: WhenAll awaits them in list
 * order and gathers failures, while WhenAny leaves a callback on each task and lets the first one
 * to fire resume it.
 */
#include "engine/Tasks.h"

namespace engine {
namespace {

Task<> Wait(std::shared_ptr<detail::Waiter> waiter) {
    co_await detail::WaitAwaiter(std::move(waiter));
}

std::shared_ptr<detail::Waiter> MakeWaiter(detail::Waiter::Kind kind, FramePhase phase,
                                           CancellationToken token) {
    auto w = std::make_shared<detail::Waiter>();
    w->kind = kind;
    w->phase = phase;
    w->token = std::move(token);
    return w;
}

}  // namespace

Task<> Tasks::CompletedTask() {
    co_return;
}

Task<> Tasks::Yield(FramePhase phase, CancellationToken token) {
    return Wait(MakeWaiter(detail::Waiter::Kind::Yield, phase, std::move(token)));
}

Task<> Tasks::DelayFrame(int frames, FramePhase phase, CancellationToken token) {
    auto w = MakeWaiter(detail::Waiter::Kind::Frames, phase, std::move(token));
    // Counts below 1 become 1, so 0 and -3 both resume in the next frame.
    w->framesLeft = frames < 1 ? 1 : frames;
    return Wait(std::move(w));
}

Task<> Tasks::Delay(int milliseconds, DelayType type, FramePhase phase, CancellationToken token) {
    auto w = MakeWaiter(detail::Waiter::Kind::Delay, phase, std::move(token));
    w->delayType = type;
    // Dividing by a double keeps the fraction: 250 ms gives 0.25 s, where integer division would
    // give 0.
    w->secondsLeft = milliseconds / 1000.0;
    return Wait(std::move(w));
}

Task<> Tasks::WaitUntil(std::function<bool()> condition, FramePhase phase,
                        CancellationToken token) {
    // This function is no coroutine, so an empty condition throws at the call itself and not when
    // the task is awaited.
    if (!condition) throw std::invalid_argument("WaitUntil needs a condition");
    auto w = MakeWaiter(detail::Waiter::Kind::Until, phase, std::move(token));
    w->ready = std::move(condition);
    return Wait(std::move(w));
}

Task<> Tasks::WaitWhile(std::function<bool()> condition, FramePhase phase,
                        CancellationToken token) {
    if (!condition) throw std::invalid_argument("WaitWhile needs a condition");
    std::function<bool()> negated = [c = std::move(condition)] { return !c(); };
    return WaitUntil(std::move(negated), phase, std::move(token));
}

Task<> Tasks::WhenAll(std::vector<Task<>> tasks) {
    detail::FirstFailure failure;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // A failure does not end the loop, so the remaining tasks are still awaited. If task 0
            // was cancelled and task 2 failed, the failure of task 2 is the one rethrown.
            failure.Add(std::current_exception());
        }
    }
    failure.Rethrow();
}

Task<int> Tasks::WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const auto& t : tasks) {
        // An empty task has completed already: it wins.
        if (!t.IsValid()) co_return static_cast<int>(&t - tasks.data());
        states.push_back(t.State());
    }
    const int index = co_await detail::AnyAwaiter(std::move(states));
    // Called only for its throw: a failed or cancelled winner ends this task the same way.
    tasks[static_cast<std::size_t>(index)].GetResult();
    co_return index;
}

namespace detail {

// When several tasks have completed already, the lowest index wins: with tasks 1 and 3 done it is
// 1, and no callback is added.
bool AnyAwaiter::await_ready() noexcept {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->IsCompleted()) {
            index_ = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void AnyAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto context = std::make_shared<Context>();
    context->handle = h;
    // Only a weak reference is kept here, because the awaiter lives in the frame that the context
    // may have to destroy. A strong one would form a cycle.
    context_ = context;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        states_[i]->AddCallback([context, i] {
            if (context->fired) return;
            // Set before resuming, so that later completions return above and the context's
            // destructor leaves the resumed frame alone.
            context->fired = true;
            context->index = static_cast<int>(i);
            context->handle.resume();
        });
    }
    // The callbacks own the frame now; the awaiter must not keep the tasks alive in a cycle.
    states_.clear();
}

int AnyAwaiter::await_resume() noexcept {
    if (index_ < 0)
        if (auto c = context_.lock()) index_ = c->index;
    return index_;
}

}  // namespace detail

}  // namespace engine
