// The game's executable: parses the options and runs the frames, for a given number of frames or
// until the application quits: in a window when a display is available (the window back end is a
// module loaded then), headless otherwise or with --headless.
// --screenshot FILE writes the last frame as PNG.
// --play FILE (development builds) runs an action script: lines "FRAME ACTION ARGS..." that
// press what the buttons press at the given frame (see foundation/ActionScript.h).
// At the end it prints the figures of the run (game/GameRun.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameDisplay.h"
#include "engine/Application.h"
#include "engine/FrontEnd.h"
#include "engine/Random.h"
#include "foundation/ActionScript.h"
#include "game/GameRun.h"

namespace {

bool ParseCount(const char* text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    bool headless = false;
    std::string screenshot;
    std::string playFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless") {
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
        } else if (a == "--frames") {
            if (!ParseCount(next(), frames)) {
                std::fprintf(stderr, "--frames needs a count of 0 or more\n");
                return 2;
            }
        } else if (a == "--data-dir") {
            engine::Application::SetPersistentDataPath(next());
        } else if (a == "--seed") {
            engine::Random::InitState(std::strtoull(next(), nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown option: %s\n", a.c_str());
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

    run.Start();
    const engine::FrameRunResult result = engine::RunFrames(*frontEnd, {frames, screenshot});
    std::printf("ran %ld frames\n", result.ran);
    const bool scriptOk = run.Finish(stdout, stderr);
    return result.ok && scriptOk ? 0 : 1;
}
