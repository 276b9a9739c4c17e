#include "engine/Routine.h"

#include "engine/Time.h"

namespace engine {

namespace detail {
std::int64_t FramesBegun();
std::int64_t RoutineFrame() {
    return FramesBegun();
}
double RoutineScaledTime() {
    return Time::timeAsDouble();
}
double RoutineRealTime() {
    return Time::realtimeSinceStartupAsDouble();
}
}  // namespace detail

namespace {

using Promise = Routine::promise_type;
using Wait = Promise::Wait;

// Time sums drift by a few ulps; a wait of 1 s at 0.1 s per frame ends on the tenth frame.
constexpr double kTimeTolerance = 1e-6;

bool WaitOver(Promise& p) {
    if (detail::RoutineFrame() < p.frame) return false;
    switch (p.wait) {
        case Wait::None:
        case Wait::Frame:
            return true;
        case Wait::ScaledTime:
            return detail::RoutineScaledTime() + kTimeTolerance >= p.until;
        case Wait::RealTime:
            return detail::RoutineRealTime() + kTimeTolerance >= p.until;
        case Wait::Condition:
            return !p.condition || p.condition() == p.conditionValue;
        case Wait::Child:
            return false;
    }
    return true;
}

void Resume(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Wait::None;
    p.condition = nullptr;
    h.resume();
}

// Advances the routine of h by one frame; true when something ran.
bool TickHandle(Routine::Handle h) {
    auto& p = h.promise();
    if (p.child) {
        Routine::Handle child = p.child;
        bool ran = false;
        if (!child.done()) ran = TickHandle(child);
        if (!child.done()) return ran;
        // The child finished: the parent goes on in the same frame (its await rethrows a
        // child's exception).
        p.child = {};
        Resume(h);
        return true;
    }
    if (!WaitOver(p)) return false;
    Resume(h);
    return true;
}

}  // namespace

bool Routine::Begin() {
    if (!h_ || h_.done()) return true;
    Resume(h_);
    if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
    return h_.done();
}

Routine::Status Routine::Tick() {
    if (!h_ || h_.done()) return Status::Finished;
    bool ran = TickHandle(h_);
    if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
    if (h_.done()) return Status::Finished;
    return ran ? Status::Resumed : Status::Waiting;
}

bool RoutineAwaiter::await_suspend(Routine::Handle parent) {
    Routine::Handle c = child.handle();
    Resume(c);
    if (c.done()) return false;  // finished at once: the parent does not wait
    auto& p = parent.promise();
    p.wait = Promise::Wait::Child;
    p.child = c;
    return true;
}

void RoutineAwaiter::await_resume() {
    Routine::Handle c = child.handle();
    if (c && c.promise().error) std::rethrow_exception(std::exchange(c.promise().error, nullptr));
}

}  // namespace engine
