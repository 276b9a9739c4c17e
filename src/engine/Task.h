#pragma once
// Awaitable tasks on C++20 coroutines, resumed by the frame loop on the main thread.
//
// A function returning Task<> / Task<T> runs at once when called, up to its first suspension,
// before the call returns (re-entry guards set before that point rely on it). Awaiting a
// task suspends the caller until it completes and then returns its value or rethrows its
// exception. A task that nobody awaits can be handed to Forget(); an exception it ends with
// then goes to the unobserved-exception handler (TaskScheduler), which logs it. A task that
// fails and is dropped without being awaited reports the same way. An exception ends its own
// task only; a task ending with OperationCanceledException counts as cancelled.
//
// Tasks are shared handles: copies refer to the same task. The parameters of a task function
// live in its frame; the captures of a coroutine lambda do not (they die with the lambda
// object), so a lambda task takes what it needs after its first suspension as parameters.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Cancellation.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

// Hands an exception nobody will observe to the unobserved-exception handler.
void ReportUnobserved(std::exception_ptr e) noexcept;
bool IsCancellation(const std::exception_ptr& e) noexcept;

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // A failure nobody awaited or forgot is reported here, so none goes unseen.
    virtual ~TaskStateBase();

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }

    // Resumes `h` when the task completes; until then the state owns the suspended frame.
    void AddContinuation(std::coroutine_handle<> h) { continuations_.push_back({h, {}}); }
    // Runs `callback` when the task completes (dropped, not run, when it is abandoned).
    void AddCallback(std::function<void()> callback) {
        continuations_.push_back({{}, std::move(callback)});
    }

    void SetException(std::exception_ptr e) noexcept { exception_ = std::move(e); }
    // Sets the final status from the stored exception and resumes the waiters in order. The
    // caller keeps the state alive for the call.
    void Finish() noexcept;
    // The task's frame was destroyed before it completed (the scheduler was reset): the task
    // ends as cancelled and the frames waiting on it are destroyed with it.
    void Abandon() noexcept;
    void Forget() noexcept;
    // Marks the outcome as seen; rethrows a failure or cancellation.
    void RethrowIfFailed();

protected:
    struct Continuation {
        std::coroutine_handle<> handle;
        std::function<void()> callback;
    };
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr exception_;
    bool observed_ = false;
    bool forgotten_ = false;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    void SetValue(U&& v) {
        value_.emplace(std::forward<U>(v));
    }
    T TakeValue() {
        RethrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>)
            return *value_;
        else
            return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void TakeValue() { RethrowIfFailed(); }
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Free the frame first so its locals are gone before anyone resumes.
            auto st = std::move(h.promise().state);
            h.destroy();
            st->Finish();
        }
        void await_resume() noexcept {}
    };

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (state) state->Abandon();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->SetException(std::current_exception()); }
};

template <class T>
struct TaskPromise : PromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& v) { this->state->SetValue(std::forward<U>(v)); }
};

template <>
struct TaskPromise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() noexcept {}
};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> s) : state_(std::move(s)) {}
    bool await_ready() const noexcept { return !state_ || state_->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) { state_->AddContinuation(h); }
    T await_resume() {
        if (!state_) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("awaiting an empty task");
        } else {
            return state_->TakeValue();
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    // An empty task: completed for Task<> (nothing to wait for); for Task<T> reading its
    // result throws std::logic_error.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    TaskStatus Status() const {
        if (state_) return state_->Status();
        return std::is_void_v<T> ? TaskStatus::Succeeded : TaskStatus::Faulted;
    }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsValid() const { return state_ != nullptr; }

    // The result of a completed task; rethrows its failure or cancellation. Throws
    // std::logic_error while the task is still pending.
    T GetResult() const {
        if (state_ && !state_->IsCompleted()) throw std::logic_error("the task has not completed");
        return detail::TaskAwaiter<T>(state_).await_resume();
    }

    // Nobody will await this task: a failure goes to the unobserved-exception handler.
    void Forget() const {
        if (state_) state_->Forget();
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept {
        return detail::TaskAwaiter<T>(state_);
    }

    // For combinators: the shared completion state.
    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->state);
}
}  // namespace detail

}  // namespace engine
