/*
 * Plays the game headless over many seeds and turns the samples into CSV tables and plots.
 * RunSimulate is the parent: it starts this same executable once for each build and seed, and each
 * child goes through RunSimulateWorker, which plays one run and writes its samples to a rows file.
 * The parent learns the outcome from exit statuses and from those files, merges them, writes the
 * tables and hands a script to gnuplot. Content root, save folder and random source are set for a
 * whole process, so one process plays one run.
 */
#include "Simulate.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameDisplay.h"
#include "app/MgrHost.h"
#include "battle/World.h"
#include "debug/SimulationTable.h"
#include "debug/SimulatorViews.h"
#include "engine/Application.h"
#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "foundation/ActionScript.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "game/GameRun.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

// The process environment, handed unchanged to the workers and to gnuplot.
extern char** environ;

namespace solvane_devtool {
namespace {

namespace fs = std::filesystem;
using solvane::SimulationSample;

constexpr const char* kSimulateUsage =
    "usage: solvane_devtool simulate [--data DIR]... [--runs N] [--seed S] [--minutes M]\n"
    "                                [--play FILE] [--jobs J] [--out OUT]\n";

// Succeeds only when the whole text is a number that fits T, so "12x" fails, and so does "-1" for
// the unsigned seed. On failure `out` may already hold the part that was read.
template <class T>
bool SimWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// Filled by SimParse for the parent and the worker alike. The parent refuses the worker's two
// fields when they are set.
struct SimOptions {
    std::vector<std::string> data;
    long runs = 16;
    std::uint64_t seed = 1;
    long minutes = 5;
    std::string play;
    // 0 means not given; RunSimulate then takes the number of hardware threads.
    long jobs = 0;
    std::string out = "simulation";
    // The worker's own.
    std::string build;
    std::string rows;
};

// Options as `--name value`; false with the reason on stderr.
bool SimParse(int argc, char** argv, int first, SimOptions& o) {
    for (int i = first; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option has a value, so this is tested before the name is looked at.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n%s", a.c_str(), kSimulateUsage);
            return false;
        }
        const std::string v = argv[++i];
        bool ok = true;
        if (a == "--data") {
            // Repeating the option adds a build; the other options keep their last value.
            o.data.push_back(v);
        } else if (a == "--runs") {
            ok = SimWhole(v, o.runs) && o.runs > 0 && o.runs <= 100000;
        } else if (a == "--seed") {
            ok = SimWhole(v, o.seed);
        } else if (a == "--minutes") {
            // One day at most: 1440 minutes are 5,184,000 frames at 60 a second.
            ok = SimWhole(v, o.minutes) && o.minutes > 0 && o.minutes <= 24 * 60;
        } else if (a == "--play") {
            o.play = v;
        } else if (a == "--jobs") {
            ok = SimWhole(v, o.jobs) && o.jobs > 0 && o.jobs <= 1024;
        } else if (a == "--out") {
            o.out = v;
        } else if (a == "--build") {
            o.build = v;
        } else if (a == "--rows") {
            o.rows = v;
        } else {
            std::fprintf(stderr, "unknown option: %s\n%s", a.c_str(), kSimulateUsage);
            return false;
        }
        // An empty value is refused for the text options too, so an empty `build`, `rows` or
        // `play` later means that the option was not given.
        if (!ok || v.empty()) {
            std::fprintf(stderr, "%s: bad value \"%s\"\n%s", a.c_str(), v.c_str(), kSimulateUsage);
            return false;
        }
    }
    return true;
}

// mkdtemp creates the folder and replaces the six X in the string itself, so `pattern` holds the
// real name afterwards. An empty path tells the caller that it failed.
fs::path SimFreshFolder() {
    std::string pattern = (fs::temp_directory_path() / "solvane-simulate-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The panel the samples are shown on: kept across scene loads, never drawn headless.
solvane::GameSimulatorView* SimMakeView() {
    engine::GameObject* root = engine::GameObject::Create("GameSimulatorView");
    engine::Object::DontDestroyOnLoad(root);
    auto* view = root->AddComponent<solvane::GameSimulatorView>();
    // The texts are children of the root, so they outlive scene loads along with it.
    auto text = [root](const char* name) {
        return engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>();
    };
    view->coinText = text("Coin");
    view->depthText = text("Depth");
    view->timeText = text("Time");
    view->rebirthText = text("Rebirth");
    return view;
}

// Reads the game's state at one moment. Whatever is not there yet, such as the world before a play
// starts, leaves its fields at their defaults, so each sampling time still gives a row.
SimulationSample SimSample(const std::string& build, std::uint64_t seed, int32_t seconds) {
    SimulationSample s;
    s.build = build;
    s.seed = seed;
    s.seconds = seconds;
    // Rebirths come from the save records and the other figures from the play in progress, so
    // either can be missing without the other. The records are read only once all are loaded.
    if (solvane::SaveManager* save = solvane::Mgr::SaveOrNull(); save && save->IsAllLoaded()) {
        solvane::PlayData& play = save->Get<solvane::PlayData>(solvane::SaveRecordSlot::play);
        s.rebirths =
            static_cast<int32_t>(play.playStats.GetValue(solvane::PlayStatsCategory::Rebirth));
    }
    if (!solvane::World::Exists()) return s;
    solvane::IGameMode* mode = solvane::World::Instance()->currentMode;
    solvane::OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return s;
    s.depth = one->dungeon.Depth();
    s.coins = one->stats.coin.Value();
    // The sum over the characters: levels 3, 5 and 2 add 10.
    for (const auto& level : one->chara.playerLevels) s.levels += static_cast<int32_t>(level);
    return s;
}

}  // namespace

// Plays one run in this process. It returns 2 for bad arguments or a bad script and 1 for other
// failures; the parent treats every non-zero status as a failed run.
int RunSimulateWorker(int argc, char** argv) {
    SimOptions o;
    // Parsing starts at index 2, after the program's name and the command. A worker without a
    // build label or a rows file has nothing to report to, so it stops.
    if (!SimParse(argc, argv, 2, o) || o.rows.empty() || o.build.empty()) return 2;
    const fs::path folder = SimFreshFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "cannot make a save folder\n");
        return 1;
    }
    // The parent passes at most one folder to a worker; with none, the default content root stays.
    if (!o.data.empty()) engine::Application::SetContentRoot(o.data.front());
    // A new folder for each worker keeps runs from reading each other's saves, also when several
    // play at once.
    engine::Application::SetPersistentDataPath(folder);
    // Seeded before the scenes and the run are set up, so what they draw from the shared source
    // depends on the seed.
    engine::Random::InitState(o.seed);
    if (!solvane::GameRun::CheckFolders(stderr)) return 1;

    solvane::GameRun::RegisterScenes();
    solvane::GameRun run;
    if (!o.play.empty()) {
        try {
            run.LoadScript(o.play);
        } catch (const solvane::ActionScriptError& e) {
            std::fprintf(stderr, "action script: %s\n", e.what());
            return 2;
        }
    }
    auto frontEnd = engine::OpenFrontEnd(true, engine::FrontEndOptions{}, nullptr);
    if (!frontEnd) return 1;
    solvane::GameDisplay::SetWindowShown(false);
    // Frames are stepped faster than real time here, so replies are awaited frame by frame;
    // otherwise their timing could make two runs of one seed differ.
    solvane::MgrState::Get().backendAnswersEachFrame = true;
    solvane::GameSimulatorView* view = SimMakeView();
    run.Start(false, stderr);

    // Fixed frames of a sixtieth of a second: a sample every 600 frames, time 0 included.
    const long perSample = static_cast<long>(solvane::kSimulationSampleSeconds) * 60;
    // With the default 5 minutes this is 18,000 frames; at 600 frames a sample that gives 31
    // samples, from second 0 to second 300.
    const long frames = o.minutes * 60 * 60;
    std::vector<SimulationSample> samples;
    for (long frame = 0;; ++frame) {
        if (frame % perSample == 0) {
            const auto seconds = static_cast<int32_t>(frame / 60);
            SimulationSample s = SimSample(o.build, o.seed, seconds);
            view->UpdateTime(static_cast<float>(seconds));
            view->UpdateDepth(s.depth);
            view->UpdateCoin(solvane::BigInteger(s.coins));
            view->UpdateRebirth(s.rebirths);
            samples.push_back(std::move(s));
        }
        // Tested after sampling and before stepping, so the final moment is sampled without
        // playing a frame beyond it. A game that quits early gives fewer rows.
        if (frame >= frames || engine::Application::quitRequested()) break;
        frontEnd->PumpEvents();
        engine::Runtime::Step(frontEnd->NextFrameTime());
        std::string error;
        frontEnd->Present(nullptr, error);
    }
    engine::Runtime::Quit();
    frontEnd->Close();
    const bool scriptOk = run.Finish(stdout, stderr);

    std::error_code ec;
    fs::remove_all(folder, ec);
    // This folder lies beside the save folder, not in it, so it is removed separately. Errors of
    // both removals are ignored: a leftover folder does not fail the run.
    fs::remove_all(folder.string() + "-backend", ec);
    {
        std::ofstream rows(o.rows, std::ios::binary | std::ios::trunc);
        for (const SimulationSample& s : samples) rows << solvane::SimulationCsvRow(s) << "\n";
        if (!rows) {
            std::fprintf(stderr, "cannot write %s\n", o.rows.c_str());
            return 1;
        }
    }
    return scriptOk && !run.startFailed() ? 0 : 1;
}

namespace {

// `build` is an index into the labels and the content roots, which run in parallel.
struct SimJob {
    std::size_t build;
    std::uint64_t seed;
    fs::path rows, log;
};

// The worker of a job as a child of this program (no shell), its output into its log.
pid_t SimSpawn(const SimJob& job, const SimOptions& o, const std::vector<std::string>& labels,
               const std::vector<std::string>& roots) {
    std::vector<std::string> args = {
        "solvane_devtool", "simulate-run",           "--build",   labels[job.build],
        "--seed",          std::to_string(job.seed), "--minutes", std::to_string(o.minutes),
        "--rows",          job.rows.string()};
    if (!roots[job.build].empty()) {
        args.emplace_back("--data");
        args.push_back(roots[job.build]);
    }
    if (!o.play.empty()) {
        args.emplace_back("--play");
        args.push_back(o.play);
    }
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, so `args` must be complete before this loop
    // and stay alive until the spawn. The null pointer ends the list.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = job.log.string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added: standard output is the log by now, so
    // standard error follows it there.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // This link names the running executable whatever the working folder or argv[0] is.
    // posix_spawn returns an error number and does not set errno, hence the test of `rc`.
    const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// gnuplot from the PATH, or none.
std::optional<fs::path> SimFindGnuplot() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // Empty entries of PATH, which a shell reads as the current folder, are skipped.
        if (dir.empty()) continue;
        const fs::path candidate = fs::path(dir) / "gnuplot";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// The fixed script in OUT, run there with the number of builds; true when gnuplot succeeded.
bool SimPlot(const fs::path& gnuplot, const fs::path& out, std::size_t builds) {
    // posix_spawn wants pointers to writable characters, so each argument is a local string rather
    // than a literal.
    std::string program = gnuplot.string();
    std::string dashE = "-e";
    // Passed with -e ahead of the script, so the variable is set when the script runs; two builds
    // give "builds=2".
    std::string setting = "builds=" + std::to_string(builds);
    std::string script = "plots.gp";
    char* argv[] = {program.data(), dashE.data(), setting.data(), script.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder in the child only, so the script is found by its bare name and relative
    // output names land in OUT.
    posix_spawn_file_actions_addchdir_np(&actions, out.c_str());
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SimWrite(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for bad options and also when gnuplot is not found, although the tables are written by
// then; other failures return 1.
int RunSimulate(int argc, char** argv) {
    SimOptions o;
    if (!SimParse(argc, argv, 2, o)) return 2;
    if (!o.build.empty() || !o.rows.empty()) {
        std::fprintf(stderr, "--build and --rows belong to the workers\n%s", kSimulateUsage);
        return 2;
    }
    // hardware_concurrency may answer 0 when the number is unknown, and with 0 jobs no worker
    // would ever start.
    if (o.jobs == 0) o.jobs = std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
    if (!o.play.empty()) o.play = fs::absolute(o.play).string();
    // One build of the tool's own content unless data builds are named.
    std::vector<std::string> roots = o.data.empty() ? std::vector<std::string>{""} : o.data;
    std::vector<std::string> labels;
    for (std::size_t b = 0; b < roots.size(); ++b) {
        if (!roots[b].empty()) {
            std::error_code ec;
            if (!fs::is_directory(fs::path(roots[b]) / "data", ec)) {
                std::fprintf(stderr, "--data %s: no data/ folder there\n", roots[b].c_str());
                return 2;
            }
            roots[b] = fs::absolute(roots[b]).string();
        }
        // A build is named after its folder ("DIR/." and "DIR/" after DIR).
        fs::path folder = fs::path(roots[b]).lexically_normal();
        // A path that ends in a slash has an empty file name, so "a/b/" steps up to "a/b" and the
        // name is "b".
        if (folder.filename().empty()) folder = folder.parent_path();
        std::string label = solvane::SimulationBuildLabel(
            roots[b].empty() ? std::string("shipped") : folder.filename().string());
        // Two builds of one name are told apart by their position.
        if (std::find(labels.begin(), labels.end(), label) != labels.end())
            label += "-" + std::to_string(b + 1);
        labels.push_back(label);
    }

    const fs::path out = o.out;
    const fs::path parts = out / "runs";
    std::error_code ec;
    // Clears the rows and logs of an earlier simulation. Only the creation decides about failure,
    // as it overwrites `ec`.
    fs::remove_all(parts, ec);
    fs::create_directories(parts, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make %s: %s\n", parts.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::vector<SimJob> jobs;
    for (std::size_t b = 0; b < roots.size(); ++b)
        for (long i = 0; i < o.runs; ++i) {
            // Every build plays the same seeds, so the builds can be compared seed by seed: with
            // the defaults, 1 to 16.
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(i);
            // Named by the build's position, which is unique: build 1 with seed 7 writes "1-7.csv"
            // and "1-7.log".
            const std::string name = std::to_string(b) + "-" + std::to_string(seed);
            jobs.push_back({b, seed, parts / (name + ".csv"), parts / (name + ".log")});
        }

    // At most J workers at once; the jobs start in order, their rows are merged by key anyway.
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, failed = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<long>(running.size()) < o.jobs) {
            const pid_t pid = SimSpawn(jobs[next], o, labels, roots);
            if (pid < 0) {
                std::fprintf(stderr, "cannot start a worker\n");
                // A worker that could not start counts as failed, and the loop still moves on to
                // the next job.
                ++failed;
            } else {
                running[pid] = next;
            }
            ++next;
        }
        // Nothing runs here only when the last jobs could not be started; there is no child left
        // to wait for.
        if (running.empty()) break;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        const auto it = running.find(done);
        // Also covers a waitpid that failed: -1 is no key of the map, so the loop just waits
        // again.
        if (it == running.end()) continue;
        // A worker ended by a signal has no exit status, so WIFEXITED is asked first. The
        // remaining jobs go on after a failure.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            const SimJob& job = jobs[it->second];
            std::fprintf(stderr, "run %s seed %llu failed; its log: %s\n",
                         labels[job.build].c_str(), static_cast<unsigned long long>(job.seed),
                         job.log.string().c_str());
            ++failed;
        }
        running.erase(it);
    }
    // One failed run is enough to leave out the tables, which would otherwise miss its samples.
    // The rows and logs stay in OUT/runs.
    if (failed > 0) return 1;

    std::vector<SimulationSample> samples;
    for (const SimJob& job : jobs) {
        std::ifstream in(job.rows, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            std::optional<SimulationSample> s = solvane::ParseSimulationCsvRow(line);
            if (!s) {
                std::fprintf(stderr, "%s: a row that is not a sample\n", job.rows.string().c_str());
                return 1;
            }
            samples.push_back(std::move(*s));
        }
    }
    solvane::SortSimulationSamples(samples, labels);
    std::string csv = solvane::SimulationCsvHeader() + "\n";
    for (const SimulationSample& s : samples) csv += solvane::SimulationCsvRow(s) + "\n";
    // Written before gnuplot is looked for, so the tables and the script remain usable when
    // plotting is not possible.
    if (!SimWrite(out / "simulation.csv", csv) ||
        !SimWrite(out / "summary.csv", solvane::SimulationSummaryCsv(samples, labels)) ||
        !SimWrite(out / "plots.gp", solvane::SimulationPlotScript())) {
        std::fprintf(stderr, "cannot write the tables into %s\n", out.string().c_str());
        return 1;
    }
    std::printf("simulate: %zu runs, %zu samples: %s\n", jobs.size(), samples.size(),
                (out / "simulation.csv").string().c_str());

    const std::optional<fs::path> gnuplot = SimFindGnuplot();
    if (!gnuplot) {
        std::fprintf(stderr, "gnuplot not found\n");
        return 2;
    }
    if (!SimPlot(*gnuplot, out, labels.size())) {
        std::fprintf(stderr, "gnuplot failed on %s\n", (out / "plots.gp").string().c_str());
        return 1;
    }
    std::printf("simulate: depth.png, coins.png, levels.png in %s\n", out.string().c_str());
    return 0;
}

}  // namespace solvane_devtool
