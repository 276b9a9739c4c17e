// The unique-soldier store with 500 soldiers on a real disk folder: the first request of every
// soldier in a launch (each file read once), and saving one soldier whose summary changed (its
// file and the index in one transaction), with and without flushing to the device.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"

using namespace solvane;

namespace {

constexpr int kSoldiers = 500;

UniqueSoldierIndexData& Store(SaveManager& manager) {
    return manager.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}

struct Setup {
    std::filesystem::path folder;
    std::unique_ptr<SaveManager> manager;

    Setup() {
        folder = std::filesystem::current_path() / "bench-unique-store-folder";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
        for (int i = 0; i < kSoldiers; ++i) {
            UniqueSoldierData candidate(-1);
            candidate.SetNickname("soldier " + std::to_string(i));
            candidate.SetLevel(i % 300);
            for (int s = 0; s < UniqueStatusData::StatusLength; ++s)
                candidate.uniqueStatus.SetLevel(static_cast<BattleStatusType>(s),
                                                static_cast<float>((i * 7 + s) % 99));
            for (int a = 0; a < 6; ++a)
                candidate.acquiredAbilityIds.push_back(CryptoInt(708000000 + a));
            Store(*manager).AddUniqueSoldierAndSave(candidate);
        }
        platform::SaveFile::SetSyncOptions({});
    }
    ~Setup() {
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
    }
};

Setup& Shared() {
    static Setup s;
    return s;
}

// A new launch's index (read from its file), then every soldier requested once.
void BM_FirstRequestOfAllSoldiers(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        SaveManager fresh;
        Mgr::SetSave(&fresh);
        fresh.OnGameStart();
        state.ResumeTiming();
        Store(fresh).LoadAllSoldiers();
        benchmark::DoNotOptimize(Store(fresh).CountOfSoldiers());
        state.PauseTiming();
        Mgr::SetSave(s.manager.get());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSoldiers);
}
BENCHMARK(BM_FirstRequestOfAllSoldiers)->Unit(benchmark::kMillisecond);

void BM_SaveOneSoldier(benchmark::State& state) {
    auto& s = Shared();
    const bool synced = state.range(0) != 0;
    auto& store = Store(*s.manager);
    UniqueSoldierData* data = nullptr;
    store.TryLoadSoldierData(250, data);
    platform::SaveFile::SetSyncOptions({synced, synced});
    int n = 0;
    for (auto _ : state) {
        data->SetNickname("renamed " + std::to_string(++n));  // the index is written too
        store.SaveSoldier(250, false);
    }
    platform::SaveFile::SetSyncOptions({});
    state.SetLabel(synced ? "files and folder flushed" : "nothing flushed");
}
BENCHMARK(BM_SaveOneSoldier)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
