// The seeded simulations against the game they run: `solvane_devtool simulate` with 8 runs of
// five game minutes on 4 workers, beside the headless game playing the same five minutes from a
// first launch with the same seed (the baseline, one process, one core). Both report
// game_s_per_wall_s, game time per wall-clock second; the simulations' figure is per worker
// (core), so the ratio sim_per_core_vs_game tells what the workers, their start-ups, the merge,
// the summary and the plots cost against the bare game (1.0: nothing). The goal of the
// simulations' figure is above 1,000 in an optimised build.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr long kMinutes = 5;
constexpr double kGameSeconds = kMinutes * 60.0;
constexpr int kRuns = 8;
constexpr int kJobs = 4;

std::filesystem::path BenchFolder(const char* what) {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("solvane-bench-simulate-" + std::string(what) + "-" + std::to_string(::getpid()) +
              "-" + std::to_string(++n));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

// Wall seconds of one program run to its end; negative when it failed.
double RunQuiet(std::vector<std::string> args, bool acceptTwo) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    double wall = -1;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // Without gnuplot the tool still simulates and writes its tables (exit 2).
        const bool ok = WIFEXITED(status) &&
                        (WEXITSTATUS(status) == 0 || (acceptTwo && WEXITSTATUS(status) == 2));
        if (ok)
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    posix_spawn_file_actions_destroy(&quiet);
    return wall;
}

double gameRate = 0;

void BM_HeadlessGameFiveMinutes(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const auto folder = BenchFolder("game");
        const double wall =
            RunQuiet({SOLVANE_BENCH_GAME, "--headless", "--seed", "1", "--frames",
                      std::to_string(kMinutes * 3600), "--data-dir", folder.string()},
                     false);
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(folder.string() + "-backend");
        if (wall < 0) {
            state.SkipWithError("the game failed");
            return;
        }
        state.SetIterationTime(wall);
        total += wall;
    }
    gameRate = kGameSeconds * static_cast<double>(state.iterations()) / total;
    state.counters["game_s_per_wall_s"] = gameRate;
}

void BM_SimulateEightRunsOnFourWorkers(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const auto out = BenchFolder("out");
        const double wall =
            RunQuiet({SOLVANE_BENCH_DEVTOOL, "simulate", "--runs", std::to_string(kRuns), "--seed",
                      "1", "--minutes", std::to_string(kMinutes), "--jobs", std::to_string(kJobs),
                      "--out", out.string()},
                     true);
        std::filesystem::remove_all(out);
        if (wall < 0) {
            state.SkipWithError("simulate failed");
            return;
        }
        state.SetIterationTime(wall);
        total += wall;
    }
    const double n = static_cast<double>(state.iterations());
    const double perCore = kGameSeconds * kRuns * n / total / kJobs;
    state.counters["runs_per_s_per_core"] = kRuns * n / total / kJobs;
    state.counters["game_s_per_wall_s"] = perCore;
    if (gameRate > 0) state.counters["sim_per_core_vs_game"] = perCore / gameRate;
}

BENCHMARK(BM_HeadlessGameFiveMinutes)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_SimulateEightRunsOnFourWorkers)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

}  // namespace
