// Shows the window back end's demo scene: a few world sprites, a canvas with an image, a button
// and a Japanese text. `engine_demo [--frames N] [--screenshot FILE]`.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/ExecutionOrder.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#if SOLVANE_HAS_SDL
#include "engine_sdl/DemoScene.h"
#include "engine_sdl/Window.h"
#endif

int main(int argc, char** argv) {
#if SOLVANE_HAS_SDL
    long frames = -1;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: engine_demo [--frames N] [--screenshot FILE]\n");
            return 2;
        }
    }
    if (!screenshot.empty() && frames < 1) frames = 1;
    std::string reason;
    if (!engine::sdl::Window::VideoAvailable(&reason, !screenshot.empty())) {
        std::fprintf(stderr, "no display: %s\n", reason.c_str());
        return 1;
    }
    engine::sdl::Window window;
    engine::sdl::WindowOptions options;
    options.title = "Solvane engine demo";
    options.logicalSizeWindow = !screenshot.empty();
    if (!window.Open(options)) {
        std::fprintf(stderr, "%s\n", window.lastError().c_str());
        return 1;
    }
    engine::ExecutionOrder::LoadDefault();
    engine::sdl::RegisterDemoScene();
    engine::SceneManager::LoadScene("Demo");
    long ran = 0;
    int status = 0;
    while ((frames < 0 || ran < frames) && !engine::Application::quitRequested()) {
        window.PumpEvents();
        engine::Runtime::Step(1.0f / 60.0f);
        ++ran;
        const std::filesystem::path file(screenshot);
        const bool shoot = !screenshot.empty() && ran == frames;
        if (!window.RenderFrame(shoot ? &file : nullptr)) {
            std::fprintf(stderr, "%s\n", window.lastError().c_str());
            status = 1;
        }
        if (screenshot.empty()) window.WaitForFrameTarget();
    }
    engine::Runtime::Quit();
    window.Close();
    std::printf("ran %ld frames\n", ran);
    return status;
#else
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "this build has no window back end\n");
    return 1;
#endif
}
