// The body-part collection's showing: its second showing, where the 31 icons made by the first
// are reused and only set up again, beside a first showing, which makes them. The second should
// take at most a quarter of the first; allocs_per_showing tells what each still allocates.
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PowerUpTable.h"
#include "screens/dialogs/DeadPartsCollectionUI.h"
#include "ui/ItemIcons.h"

namespace {

using namespace solvane;

struct Collection {
    MasterManager master;
    DeadPartsCollectionUI* ui = nullptr;

    Collection() {
        for (int i = 0; i < DeadPartsCollectionUI::kParts; ++i) {
            ArtifactMaster part;
            part.key = "dead_part_" + std::to_string(i);
            part.rewardId = SolvaneConst::DeadPartStartId + i;
            part.rarityType = RarityType::Legend;
            part.rewardType = RewardType::Artifact;
            master.artifactTable.rows.push_back(part);
        }
        PowerUpMaster tap;  // the one power-up the master data cannot load without
        tap.type = PowerUpType::Tap;
        master.powerUpTable.rows.push_back(tap);
        master.Load();
        Mgr::SetMaster(&master);
        ui = BuildDeadPartsCollectionUI(nullptr);
    }
    ~Collection() {
        engine::Object::DestroyImmediate(ui->gameObject());
        Mgr::SetMaster(nullptr);
    }
    // Back to a screen that has never been shown: no icons.
    void ForgetIcons() {
        for (ItemIconUI* icon : ui->icons) engine::Object::DestroyImmediate(icon->gameObject());
        ui->icons.clear();
    }
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs_per_showing"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_CollectionShownAgain(benchmark::State& state) {
    Collection c;
    c.ui->UpdateUI();
    c.ui->UpdateUI();
    const long long before = bench::allocations.load();
    for (auto _ : state) c.ui->UpdateUI();
    Report(state, bench::allocations.load() - before);
    benchmark::DoNotOptimize(c.ui->icons.size());
}
BENCHMARK(BM_CollectionShownAgain)->Unit(benchmark::kMicrosecond);

void BM_CollectionFirstShowingBaseline(benchmark::State& state) {
    Collection c;
    c.ui->UpdateUI();
    long long counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.ForgetIcons();
        const long long before = bench::allocations.load();
        state.ResumeTiming();
        c.ui->UpdateUI();
        state.PauseTiming();
        counted += bench::allocations.load() - before;
        state.ResumeTiming();
    }
    Report(state, counted);
}
BENCHMARK(BM_CollectionFirstShowingBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
