#pragma once
// Frame-stepped routines: coroutines started on a behaviour that wait for frames, for seconds of
// scaled or real time, for a condition, or for a nested routine. The frame loop resumes them
// after the per-frame calls. A routine runs at once up to its first wait when started, and every
// wait lasts at least until the next frame.
//
//     engine::Routine Blink(Sprite* s) {
//         while (true) {
//             s->visible = !s->visible;
//             co_await engine::WaitForSeconds(0.5f);
//         }
//     }
//     behaviour->StartRoutine(Blink(sprite));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, ScaledTime, RealTime, Condition, Child };
        Wait wait = Wait::None;
        std::int64_t frame = 0;  // the wait is not over before this frame
        double until = 0;        // end time of a time wait
        std::function<bool()> condition;
        bool conditionValue = true;  // the value of the condition that ends the wait
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    enum class Status { Waiting, Resumed, Finished };
    // Resumes the routine (or its innermost nested routine) when its wait is over. An exception
    // thrown inside is rethrown from here (the routine has then finished).
    Status Tick();
    // Runs the routine up to its first wait; true when it finished already.
    bool Begin();

private:
    Handle h_;
};

// Nesting: `co_await Child();` runs the child at once and resumes the parent when the child has
// finished (in the same frame). A child's exception passes to the parent.
struct RoutineAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    bool await_suspend(Routine::Handle parent);
    void await_resume();
};
inline RoutineAwaiter operator co_await(Routine&& r) {
    return RoutineAwaiter{std::move(r)};
}

namespace detail {
std::int64_t RoutineFrame();
double RoutineScaledTime();
double RoutineRealTime();
}  // namespace detail

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Frame;
        p.frame = detail::RoutineFrame() + 1;
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of scaled game time (never ends while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::ScaledTime;
        p.frame = detail::RoutineFrame() + 1;
        p.until = detail::RoutineScaledTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::RealTime;
        p.frame = detail::RoutineFrame() + 1;
        p.until = detail::RoutineRealTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Waits until the condition is true (WaitUntil) or false (WaitWhile), tested once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool endValue = true;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Condition;
        p.frame = detail::RoutineFrame() + 1;
        p.condition = std::move(condition);
        p.conditionValue = endValue;
    }
    void await_resume() const noexcept {}
};
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil(std::move(c)) { endValue = false; }
};

}  // namespace engine
