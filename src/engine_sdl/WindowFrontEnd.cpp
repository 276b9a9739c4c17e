#include "engine_sdl/WindowFrontEnd.h"

#include <chrono>

#include "engine/audio/AudioDevice.h"
#include "engine_sdl/SdlAudio.h"
#include "engine_sdl/Window.h"

namespace engine::sdl {
namespace {

class WindowFrontEnd final : public IFrontEnd {
public:
    explicit WindowFrontEnd(bool screenshot) : fixedSteps_(screenshot) {}
    ~WindowFrontEnd() override { Close(); }

    bool Open(const FrontEndOptions& options, WindowOpening& out) {
        WindowOptions w;
        w.title = options.title;
        w.logicalSizeWindow = options.screenshot;
        if (!window_.Open(w)) {
            out.reason = window_.lastError();
            return false;
        }
        // Sound comes with the window; without an audio device the game stays silent.
        if (!options.screenshot) {
            std::string error;
            audio_ = SdlAudioDevice::Open(&error);
            if (audio_)
                Audio::SetDevice(audio_);
            else
                out.notice = "no audio device (" + error + "): the game is silent";
        }
        last_ = std::chrono::steady_clock::now();
        return true;
    }

    bool hasWindow() const override { return window_.isOpen(); }
    void PumpEvents() override { window_.PumpEvents(); }

    float NextFrameTime() override {
        // A screenshot run steps fixed frames so its picture is the same on every machine.
        const auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        if (fixedSteps_ || dt <= 0) return kFixedFrameStep;
        return dt > 0.1f ? 0.1f : dt;
    }

    bool Present(const std::filesystem::path* screenshot, std::string& error) override {
        if (window_.RenderFrame(screenshot)) return true;
        error = window_.lastError();
        return false;
    }

    std::string ScreenshotInfo() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window_.sdlRenderer(), &w, &h);
        return std::to_string(w) + "x" + std::to_string(h) + " (" + window_.rendererName() +
               " renderer), " + std::to_string(window_.lastFrame().placeholders) + " placeholders";
    }

    void WaitForNextFrame() override {
        if (!fixedSteps_) window_.WaitForFrameTarget();
    }

    void Close() override {
        if (audio_) {
            Audio::SetDevice(nullptr);
            audio_.reset();
        }
        window_.Close();
    }

private:
    Window window_;
    std::shared_ptr<SdlAudioDevice> audio_;
    bool fixedSteps_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace

void OpenWindowFrontEnd(const FrontEndOptions& options, WindowOpening& out) {
    std::string reason;
    if (!Window::VideoAvailable(&reason, options.screenshot)) {
        out.noDisplay = true;
        out.reason = reason;
        return;
    }
    auto frontEnd = std::make_unique<WindowFrontEnd>(options.screenshot);
    if (frontEnd->Open(options, out)) out.frontEnd = std::move(frontEnd);
}

}  // namespace engine::sdl
