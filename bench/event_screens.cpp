// An event's leaderboard filled with a full page of 100 entries (what the game-event flow does on
// every tab change), beside the one-time making of its 100 rows from the row template that the
// screen does at set-up. Both run in each iteration; the figures are the medians of one run. The
// fill should take at most a fifth of the making (x_setup <= 0.2), and objects_made_per_fill must
// stay 0: the fill only writes into the rows that exist.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "screens/dialogs/EventRankingUI.h"
#include "server/ServerManager.h"

namespace {

using namespace solvane;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int CountObjects(const engine::Transform* t) {
    int n = 1;
    for (const engine::Transform* child : t->children()) n += CountObjects(child);
    return n;
}

void BM_EventRankingFill(benchmark::State& state) {
    engine::Runtime::Reset();
    engine::Log::SetConsole(false);
    {
        MasterManager master;
        master.LoadTables();
        master.Load();
        Mgr::SetMaster(&master);
        auto* root = engine::GameObject::Create("SolvaneUI");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        EventRankingUI* ranking = BuildEventRankingUI(root->transform());
        const GameEventMaster& event = master.gameEventTable.rows.at(1);
        std::vector<LeaderboardEntry> top;
        for (int32_t i = 0; i < EventRankingUI::kRowCount; ++i)
            top.push_back(
                {"player" + std::to_string(i), "id" + std::to_string(i), i, 100000 - 97 * i});
        std::vector<double> fill, setup;
        long long made = 0;
        bool weekly = false;
        for (auto _ : state) {
            weekly = !weekly;
            const int before = CountObjects(ranking->transform());
            const auto t0 = Clock::now();
            ranking->UpdateUI(event, top, weekly);
            const auto t1 = Clock::now();
            made += CountObjects(ranking->transform()) - before;
            ranking->Setup();
            const auto t2 = Clock::now();
            // The rows the last set-up replaced go at the end of the frame.
            engine::Runtime::Step(1.0f / 60);
            fill.push_back(std::chrono::duration<double>(t1 - t0).count());
            setup.push_back(std::chrono::duration<double>(t2 - t1).count());
            state.SetIterationTime(fill.back());
        }
        const double f = Median(fill), s = Median(setup);
        state.counters["fill_us"] = f * 1e6;
        state.counters["setup_us"] = s * 1e6;
        state.counters["x_setup"] = s > 0 ? f / s : 0;
        state.counters["goal_x"] = 0.2;
        state.counters["objects_made_per_fill"] =
            static_cast<double>(made) /
            static_cast<double>(std::max<int64_t>(1, state.iterations()));
        Mgr::SetMaster(nullptr);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_EventRankingFill)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
