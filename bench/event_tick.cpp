// The event tickets' per-frame cost: ticket recovery touches one event a frame, so 200 events
// must cost what 2 do. One frame of UseCase_GameEvent.OnUpdate with 200 events is timed beside
// the same frame with 2 (the baseline) in each iteration; x_two should stay at 1.5 or below, and
// the frames allocate nothing (allocs_per_frame 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "AllocationCounter.h"
#include "app/usecases/UseCase_GameEvent.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "platform/SaveSecrets.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFrames = 1000;

struct Events {
    MasterManager master;
    explicit Events(int count) {
        for (int i = 0; i < count; ++i) {
            GameEventMaster row;
            row.eventId = i;
            master.gameEventTable.rows.push_back(row);
        }
    }
};

struct Setup {
    std::filesystem::path folder;
    std::unique_ptr<SaveManager> manager;
    Events two{2};
    Events many{200};
    UseCase_GameEvent useCase;

    Setup() {
        folder = std::filesystem::current_path() / "bench-event-tick";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
        PlayData& play = manager->Get<PlayData>(SaveRecordSlot::play);
        play.eventId2data.resize(200);
        // Below the cap and far from the next ticket: every visit takes the accruing path.
        for (GameEventData& e : play.eventId2data) {
            e.ticket = 0;
            e.gemElapsedMillisecs = 0;
        }
        // A frame that adds no time keeps the counters where they are for any run length.
        engine::Time::BeginFrame(0.0);
    }
    ~Setup() {
        Mgr::SetMaster(nullptr);
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_EventTicketFrames(benchmark::State& state) {
    static Setup s;
    double many = 0, two = 0;
    long long allocs = 0;
    int64_t frame = 0;
    for (auto _ : state) {
        Mgr::SetMaster(&s.many.master);
        const long long before = bench::allocations.load();
        const auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) s.useCase.OnUpdate(frame + i);
        const auto t1 = Clock::now();
        allocs += bench::allocations.load() - before;
        Mgr::SetMaster(&s.two.master);
        const auto t2 = Clock::now();
        for (int i = 0; i < kFrames; ++i) s.useCase.OnUpdate(frame + i);
        const auto t3 = Clock::now();
        frame += kFrames;
        many += Seconds(t1 - t0);
        two += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["two_us"] = two / n * 1e6;
    state.counters["x_two"] = many / two;
    state.counters["goal_x"] = 1.5;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / (n * kFrames);
    state.SetLabel("1,000 frames of ticket recovery, 200 events against 2");
}
BENCHMARK(BM_EventTicketFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
