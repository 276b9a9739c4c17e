// One frame of the task scheduler with 200 pending delays (none of them due), against an
// empty frame of the same scheduler as the baseline.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Task.h"
#include "engine/TaskScheduler.h"
#include "engine/Tasks.h"

namespace {

void RunFrame() {
    engine::TaskScheduler::AdvanceTime(1.0 / 60, 1.0 / 60);
    engine::TaskScheduler::RunPhase(engine::FramePhase::BeforeUpdate);
    engine::TaskScheduler::RunPhase(engine::FramePhase::AfterUpdate);
    engine::TaskScheduler::RunPhase(engine::FramePhase::AfterLateUpdate);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::TaskScheduler::Reset();
    for (auto _ : state) RunFrame();
    engine::TaskScheduler::Reset();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWith200PendingDelays(benchmark::State& state) {
    engine::TaskScheduler::Reset();
    std::vector<engine::Task<>> delays;
    for (int i = 0; i < 200; ++i)
        delays.push_back(engine::Tasks::Delay(1'000'000'000));  // never due here
    for (auto _ : state) RunFrame();
    state.counters["pending"] = engine::TaskScheduler::PendingCount();
    delays.clear();
    engine::TaskScheduler::Reset();
}
BENCHMARK(BM_FrameWith200PendingDelays);

// 200 delays that each complete and are restarted every frame: the cost of resuming.
engine::Task<> Looping(int& completions) {
    for (;;) {
        co_await engine::Tasks::Delay(0);
        ++completions;
    }
}

void BM_FrameWith200DelaysCompleting(benchmark::State& state) {
    engine::TaskScheduler::Reset();
    int completions = 0;
    for (int i = 0; i < 200; ++i) Looping(completions).Forget();
    for (auto _ : state) RunFrame();
    benchmark::DoNotOptimize(completions);
    engine::TaskScheduler::Reset();
}
BENCHMARK(BM_FrameWith200DelaysCompleting);

}  // namespace
