// One drawn frame in the software renderer: 2,000 textured world sprites and 300 UI elements
// (240 images, 60 text labels), stepped and drawn as the executable does. Reports frames per
// second and how many glyphs a frame of unchanged texts rendered (the cache makes it 0).
// Runs on the display named by DISPLAY (e.g. under Xvfb), else on SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_sdl/TextRenderer.h"
#include "engine_sdl/Window.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kImages = 240;
constexpr int kTexts = 60;

std::filesystem::path WriteSpriteSheet() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("solvane-bench-sdl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "bench");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                0xff000000u | static_cast<std::uint32_t>(x * 4) |
                static_cast<std::uint32_t>(y * 4) << 8 | 0x80u << 16;
    IMG_SavePNG(s, (dir / "bench" / "sheet.png").string().c_str());
    SDL_FreeSurface(s);
    return dir;
}

void BuildScene() {
    auto* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    for (int i = 0; i < kSprites; ++i) {
        auto* sr = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
        // Four sprites cut from one sheet, spread over the screen.
        const float cx = static_cast<float>((i % 2) * 32),
                    cy = static_cast<float>(((i / 2) % 2) * 32);
        sr->SetSprite(
            engine::Sprite::Create("bench/sheet", engine::Rect(cx, cy, 32, 32), {0.5f, 0.5f}, 50));
        sr->transform()->SetPosition(engine::Vector3(static_cast<float>(i % 40) * 0.09f - 1.8f,
                                                     static_cast<float>(i / 40) * 0.25f - 6.2f, 0));
        sr->SetSortingOrder(i % 7);
    }
    auto* canvasGo = engine::GameObject::Create("canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    auto rect = [&](int i, engine::Vector2 size) {
        auto* go = engine::GameObject::Create("ui", canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(
            {40.0f + static_cast<float>(i % 6) * 120, 40.0f + static_cast<float>(i / 6) * 30});
        return go;
    };
    for (int i = 0; i < kImages; ++i) {
        auto* img = rect(i, {110, 26})->AddComponent<engine::Image>();
        img->SetColor(engine::Color(0.2f, 0.3f + static_cast<float>(i % 5) * 0.1f, 0.6f, 0.8f));
        if (i % 3 == 0)
            img->SetSprite(engine::Sprite::Create("bench/sheet", engine::Rect(0, 0, 64, 64)));
    }
    for (int i = 0; i < kTexts; ++i) {
        auto* t = rect(i * 4, {110, 26})->AddComponent<engine::Text>();
        t->SetFontSize(16);
        t->SetText(i % 2 ? "攻撃力 +" + std::to_string(i * 37)
                         : "Lv." + std::to_string(i) + " 전사");
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Runtime::Reset();
    engine::sdl::Window window;
    engine::sdl::WindowOptions options;
    options.softwareRenderer = true;
    options.vsync = false;
    options.targetFrameRate = 0;
    options.logicalSizeWindow = true;
    if (!window.Open(options)) {
        state.SkipWithError(window.lastError().c_str());
        return;
    }
    const auto dir = WriteSpriteSheet();
    engine::Assets::SetRoots({dir});
    engine::Assets::ClearCache();
    BuildScene();
    // The first frame renders every glyph once.
    engine::Runtime::Step(1.0f / 60.0f);
    window.RenderFrame();
    const auto warm = window.text().glyphsRendered();
    for (auto _ : state) {
        window.PumpEvents();
        engine::Runtime::Step(1.0f / 60.0f);
        window.RenderFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["glyphs_after_first_frame"] =
        static_cast<double>(window.text().glyphsRendered() - warm);
    state.counters["sprites_drawn"] = window.lastFrame().sprites;
    state.counters["ui_drawn"] = window.lastFrame().graphics;
    state.counters["draw_calls"] = window.lastFrame().drawCalls;
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") +
                   ", " + window.rendererName());
    engine::Runtime::Reset();
    window.Close();
    engine::Assets::SetRoots({engine::Application::contentRoot() / "data",
                              engine::Application::contentRoot() / "assets"});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
