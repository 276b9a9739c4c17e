// Saving every record and the start-up load, on a real disk folder, with the cost of flushing
// to the device measured separately (every write flushed and its folder synced, only the files
// flushed, nothing flushed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/OpaqueRecord.h"
#include "save/SaveManager.h"
#include "save/UserData.h"

using namespace solvane;

namespace {

// Records of about the size a played-through account has (the run and player records hold the
// soldiers, items and statistics; the others are small).
std::size_t TypicalBytes(SaveRecordSlot slot) {
    switch (slot) {
        case SaveRecordSlot::play:
            return 60000;
        case SaveRecordSlot::book:
            return 20000;
        case SaveRecordSlot::uniqueSoldierIndex:
            return 8000;
        case SaveRecordSlot::cache:
            return 6000;
        case SaveRecordSlot::analytics:
            return 4000;
        default:
            return 1500;
    }
}

Json Payload(std::size_t bytes, std::mt19937& rng) {
    Json list = Json::array();
    std::size_t size = 0;
    while (size < bytes) {
        Json row = {{"id", static_cast<int>(rng() % 100000)},
                    {"level", static_cast<int>(rng() % 300)},
                    {"exp", static_cast<std::int64_t>(rng())},
                    {"rate", (rng() % 1000) / 1000.0},
                    {"name", "soldier_" + std::to_string(rng() % 1000)},
                    {"flag", (rng() & 1) != 0}};
        size += row.dump().size();
        list.push_back(std::move(row));
    }
    return Json{{"rows", std::move(list)}};
}

struct Setup {
    std::filesystem::path folder;
    std::unique_ptr<SaveManager> manager;

    Setup() {
        folder = std::filesystem::current_path() / "bench-save-folder";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        platform::SaveFile::SetSyncOptions({});
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
        std::mt19937 rng(7);
        for (std::size_t i = 0; i < kSaveRecordSlotCount; ++i) {
            const auto slot = static_cast<SaveRecordSlot>(i);
            if (auto* opaque = dynamic_cast<OpaqueRecord*>(&manager->Record(slot)))
                opaque->FromJson(Payload(TypicalBytes(slot), rng));
        }
        manager->user().userId = "ABCDEFGH1234";
        manager->SaveAll(true);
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

void BM_SaveAll(benchmark::State& state) {
    auto& s = Shared();
    const bool fileSync = state.range(0) >= 1, folderSync = state.range(0) >= 2;
    platform::SaveFile::SetSyncOptions({fileSync, folderSync});
    for (auto _ : state) s.manager->SaveAll(true);
    platform::SaveFile::SetSyncOptions({});
    state.SetLabel(folderSync ? "files and folder flushed"
                   : fileSync ? "files flushed, no folder sync"
                              : "nothing flushed");
}
BENCHMARK(BM_SaveAll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A full start-up of the save layer (load every file, stamp the version) in a new manager; the
// cold case also derives the file key again, as the first start-up of a process does.
void BM_OnGameStart(benchmark::State& state) {
    auto& s = Shared();
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        if (cold) platform::SaveFile::ClearKeyCache();
        SaveManager fresh;
        Mgr::SetSave(&fresh);
        benchmark::DoNotOptimize(fresh.OnGameStart());
    }
    Mgr::SetSave(s.manager.get());
    state.SetLabel(cold ? "cold key cache" : "warm key cache");
}
BENCHMARK(BM_OnGameStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
