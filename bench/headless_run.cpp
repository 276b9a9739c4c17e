// The headless game as the regression harness runs it: ten minutes of game time (36,000 frames
// of 1/60 s) of a normal run from a first launch, beside the same program started without a
// frame (its start-up, the floor). The counter game_s_per_wall_s is the game time simulated per
// wall-clock second of the whole run; game_s_per_cpu_s the same per second of the program's own
// processor time (user and system), which a shared machine disturbs less; the goal of the latter
// is at least 1,000. Each iteration starts the program in a fresh save folder and waits for it to
// end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr long kFrames = 36000;
constexpr double kGameSeconds = kFrames / 60.0;

std::filesystem::path FreshFolder() {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("solvane-bench-headless-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

struct RunTimes {
    double wall = -1;  // negative when the run failed
    double cpu = 0;    // the program's user and system time
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The times of one run of the game.
RunTimes RunGame(long frames) {
    const std::filesystem::path folder = FreshFolder();
    std::vector<std::string> args = {
        SOLVANE_BENCH_GAME, "--headless",           "--seed",     "1",
        "--frames",         std::to_string(frames), "--data-dir", folder.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    RunTimes times;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            times.wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            times.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(folder);
    return times;
}

void Measure(benchmark::State& state, long frames) {
    double total = 0, cpu = 0;
    for (auto _ : state) {
        const RunTimes times = RunGame(frames);
        if (times.wall < 0) {
            state.SkipWithError("the game failed");
            break;
        }
        state.SetIterationTime(times.wall);
        total += times.wall;
        cpu += times.cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / n * 1e3;
    if (frames > 0 && total > 0) {
        state.counters["game_s_per_wall_s"] = kGameSeconds * n / total;
        state.counters["game_s_per_cpu_s"] = kGameSeconds * n / cpu;
    }
}

void BM_StartOnly(benchmark::State& state) {
    Measure(state, 0);
}
void BM_TenMinutesOfGameTime(benchmark::State& state) {
    Measure(state, kFrames);
}

BENCHMARK(BM_StartOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TenMinutesOfGameTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
