/*
 * Joins the SDL window, clipboard, screen capture and sound into one front end for the engine.
 * OpenWindowFrontEnd first probes for a display, then opens the front end and hands it over only
 * when that worked. Open registers the clipboard and capture members as the engine's backends, so
 * Close has to take them out again before the object goes. A screenshot run differs throughout: no
 * sound, fixed time steps and no waiting between frames.
 */
#include "engine_sdl/WindowFrontEnd.h"

#include <chrono>

#include "engine/Clipboard.h"
#include "engine/ScreenCapture.h"
#include "engine/audio/AudioDevice.h"
#include "engine_sdl/SdlAudio.h"
#include "engine_sdl/Window.h"

namespace engine::sdl {
namespace {

// SDL's clipboard, the one of the desktop the window is on.
class SdlClipboard final : public IClipboardBackend {
public:
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    std::string GetText() const override {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        // SDL hands over a buffer the caller must free with SDL_free, so the text is copied out
        // first. A null result becomes an empty string.
        SDL_free(text);
        return out;
    }
};

// The window drawn and read back when the game asks for a picture (a crash report's).
class WindowCapture final : public IScreenCaptureBackend {
public:
    explicit WindowCapture(Window& window) : window_(window) {}
    bool Capture(const std::filesystem::path& file, int maxHeight, std::string& error) override {
        if (window_.CaptureNow(file, maxHeight)) return true;
        error = window_.lastError();
        return false;
    }

private:
    // Not owned: the window has to outlive this object.
    Window& window_;
};

class WindowFrontEnd final : public IFrontEnd {
public:
    explicit WindowFrontEnd(bool screenshot) : fixedSteps_(screenshot) {}
    ~WindowFrontEnd() override { Close(); }

    // A window that cannot open is a failure with a reason; a missing audio device only leaves a
    // notice.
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
        Clipboard::SetBackend(&clipboard_);
        ScreenCapture::SetBackend(&capture_);
        // Started last, so the time spent opening the window and the audio device is not part of
        // the first frame.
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
        // The clock is read and last_ moved on even with fixed steps. A reading of zero or less is
        // replaced by the fixed step, so two calls within one clock tick do not give a step of no
        // length.
        if (fixedSteps_ || dt <= 0) return kFixedFrameStep;
        // After a stall of 2 seconds the game advances by 0.1 s, not by the whole gap.
        return dt > 0.1f ? 0.1f : dt;
    }

    bool Present(const std::filesystem::path* screenshot, std::string& error) override {
        if (window_.RenderFrame(screenshot)) return true;
        error = window_.lastError();
        return false;
    }

    std::string ScreenshotInfo() const override {
        // Stay 0 when the size cannot be read, and the text then begins with "0x0".
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window_.sdlRenderer(), &w, &h);
        const DrawStats& drawn = window_.lastFrame();
        // What the frame drew, so a check can tell a drawn scene from an empty or unfinished one.
        return std::to_string(w) + "x" + std::to_string(h) + " (" + window_.rendererName() +
               " renderer), sprites " + std::to_string(drawn.sprites) + ", placeholders " +
               std::to_string(drawn.placeholders);
    }

    void WaitForNextFrame() override {
        if (!fixedSteps_) window_.WaitForFrameTarget();
    }

    // Can run twice, once by call and once from the destructor; the second pass finds nothing left
    // to release. The backends are withdrawn before the window they work with closes.
    void Close() override {
        Clipboard::SetBackend(nullptr);
        ScreenCapture::SetBackend(nullptr);
        if (audio_) {
            Audio::SetDevice(nullptr);
            audio_.reset();
        }
        window_.Close();
    }

private:
    Window window_;
    SdlClipboard clipboard_;
    // Declared after window_, which it refers to, so it is built later and destroyed earlier.
    WindowCapture capture_{window_};
    std::shared_ptr<SdlAudioDevice> audio_;
    bool fixedSteps_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace

void OpenWindowFrontEnd(const FrontEndOptions& options, WindowOpening& out) {
    std::string reason;
    // A screenshot run accepts the offscreen driver. noDisplay is set only here, which lets the
    // caller tell a missing display from a window that failed to open.
    if (!Window::VideoAvailable(&reason, options.screenshot)) {
        out.noDisplay = true;
        out.reason = reason;
        return;
    }
    auto frontEnd = std::make_unique<WindowFrontEnd>(options.screenshot);
    // On failure the front end is destroyed on return, and its destructor closes whatever was
    // opened; out keeps the reason.
    if (frontEnd->Open(options, out)) out.frontEnd = std::move(frontEnd);
}

}  // namespace engine::sdl
