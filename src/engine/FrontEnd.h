#pragma once
// What a program drives its frames through: a front end with or without a window. The headless
// one steps fixed frames and shows nothing; the window back end draws each frame, hands over
// the player's input and can write a frame as PNG. One frame loop serves both.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The time a headless frame (and a screenshot run's frame) steps.
inline constexpr float kFixedFrameStep = 1.0f / 60.0f;

class IFrontEnd {
public:
    virtual ~IFrontEnd() = default;

    virtual bool hasWindow() const = 0;
    // Hands the pending input, focus and quit requests to the engine.
    virtual void PumpEvents() = 0;
    // The seconds the next frame steps.
    virtual float NextFrameTime() = 0;
    // Shows the stepped frame. With a file it is also written there as PNG; false with the
    // reason when that fails (the frame is shown anyway).
    virtual bool Present(const std::filesystem::path* screenshot, std::string& error) = 0;
    // Of the last written screenshot: its size and how it was drawn ("720x1280 (software
    // renderer)").
    virtual std::string ScreenshotInfo() const { return {}; }
    // Waits out the rest of a frame that ran shorter than the frame-rate target.
    virtual void WaitForNextFrame() {}
    // Lets go of the window, the input and the sound; the engine's scene is quit before this.
    virtual void Close() {}
};

// No window: fixed steps, nothing shown.
class HeadlessFrontEnd final : public IFrontEnd {
public:
    bool hasWindow() const override { return false; }
    void PumpEvents() override {}
    float NextFrameTime() override { return kFixedFrameStep; }
    bool Present(const std::filesystem::path* screenshot, std::string& error) override;
};

struct FrontEndOptions {
    std::string title = "Solvane";
    // The frames are stepped for a picture: the window is exactly the logical size, every
    // frame steps the fixed time, there is no frame-rate wait and no sound. SDL's offscreen
    // driver is good enough for it.
    bool screenshot = false;
};

// What the window back end answers when asked for a window.
struct WindowOpening {
    std::unique_ptr<IFrontEnd> frontEnd;  // none: `reason` says why
    bool noDisplay = false;               // no display here (rather than a window that failed)
    std::string reason;
    std::string notice;  // something the player should know of the open window (no sound)
};
using WindowOpener = void (*)(const FrontEndOptions& options, WindowOpening& out);

// How the frames run: until the application quits, or for a count; the last frame written to
// `screenshot` when one is named.
struct FrameRun {
    long frames = -1;  // < 0: until the application quits
    std::filesystem::path screenshot;
};
struct FrameRunResult {
    long ran = 0;
    bool ok = true;  // false: a frame could not be shown or written (reported on stderr)
};

// The window back end built as a module beside the executable, loaded on first use so a
// headless run loads none of its libraries. Its opener, or none with the reason.
inline constexpr const char* kWindowModule = "libsolvane_window.so";
WindowOpener LoadWindowModule(std::string* reason);

// The front end a program runs on: headless when asked; else a window through `opener` (none:
// the window module, loaded now). Without a display, or when the window cannot open, it
// runs headless with a notice on stderr, except for a screenshot, which needs the window: then
// the reason is on stderr and the result is none.
std::unique_ptr<IFrontEnd> OpenFrontEnd(bool headless, const FrontEndOptions& options,
                                        WindowOpener opener);

// The one frame loop: input, the engine's frame, the drawing, the wait; then the quit step and
// the front end closed.
FrameRunResult RunFrames(IFrontEnd& frontEnd, const FrameRun& run);

}  // namespace engine
