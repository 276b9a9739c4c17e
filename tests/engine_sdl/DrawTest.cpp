// What the scene renderer puts on screen: UI masks, radar charts, canvas-group alpha, fills,
// mesh-modified colours, canvas and sprite sorting, culling masks (of sprites and camera canvases)
// and the letterbox.
#include "SdlFixture.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RadarChart.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine_sdl/TextureCache.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color kBackground{0, 0, 0, 1};

class DrawTest : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        auto* cam = engine::GameObject::Create("cam");
        cam->SetTag("MainCamera");
        camera_ = cam->AddComponent<engine::Camera>();
        camera_->SetOrthographicSize(6.4f);
        camera_->SetBackgroundColor(kBackground);
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(DrawTest, MasksClipWhatIsBelowThem) {
    auto* canvas = MakeCanvas();
    // A 100 x 100 mask at (200, 200) holding a red 300 x 300 image; a rectangle-only mask at
    // (500, 200) holding a green one; a mask that hides its own picture at (360, 800).
    auto* mask = MakeImage(canvas, {100, 100}, {200, 200}, Color::blue());
    mask->gameObject()->AddComponent<engine::Mask>();
    MakeImage(mask, {300, 300}, {200, 200}, Color::red(), {150, 150});

    auto* rectMaskGo = MakeImage(canvas, {100, 100}, {500, 200}, Color::white())->gameObject();
    engine::Object::DestroyImmediate(rectMaskGo->GetComponent<engine::Image>());
    rectMaskGo->AddComponent<engine::RectMask2D>();
    MakeImage(rectMaskGo->GetComponent<engine::RectTransform>(), {300, 300}, {500, 200},
              Color::green(), {450, 150});

    auto* hidden = MakeImage(canvas, {100, 100}, {360, 800}, Color::white());
    hidden->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    Frame();
    const auto px = Pixels();

    struct Probe {
        int x, y;
        Color expected;
        const char* why;
    };
    const Probe probes[] = {
        {200, 200, Color::red(), "inside the mask"},
        {300, 200, kBackground, "outside the mask, inside the image"},
        {200, 120, kBackground, "below the mask"},
        {500, 200, Color::green(), "inside the rectangle mask"},
        {500, 290, kBackground, "above the rectangle mask"},
        {360, 800, kBackground, "a mask hiding its own picture"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(At(px, p.x, p.y).Near(p.expected)) << p.why;
}

TEST_F(DrawTest, ARadarChartFillsItsShapeTurnedByItsTransform) {
    auto* canvas = MakeCanvas();
    // A 200 x 200 chart at (360, 640): four corners, the first at full length and the others at
    // a quarter, turned a quarter turn clockwise, so the long corner points right.
    auto* host = MakeImage(canvas, {200, 200}, {360, 640}, Color::white());
    engine::GameObject* go = host->gameObject();
    engine::Object::DestroyImmediate(host);
    auto* chart = go->AddComponent<engine::RadarChart>();
    chart->SetColor(Color::green());
    chart->SetShape(1, 4);
    for (int i = 0; i < 4; ++i) chart->SetValue(0, i, i == 0 ? 1.0f : 0.25f);
    chart->Redraw();
    go->transform()->SetLocalEulerAngles({0, 0, -90});
    Frame();
    const auto px = Pixels();
    const struct {
        int x, y;
        Color expected;
        const char* why;
    } probes[] = {
        {360, 640, Color::green(), "the centre"},
        {440, 640, Color::green(), "along the long corner, turned to the right"},
        {360, 720, kBackground, "where the long corner pointed before the turn"},
        {280, 640, kBackground, "beyond a short corner"},
        {345, 640, Color::green(), "within a short corner"},
        {360, 625, Color::green(), "between two short corners, below the centre"},
    };
    for (const auto& p : probes) EXPECT_TRUE(At(px, p.x, p.y).Near(p.expected)) << p.why;
}

TEST_F(DrawTest, CanvasGroupAlphaFadesEverythingBelowIt) {
    auto* canvas = MakeCanvas();
    struct Case {
        float outer, inner;
        int grey;
    };
    const Case cases[] = {{1, 1, 255}, {0.5f, 1, 128}, {0.5f, 0.5f, 64}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        auto* outer = MakeImage(canvas, {80, 80}, {100.0f + 150 * static_cast<float>(i), 300},
                                Color(1, 1, 1, 0));
        outer->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(cases[i].outer);
        const Vector2 origin{60.0f + 150 * static_cast<float>(i), 260};
        auto* inner = MakeImage(outer, {80, 80}, origin + Vector2{40, 40}, Color::white(), origin);
        inner->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(cases[i].inner);
    }
    Frame();
    const auto px = Pixels();
    for (int i = 0; i < 4; ++i) {
        const Rgba p = At(px, 100 + 150 * i, 300);
        EXPECT_NEAR(p.r, cases[i].grey, 3) << "alpha " << cases[i].outer << " x " << cases[i].inner;
    }
}

TEST_F(DrawTest, FilledImagesDrawOnlyTheirFilledPart) {
    auto* canvas = MakeCanvas();
    struct Case {
        engine::Image::FillMethod method;
        int origin;
        Vector2 filled, empty;  // offsets from the centre of a 200 x 200 image
    };
    const Case cases[] = {
        {engine::Image::FillMethod::Horizontal, 0, {-50, 0}, {50, 0}},
        {engine::Image::FillMethod::Horizontal, 1, {50, 0}, {-50, 0}},
        {engine::Image::FillMethod::Vertical, 0, {0, -50}, {0, 50}},
        {engine::Image::FillMethod::Radial360,
         0,
         {-50, 0},
         {50, 0}},  // clockwise from the bottom: the left half
    };
    for (int i = 0; i < 4; ++i) {
        const Vector2 centre{180.0f + 360 * static_cast<float>(i % 2),
                             300.0f + 400 * static_cast<float>(i / 2)};
        auto* img = MakeImage(canvas, {200, 200}, centre, Color::yellow());
        img->SetType(engine::Image::Type::Filled);
        img->SetFillMethod(cases[i].method);
        img->SetFillOrigin(cases[i].origin);
        img->SetFillAmount(0.5f);
    }
    Frame();
    const auto px = Pixels();
    for (int i = 0; i < 4; ++i) {
        const Vector2 centre{180.0f + 360 * static_cast<float>(i % 2),
                             300.0f + 400 * static_cast<float>(i / 2)};
        const Vector2 f = centre + cases[i].filled, e = centre + cases[i].empty;
        EXPECT_TRUE(At(px, static_cast<int>(f.x), static_cast<int>(f.y)).Near(Color::yellow()))
            << "case " << i;
        EXPECT_TRUE(At(px, static_cast<int>(e.x), static_cast<int>(e.y)).Near(kBackground))
            << "case " << i;
    }
}

// Recolours the lower half of the vertices, as a gradient effect does.
class BottomGreen : public engine::BaseMeshEffect {
public:
    void ModifyMesh(engine::VertexHelper& vh) override {
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            engine::UIVertex v;
            vh.PopulateUIVertex(v, i);
            if (v.position.y < 0) v.color = engine::Color32(0, 255, 0, 255);
            vh.SetUIVertex(v, i);
        }
    }
};

TEST_F(DrawTest, VertexColoursOfMeshModifiersAreDrawn) {
    auto* canvas = MakeCanvas();
    auto* img = MakeImage(canvas, {200, 200}, {360, 640}, Color::red());
    img->gameObject()->AddComponent<BottomGreen>();
    Frame();
    const auto px = Pixels();
    EXPECT_TRUE(At(px, 360, 545).Near(Color::green(), 12));
    EXPECT_TRUE(At(px, 360, 735).Near(Color::red(), 12));
    const Rgba middle = At(px, 360, 640);  // blended between the two
    EXPECT_GT(middle.r, 80);
    EXPECT_GT(middle.g, 80);
}

TEST_F(DrawTest, CanvasesDrawBySortingOrderOverTheWorld) {
    // A world sprite under everything, then canvases created top first.
    auto* sr = engine::GameObject::Create("world")->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Create("nowhere/ground", engine::Rect(0, 0, 720, 1280)));
    auto* top = MakeCanvas(5);
    MakeImage(top, {100, 100}, {360, 640}, Color::red());
    auto* bottom = MakeCanvas(0);
    MakeImage(bottom, {300, 300}, {360, 640}, Color::blue());
    Frame();
    const auto px = Pixels();
    EXPECT_TRUE(At(px, 360, 640).Near(Color::red()));
    EXPECT_TRUE(At(px, 360, 750).Near(Color::blue()));
    EXPECT_FALSE(At(px, 360, 1000).Near(kBackground));  // the placeholder of the ground
}

TEST_F(DrawTest, ASpriteUnderAScreenCanvasDrawsAmongTheCanvasesByItsOrder) {
    engine::LogCapture quiet;
    auto* screen = MakeCanvas(0);
    MakeImage(screen, {300, 300}, {360, 640}, Color::blue());
    auto* over = MakeCanvas(8);
    MakeImage(over, {60, 60}, {360, 640}, Color::red());
    // In the screen's canvas but sorted above it (5), under the canvas of order 8; its
    // position is in screen pixels, not the world camera's units (so is its size: a 2-unit
    // sprite scaled by 100).
    auto* view = engine::GameObject::Create("view", screen->transform());
    auto* sr = view->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Create("nowhere/view", engine::Rect(0, 0, 200, 200)));
    sr->transform()->SetPosition(Vector3(360, 640, 0));
    sr->transform()->SetLocalScale(Vector3(100, 100, 1));
    sr->SetSortingOrder(5);
    Frame();
    const auto px = Pixels();
    const SDL_Color c = engine::sdl::PlaceholderColor("nowhere/view");
    EXPECT_TRUE(At(px, 360, 640).Near(Color::red()));
    EXPECT_EQ(At(px, 445, 555), (Rgba{c.r, c.g, c.b, 255}));
    EXPECT_TRUE(At(px, 490, 640).Near(Color::blue()));
    // Below the screen's own order it is covered by the screen.
    sr->SetSortingOrder(-1);
    Frame();
    EXPECT_TRUE(At(Pixels(), 445, 555).Near(Color::blue()));
}

TEST_F(DrawTest, ACameraCanvasShowsOnlyOnALayerItsCameraSees) {
    constexpr int kStill = 11;
    auto* stillCamera = engine::GameObject::Create("still cam")->AddComponent<engine::Camera>();
    stillCamera->SetOrthographicSize(6.4f);
    stillCamera->SetBackgroundColor(kBackground);
    stillCamera->SetCullingMask(1 << kStill);
    auto* canvas = MakeCanvas();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(stillCamera);
    MakeImage(canvas, {200, 200}, {360, 640}, Color::red());
    Frame();
    EXPECT_TRUE(At(Pixels(), 360, 640).Near(kBackground)) << "on the default layer: culled";
    canvas->gameObject()->SetLayer(kStill);
    Frame();
    EXPECT_TRUE(At(Pixels(), 360, 640).Near(Color::red())) << "moved onto the still's layer";
}

TEST_F(DrawTest, SpritesSortByLayerAndOrderAndCamerasCullByLayer) {
    engine::LogCapture quiet;
    auto sprite = [&](const char* key, float x, const char* layer, int order, int objectLayer) {
        auto* sr = engine::GameObject::Create(key)->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create(key, engine::Rect(0, 0, 200, 200)));
        sr->transform()->SetPosition(Vector3(x, 0, 0));
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        sr->gameObject()->SetLayer(objectLayer);
        return sr;
    };
    engine::Renderer::SortingLayerRank("Default");
    engine::Renderer::SortingLayerRank("Front");
    // At x = 0: a higher order in the same layer wins, made first or not.
    sprite("nowhere/high", 0, "Default", 3, 0);
    sprite("nowhere/low", 0, "Default", 1, 0);
    // At x = 2: a later layer wins over any order.
    sprite("nowhere/front", 2, "Front", -10, 0);
    sprite("nowhere/back", 2, "Default", 100, 0);
    // At x = -2: on a layer the camera does not see.
    sprite("nowhere/hidden", -2, "Front", 0, 5);
    camera_->SetCullingMask(~(1 << 5));
    Frame();
    const auto px = Pixels();
    auto tint = [](const char* key) {
        const SDL_Color c = engine::sdl::PlaceholderColor(key);
        return Rgba{c.r, c.g, c.b, 255};
    };
    EXPECT_EQ(At(px, 360, 580), tint("nowhere/high"));
    EXPECT_EQ(At(px, 560, 580), tint("nowhere/front"));
    EXPECT_EQ(At(px, 160, 580), (Rgba{0, 0, 0, 255}));
}

TEST_F(DrawTest, ASortingGroupOrdersItsSpritesAsOne) {
    engine::LogCapture quiet;
    auto sprite = [&](const char* key, engine::Transform* parent, int order) {
        auto* sr = engine::GameObject::Create(key, parent)->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create(key, engine::Rect(0, 0, 200, 200)));
        sr->transform()->SetPosition(Vector3(0, 0, 0));
        sr->SetSortingOrder(order);
        return sr;
    };
    // The group sorts at 1: its sprite of order 100 stays under a lone sprite of order 5, and
    // within the group the higher own order wins.
    auto* group = engine::GameObject::Create("portrait")->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(1);
    sprite("nowhere/face", group->transform(), 100);
    sprite("nowhere/mouth", group->transform(), 101);
    sprite("nowhere/lone", nullptr, 5);
    Frame();
    const SDL_Color lone = engine::sdl::PlaceholderColor("nowhere/lone");
    EXPECT_EQ(At(Pixels(), 360, 580), (Rgba{lone.r, lone.g, lone.b, 255}));
    group->SetSortingOrder(10);
    Frame();
    const SDL_Color mouth = engine::sdl::PlaceholderColor("nowhere/mouth");
    EXPECT_EQ(At(Pixels(), 360, 580), (Rgba{mouth.r, mouth.g, mouth.b, 255}));
}

TEST_F(DrawTest, ASpriteMaskClipsTheSpritesSortedFromItsBackToItsFrontOrder) {
    engine::LogCapture quiet;
    auto* screen = MakeCanvas(0);
    Frame();  // the canvas laid out over the screen: its sprites' positions are screen pixels
    // Three 100 x 100 screen sprites side by side at y 640, sorted 1, 2 and 3, and a mask 40
    // pixels high across all three covering orders 1 up to 3 (3 left out).
    auto sprite = [&](const char* key, float x, int order) {
        auto* go = engine::GameObject::Create("sprite", screen->transform());
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(engine::Sprite::Create(key, engine::Rect(0, 0, 200, 200)));
        sr->transform()->SetPosition(Vector3(x, 640, 0));
        sr->transform()->SetLocalScale(Vector3(50, 50, 1));
        sr->SetSortingOrder(order);
        return sr;
    };
    sprite("nowhere/portrait", 140, 1);
    sprite("nowhere/band", 360, 2);
    sprite("nowhere/figure", 580, 3);
    auto* maskGo = MakeImage(screen, {720, 40}, {360, 640}, Color::white())->gameObject();
    engine::Object::DestroyImmediate(maskGo->GetComponent<engine::Image>());
    auto* mask = maskGo->AddComponent<engine::SpriteMask>();
    mask->SetRange(1, 3);
    // A world sprite of order 1 across the mask at x 250 stays whole: the mask is the screen's.
    auto* world = engine::GameObject::Create("world")->AddComponent<engine::SpriteRenderer>();
    world->SetSprite(engine::Sprite::Create("nowhere/world", engine::Rect(0, 0, 100, 400)));
    world->transform()->SetPosition(Vector3(-1.1f, 0, 0));
    world->SetSortingOrder(1);
    Frame();
    auto px = Pixels();
    auto tint = [](const char* key) {
        const SDL_Color c = engine::sdl::PlaceholderColor(key);
        return Rgba{c.r, c.g, c.b, 255};
    };
    const Rgba black{0, 0, 0, 255};
    EXPECT_EQ(At(px, 140, 640), tint("nowhere/portrait")) << "inside the mask";
    EXPECT_EQ(At(px, 140, 600), black) << "the portrait beyond the mask";
    EXPECT_EQ(At(px, 360, 680), black) << "the band beyond the mask";
    EXPECT_EQ(At(px, 580, 600), tint("nowhere/figure"))
        << "the figure is sorted at the front order";
    EXPECT_EQ(At(px, 250, 700), tint("nowhere/world")) << "the world's sprites are not the mask's";
    // Disabled, the mask clips nothing.
    mask->SetEnabled(false);
    Frame();
    px = Pixels();
    EXPECT_EQ(At(px, 140, 600), tint("nowhere/portrait"));
}

TEST_F(DrawTest, WiderWindowLetterboxesTheLogicalArea) {
    auto* canvas = MakeCanvas();
    MakeImage(canvas, {720, 1280}, {360, 640}, Color::white());
    SDL_SetWindowSize(window.sdlWindow(), 1280, 1280);
    Frame();
    const auto px = Pixels();
    ASSERT_EQ(width_, 1280);
    ASSERT_EQ(height_, 1280);
    // The 720 pixel wide area is centred, black bars at its sides.
    EXPECT_TRUE(At(px, 100, 640).Near(Color::black()));
    EXPECT_TRUE(At(px, 640, 640).Near(Color::white()));
    EXPECT_TRUE(At(px, 1180, 640).Near(Color::black()));
}

}  // namespace
}  // namespace sdltest
