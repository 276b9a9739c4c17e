// Saving every record at the size of a played-through account and the start-up load, on a real
// disk folder. Each save is timed beside its floor in the same iteration: a bare program writing
// the same files (write, fsync, rename each; one folder fsync at the end), flushed to the device
// and not.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/SaveManager.h"
#include "save/UserData.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

// About the size each record has in a played-through account (the play record holds the
// characters, items and statistics; the others are small): 121 KB in all.
std::size_t TypicalBytes(SaveRecordSlot slot) {
    switch (slot) {
        case SaveRecordSlot::play:
            return 67000;
        case SaveRecordSlot::book:
            return 20000;
        case SaveRecordSlot::uniqueSoldierIndex:
            return 8000;
        case SaveRecordSlot::cache:
            return 6000;
        case SaveRecordSlot::analytics:
            return 4000;
        default:
            return 2600;
    }
}

bool IsPair(const Json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number_integer();
}

void ListsOf(const Json& value, const Json::json_pointer& at,
             std::vector<Json::json_pointer>& out) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) ListsOf(child, at / key, out);
    } else if (value.is_array() && !value.empty()) {
        out.push_back(at);
        for (std::size_t i = 0; i < value.size(); ++i) ListsOf(value[i], at / i, out);
    }
}

// The record filled from its golden file, its lists grown (one element more each round, made like
// the last one; dictionaries, kept as lists of pairs, get a new key) as long as the record still
// reads them, until it holds about `bytes`.
void Fill(SavableBase& record, std::size_t bytes) {
    const auto golden = engine::Application::contentRoot() / "tests" / "fixtures" / "save-golden" /
                        (record.Key() + ".json");
    std::ifstream in(golden);
    if (!in) return;
    Json data = Json::parse(in)["data"];
    std::vector<Json::json_pointer> lists;
    ListsOf(data, Json::json_pointer(), lists);
    int counter = 0;
    while (data.dump().size() < bytes && !lists.empty()) {
        for (auto it = lists.begin(); it != lists.end() && data.dump().size() < bytes;) {
            Json candidate = data;
            Json& list = candidate[*it];
            Json next = list.back();
            if (IsPair(next))
                next[0] = 1000 + counter++;
            else if (next.is_string())
                next = "tg" + std::to_string(counter++);
            list.push_back(std::move(next));
            try {
                record.FromJson(candidate);
                data = std::move(candidate);
                ++it;
            } catch (const std::exception&) {
                it = lists.erase(it);  // a list of fixed length, or of one kind of key
            }
        }
    }
    record.FromJson(data);
    record.Validate();
}

void Write(const std::filesystem::path& path, const std::string& bytes, bool sync) {
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".tmp";
    const auto temp = path.parent_path() / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        (sync && ::fsync(fd) != 0) || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
        throw std::runtime_error("the bare write failed");
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        throw std::runtime_error("the bare folder sync failed");
}

struct Setup {
    std::filesystem::path folder;
    std::filesystem::path floorFolder;
    std::unique_ptr<SaveManager> manager;
    // The files a SaveAll writes, with their bytes, for the bare writer.
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t recordBytes = 0;

    Setup() {
        folder = std::filesystem::current_path() / "bench-save-folder";
        floorFolder = std::filesystem::current_path() / "bench-save-floor";
        for (const auto& f : {folder, floorFolder}) {
            std::filesystem::remove_all(f);
            std::filesystem::create_directories(f);
        }
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
        for (std::size_t i = 0; i < kSaveRecordSlotCount; ++i) {
            const auto slot = static_cast<SaveRecordSlot>(i);
            Fill(manager->Record(slot), TypicalBytes(slot));
        }
        manager->user().userId = "ABCDEFGH1234";
        manager->SaveAll(true);
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.ends_with(".es3") || name.ends_with(".es3.bac")) {
                std::ifstream file(e.path(), std::ios::binary);
                files.emplace_back(name, std::string(std::istreambuf_iterator<char>(file), {}));
                if (name.ends_with(".es3")) recordBytes += files.back().second.size();
            }
        }
        platform::SaveFile::SetSyncOptions({});
    }
    ~Setup() {
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(floorFolder);
    }

    void BareSaveAll(bool sync) const {
        for (const auto& [name, bytes] : files) Write(floorFolder / name, bytes, sync);
        if (sync) SyncFolder(floorFolder);
    }
};

Setup& Shared() {
    static Setup s;
    return s;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// SaveAll(true) of every record, and the bare writer of the same files, in each iteration.
void BM_SaveAll(benchmark::State& state) {
    auto& s = Shared();
    const bool flushed = state.range(0) != 0;
    platform::SaveFile::SetSyncOptions({flushed, flushed});
    double game = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.manager->SaveAll(true);
        const auto t1 = Clock::now();
        s.BareSaveAll(flushed);
        const auto t2 = Clock::now();
        game += Seconds(t1 - t0);
        floor += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    platform::SaveFile::SetSyncOptions({});
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["x_floor"] = game / floor;
    state.counters["goal_x"] = flushed ? 1.5 : 0;
    state.counters["KB"] = static_cast<double>(s.recordBytes) / 1000.0;
    state.counters["files"] = static_cast<double>(s.files.size());
    state.SetLabel(flushed ? "flushed (files and folder)" : "nothing flushed");
}
BENCHMARK(BM_SaveAll)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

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
