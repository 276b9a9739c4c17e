// The unique-soldier store with 500 soldiers on a real disk folder, each figure timed beside its
// floor in the same iteration: the first request of every soldier in a launch (each file read
// once) beside the platform layer reading, decrypting and parsing the same files; saving one
// soldier whose summary changed (its file and the index in one transaction) beside a bare
// rewrite of one soldier file (write, fsync, rename, folder fsync), flushed and not.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/SaveManager.h"
#include "save/SavePasswords.h"
#include "save/UniqueSoldierIndexData.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BareRewrite(const std::filesystem::path& path, const std::string& bytes, bool sync) {
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".tmp";
    const auto temp = path.parent_path() / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        (sync && ::fsync(fd) != 0) || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
        throw std::runtime_error("the bare write failed");
    if (!sync) return;
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0)
        throw std::runtime_error("the bare folder sync failed");
}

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

// A new launch's index (read from its file, not timed), then every soldier requested once;
// beside it the platform layer reads, decrypts and parses the same 500 files.
void BM_FirstRequestOfAllSoldiers(benchmark::State& state) {
    auto& s = Shared();
    double game = 0, floor = 0;
    for (auto _ : state) {
        SaveManager fresh;
        Mgr::SetSave(&fresh);
        fresh.OnGameStart();
        const auto t0 = Clock::now();
        Store(fresh).LoadAllSoldiers();
        benchmark::DoNotOptimize(Store(fresh).CountOfSoldiers());
        const auto t1 = Clock::now();
        for (int id = 1; id <= kSoldiers; ++id) {
            benchmark::DoNotOptimize(platform::SaveFile::LoadDocument(
                {SavableUniqueSoldierData::GetPath(id), platform::EncryptionType::AES,
                 SavePasswords::Current()}));
        }
        const auto t2 = Clock::now();
        game += Seconds(t1 - t0);
        floor += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
        Mgr::SetSave(s.manager.get());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["x_floor"] = game / floor;
    state.counters["goal_x"] = 1.5;
    state.SetItemsProcessed(state.iterations() * kSoldiers);
}
BENCHMARK(BM_FirstRequestOfAllSoldiers)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveOneSoldier(benchmark::State& state) {
    auto& s = Shared();
    const bool flushed = state.range(0) != 0;
    auto& store = Store(*s.manager);
    UniqueSoldierData* data = nullptr;
    store.TryLoadSoldierData(250, data);
    const std::string file = SavableUniqueSoldierData::GetPath(250);
    std::string bytes;
    {
        std::ifstream in(s.folder / file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto floorFolder = s.folder.parent_path() / "bench-unique-store-floor";
    std::filesystem::create_directories(floorFolder);
    platform::SaveFile::SetSyncOptions({flushed, flushed});
    int n = 0;
    double game = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        data->SetNickname("renamed " + std::to_string(++n));  // the index is written too
        store.SaveSoldier(250, false);
        const auto t1 = Clock::now();
        BareRewrite(floorFolder / file, bytes, flushed);
        const auto t2 = Clock::now();
        game += Seconds(t1 - t0);
        floor += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    platform::SaveFile::SetSyncOptions({});
    std::filesystem::remove_all(floorFolder);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / iterations * 1e3;
    state.counters["x_floor"] = game / floor;
    state.counters["goal_x"] = flushed ? 6 : 0;
    state.SetLabel(flushed ? "flushed (files and folder)" : "nothing flushed");
}
BENCHMARK(BM_SaveOneSoldier)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
