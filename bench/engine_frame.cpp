// One frame of 2,000 behaviours that each do a little work per frame, with 200 pending task
// delays and 200 waiting routines: the engine's own cost of running a frame (ordering, lifecycle
// checks, task and routine checks), against a baseline of the same work called directly from a
// plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Tasks.h"

namespace {

constexpr int kBehaviours = 2000;
constexpr int kRoutines = 200;
constexpr int kDelays = 200;

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

engine::Routine LongWait() {
    while (true) co_await engine::WaitForSeconds(1e9f);
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Runtime::Reset();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < kBehaviours; ++i)
        spinners.push_back(engine::GameObject::Create("s")->AddComponent<Spinner>());
    for (int i = 0; i < kRoutines; ++i)
        spinners[static_cast<std::size_t>(i)]->StartRoutine(LongWait());
    std::vector<engine::Task<>> delays;
    for (int i = 0; i < kDelays; ++i) delays.push_back(engine::Tasks::Delay(1'000'000'000));
    engine::Runtime::Step(1.0f / 60.0f);  // the start steps
    for (auto _ : state) {
        auto report = engine::Runtime::Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(report);
    }
    state.counters["behaviours"] = kBehaviours;
    engine::Runtime::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_BaselineDirectCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Spinner>> spinners;
    for (int i = 0; i < kBehaviours; ++i) spinners.push_back(std::make_unique<Spinner>());
    for (auto _ : state) {
        for (auto& s : spinners) s->angle += 1.0f;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineDirectCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
