#include "engine/FrontEnd.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

#include "engine/Application.h"
#include "engine/Runtime.h"

namespace engine {

bool HeadlessFrontEnd::Present(const std::filesystem::path* screenshot, std::string& error) {
    if (!screenshot) return true;
    error = "a headless run has no picture to write";
    return false;
}

WindowOpener LoadWindowModule(std::string* reason) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path file = ec ? kWindowModule : self.parent_path() / kWindowModule;
    // Loading it again only counts up the loader's reference; it stays loaded for the
    // program's life, as the textures and callbacks it hands out may outlive any front end.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        if (reason) *reason = why ? why : file.string() + " cannot be loaded";
        return nullptr;
    }
    auto* opener = reinterpret_cast<WindowOpener>(dlsym(module, "solvane_open_window"));
    if (!opener && reason) *reason = file.string() + " has no window entry";
    return opener;
}

std::unique_ptr<IFrontEnd> OpenFrontEnd(bool headless, const FrontEndOptions& options,
                                        WindowOpener opener) {
    if (headless) return std::make_unique<HeadlessFrontEnd>();
    std::string why;
    if (!opener) opener = LoadWindowModule(&why);
    if (!opener) {
        if (options.screenshot) {
            std::fprintf(stderr, "no window back end (%s); no screenshot\n", why.c_str());
            return nullptr;
        }
        std::fprintf(stderr, "no window back end (%s): running headless\n", why.c_str());
        return std::make_unique<HeadlessFrontEnd>();
    }
    WindowOpening opening;
    opener(options, opening);
    if (opening.frontEnd) {
        if (!opening.notice.empty()) std::fprintf(stderr, "%s\n", opening.notice.c_str());
        return std::move(opening.frontEnd);
    }
    if (opening.noDisplay) {
        if (options.screenshot) {
            std::fprintf(stderr, "no display for the screenshot: %s\n", opening.reason.c_str());
            return nullptr;
        }
        std::fprintf(stderr, "no display (%s): running headless\n", opening.reason.c_str());
        return std::make_unique<HeadlessFrontEnd>();
    }
    std::fprintf(stderr, "%s\n", opening.reason.c_str());
    if (options.screenshot) return nullptr;
    std::fprintf(stderr, "running headless\n");
    return std::make_unique<HeadlessFrontEnd>();
}

FrameRunResult RunFrames(IFrontEnd& frontEnd, const FrameRun& run) {
    FrameRunResult result;
    const bool shooting = !run.screenshot.empty();
    std::string error;
    while ((run.frames < 0 || result.ran < run.frames) && !Application::quitRequested()) {
        frontEnd.PumpEvents();
        Runtime::Step(frontEnd.NextFrameTime());
        ++result.ran;
        // The last frame is the one asked for, or the one in which the game asked to quit.
        const bool shoot = shooting && (result.ran == run.frames || Application::quitRequested());
        if (!frontEnd.Present(shoot ? &run.screenshot : nullptr, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            result.ok = false;
        } else if (shoot) {
            std::printf("screenshot %s: %s\n", run.screenshot.string().c_str(),
                        frontEnd.ScreenshotInfo().c_str());
        }
        frontEnd.WaitForNextFrame();
    }
    Runtime::Quit();
    frontEnd.Close();
    return result;
}

}  // namespace engine
