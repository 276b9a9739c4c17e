// The game's executable: parses the options and runs the frames, for a given number of frames or
// until the application quits: in a window when a display is available (the window back end is a
// module loaded then), headless otherwise or with --headless.
// --screenshot FILE writes the last frame as PNG.
// --play FILE (development builds) runs an action script: lines "FRAME ACTION ARGS..." that
// press what the buttons press at the given frame (see foundation/ActionScript.h).
// At the end it prints the figures of the run (game/GameRun.h).
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "app/GameDisplay.h"
#include "app/MgrHost.h"
#include "engine/Application.h"
#include "engine/FrontEnd.h"
#include "engine/Random.h"
#include "foundation/ActionScript.h"
#include "game/GameRun.h"
#include "platform/backend/HttpBackendClient.h"

namespace {

constexpr const char* kUsage =
    "usage: solvane [--headless] [--frames N] [--data-dir DIR] [--seed N] [--screenshot FILE] "
    "[--play FILE] [--backend URL]\n";

constexpr const char* kOptions =
    "  --headless         no window; frames are stepped at a fixed rate\n"
    "  --frames N         stop after N frames (0 or more) and print how many ran\n"
    "  --data-dir DIR     the folder for save files (default ~/.local/share/solvane, or\n"
    "                     $SOLVANE_DATA_DIR)\n"
    "  --seed N           seed the shared random source (0 to 18446744073709551615)\n"
    "  --screenshot FILE  run the frames in a window and write the last one as PNG\n"
    "  --play FILE        run an action script (development builds)\n"
    "  --backend URL      use the hosted backend at URL (https://..., or http:// to this\n"
    "                     machine only) instead of the embedded one\n"
    "  -h, --help         print this and exit\n";

// The whole text as a number of T: no sign unless T has one, no other character, nothing out of
// T's range.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    bool headless = false;
    std::string screenshot;
    std::string playFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        auto next = [&]() -> std::string { return hasValue ? argv[++i] : ""; };
        if (a == "--help" || a == "-h") {
            std::printf("%s%s", kUsage, kOptions);
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--screenshot") {
            screenshot = next();
            if (screenshot.empty()) {
                std::fprintf(stderr, "--screenshot needs a file name\n");
                return 2;
            }
        } else if (a == "--play") {
            playFile = next();
            if (playFile.empty()) {
                std::fprintf(stderr, "--play needs an action script file\n");
                return 2;
            }
            if (!engine::Application::developmentBuild()) {
                std::fprintf(stderr, "--play is only available in development builds\n");
                return 2;
            }
            std::error_code ec;
            const auto status = std::filesystem::status(playFile, ec);
            if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
                std::fprintf(stderr, "--play needs an action script file; %s is not a file\n",
                             playFile.c_str());
                return 2;
            }
        } else if (a == "--backend") {
            const std::string url = next();
            std::string error;
            if (!platform::HttpBackendClient::ParseUrl(url, error)) {
                std::fprintf(stderr, "--backend: %s\n", error.c_str());
                return 2;
            }
            solvane::MgrState::Get().backendUrl = url;
        } else if (a == "--frames") {
            if (!ParseWhole(next(), frames) || frames < 0) {
                std::fprintf(stderr, "--frames needs a count from 0 to %ld\n",
                             std::numeric_limits<long>::max());
                return 2;
            }
        } else if (a == "--data-dir") {
            const std::string folder = next();
            if (folder.empty()) {
                std::fprintf(stderr, "--data-dir needs a folder\n");
                return 2;
            }
            engine::Application::SetPersistentDataPath(folder);
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseWhole(next(), seed)) {
                std::fprintf(
                    stderr, "--seed needs a whole number from 0 to %llu\n",
                    static_cast<unsigned long long>(std::numeric_limits<std::uint64_t>::max()));
                return 2;
            }
            engine::Random::InitState(seed);
        } else {
            std::fprintf(stderr, "unknown option: %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }

    if (!screenshot.empty() && headless) {
        std::fprintf(stderr,
                     "--screenshot needs a window; it cannot be combined with --headless\n");
        return 2;
    }
    // A screenshot is of a given frame: one unless a count is given.
    if (!screenshot.empty() && frames < 0) frames = 1;
    if (!screenshot.empty() && frames == 0) {
        std::fprintf(stderr, "--screenshot needs at least one frame\n");
        return 2;
    }

    // Without its content or a usable save folder the game cannot start: said before any window.
    if (!solvane::GameRun::CheckFolders(stderr)) return 1;

    solvane::GameRun::RegisterScenes();
    solvane::GameRun run;
    // The script is read before the first frame, so a bad line stops the program at once.
    if (!playFile.empty()) {
        try {
            run.LoadScript(playFile);
        } catch (const solvane::ActionScriptError& e) {
            std::fprintf(stderr, "action script: %s\n", e.what());
            return 2;
        }
    }

    engine::FrontEndOptions options;
    options.screenshot = !screenshot.empty();
    auto frontEnd = engine::OpenFrontEnd(headless, options, nullptr);
    if (!frontEnd) return 1;
    solvane::GameDisplay::SetWindowShown(frontEnd->hasWindow());
    // Frames without a window are stepped as fast as they go: a hosted backend's replies are
    // then awaited frame by frame, so a seed plays the same run on it as on the embedded one.
    solvane::MgrState::Get().backendAnswersEachFrame = !frontEnd->hasWindow();

    run.Start(frontEnd->hasWindow(), stderr);
    const engine::FrameRunResult result = engine::RunFrames(*frontEnd, {frames, screenshot});
    std::printf("ran %ld frames\n", result.ran);
    const bool scriptOk = run.Finish(stdout, stderr);
    // A start that failed ends non-zero; its reason is on standard error.
    return result.ok && scriptOk && !run.startFailed() ? 0 : 1;
}
