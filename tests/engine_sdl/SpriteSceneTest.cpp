// A fixed scene of sprites drawn at twice and one and a half times their picture size, flipped,
// tinted, half transparent and stretched in the UI, compared with the picture committed in
// tests/fixtures. Drawing faster must not change what the player sees beyond rounding.
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "SdlFixture.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_sdl/TextureCache.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector3;

constexpr const char* kReference = SOLVANE_TEST_FIXTURES "/sprite-scene.png";
// The part of the screen the scene covers (top-left origin).
constexpr SDL_Rect kArea{120, 330, 480, 620};

class SpriteScene : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        root_ = std::filesystem::temp_directory_path() /
                ("solvane-sprite-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "art");
        engine::Assets::SetRoots({root_});
        engine::Assets::ClearCache();
        WriteSheet();
    }
    void TearDown() override {
        SdlTest::TearDown();
        engine::Assets::SetRoots({engine::Application::contentRoot() / "data",
                                  engine::Application::contentRoot() / "assets"});
        engine::Assets::ClearCache();
        std::filesystem::remove_all(root_);
    }

    // A 64 x 64 sheet of four cells: an opaque gradient, an opaque checker board, a disc with a
    // soft edge on transparency, and a half-transparent wash.
    void WriteSheet() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        auto px = [&](int x, int y) -> std::uint32_t& {
            return static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
        };
        auto rgba = [](int r, int g, int b, int a) {
            return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 |
                   std::uint32_t(a) << 24;
        };
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int cx = x % 32, cy = y % 32;
                if (y < 32 && x < 32) {
                    px(x, y) = rgba(cx * 8, cy * 8, 200 - cx * 3, 255);
                } else if (y < 32) {
                    px(x, y) =
                        ((cx / 4 + cy / 4) % 2) ? rgba(250, 240, 20, 255) : rgba(20, 30, 160, 255);
                } else if (x < 32) {
                    const float d =
                        std::hypot(static_cast<float>(cx) - 15.5f, static_cast<float>(cy) - 15.5f);
                    const int a = d < 11 ? 255 : d > 14 ? 0 : static_cast<int>((14 - d) * 85);
                    px(x, y) = rgba(230, 60 + cx * 4, 40, a);
                } else {
                    px(x, y) = rgba(40, 220, 120, 128);
                }
            }
        ASSERT_EQ(IMG_SavePNG(s, (root_ / "art" / "sheet.png").string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    // Rows of every cell: at twice the size, flipped, tinted, at one and a half times, and
    // overlapping so the transparent ones show what is below them.
    void BuildScene() {
        auto* cam = engine::GameObject::Create("camera");
        cam->SetTag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor(Color(0.15f, 0.2f, 0.3f, 1));
        int n = 0;
        auto sprite = [&](int cell, float x, float y) {
            auto* sr = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
            const float cx = static_cast<float>((cell % 2) * 32);
            // Rectangles count from the bottom left: the sheet's top row is y 32.
            const float cy = static_cast<float>(cell < 2 ? 32 : 0);
            sr->SetSprite(
                engine::Sprite::Create("art/sheet", Rect(cx, cy, 32, 32), {0.5f, 0.5f}, 50));
            sr->transform()->SetPosition(Vector3(x, y, 0));
            sr->SetSortingOrder(n++);
            return sr;
        };
        for (int cell = 0; cell < 4; ++cell) {
            const float y = 2.4f - static_cast<float>(cell) * 1.0f;
            sprite(cell, -1.8f, y);
            sprite(cell, -1.1f, y)->SetFlipX(true);
            sprite(cell, -0.4f, y)->SetColor(Color(1, 0.6f, 0.6f, 1));
            sprite(cell, 0.35f, y)->transform()->SetLocalScale(Vector3(1.5f, 1.5f, 1));
            sprite(cell, 1.2f, y)->SetFlipY(true);
            sprite(cell, 1.75f, y + 0.2f)->SetColor(Color(1, 1, 1, 0.5f));
        }
        // Overlaps: each cell over the gradient.
        for (int cell = 0; cell < 4; ++cell) {
            sprite(0, -1.6f + static_cast<float>(cell) * 1.0f, -1.8f);
            sprite(cell, -1.35f + static_cast<float>(cell) * 1.0f, -1.65f);
        }
        // The whole sheet stretched unevenly in the UI.
        auto* canvas = MakeCanvas();
        auto* img = MakeImage(canvas, {200, 90}, {260, 420}, Color::white());
        img->SetSprite(engine::Sprite::Create("art/sheet", Rect(0, 0, 64, 64)));
        auto* wash = MakeImage(canvas, {90, 140}, {470, 420}, Color(1, 1, 1, 0.7f));
        wash->SetSprite(engine::Sprite::Create("art/sheet", Rect(32, 32, 32, 32)));
    }

    static SDL_Surface* ReadPng(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return nullptr;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return s;
    }

    std::filesystem::path root_;
};

TEST_F(SpriteScene, MatchesTheCommittedPictureClosely) {
    BuildScene();
    Frame();
    const std::filesystem::path shot = root_ / "shot.png";
    ASSERT_TRUE(window.RenderFrame(&shot)) << window.lastError();
    // A deliberate change of the scene writes a new reference picture.
    if (std::getenv("SOLVANE_UPDATE_FIXTURES"))
        std::filesystem::copy_file(shot, kReference,
                                   std::filesystem::copy_options::overwrite_existing);

    SDL_Surface* got = ReadPng(shot);
    SDL_Surface* want = ReadPng(kReference);
    ASSERT_NE(got, nullptr);
    ASSERT_NE(want, nullptr) << kReference;
    ASSERT_EQ(got->w, want->w);
    ASSERT_EQ(got->h, want->h);
    double sum[3] = {0, 0, 0};
    int worst = 0;
    for (int y = kArea.y; y < kArea.y + kArea.h; ++y)
        for (int x = kArea.x; x < kArea.x + kArea.w; ++x) {
            const auto* a = static_cast<const std::uint8_t*>(got->pixels) + y * got->pitch + x * 4;
            const auto* b =
                static_cast<const std::uint8_t*>(want->pixels) + y * want->pitch + x * 4;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(a[c] - b[c]);
                sum[c] += d;
                worst = std::max(worst, d);
            }
        }
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
    const double pixels = static_cast<double>(kArea.w) * kArea.h;
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(sum[c] / pixels, 2.0)
            << "channel " << c << " (worst pixel difference " << worst << ")";
    // The scene is not empty: the sprites were drawn from the picture, not as placeholders.
    EXPECT_EQ(window.lastFrame().placeholders, 0);
    EXPECT_GE(window.lastFrame().sprites, 32);
    // In the software renderer they were drawn from copies at their on-screen size.
    EXPECT_GT(window.textures().sizedCount(), 0);
    std::printf("mean difference per channel: %.3f %.3f %.3f (worst pixel %d)\n", sum[0] / pixels,
                sum[1] / pixels, sum[2] / pixels, worst);
}

// A zoom changes every sprite's size each frame: only a share of sized copies is made per frame,
// the rest is stretched at draw time, and every sprite is still drawn.
TEST_F(SpriteScene, ManyNewSizesInOneFrameAreBoundedAndStillDrawn) {
    BuildScene();
    Frame();
    const int before = window.textures().sizedCount();
    for (int i = 0; i < 100; ++i) {
        auto* sr = engine::GameObject::Create("zoom")->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create("art/sheet", Rect(0, 32, 32, 32), {0.5f, 0.5f}, 50));
        const float s = 0.5f + static_cast<float>(i) * 0.013f;
        sr->transform()->SetLocalScale(Vector3(s, s, 1));
        sr->transform()->SetPosition(Vector3(0, -5, 0));
    }
    Frame();
    EXPECT_EQ(window.textures().sizedCount(), before + 64);
    EXPECT_EQ(window.lastFrame().placeholders, 0);
    EXPECT_GE(window.lastFrame().sprites, 132);
    Frame();
    EXPECT_GT(window.textures().sizedCount(), before + 64);
}

}  // namespace
}  // namespace sdltest
