#pragma once
// A picture of what the window shows, taken when the game asks for one (a crash report's
// screenshot) rather than at a frame a run names. The window back end serves it while its window
// is open; headless there is none, and a capture says so.
#include <filesystem>
#include <string>

namespace engine {

class IScreenCaptureBackend {
public:
    virtual ~IScreenCaptureBackend() = default;
    // Draws the scene as it stands and writes it to `file` as PNG, scaled down (aspect kept) to
    // at most `maxHeight` pixels high; false with the reason.
    virtual bool Capture(const std::filesystem::path& file, int maxHeight, std::string& error) = 0;
};

class ScreenCapture {
public:
    // Whether a window is there to be captured.
    static bool Available();
    // Writes the picture; false with the reason (no window, or the window's own error).
    static bool Capture(const std::filesystem::path& file, int maxHeight, std::string& error);
    // The backend in use (not owned); none while no window is open.
    static void SetBackend(IScreenCaptureBackend* backend);
};

}  // namespace engine
