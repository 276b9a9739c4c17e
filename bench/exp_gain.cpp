// The experience screen at a run's end: clearing it and filling 20 rows rented from its pool,
// beside the baseline of cloning those 20 rows from the template as a screen without a pool
// would. Renting and filling should take at most a quarter of the cloning. A level-up frame of
// the 20 rows is measured too: allocs_per_frame should be 0.
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "foundation/scene/ObjectPool.h"
#include "save/PlayData.h"
#include "screens/dialogs/ExpGainUI.h"

namespace {

using namespace solvane;

constexpr int kRows = 20;

SoldierResultInfo BenchRow(int i) {
    SoldierResultInfo r;
    r.Index = i;
    r.Contribution = BigInteger(100 - i);
    r.OldLevel = 1 + i;
    r.GainExp = 1'000'000;
    r.NewLevel = 400;
    r.LeftExp = 1;
    r.CharaCount = 2;
    r.Damage = BigInteger(12345.0 * (i + 1));
    return r;
}

struct Screen {
    ExpGainUI* ui = BuildExpGainUI(nullptr);
    ~Screen() { engine::Object::DestroyImmediate(ui->gameObject()); }
    void Fill() {
        ui->ClearUI();
        for (int i = 0; i < kRows; ++i) ui->AddRow(BenchRow(i));
        ui->FillRows();
    }
};

void BM_ClearAndFillFromThePool(benchmark::State& state) {
    Screen s;
    s.Fill();  // the pool has grown to the 20 rows
    for (auto _ : state) {
        s.Fill();
        benchmark::DoNotOptimize(s.ui->rowUiList.data());
    }
}
BENCHMARK(BM_ClearAndFillFromThePool)->Unit(benchmark::kMicrosecond);

void BM_CloneRowsBaseline(benchmark::State& state) {
    const engine::Template row("ExpGainRow", [] { return BuildExpGainRow()->gameObject(); });
    std::vector<engine::GameObject*> made;
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            engine::GameObject* go = engine::Object::Instantiate(row, nullptr);
            go->GetComponent<ExpGainRowUI>()->Init(BenchRow(i), i + 1);
            made.push_back(go);
        }
        state.PauseTiming();
        for (engine::GameObject* go : made) engine::Object::DestroyImmediate(go);
        made.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneRowsBaseline)->Unit(benchmark::kMicrosecond);

void BM_LevelUpFrame(benchmark::State& state) {
    Screen s;
    s.Fill();
    std::vector<engine::Task<>> running;
    const auto restart = [&] {
        running.clear();
        for (ExpGainRowUI* row : s.ui->rowUiList) {
            row->SetSoldierResultInfo(row->cachedResultInfo);
            running.push_back(row->PlayLevelUpAsync());
        }
    };
    restart();
    long long counted = 0;
    for (auto _ : state) {
        if (!s.ui->rowUiList.front()->levelUpRunning()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        const long long before = bench::allocations.load();
        for (ExpGainRowUI* row : s.ui->rowUiList) row->StepLevelUp(1.0f / 60);
        counted += bench::allocations.load() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
