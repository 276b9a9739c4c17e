// Whole-program start-up, each beside its floor in the same run: the headless game (no frame)
// beside a plain hello-world, and a one-frame screenshot run beside a bare SDL program writing
// the same screenshot. Each iteration starts the program and waits for it to end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path& WorkDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("solvane-bench-startup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        setenv("SOLVANE_DATA_DIR", d.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return d;
    }();
    return dir;
}

void Run(benchmark::State& state, std::vector<std::string> args) {
    WorkDir();
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError(("cannot start " + args[0]).c_str());
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError((args[0] + " failed").c_str());
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

void BM_HelloWorld(benchmark::State& state) {
    Run(state, {SOLVANE_BENCH_HELLO});
}
void BM_HeadlessStart(benchmark::State& state) {
    Run(state, {SOLVANE_BENCH_GAME, "--headless", "--frames", "0"});
}
void BM_BareSdlScreenshot(benchmark::State& state) {
    Run(state, {SOLVANE_BENCH_BARE_SCREENSHOT, (WorkDir() / "bare.png").string()});
}
void BM_ScreenshotRun(benchmark::State& state) {
    Run(state, {SOLVANE_BENCH_GAME, "--screenshot", (WorkDir() / "game.png").string()});
}
// Medians of a few repetitions: a shared machine makes single process starts noisy.
BENCHMARK(BM_HelloWorld)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_HeadlessStart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_BareSdlScreenshot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ScreenshotRun)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace
