#pragma once
// A hidden window on SDL's offscreen driver (software renderer) over a clean engine, and helpers
// that read back the drawn pixels and push SDL events as a player's would arrive.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine_sdl/Window.h"

namespace sdltest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    // Each channel within `tolerance` of the colour's (0..1 floats).
    bool Near(engine::Color c, int tolerance = 6) const {
        auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return std::abs(r - ch(c.r)) <= tolerance && std::abs(g - ch(c.g)) <= tolerance &&
               std::abs(b - ch(c.b)) <= tolerance;
    }
    bool operator==(const Rgba&) const = default;
};

class SdlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void SetUp() override {
        engine::sdl::WindowOptions o;
        o.softwareRenderer = true;
        o.vsync = false;
        o.targetFrameRate = 0;
        o.hidden = true;
        o.logicalSizeWindow = true;
        ASSERT_TRUE(window.Open(o)) << window.lastError();
    }
    void TearDown() override {
        Clean();
        window.Close();
    }
    static void Clean() {
        engine::Runtime::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // One frame as the executable runs it: events, the frame, the drawing.
    void Frame() {
        window.PumpEvents();
        engine::Runtime::Step(1.0f / 60.0f);
        window.RenderFrame();
    }
    // Draws the frame into a screenshot and reads the picture back (row 0 at the top).
    std::vector<std::uint32_t> Pixels() {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("solvane-sdl-test-" + std::to_string(::getpid()) + ".png");
        std::vector<std::uint32_t> px;
        EXPECT_TRUE(window.RenderFrame(&file)) << window.lastError();
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        std::filesystem::remove(file);
        if (!loaded) {
            ADD_FAILURE() << "the screenshot cannot be read: " << IMG_GetError();
            return px;
        }
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        width_ = s->w;
        height_ = s->h;
        px.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&px[static_cast<std::size_t>(y * s->w)],
                        static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        SDL_FreeSurface(s);
        return px;
    }
    Rgba At(const std::vector<std::uint32_t>& px, int x, int yFromBottom) const {
        const std::uint32_t v =
            px[static_cast<std::size_t>((height_ - 1 - yFromBottom) * width_ + x)];
        const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
        return Rgba{b[0], b[1], b[2], b[3]};
    }
    // The centre of a UI element in screen pixels (origin bottom left).
    static engine::Vector2 Centre(const engine::RectTransform& rt) {
        return rt.worldRect().center();
    }

    // Pushes an SDL event; the next Frame() hands it to the engine.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void PushMouseButton(engine::Vector2 screen, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(screen.x);
        e.button.y = engine::Screen::height() - static_cast<int>(screen.y);
        Push(e);
    }
    static void PushKey(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        Push(e);
    }
    void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(window.sdlWindow());
        Push(e);
    }

    // An overlay canvas of the whole screen and images on it (size and centre in pixels).
    static engine::Canvas* MakeCanvas(int sortingOrder = 0) {
        auto* go = engine::GameObject::Create("canvas");
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        return c;
    }
    // `parentOrigin`: the screen point of the parent's lower left corner (0, 0 for a canvas).
    static engine::Image* MakeImage(engine::Component* parent, engine::Vector2 size,
                                    engine::Vector2 centre, engine::Color color,
                                    engine::Vector2 parentOrigin = {}) {
        auto* go = engine::GameObject::Create("image", parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        // Anchored at the parent's lower left so positions are screen pixels on a full canvas.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre - parentOrigin);
        auto* img = go->AddComponent<engine::Image>();
        img->SetColor(color);
        return img;
    }

    engine::sdl::Window window;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace sdltest
