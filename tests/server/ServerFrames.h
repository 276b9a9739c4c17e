#pragma once
// Driving a backend client through the game's frames in a test: one frame (time, the task
// phases, the client's update) and awaiting a task over at most a number of frames.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Task.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "server/ServerManager.h"

namespace solvane::testing {

inline void ServerFrame(ServerManager& server, double dt = 1.0 / 60) {
    engine::Time::BeginFrame(dt);
    engine::TaskScheduler::AdvanceTime(dt, dt);
    engine::TaskScheduler::RunPhase(engine::FramePhase::BeforeUpdate);
    server.OnFrame();
    engine::TaskScheduler::RunPhase(engine::FramePhase::AfterUpdate);
    engine::TaskScheduler::RunPhase(engine::FramePhase::AfterLateUpdate);
}

// The task's result once it ends, running `frame` until then (at most `frames` times).
template <class T, class Frame>
T AwaitFrames(engine::Task<T> task, int frames, Frame frame) {
    std::optional<T> out;
    auto run = [](engine::Task<T> t, std::optional<T>& o) -> engine::Task<> { o = co_await t; };
    engine::Task<> runner = run(std::move(task), out);
    for (int i = 0; i < frames && !out; ++i) frame();
    EXPECT_TRUE(out) << "no answer within " << frames << " frames";
    return out.value_or(T{});
}

}  // namespace solvane::testing
