#pragma once
// A scheduler fixture for task tests: a clean scheduler per test and a frame driver that
// calls the phases in the frame loop's order, with an optional stand-in for the per-frame
// calls between them.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/TaskScheduler.h"
#include "engine/Tasks.h"

namespace engine::testing {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        TaskScheduler::SetUnobservedExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                unobserved.push_back(ex.what());
            } catch (...) {
                unobserved.push_back("?");
            }
        });
    }
    // Before the fixture goes: the handler above writes to it while tasks are dropped.
    void TearDown() override { TaskScheduler::Reset(); }

    // One frame: time, then BeforeUpdate, the per-frame calls, AfterUpdate, AfterLateUpdate.
    void Frame(double scaledDt = 1.0 / 60, double unscaledDt = -1,
               const std::function<void()>& update = {}) {
        TaskScheduler::AdvanceTime(scaledDt, unscaledDt < 0 ? scaledDt : unscaledDt);
        TaskScheduler::RunPhase(FramePhase::BeforeUpdate);
        if (update) update();
        TaskScheduler::RunPhase(FramePhase::AfterUpdate);
        TaskScheduler::RunPhase(FramePhase::AfterLateUpdate);
    }
    // Runs frames until the task completes; the number of frames it took, or -1 after `limit`.
    template <class T>
    int FramesUntilDone(const Task<T>& t, double scaledDt, double unscaledDt, int limit = 10000) {
        for (int i = 1; i <= limit; ++i) {
            Frame(scaledDt, unscaledDt);
            if (t.IsCompleted()) return i;
        }
        return -1;
    }

    std::vector<std::string> unobserved;
};

}  // namespace engine::testing
