// Shows the window back end's demo scene: a few world sprites, a canvas with an image, a button
// and a Japanese text. `engine_demo [--frames N] [--screenshot FILE]`.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ExecutionOrder.h"
#include "engine/FrontEnd.h"
#include "engine/SceneManager.h"
#if SOLVANE_HAS_SDL
#include "engine_sdl/DemoScene.h"
#include "engine_sdl/WindowFrontEnd.h"
#endif

// Exits 2 for bad arguments, 1 when no window opens or the run reports a failure, and otherwise 0.
int main(int argc, char** argv) {
#if SOLVANE_HAS_SDL
    engine::FrameRun run;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Both options need a value after them: a last `--frames` with nothing behind it falls
        // through to the usage text.
        if (a == "--frames" && i + 1 < argc) {
            run.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--screenshot" && i + 1 < argc) {
            run.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: engine_demo [--frames N] [--screenshot FILE]\n");
            return 2;
        }
    }
    // A picture needs a frame to show, so `--frames 0 --screenshot a.png` still runs one.
    if (!run.screenshot.empty() && run.frames < 1) run.frames = 1;
    engine::FrontEndOptions options;
    options.title = "Solvane engine demo";
    options.screenshot = !run.screenshot.empty();
    engine::WindowOpening opening;
    engine::sdl::OpenWindowFrontEnd(options, opening);
    // The pointer alone tells whether the window opened; the reason is read only when it is null.
    if (!opening.frontEnd) {
        std::fprintf(stderr, "%s%s\n", opening.noDisplay ? "no display: " : "",
                     opening.reason.c_str());
        return 1;
    }
    engine::ExecutionOrder::LoadDefault();
    engine::sdl::RegisterDemoScene();
    // The scene is asked for by name, so it has to be registered first.
    engine::SceneManager::LoadScene("Demo");
    const engine::FrameRunResult result = engine::RunFrames(*opening.frontEnd, run);
    std::printf("ran %ld frames\n", result.ran);
    return result.ok ? 0 : 1;
#else
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "this build has no window back end\n");
    return 1;
#endif
}
