#pragma once
// Waits and combinators for awaitable tasks. Every wait resumes in the frame loop through the
// TaskScheduler, at the phase it names (BeforeUpdate, the update timing, by default), and ends
// with OperationCanceledException when its token is cancelled: at once when the token is
// cancelled already, otherwise the moment it is cancelled.
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Cancellation.h"
#include "engine/Task.h"
#include "engine/TaskScheduler.h"

namespace engine {

namespace detail {

// A condition the waits take as it is: a named one (an lvalue), a std::function (made by a
// constructor, which our compiler handles), or a temporary owning nothing that a second
// destruction could release.
template <class Condition>
inline constexpr bool IsSafeCondition =
    std::is_lvalue_reference_v<Condition> ||
    std::is_same_v<std::remove_cvref_t<Condition>, std::function<bool()>> ||
    std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>;

// Suspends until the first of several tasks completes; gives its index. The suspended frame is
// owned by the callbacks left on the tasks: if none of them can ever complete, the frame is
// destroyed with the last one.
class AnyAwaiter {
public:
    explicit AnyAwaiter(std::vector<std::shared_ptr<TaskStateBase>> states)
        : states_(std::move(states)) {}
    bool await_ready() noexcept;
    void await_suspend(std::coroutine_handle<> h);
    int await_resume() noexcept;

private:
    struct Context {
        std::coroutine_handle<> handle;
        bool fired = false;
        int index = -1;
        ~Context() {
            if (!fired && handle) handle.destroy();
        }
    };
    std::vector<std::shared_ptr<TaskStateBase>> states_;
    std::weak_ptr<Context> context_;
    int index_ = -1;
};

}  // namespace detail

class Tasks {
public:
    // A task that has already completed.
    static Task<> CompletedTask();

    // Resumes at the next run of the phase: in this frame when the phase is still to come,
    // otherwise in the next.
    static Task<> Yield(FramePhase phase = FramePhase::BeforeUpdate, CancellationToken token = {});
    // Resumes after `frames` frames (at least one), counted at the phase from the next frame on.
    static Task<> DelayFrame(int frames, FramePhase phase = FramePhase::BeforeUpdate,
                             CancellationToken token = {});
    // Waits `milliseconds` of scaled or unscaled time. Each frame after the one it starts in
    // consumes that frame's time; zero or less ends at the phase's run in the next frame.
    static Task<> Delay(int milliseconds, DelayType type = DelayType::Scaled,
                        FramePhase phase = FramePhase::BeforeUpdate, CancellationToken token = {});
    static Task<> Delay(int milliseconds, CancellationToken token) {
        return Delay(milliseconds, DelayType::Scaled, FramePhase::BeforeUpdate, std::move(token));
    }
    static Task<> Delay(int milliseconds, DelayType type, CancellationToken token) {
        return Delay(milliseconds, type, FramePhase::BeforeUpdate, std::move(token));
    }
    // Tests the condition once per frame at the phase, from the phase's next run on, and
    // resumes when it holds. A condition that throws ends the wait with its exception.
    static Task<> WaitUntil(std::function<bool()> condition,
                            FramePhase phase = FramePhase::BeforeUpdate,
                            CancellationToken token = {});
    static Task<> WaitWhile(std::function<bool()> condition,
                            FramePhase phase = FramePhase::BeforeUpdate,
                            CancellationToken token = {});
    // A closure that owns something (captures a shared pointer, a weak reference, a string by
    // value) is refused as a temporary: our compiler destroys a closure made inside a co_await
    // expression twice, which releases what it holds one time too many. Make it a
    // std::function first (`std::function<bool()> open = [flag] { ... };`) and pass that; a
    // closure capturing only pointers, references or plain values may stay inline.
    template <class Condition>
    requires(!detail::IsSafeCondition<Condition>) static Task<> WaitUntil(
        Condition&&, FramePhase = FramePhase::BeforeUpdate, CancellationToken = {}) {
        static_assert(detail::IsSafeCondition<Condition>,
                      "make a condition that owns state a std::function before waiting on it");
        return {};
    }
    template <class Condition>
    requires(!detail::IsSafeCondition<Condition>) static Task<> WaitWhile(
        Condition&&, FramePhase = FramePhase::BeforeUpdate, CancellationToken = {}) {
        static_assert(detail::IsSafeCondition<Condition>,
                      "make a condition that owns state a std::function before waiting on it");
        return {};
    }

    // Completes when every task has. Then a failure of any task is rethrown (the first in
    // list order); otherwise a cancellation of any ends it as cancelled.
    static Task<> WhenAll(std::vector<Task<>> tasks);
    template <class T>
    static Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

    // Completes when the first task completes, with that task's index (and value); a failure
    // or cancellation of that first task is rethrown. An empty list fails with
    // std::invalid_argument.
    static Task<int> WhenAny(std::vector<Task<>> tasks);
    template <class T>
    static Task<std::pair<int, T>> WhenAny(std::vector<Task<T>> tasks);
};

namespace detail {

// Remembers the first failure and the first cancellation of a set of awaited tasks.
struct FirstFailure {
    std::exception_ptr fault;
    std::exception_ptr cancel;
    void Add(std::exception_ptr e) {
        if (IsCancellation(e)) {
            if (!cancel) cancel = std::move(e);
        } else if (!fault) {
            fault = std::move(e);
        }
    }
    void Rethrow() const {
        if (fault) std::rethrow_exception(fault);
        if (cancel) std::rethrow_exception(cancel);
    }
};

}  // namespace detail

template <class T>
Task<std::vector<T>> Tasks::WhenAll(std::vector<Task<T>> tasks) {
    detail::FirstFailure failure;
    std::vector<std::optional<T>> values(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        try {
            values[i].emplace(co_await tasks[i]);
        } catch (...) {
            failure.Add(std::current_exception());
        }
    }
    failure.Rethrow();
    std::vector<T> result;
    result.reserve(values.size());
    for (auto& v : values) result.push_back(std::move(*v));
    co_return result;
}

template <class T>
Task<std::pair<int, T>> Tasks::WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const auto& t : tasks) {
        if (!t.IsValid()) throw std::invalid_argument("WhenAny was given an empty task");
        states.push_back(t.State());
    }
    const int index = co_await detail::AnyAwaiter(std::move(states));
    co_return std::pair<int, T>(index, tasks[static_cast<std::size_t>(index)].GetResult());
}

}  // namespace engine
