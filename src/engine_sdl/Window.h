#pragma once
// The window back end: an SDL2 window and renderer (hardware with vsync, else software) drawing
// the game's portrait logical area (Screen's size, 720 x 1280 unless the game asks otherwise),
// letterboxed in a resizable window; real input; a frame-rate target; screenshots as PNG.
// While open, texts are measured with the real fonts.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine_sdl/SceneRenderer.h"

namespace engine {
class InputField;
}

namespace engine::sdl {

class SdlInput;
class TextRenderer;
class TextureCache;

struct WindowOptions {
    std::string title = "Solvane";
    bool softwareRenderer = false;  // skip the hardware renderer
    bool vsync = true;
    int targetFrameRate = 60;  // frames per second at most; 0: no cap
    bool hidden = false;       // no visible window (tests, benchmarks)
    // The window exactly the logical size (screenshots); otherwise it is fitted to the display.
    bool logicalSizeWindow = false;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a window can be shown here: SDL's video starts on a display. SDL falls back to its
    // offscreen driver when there is none; that counts only when SDL_VIDEODRIVER asks for it or
    // `offscreenWillDo` (a screenshot needs no one to see the window). The reason when not.
    static bool VideoAvailable(std::string* reason = nullptr, bool offscreenWillDo = false);

    // Opens the window; false with lastError() when it cannot.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& lastError() const { return error_; }

    // Hands the pending SDL events to the engine's input, focus, pause and quit; SDL's text
    // input runs while an input field has the focus.
    void PumpEvents();
    // The input field of the current selection when it has the focus, or none.
    static InputField* FocusedInputField();
    // Draws the scene and shows it. With a file, the frame is also written there as PNG (false
    // with lastError() when that fails; the frame is shown anyway).
    bool RenderFrame(const std::filesystem::path* screenshot = nullptr);
    // Waits out the rest of the frame when it ran shorter than the frame-rate target.
    void WaitForFrameTarget();
    // Draws the scene as it stands and writes it as PNG, scaled down to at most `maxHeight`
    // pixels high, without showing it (a picture asked for between frames); false with
    // lastError().
    bool CaptureNow(const std::filesystem::path& file, int maxHeight);

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    bool softwareRenderer() const { return software_; }
    std::string rendererName() const;
    const DrawStats& lastFrame() const;
    TextRenderer& text() { return *text_; }
    TextureCache& textures() { return *textures_; }
    SdlInput& input() { return *input_; }

private:
    // `maxHeight` 0: the output's own size.
    bool SaveScreenshot(const std::filesystem::path& file, int maxHeight = 0);
    Uint32 TextureFormat() const;
    void ApplyLogicalSize();

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Rect imeBox_{0, 0, 0, 0};  // where the input method's box was last put
    bool software_ = false;
    std::string error_;
    std::unique_ptr<TextureCache> textures_;
    std::shared_ptr<TextRenderer> text_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SdlInput> input_;
    EventToken sizeToken_ = 0;
    std::uint64_t lastFrameCounter_ = 0;
};

}  // namespace engine::sdl
