// The window back end end to end: what the demo scene looks like on screen, real SDL input
// reaching the UI and the behaviours, and placeholders for missing art.
#include <SDL_image.h>

#include <fstream>
#include <set>

#include "SdlFixture.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_sdl/DemoScene.h"
#include "engine_sdl/SdlInput.h"
#include "engine_sdl/TextureCache.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

TEST_F(SdlTest, DemoSceneScreenshotShowsButtonAndText) {
    auto& demo = engine::sdl::BuildDemoScene();
    for (int i = 0; i < 3; ++i) Frame();
    const auto px = Pixels();
    ASSERT_EQ(width_, 720);
    ASSERT_EQ(height_, 1280);

    std::set<std::uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 10u) << "the picture is (nearly) one colour";

    const engine::Rect button = demo.button->GetComponent<engine::RectTransform>()->worldRect();
    const Vector2 c = button.center();
    EXPECT_TRUE(
        At(px, static_cast<int>(c.x), static_cast<int>(c.y)).Near(engine::sdl::kDemoButtonColor));

    // The white glyphs lie inside the text's rectangle, none outside it on the panel.
    const engine::Rect text = demo.text->GetComponent<engine::RectTransform>()->worldRect();
    int inside = 0, outsideOnPanel = 0;
    const engine::Rect panel = demo.image->GetComponent<engine::RectTransform>()->worldRect();
    // One pixel is left out on each side of the panel, so rounding at its border cannot bring in
    // pixels from outside it.
    for (int y = static_cast<int>(panel.yMin()) + 1; y < static_cast<int>(panel.yMax()) - 1; ++y)
        for (int x = static_cast<int>(panel.xMin()) + 1; x < static_cast<int>(panel.xMax()) - 1;
             ++x) {
            const Rgba p = At(px, x, y);
            if (!(p.r > 230 && p.g > 230 && p.b > 230)) continue;
            if (text.Contains(Vector2(static_cast<float>(x), static_cast<float>(y))))
                ++inside;
            else
                ++outsideOnPanel;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outsideOnPanel, 0);
}

TEST_F(SdlTest, MouseClickOnTheDemoButtonFiresOnce) {
    auto& demo = engine::sdl::BuildDemoScene();
    Frame();
    const Vector2 at = Centre(*demo.button->GetComponent<engine::RectTransform>());
    // Press and release reach the engine in the same frame and still have to make one click; the
    // further frames show that it is not repeated.
    PushMouseButton(at, true);
    PushMouseButton(at, false);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(demo.clicks, 1);

    // A press that leaves the button before the release is no click.
    PushMouseButton(at, true);
    Frame();
    // Five pixels from the lower left corner; PushMouseButton turns y into 1280 - 5 = 1275 from
    // the top. The press was already delivered in the frame before.
    PushMouseButton(Vector2(5, 5), false);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(demo.clicks, 1);
}

TEST_F(SdlTest, EscapeIsTheBackKeyForOneFrame) {
    PushKey(SDLK_ESCAPE, true);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    // No event arrives in this frame, so GetKeyDown has to drop by itself while the key is still
    // down.
    Frame();
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    PushKey(SDLK_ESCAPE, false);
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
}

// Keeps the focus and pause calls in order as strings, so a case can compare the whole list and
// also catch extra calls.
class AppStateRecorder : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus:true" : "focus:false"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause:true" : "pause:false"); }
};

TEST_F(SdlTest, WindowFocusAndMinimiseReachTheBehaviours) {
    auto* rec = engine::GameObject::Create("rec")->AddComponent<AppStateRecorder>();
    Frame();
    struct Case {
        Uint8 event;
        std::vector<std::string> expected;
    };
    // The order matters, since each case starts from the state the one before left: the second
    // FOCUS_LOST expects nothing because the focus is already gone.
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, {"focus:false"}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {}},  // no change, no call
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"focus:true"}},
        {SDL_WINDOWEVENT_MINIMIZED, {"pause:true"}},
        {SDL_WINDOWEVENT_RESTORED, {"pause:false"}},
    };
    for (const Case& c : cases) {
        rec->calls.clear();
        PushWindowEvent(c.event);
        Frame();
        EXPECT_EQ(rec->calls, c.expected) << "window event " << int(c.event);
    }
}

TEST_F(SdlTest, QuitEventRequestsQuit) {
    engine::Application::ResetQuit();
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    Frame();
    EXPECT_TRUE(engine::Application::quitRequested());
    // The request is global to the application and Clean() does not call ResetQuit, so it is
    // cleared for the tests that follow.
    engine::Application::ResetQuit();
}

// A world camera and one 100 x 100 pixel sprite of a key at the screen's centre.
engine::SpriteRenderer* CentreSprite(const std::string& key) {
    // A second call reuses the camera, so two sprites share one view. Half the view's height is
    // 6.4 units, so 12.8 units fill 1280 pixels and one unit is 100 pixels.
    if (!engine::Camera::main()) {
        auto* cam = engine::GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(6.4f);
    }
    auto* sr = engine::GameObject::Create(key)->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Create(key, engine::Rect(0, 0, 100, 100)));
    return sr;
}

TEST_F(SdlTest, MissingSpriteIsATintedPlaceholderLoggedOncePerKey) {
    engine::LogCapture log;
    CentreSprite("nowhere/hero");
    auto* other = CentreSprite("nowhere/enemy");
    // Two units are 200 pixels, which puts the centre at x 560, the column probed below.
    other->transform()->SetPosition(Vector3(2, 0, 0));
    for (int i = 0; i < 3; ++i) Frame();
    const auto px = Pixels();
    // Away from the label at the top left, the rectangle has the key's tint.
    const SDL_Color tint = engine::sdl::PlaceholderColor("nowhere/hero");
    EXPECT_EQ(At(px, 360, 610), (Rgba{tint.r, tint.g, tint.b, 255}));
    const SDL_Color tint2 = engine::sdl::PlaceholderColor("nowhere/enemy");
    EXPECT_EQ(At(px, 560, 610), (Rgba{tint2.r, tint2.g, tint2.b, 255}));
    // Packs red, green and blue into one number, so the tints differ if a single channel does;
    // with equal tints both probes above would pass without telling the keys apart.
    EXPECT_NE(tint.r * 65536 + tint.g * 256 + tint.b, tint2.r * 65536 + tint2.g * 256 + tint2.b);

    // The label: dark pixels near the rectangle's top left corner.
    int dark = 0;
    // The rectangle spans x 310 to 410 and y 590 to 690 from the bottom, so this strip lies just
    // inside its top left corner.
    for (int y = 665; y < 688; ++y)
        for (int x = 312; x < 400; ++x)
            if (At(px, x, y).r < 80) ++dark;
    EXPECT_GT(dark, 10);

    for (const char* key : {"nowhere/hero", "nowhere/enemy"}) {
        int lines = 0;
        for (const auto& l : log.Lines())
            if (l.text.find(key) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << key;
    }
}

// Points the engine's asset roots at a temporary folder for one test, where a key such as art/quad
// stands for art/quad.png. The roots and the asset cache are shared by the whole process, so
// TearDown puts the roots back and empties the cache.
class AssetRoot : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        root_ = std::filesystem::temp_directory_path() /
                ("solvane-sdl-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "art");
        engine::Assets::SetRoots({root_});
        engine::Assets::ClearCache();
    }
    void TearDown() override {
        // The engine is reset and the window closed before the roots change and the folder goes,
        // so nothing draws from it any more.
        SdlTest::TearDown();
        engine::Assets::SetRoots({engine::Application::contentRoot() / "data",
                                  engine::Application::contentRoot() / "assets"});
        engine::Assets::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // A PNG of 8 x 8 pixels in quarters: the top red and green, the bottom blue and white.
    void WriteQuadPng(const std::string& name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        auto rgba = [](Uint8 r, Uint8 g, Uint8 b) {
            return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | 0xff000000u;
        };
        const std::uint32_t quarters[2][2] = {{rgba(255, 0, 0), rgba(0, 255, 0)},
                                              {rgba(0, 0, 255), rgba(255, 255, 255)}};
        // Row 0 is the top: pixel (5, 2) takes quarters[0][1], green. The pitch is in bytes, so it
        // is divided by 4 to step in pixels.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    quarters[y / 4][x / 4];
        ASSERT_EQ(IMG_SavePNG(s, (root_ / "art" / name).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    std::filesystem::path root_;
};

TEST_F(AssetRoot, PngSpriteIsDrawnTexturedAndCutByItsRectangle) {
    WriteQuadPng("quad.png");
    // The whole picture, and the sprite of its top-right pixel only (rectangles count from the
    // bottom left).
    auto* whole = CentreSprite("art/quad");
    // Replaces the 100 x 100 rectangle that CentreSprite set. 8 pixels at 8 per unit are one unit,
    // so 100 pixels on screen around (360, 640).
    whole->SetSprite(engine::Sprite::Create("art/quad", engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 8));
    auto* corner = CentreSprite("art/quad");
    corner->SetSprite(
        engine::Sprite::Create("art/quad", engine::Rect(4, 4, 4, 4), {0.5f, 0.5f}, 4));
    // The centre lands at 360 - 250 = 110 and 640 - 300 = 340, the last probe; its 4 x 4 pixels at
    // 4 per unit are also 100 on screen, all of them green.
    corner->transform()->SetPosition(Vector3(-2.5f, -3, 0));
    Frame();
    const auto px = Pixels();
    struct Probe {
        int x, y;
        Color expected;
    };
    // The first four lie 30 pixels off the centre in each direction, one in each quarter and away
    // from the seams.
    const Probe probes[] = {
        {330, 670, Color::red()},   {390, 670, Color::green()}, {330, 610, Color::blue()},
        {390, 610, Color::white()}, {110, 340, Color::green()},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(At(px, p.x, p.y).Near(p.expected, 40)) << p.x << "," << p.y;
    EXPECT_EQ(window.textures().loadCount(), 1);  // one texture, read once, for both sprites
}

TEST_F(AssetRoot, DamagedPngIsAPlaceholderNotACrash) {
    // The file starts with the PNG signature but no valid data follows, so it looks like a PNG by
    // its first bytes and fails in decoding.
    std::ofstream(root_ / "art" / "broken.png") << "\x89PNG\r\n\x1a\n not really";
    engine::LogCapture log;
    CentreSprite("art/broken");
    Frame();
    Frame();
    const auto px = Pixels();
    const SDL_Color tint = engine::sdl::PlaceholderColor("art/broken");
    EXPECT_EQ(At(px, 360, 610), (Rgba{tint.r, tint.g, tint.b, 255}));
    // One error for three draws: two frames and the screenshot.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("art/broken"));
}

}  // namespace
}  // namespace sdltest

namespace sdltest {
namespace {

TEST_F(SdlTest, ScreenshotIntoAMissingFolderFailsClearlyAndTheFrameIsStillShown) {
    // The parent folder is not there and the test does not create it, so the picture cannot be
    // written.
    const std::filesystem::path file = "/nonexistent-solvane-folder/shot.png";
    EXPECT_FALSE(window.RenderFrame(&file));
    EXPECT_NE(window.lastError().find("shot.png"), std::string::npos) << window.lastError();
    // The window goes on drawing.
    EXPECT_TRUE(window.RenderFrame());
}

}  // namespace
}  // namespace sdltest
