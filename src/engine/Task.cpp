/*
 * Ends a task's shared state once, through Finish or Abandon, and then resumes or destroys the
 * frames waiting on it. The observed and forgotten flags decide whether a failure goes to the
 * unobserved-exception handler.
 */
#include "engine/Task.h"

#include "engine/TaskScheduler.h"

namespace engine::detail {

void ReportUnobserved(std::exception_ptr e) noexcept {
    TaskScheduler::ReportUnobservedException(std::move(e));
}

bool IsCancellation(const std::exception_ptr& e) noexcept {
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

TaskStateBase::~TaskStateBase() {
    if (status_ == TaskStatus::Faulted && !observed_) ReportUnobserved(exception_);
    // Frames still waiting here were abandoned before: nothing is left to resume them.
    for (auto& c : continuations_)
        if (c.handle) c.handle.destroy();
}

void TaskStateBase::Finish() noexcept {
    if (status_ != TaskStatus::Pending) return;
    if (!exception_)
        status_ = TaskStatus::Succeeded;
    else
        status_ = IsCancellation(exception_) ? TaskStatus::Canceled : TaskStatus::Faulted;
    if (forgotten_ && status_ == TaskStatus::Faulted) {
        // Set before reporting so that the destructor does not report the same failure again.
        observed_ = true;
        ReportUnobserved(exception_);
    }
    // The list is emptied before any frame resumes: a resumed frame may destroy itself, and the
    // destructor must not find its handle here.
    auto waiting = std::move(continuations_);
    continuations_.clear();
    for (auto& c : waiting) {
        if (c.handle) {
            c.handle.resume();
        } else if (c.callback) {
            try {
                c.callback();
            } catch (...) {
                ReportUnobserved(std::current_exception());
            }
        }
    }
}

void TaskStateBase::Abandon() noexcept {
    if (status_ != TaskStatus::Pending) return;
    status_ = TaskStatus::Canceled;
    exception_ = std::make_exception_ptr(OperationCanceledException("The task was abandoned."));
    auto waiting = std::move(continuations_);
    continuations_.clear();
    // Destroying a waiting coroutine of this task type destroys its promise, which abandons its
    // own state, so cancellation travels up the chain of awaiters.
    for (auto& c : waiting)
        if (c.handle) c.handle.destroy();
}

void TaskStateBase::Forget() noexcept {
    forgotten_ = true;
    if (status_ == TaskStatus::Faulted && !observed_) {
        observed_ = true;
        ReportUnobserved(exception_);
    }
}

void TaskStateBase::RethrowIfFailed() {
    // Marked even on success or cancellation; from here the exception is the caller's to handle.
    observed_ = true;
    if (exception_) std::rethrow_exception(exception_);
}

}  // namespace engine::detail
