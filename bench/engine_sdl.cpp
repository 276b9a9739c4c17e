// One drawn frame in the software renderer: 2,000 textured world sprites and 300 UI elements
// (240 images, 60 text labels), stepped and drawn as the executable does. Reports frames per
// second and how many glyphs a frame of unchanged texts rendered (the cache makes it 0).
// The baseline beside it is a bare SDL program drawing the same scene the plain way: each
// sprite's cut of the sheet stretched and blended at draw time, the images filled and copied,
// every glyph copied from its own texture.
// Runs on the display named by DISPLAY (e.g. under Xvfb), else on SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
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
// Label i sits in the grid cell of image 4 * i. The last, 59, lands on cell 236, so each label
// lies over an image as long as four times this count stays within kImages.
constexpr int kTexts = 60;

// Writes a 64 by 64 gradient as bench/sheet.png under a temporary folder named by process id and
// returns that folder, which the caller uses as asset root and must remove. Both benchmarks use
// the same path, so each writes the sheet again after the other's clean-up.
std::filesystem::path WriteSpriteSheet() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("solvane-bench-sdl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "bench");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    // The pitch is in bytes, so dividing by 4 steps in whole pixels. On a little-endian machine
    // the low byte is red (x * 4, at most 252), then green from y, a fixed blue and full alpha.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                0xff000000u | static_cast<std::uint32_t>(x * 4) |
                static_cast<std::uint32_t>(y * 4) << 8 | 0x80u << 16;
    IMG_SavePNG(s, (dir / "bench" / "sheet.png").string().c_str());
    SDL_FreeSurface(s);
    return dir;
}

// Fills the engine's world with one camera, the sprites and the canvas. The positions, sizes and
// colours are repeated as plain pixel numbers in BM_BareSdlFrame, so a change here must be made
// there too or the two stop drawing the same scene.
void BuildScene() {
    auto* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    // Half the view height in world units: 12.8 units over 1280 pixels make 100 pixels a unit, the
    // factor the baseline uses.
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    for (int i = 0; i < kSprites; ++i) {
        auto* sr = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
        // Four sprites cut from one sheet, spread over the screen.
        const float cx = static_cast<float>((i % 2) * 32),
                    cy = static_cast<float>(((i / 2) % 2) * 32);
        // The cut runs through the four quarters: i 2 gives (0, 32), i 3 gives (32, 32). At 50
        // pixels a unit a 32 pixel cut is 0.64 units wide, or 64 pixels on screen.
        sr->SetSprite(
            engine::Sprite::Create("bench/sheet", engine::Rect(cx, cy, 32, 32), {0.5f, 0.5f}, 50));
        // A grid of 40 columns and 50 rows, x from -1.8 to 1.71 and y from -6.2 to 6.05. The steps
        // are smaller than a sprite, so neighbours overlap and blend.
        sr->transform()->SetPosition(engine::Vector3(static_cast<float>(i % 40) * 0.09f - 1.8f,
                                                     static_cast<float>(i / 40) * 0.25f - 6.2f, 0));
        sr->SetSortingOrder(i % 7);
    }
    auto* canvasGo = engine::GameObject::Create("canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    // Places element i in a grid of six columns measured from the bottom left corner: i 7 is
    // centred at (160, 70). The baseline subtracts half of the 110 by 26 size to get the same box.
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
        // Every third image, 80 of the 240, shows the whole sheet tinted by its colour; the others
        // are plain colour boxes.
        if (i % 3 == 0)
            img->SetSprite(engine::Sprite::Create("bench/sheet", engine::Rect(0, 0, 64, 64)));
    }
    for (int i = 0; i < kTexts; ++i) {
        auto* t = rect(i * 4, {110, 26})->AddComponent<engine::Text>();
        t->SetFontSize(16);
        // Odd labels mix Japanese with digits (i 3 gives +111), even ones Latin with Korean, so
        // glyphs of several scripts are needed. The texts never change after this.
        t->SetText(i % 2 ? "攻撃力 +" + std::to_string(i * 37)
                         : "Lv." + std::to_string(i) + " 전사");
    }
}

void BM_SoftwareFrame(benchmark::State& state) {
    // The last argument 0 keeps a driver the caller has already chosen. This must come before the
    // window opens, because SDL reads the variable when video starts.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Runtime::Reset();
    engine::sdl::Window window;
    engine::sdl::WindowOptions options;
    options.softwareRenderer = true;
    // With vsync on, the rate would show the display's refresh and not the cost of a frame.
    options.vsync = false;
    options.targetFrameRate = 0;
    options.logicalSizeWindow = true;
    if (!window.Open(options)) {
        state.SkipWithError(window.lastError().c_str());
        return;
    }
    const auto dir = WriteSpriteSheet();
    // The roots must point at the temporary folder before BuildScene asks for bench/sheet.
    engine::Assets::SetRoots({dir});
    engine::Assets::ClearCache();
    BuildScene();
    // The first frame renders every glyph once.
    engine::Runtime::Step(1.0f / 60.0f);
    window.RenderFrame();
    // Taken after the untimed first frame, so the difference reported below counts only glyphs
    // rendered inside the timed loop.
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
    // The frame figures, the driver and the renderer name are read while the window is still open.
    state.counters["sprites_drawn"] = window.lastFrame().sprites;
    state.counters["ui_drawn"] = window.lastFrame().graphics;
    state.counters["draw_calls"] = window.lastFrame().drawCalls;
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") +
                   ", " + window.rendererName());
    engine::Runtime::Reset();
    window.Close();
    // Puts back the content folders, so code that runs later in this process does not look for
    // assets in the folder removed below.
    engine::Assets::SetRoots({engine::Application::contentRoot() / "data",
                              engine::Application::contentRoot() / "assets"});
    std::filesystem::remove_all(dir);
}
// Wall time is the basis of the fps counter here and in the baseline, so waiting counts as well as
// CPU time.
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same draw list in bare SDL calls on the same kind of window.
void BM_BareSdlFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    // SDL looks at this hint when a texture is created, so it has to be set before the sheet and
    // the glyphs are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(renderer, 720, 1280);
    const auto dir = WriteSpriteSheet();
    SDL_Surface* sheetSurface = IMG_Load((dir / "bench" / "sheet.png").string().c_str());
    SDL_Texture* sheet = SDL_CreateTextureFromSurface(renderer, sheetSurface);
    SDL_FreeSurface(sheetSurface);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    // One glyph texture per character of the texts, at the labels' size.
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 16);
    // Each character of each label gets its own texture and target box, repeated characters
    // included. Layout happens once here, which leaves the timed loop only the copies.
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> glyphs;
    for (int i = 0; i < kTexts; ++i) {
        const std::string text =
            i % 2 ? "攻撃力 +" + std::to_string(i * 37) : "Lv." + std::to_string(i) + " 전사";
        // The left edge of the label's box, half of 110 left of its centre. SDL counts y
        // downwards, so the height from the bottom is taken from 1280: label 1, in cell 4, starts
        // at (465, 1230).
        float x = 40.0f + static_cast<float>((i * 4) % 6) * 120 - 55;
        const float y = 1280 - (40.0f + static_cast<float>((i * 4) / 6) * 30) - 10;
        for (char32_t c : engine::DecodeUtf8(text)) {
            // A space moves on by 5 pixels without a texture. If the font did not open, every
            // character ends here and the frame has no labels.
            if (c == U' ' || !font) {
                x += 5;
                continue;
            }
            SDL_Surface* g =
                TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), {255, 255, 255, 255});
            if (!g) continue;
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, g);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            // The size is read from the surface before it is freed; its width is also the step to
            // the next character.
            glyphs.push_back({t, SDL_Rect{static_cast<int>(x), static_cast<int>(y), g->w, g->h}});
            x += static_cast<float>(g->w);
            SDL_FreeSurface(g);
        }
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderFillRect(renderer, nullptr);
        // Fills ignore alpha without this, and the boxes below have alpha 204. The mode stays set
        // into the next frame, where the opaque background fill comes out the same.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect src{(i % 2) * 32, ((i / 2) % 2) * 32, 32, 32};
            // World to screen: 100 pixels a unit from the centre (360, 640), y turned over, less
            // 32 for half the size. Sprite 0 at (-1.8, -6.2) gets its corner at (148, 1228).
            const SDL_FRect dst{360 + (static_cast<float>(i % 40) * 0.09f - 1.8f) * 100 - 32,
                                640 - (static_cast<float>(i / 40) * 0.25f - 6.2f) * 100 - 32, 64,
                                64};
            SDL_RenderCopyF(renderer, sheet, &src, &dst);
        }
        for (int i = 0; i < kImages; ++i) {
            const SDL_FRect dst{40.0f + static_cast<float>(i % 6) * 120 - 55,
                                1280 - (40.0f + static_cast<float>(i / 6) * 30) - 13, 110, 26};
            // The engine scene's colour in bytes: 0.2 is 51, 0.3 about 77 with steps of 25 for
            // each 0.1, 0.6 is 153 and alpha 0.8 is 204.
            SDL_SetRenderDrawColor(renderer, 51, static_cast<Uint8>(77 + (i % 5) * 25), 153, 204);
            if (i % 3 == 0) {
                SDL_SetTextureColorMod(sheet, 51, static_cast<Uint8>(77 + (i % 5) * 25), 153);
                SDL_SetTextureAlphaMod(sheet, 204);
                SDL_RenderCopyF(renderer, sheet, nullptr, &dst);
                // The tint belongs to the texture, which the sprites share; left in place it would
                // colour all 2,000 of them in the next frame.
                SDL_SetTextureColorMod(sheet, 255, 255, 255);
                SDL_SetTextureAlphaMod(sheet, 255);
            } else {
                SDL_RenderFillRectF(renderer, &dst);
            }
        }
        // The labels come last, since they lie over the images.
        for (const auto& [t, r] : glyphs) SDL_RenderCopy(renderer, t, nullptr, &r);
        SDL_RenderPresent(renderer);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Textures go before their renderer, because destroying a renderer frees its textures too; the
    // font likewise closes before TTF_Quit.
    for (const auto& [t, r] : glyphs) SDL_DestroyTexture(t);
    if (font) TTF_CloseFont(font);
    SDL_DestroyTexture(sheet);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
