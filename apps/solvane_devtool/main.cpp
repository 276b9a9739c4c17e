// The developers' command-line tool (development builds only).
//   solvane_devtool run [--data-dir DIR] [--seed N] LINE...
// starts the game headless on the save folder DIR (a fresh folder of its own when none is given),
// runs each LINE once the game has started, as typed into the developer console
// ("LevelTunerDebug.Test_MaxArtifact", "SolvaneDebug.AddMonster bomber 5"), and exits.
//   solvane_devtool OP [--name value]... [--csv FILE]
// runs one balance operation without a game (TuningMain.h).
//   solvane_devtool simulate ...
// runs seeded headless simulations on all cores (Simulate.h).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "Simulate.h"
#include "TuningMain.h"
#include "app/GameDisplay.h"
#include "app/MgrHost.h"
#include "engine/Application.h"
#include "engine/FrontEnd.h"
#include "engine/Random.h"
#include "foundation/ActionScript.h"
#include "game/GameRun.h"

namespace {

constexpr const char* kUsage =
    "usage: solvane_devtool run [--data-dir DIR] [--seed N] LINE...\n"
    "       solvane_devtool simulate [--data DIR]... [--runs N] [--seed S] [--minutes M] ...\n";

// A fresh folder under the system's temporary folder.
std::filesystem::path FreshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "solvane-devtool-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && solvane_devtool::IsTuningOperation(argv[1]))
        return solvane_devtool::RunTuningOperation(argv[1], {argv + 2, argv + argc});
    if (argc >= 2 && std::string(argv[1]) == "simulate")
        return solvane_devtool::RunSimulate(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "simulate-run")
        return solvane_devtool::RunSimulateWorker(argc, argv);
    if (argc < 2 || std::string(argv[1]) != "run") {
        std::fprintf(stderr, "%s%s", kUsage, solvane_devtool::TuningUsage().c_str());
        return 2;
    }
    std::string folder;
    std::vector<std::string> lines;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            const std::string text = argv[++i];
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
                std::fprintf(stderr, "--seed needs a whole number\n");
                return 2;
            }
            engine::Random::InitState(seed);
        } else if (a == "--data-dir" || a == "--seed") {
            std::fprintf(stderr, "%s needs a value\n%s", a.c_str(), kUsage);
            return 2;
        } else {
            // A script line ends at its line break: a line may not hold one.
            if (a.find_first_of("\r\n") != std::string::npos || a.empty()) {
                std::fprintf(stderr, "a console line must be one non-empty line\n");
                return 2;
            }
            lines.push_back(a);
        }
    }
    if (lines.empty()) {
        std::fprintf(stderr, "no console line given\n%s", kUsage);
        return 2;
    }
    if (folder.empty()) {
        folder = FreshFolder().string();
        if (folder.empty()) {
            std::fprintf(stderr, "cannot make a save folder\n");
            return 1;
        }
        std::printf("save folder: %s\n", folder.c_str());
    }
    engine::Application::SetPersistentDataPath(folder);
    if (!solvane::GameRun::CheckFolders(stderr)) return 1;

    // The lines become an action script of `console` lines, then `quit`; each waits for the main
    // scene.
    std::error_code error;
    const std::filesystem::path script =
        std::filesystem::temp_directory_path(error) /
        ("solvane-devtool-" + std::to_string(static_cast<long>(getpid())) + ".play");
    {
        std::ofstream out(script, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << "1 console " << line << "\n";
        out << "1 quit\n";
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", script.string().c_str());
            return 1;
        }
    }

    solvane::GameRun::RegisterScenes();
    solvane::GameRun run;
    try {
        run.LoadScript(script.string());
    } catch (const solvane::ActionScriptError& e) {
        std::filesystem::remove(script, error);
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    std::filesystem::remove(script, error);

    auto frontEnd = engine::OpenFrontEnd(true, engine::FrontEndOptions{}, nullptr);
    if (!frontEnd) return 1;
    solvane::GameDisplay::SetWindowShown(false);
    solvane::MgrState::Get().backendAnswersEachFrame = true;
    run.Start(false, stderr);
    const engine::FrameRunResult result = engine::RunFrames(*frontEnd, {-1, ""});
    const bool scriptOk = run.Finish(stdout, stderr);
    return result.ok && scriptOk && !run.startFailed() ? 0 : 1;
}
