// The game's executable. It starts the first scene, which loads the scene "Main", and runs
// frames for a given number of frames or until the application quits: in a window when a display
// is available (and the build has the window back end), headless otherwise or with --headless.
// --screenshot FILE writes the last frame as PNG.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/ExecutionOrder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#if SOLVANE_HAS_SDL
#include "engine/audio/AudioDevice.h"
#include "engine_sdl/SdlAudio.h"
#include "engine_sdl/Window.h"
#endif

namespace {

void RegisterScenes() {
    solvane::RegisterGameScenes();
}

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

    engine::ExecutionOrder::LoadDefault();
    RegisterScenes();

    constexpr float kStep = 1.0f / 60.0f;
    long ran = 0;
#if SOLVANE_HAS_SDL
    engine::sdl::Window window;
    if (!headless) {
        std::string reason;
        if (!engine::sdl::Window::VideoAvailable(&reason, !screenshot.empty())) {
            if (!screenshot.empty()) {
                std::fprintf(stderr, "no display for the screenshot: %s\n", reason.c_str());
                return 1;
            }
            std::fprintf(stderr, "no display (%s): running headless\n", reason.c_str());
        } else {
            engine::sdl::WindowOptions options;
            options.logicalSizeWindow = !screenshot.empty();
            if (!window.Open(options)) {
                std::fprintf(stderr, "%s\n", window.lastError().c_str());
                if (!screenshot.empty()) return 1;
                std::fprintf(stderr, "running headless\n");
            }
        }
    }
#else
    if (!screenshot.empty()) {
        std::fprintf(stderr, "this build has no window back end; no screenshot\n");
        return 1;
    }
#endif

#if SOLVANE_HAS_SDL
    // Sound comes with the window; headless, and without an audio device, it stays silent.
    std::shared_ptr<engine::sdl::SdlAudioDevice> audio;
    if (window.isOpen() && screenshot.empty()) {
        std::string error;
        audio = engine::sdl::SdlAudioDevice::Open(&error);
        if (audio)
            engine::Audio::SetDevice(audio);
        else
            std::fprintf(stderr, "no audio device (%s): the game is silent\n", error.c_str());
    }
#endif

    engine::SceneManager::LoadScene("Logo");
#if SOLVANE_HAS_SDL
    if (window.isOpen()) {
        int status = 0;
        auto last = std::chrono::steady_clock::now();
        while ((frames < 0 || ran < frames) && !engine::Application::quitRequested()) {
            window.PumpEvents();
            // A screenshot run steps fixed frames so its picture is the same on every machine.
            const auto now = std::chrono::steady_clock::now();
            float dt =
                screenshot.empty() ? std::chrono::duration<float>(now - last).count() : kStep;
            last = now;
            if (dt <= 0 || dt > 0.1f) dt = dt <= 0 ? kStep : 0.1f;
            engine::Runtime::Step(dt);
            ++ran;
            const bool shoot = !screenshot.empty() && ran == frames;
            const std::filesystem::path file(screenshot);
            if (!window.RenderFrame(shoot ? &file : nullptr)) {
                std::fprintf(stderr, "%s\n", window.lastError().c_str());
                status = 1;
            } else if (shoot) {
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(window.sdlRenderer(), &w, &h);
                std::printf("screenshot %s: %dx%d (%s renderer)\n", screenshot.c_str(), w, h,
                            window.rendererName().c_str());
            }
            if (screenshot.empty()) window.WaitForFrameTarget();
        }
        engine::Runtime::Quit();
        engine::Audio::SetDevice(nullptr);
        audio.reset();
        window.Close();
        std::printf("ran %ld frames\n", ran);
        return status;
    }
#endif
    while ((frames < 0 || ran < frames) && !engine::Application::quitRequested()) {
        engine::Runtime::Step(kStep);
        ++ran;
    }
    engine::Runtime::Quit();
    std::printf("ran %ld frames\n", ran);
    return 0;
}
