// The unique-soldier store on a real disk folder, each figure timed beside its floor in the same
// iteration: with 500 soldiers, the first request of every soldier in a launch (each file read
// once) beside the platform layer reading, decrypting and parsing the same files; with 100 and
// 2,000 soldiers, saving one soldier whose summary changed (its file and the index in one
// transaction) beside a bare rewrite of one soldier file (write, fsync, rename, folder fsync),
// flushed and not (goal: within 6 times the floor at both sizes); with 500 soldiers in memory and
// none changed since they were read, saving every record beside a fresh launch's save of every
// record (none of its soldiers in memory; goal: within 1.5 times).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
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
    int soldiers = 0;

    explicit Setup(int count) : soldiers(count) {
        folder = std::filesystem::current_path() /
                 ("bench-unique-store-folder-" + std::to_string(count));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
        // One transaction: the index is written once, not once per soldier.
        auto transaction = manager->Transaction();
        for (int i = 0; i < count; ++i) {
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
        transaction.Commit();
        platform::SaveFile::SetSyncOptions({});
    }
    ~Setup() {
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
    }
};

// The folders in use: one per soldier count, made at their first use.
Setup& Shared(int soldiers = kSoldiers) {
    static std::map<int, std::unique_ptr<Setup>> setups;
    auto& s = setups[soldiers];
    if (!s) s = std::make_unique<Setup>(soldiers);
    Mgr::SetSave(s->manager.get());
    engine::Application::SetPersistentDataPath(s->folder);
    return *s;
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
    const bool flushed = state.range(0) != 0;
    auto& s = Shared(static_cast<int>(state.range(1)));
    auto& store = Store(*s.manager);
    const int id = s.soldiers / 2;
    UniqueSoldierData* data = nullptr;
    store.TryLoadSoldierData(id, data);
    const std::string file = SavableUniqueSoldierData::GetPath(id);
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
        store.SaveSoldier(id, false);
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
BENCHMARK(BM_SaveOneSoldier)
    ->ArgNames({"flushed", "soldiers"})
    ->Args({1, 100})
    ->Args({1, 2000})
    ->Args({0, 100})
    ->Args({0, 2000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every record saved (flushed) by a launch that requested all 500 soldiers and changed none,
// beside the same save by a fresh launch of the folder that requested none.
void BM_SaveAllUnchanged(benchmark::State& state) {
    auto& s = Shared();
    double game = 0, floor = 0;
    for (auto _ : state) {
        SaveManager fresh;
        Mgr::SetSave(&fresh);
        fresh.OnGameStart();
        const auto t0 = Clock::now();
        fresh.SaveAll(false);
        const auto t1 = Clock::now();
        SaveManager listed;
        Mgr::SetSave(&listed);
        listed.OnGameStart();
        Store(listed).LoadAllSoldiers();
        const auto t2 = Clock::now();
        listed.SaveAll(false);
        const auto t3 = Clock::now();
        floor += Seconds(t1 - t0);
        game += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t3 - t2));
        Mgr::SetSave(s.manager.get());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["x_floor"] = game / floor;
    state.counters["goal_x"] = 1.5;
}
BENCHMARK(BM_SaveAllUnchanged)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
