// A store delivery's grant on a real disk folder: the grant of 100 diamonds with its records,
// its closed log and its transaction id in one save transaction (UseCase_Purchase's completion
// handler), beside its floor in the same iteration: a bare program writing the files that
// transaction wrote, with the same bytes (write, fsync, rename each; one folder fsync at the
// end). x_floor is the ratio; the transaction's marker and copies are its price of surviving a
// kill, which should stay at 1.5 or below.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_Purchase.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "masterdata/ShopTable.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/SaveManager.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    const auto temp = path.parent_path() / ("." + path.filename().string() + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
        throw std::runtime_error("the bare write failed");
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        throw std::runtime_error("the bare folder sync failed");
}

struct Setup {
    std::filesystem::path folder = std::filesystem::current_path() / "bench-purchase-folder";
    std::filesystem::path floorFolder = std::filesystem::current_path() / "bench-purchase-floor";
    std::unique_ptr<SaveManager> manager;
    Main main;
    UseCases useCases;
    RewardManager rewards;
    UseCase_Purchase purchase;
    ShopMaster entry;
    int transactions = 0;
    // The record files one grant leaves written, with their bytes, for the bare writer.
    std::vector<std::pair<std::string, std::string>> files;

    Setup() {
        for (const auto& f : {folder, floorFolder}) {
            std::filesystem::remove_all(f);
            std::filesystem::create_directories(f);
        }
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        manager->OnGameStart();
        main.useCase = &useCases;
        rewards.Setup();
        purchase.Setup(&main);
        entry.shopId = 1;
        entry.isConsume = true;
        entry.rewardType = RewardType::Diamond;
        entry.rewardId = 102000000;
        entry.value = 100;
        entry.priceType = CurrencyType::Money;
        entry.purchaseItemId = "solvane.dia.100";

        std::set<std::string> written;
        platform::SaveFile::SetTestHook(
            [&written](platform::SaveFileStage stage, const std::string& name) {
                if (stage == platform::SaveFileStage::AfterRename) written.insert(name);
            });
        Grant();
        platform::SaveFile::SetTestHook(nullptr);
        for (const std::string& name : written) {
            if (!name.ends_with(".es3")) continue;
            std::ifstream file(folder / name, std::ios::binary);
            files.emplace_back(name, std::string(std::istreambuf_iterator<char>(file), {}));
        }
    }
    ~Setup() {
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(floorFolder);
    }

    void Grant() {
        purchase.OnPurchaseCompleted(entry.purchaseItemId.value_or(""),
                                     "T" + std::to_string(++transactions), entry);
    }
    void Bare() const {
        for (const auto& [name, bytes] : files) Write(floorFolder / name, bytes);
        SyncFolder(floorFolder);
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_StoreGrant(benchmark::State& state) {
    Setup s;
    double game = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.Grant();
        const auto t1 = Clock::now();
        s.Bare();
        const auto t2 = Clock::now();
        game += Seconds(t1 - t0);
        floor += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["x_floor"] = game / floor;
    state.counters["goal_x"] = 1.5;
    state.counters["files"] = static_cast<double>(s.files.size());
    state.SetLabel("one store grant in its save transaction");
}
BENCHMARK(BM_StoreGrant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
