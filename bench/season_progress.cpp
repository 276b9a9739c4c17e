// The season pass's cost per depth: every new depth adds to the season's progress and saves the
// season record at once. One depth increase through the mission flow (the depth record's call)
// is timed beside its floor in the same iteration: a bare program writing the same bytes (write,
// fsync, rename, then the folder's fsync), as the save does with flushing on. x_floor should stay
// at 1.5 or below: the season's own work is a map walk beside a flushed write.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "app/usecases/UseCase_Mission.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

class FixedClockServer : public ServerManager {
public:
    bool hasServerTimeFetched() const override { return true; }
    DateTime serverTimeNow() const override { return DateTime(2024, 1, 20, 10, 0, 0); }
};

void Write(const std::filesystem::path& path, const std::string& bytes) {
    const auto temp = path.parent_path() / ("." + path.filename().string() + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)
        throw std::runtime_error("the bare write failed");
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0)
        throw std::runtime_error("the bare folder sync failed");
}

struct Setup {
    std::filesystem::path folder;
    std::filesystem::path floorFolder;
    std::unique_ptr<SaveManager> manager;
    FixedClockServer server;
    UseCase_Mission mission;
    std::string bytes;

    Setup() {
        folder = std::filesystem::current_path() / "bench-season-folder";
        floorFolder = std::filesystem::current_path() / "bench-season-floor";
        for (const auto& f : {folder, floorFolder}) {
            std::filesystem::remove_all(f);
            std::filesystem::create_directories(f);
        }
        engine::Application::SetPersistentDataPath(folder);
        engine::Log::SetConsole(false);
        platform::SaveSecrets::Set("BenchPhr4s", std::nullopt);
        manager = std::make_unique<SaveManager>();
        Mgr::SetSave(manager.get());
        Mgr::SetServer(&server);
        manager->OnGameStart();
        // A recurring season of 30 steps, as the backend's title data gives it.
        auto title = std::make_shared<ServerSeasonalMissionTitleData>();
        OneServerSeasonalMissionTitleData season;
        season.seasonId = 1;
        season.purchaseItemId = "solvane.pass.season1";
        for (int i = 0; i < 30; ++i) {
            SeasonalMissionRewardData step;
            step.v = {10, 102000000, 10, 102000000, 50, 0, 0};
            season.rewards.push_back(step);
        }
        title->missions.push_back(season);
        mission.Setup(nullptr);
        TitleDataEntry<ServerSeasonalMissionTitleData> entry;
        entry.data = title;
        mission.ReceiveSeasonalTitleData(entry);
        mission.AddSeasonalMissionProgress(0, 1);
        std::ifstream in(folder / "seasonMission.es3", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) throw std::runtime_error("the season record was not saved");
    }
    ~Setup() {
        Mgr::SetServer(nullptr);
        Mgr::SetSave(nullptr);
        manager.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(floorFolder);
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_DepthIncreaseWithSeasonSave(benchmark::State& state) {
    static Setup s;
    platform::SaveFile::SetSyncOptions({true, true});
    double game = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.mission.AddSeasonalMissionProgress(0, 1);
        const auto t1 = Clock::now();
        Write(s.floorFolder / "seasonMission.es3", s.bytes);
        const auto t2 = Clock::now();
        game += Seconds(t1 - t0);
        floor += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    platform::SaveFile::SetSyncOptions({});
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["x_floor"] = game / floor;
    state.counters["goal_x"] = 1.5;
    state.counters["bytes"] = static_cast<double>(s.bytes.size());
    state.SetLabel("one depth with its flushed season save");
}
BENCHMARK(BM_DepthIncreaseWithSeasonSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
