/*
 * Runs the SDL window through its life: start SDL, create window and renderer, draw and show
 * frames, read them back as PNG, tear it all down. Open builds the texture cache, text renderer
 * and scene renderer on top of the SDL renderer, so Close drops them before the renderer and the
 * window, and a missing renderer sends Open through Close too. While open, the renderer's logical
 * size follows Screen through a subscription; screenshots switch it off for the read and put it
 * back through ApplyLogicalSize. One pass of PumpEvents, RenderFrame and WaitForFrameTarget makes
 * a frame.
 */
#include "engine_sdl/Window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine_sdl/PngWriter.h"
#include "engine_sdl/SdlInput.h"
#include "engine_sdl/TextRenderer.h"
#include "engine_sdl/TextureCache.h"

namespace engine::sdl {

// Defined here because the header only forward-declares the types behind some of the unique_ptr
// members, and these need complete types to be destroyed.
Window::Window() = default;

// The window's own pixel layout with an alpha channel: textures in it are copied and blended
// onto the window without a channel swap.
Uint32 Window::TextureFormat() const {
    const Uint32 format =
        window_ ? SDL_GetWindowPixelFormat(window_) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    // An ARGB8888 window keeps its own format; a BGR888 window has no alpha, so it gets ABGR8888,
    // the same channel order with alpha added. Everything else, a closed window included, falls
    // through to ARGB8888.
    if (SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BITSPERPIXEL(format) == 32) return format;
    if (format == SDL_PIXELFORMAT_BGR888) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_ARGB8888;
}
Window::~Window() {
    Close();
}

bool Window::VideoAvailable(std::string* reason, bool offscreenWillDo) {
    // SDL counts the starts of a subsystem, so this trial start and the quit at the end balance
    // out and leave an open window's video running.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason) *reason = SDL_GetError();
        return false;
    }
    bool ok = SDL_GetNumVideoDisplays() > 0;
    if (!ok && reason) *reason = "no display";
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool headlessDriver =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // With SDL_VIDEODRIVER unset and SDL settling on "offscreen", the answer is no, with "only
    // SDL's offscreen video driver" as the reason; with the variable set to "offscreen" the same
    // driver counts as available.
    if (ok && headlessDriver && !offscreenWillDo &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        ok = false;
        if (reason) *reason = std::string("only SDL's ") + driver + " video driver";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

bool Window::Open(const WindowOptions& options) {
    // Opening again starts from nothing: the old window, renderer and size subscription go before
    // the new options are stored.
    Close();
    options_ = options;
    error_.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL video cannot start: ") + SDL_GetError();
        return false;
    }
    // Missing PNG or font support is only logged; the window still opens. TTF_WasInit keeps a
    // second Open from starting SDL_ttf again.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::ErrorF("PNG images cannot be read: {}", IMG_GetError());
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        Log::ErrorF("fonts cannot be read: {}", TTF_GetError());
    // Keep touches and the mouse apart: each reports itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be set before the caches below
    // make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    int w = Screen::width(), h = Screen::height();
    if (!options.logicalSizeWindow) {
        // A portrait window that fits the display's usable area.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
            const int fitH = usable.h * 9 / 10;
            // The width is scaled before h is overwritten, as it needs the old height. For 720 x
            // 1280 on a usable height of 1040: fitH is 936 and w is 720 * 936 / 1280 = 526.
            w = std::max(1, w * fitH / h);
            h = fitH;
        }
    }
    // SDL's offscreen and dummy drivers have no GPU behind them: drawing in software there keeps
    // screenshots the same on every machine and loads no GL libraries.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool noDisplay =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (noDisplay) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // With high DPI allowed, the renderer's output can have more pixels than the window's size
    // says, which is why screenshots ask the renderer for its output size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error_ = std::string("the window cannot be opened: ") + SDL_GetError();
        // Close() stops the subsystems only when window_ is set, so this path has to undo the
        // start itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (!options.softwareRenderer && !noDisplay) {
        renderer_ = SDL_CreateRenderer(
            window_, -1,
            SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer_)
            Log::WarningF("no hardware renderer ({}); drawing in software", SDL_GetError());
    }
    // Reached without a renderer in three cases: software was asked for, there is no display, or
    // the hardware renderer failed.
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        error_ = std::string("no renderer: ") + SDL_GetError();
        // The error text is composed first, since SDL's own message may change during the
        // teardown; Close() leaves error_ alone, so lastError() still tells why.
        Close();
        return false;
    }
    ApplyLogicalSize();
    // The callback holds `this`, so the token is kept for Close() to unsubscribe with.
    sizeToken_ = Screen::sizeChanged().Subscribe([this](int, int) { ApplyLogicalSize(); });

    textures_ = std::make_unique<TextureCache>(renderer_, TextureFormat(), software_);
    text_ = std::make_shared<TextRenderer>(renderer_);
    // Without a usable face the metrics in force stay. With one, layouts computed from the earlier
    // text sizes are out of date and must be redone.
    if (text_->hasFaces()) {
        Font::SetMetrics(text_);
        Canvas::MarkLayoutDirty();
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, *textures_, *text_);
    input_ = std::make_unique<SdlInput>();
    // The first WaitForFrameTarget measures from here, so the time spent opening does not count as
    // part of a frame.
    lastFrameCounter_ = SDL_GetPerformanceCounter();
    return true;
}

// Also runs on a window that is closed or half opened: each step tests its member or resets an
// empty pointer. The order matters: SDL_DestroyRenderer frees the renderer's textures, so whatever
// owns textures has to let go of them while the renderer still exists.
void Window::Close() {
    if (sizeToken_) Screen::sizeChanged().Unsubscribe(sizeToken_);
    sizeToken_ = 0;
    scene_.reset();
    input_.reset();
    if (text_) {
        // Texts measured after this use the headless metrics again.
        Font::SetMetrics(nullptr);
        text_.reset();
    }
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        // Pairs with the start in Open. Being tied to window_, it runs once per opened window,
        // however often Close() is called.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    software_ = false;
}

void Window::ApplyLogicalSize() {
    // SDL scales this area evenly and centres it: 720 x 1280 in an output of 1000 x 1280 leaves
    // bars of 140 pixels left and right.
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, Screen::width(), Screen::height());
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    return info.name;
}

const DrawStats& Window::lastFrame() const {
    // Static, so the returned reference stays valid while no scene exists. A reference taken while
    // the window is open belongs to scene_ and ends with Close().
    static const DrawStats none;
    return scene_ ? scene_->lastFrame() : none;
}

void Window::PumpEvents() {
    if (!window_) return;
    // The system's text input (and its IME) runs while an input field has the focus.
    InputField* field = FocusedInputField();
    const bool wantText = field != nullptr;
    // Compared with SDL's own state, so text input is started or stopped only on a change.
    if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    // The input method's candidate box opens at the field, not at a corner of the window.
    if (field) {
        if (auto* rt = field->GetComponent<RectTransform>()) {
            const engine::Rect r = rt->worldRect();
            int left = static_cast<int>(r.xMin()), top = static_cast<int>(r.yMax());
            int right = static_cast<int>(r.xMax()), bottom = static_cast<int>(r.yMin());
            if (renderer_) {
                // Screen points have their origin at the bottom left, the window's at the top.
                const float height = static_cast<float>(Screen::height());
                // The rectangle's top edge is yMax. With a height of 1280, a field from y 100 to
                // 160 becomes top 1120 and bottom 1180, which SDL then maps through scale and
                // letterbox to window coordinates.
                SDL_RenderLogicalToWindow(renderer_, r.xMin(), height - r.yMax(), &left, &top);
                SDL_RenderLogicalToWindow(renderer_, r.xMax(), height - r.yMin(), &right, &bottom);
            }
            // At least one pixel each way, so a collapsed field still gives a box with an area.
            SDL_Rect box{left, top, std::max(1, right - left), std::max(1, bottom - top)};
            if (box.x != imeBox_.x || box.y != imeBox_.y || box.w != imeBox_.w ||
                box.h != imeBox_.h) {
                imeBox_ = box;
                SDL_SetTextInputRect(&box);
            }
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->Handle(e, renderer_);
}

InputField* Window::FocusedInputField() {
    EventSystem* es = EventSystem::current();
    // Every link may be missing: no event system, nothing selected, or a selected object without
    // an input field. Each of them gives null.
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

bool Window::RenderFrame(const std::filesystem::path* screenshot) {
    if (!renderer_) return false;
    scene_->Draw();
    bool ok = true;
    // The back buffer is only defined before it is shown.
    if (screenshot) ok = SaveScreenshot(*screenshot);
    // Shown even when the screenshot failed; only the return value carries that failure.
    SDL_RenderPresent(renderer_);
    return ok;
}

bool Window::CaptureNow(const std::filesystem::path& file, int maxHeight) {
    if (!renderer_) {
        error_ = "screenshot: the window is closed";
        return false;
    }
    // Overwrites the back buffer without presenting it; RenderFrame draws the scene afresh before
    // it shows anything.
    scene_->Draw();
    return SaveScreenshot(file, maxHeight);
}

namespace {

// A box filter: each picture pixel is the mean of the output pixels it covers.
std::vector<std::uint8_t> ScaledDown(const std::uint8_t* rgba, int w, int h, int pitch, int toW,
                                     int toH) {
    // Rows are packed at toW * 4 bytes, whatever the pitch of the source.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(toW) * static_cast<std::size_t>(toH) *
                                  4);
    for (int y = 0; y < toH; ++y) {
        // Neighbouring spans meet, so no source row is skipped or counted twice when shrinking: 5
        // rows into 2 gives rows 0-1 and 2-4. The product is taken in long long so it cannot
        // overflow int, and the max below keeps each span at one row or more, so n is not zero.
        const int y0 = static_cast<int>(static_cast<long long>(y) * h / toH);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * h / toH));
        for (int x = 0; x < toW; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * w / toW);
            const int x1 =
                std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * w / toW));
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(sy) * pitch;
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += row[sx * 4 + c];
            }
            const auto n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* to =
                out.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(toW) +
                              static_cast<std::size_t>(x)) *
                                 4;
            // Adding n / 2 rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3, where
            // plain division would give 2.
            for (int c = 0; c < 4; ++c) to[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

// Needs a live renderer and a frame that is drawn but not yet presented.
bool Window::SaveScreenshot(const std::filesystem::path& file, int maxHeight) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error_ = std::string("screenshot: no output size: ") + SDL_GetError();
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, so the pixels can be
    // handled as plain bytes from here on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error_ = std::string("screenshot: ") + SDL_GetError();
        return false;
    }
    // Read the whole output, letterbox included: the picture is what the window shows.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    // A null rectangle makes SDL_RenderReadPixels read the current viewport, so the viewport has
    // to cover the whole output first.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                          surface->pixels, surface->pitch);
    // Put back before the result is looked at, so a failed read leaves the logical size in place
    // too.
    ApplyLogicalSize();
    bool ok = read == 0;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    std::string why;
    if (!ok) {
        error_ = std::string("screenshot: the frame cannot be read: ") + SDL_GetError();
    } else if (maxHeight > 0 && h > maxHeight) {
        // Keeps the proportions: 720 x 1280 with maxHeight 640 gives 360 x 640. A very narrow
        // output still gets one column.
        const int toW = std::max(1, static_cast<int>(static_cast<long long>(w) * maxHeight / h));
        const std::vector<std::uint8_t> scaled =
            ScaledDown(pixels, w, h, surface->pitch, toW, maxHeight);
        ok = WritePng(file, scaled.data(), toW, maxHeight, toW * 4, &why);
    } else {
        ok = WritePng(file, pixels, surface->w, surface->h, surface->pitch, &why);
    }
    // A failed read has already set its own message; this one is for a failed write.
    if (read == 0 && !ok) error_ = "screenshot: " + file.string() + " cannot be written: " + why;
    SDL_FreeSurface(surface);
    return ok;
}

void Window::WaitForFrameTarget() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    if (options_.targetFrameRate > 0) {
        const Uint64 frame = freq / static_cast<Uint64>(options_.targetFrameRate);
        const Uint64 now = SDL_GetPerformanceCounter();
        const Uint64 elapsed = now - lastFrameCounter_;
        // At 60 frames a second and 1,000,000 ticks a second, a frame is 16666 ticks; after 10000
        // of them the delay is 6666 * 1000 / 1000000 = 6 ms, rounded down.
        if (elapsed < frame) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000 / freq));
    }
    // Taken after the delay and also without a cap, so each frame is measured from the end of the
    // previous wait and a late frame is not made up for by shorter ones.
    lastFrameCounter_ = SDL_GetPerformanceCounter();
}

}  // namespace engine::sdl
