/*
 * Checks what graphics draw and when they are built again: meshes passed through modifiers, partly
 * filled images, group alpha, sprite and particle components, and which canvases a camera shows. A
 * change marks a graphic dirty, the next Frame() rebuilds its mesh and hands it to the modifiers
 * on the same object, and a frame without changes must rebuild nothing. Several tests read a value
 * straight after setting it, with no frame between, so those getters have to give the current
 * state. The last test runs the canvas pass from inside itself and compares the lists of graphics
 * it leaves.
 */
#include "UiFixture.h"
#include "engine/Object.h"
#include "engine/ui/Layout.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteRenderer.h"

using engine::Color32;
using engine::UIVertex;
using engine::Vector2;

namespace {

using uitest::UiTest;

// Paints every vertex right of the element's centre one colour, as the game's gradient effects do.
class PaintRightHalf : public engine::BaseMeshEffect {
public:
    // A plain field: setting it marks nothing dirty, so a test that changes it must call
    // SetVerticesDirty itself.
    Color32 colour{255, 0, 0, 255};
    // Counts the rebuilds that reached this modifier; the tests compare it to tell a rebuild from
    // a frame that did nothing.
    int calls = 0;
    void ModifyMesh(engine::VertexHelper& vh) override {
        ++calls;
        std::vector<UIVertex> stream;
        // The stream is a flat triangle list, in which a quad's shared corners appear twice: six
        // vertices for four corners. Each copy has to be coloured, or the two triangles would
        // differ along their common edge.
        vh.GetUIVertexStream(stream);
        for (UIVertex& v : stream)
            if (v.position.x > 0) v.color = colour;
        // The painted stream takes the place of the old mesh rather than adding to it, which is
        // why the test below finds 6 vertices.
        vh.AddUIVertexTriangleStream(stream);
    }
};

TEST_F(UiTest, MeshModifierRecoloursVerticesWhenTheMeshIsRebuilt) {
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* image = MakeImage("img", canvas, {100, 40});
    auto* effect = image->gameObject()->AddComponent<PaintRightHalf>();
    Frame();
    const auto& mesh = image->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 6);  // a quad as a triangle list
    int red = 0;
    for (const UIVertex& v : mesh.vertices()) red += v.color == Color32{255, 0, 0, 255};
    EXPECT_EQ(red, 3);  // the right-hand corners of the two triangles
    // Compared with the saved count and not a fixed number, so the test does not depend on how
    // many calls the first frame took.
    const int calls = effect->calls;
    Frame();
    EXPECT_EQ(effect->calls, calls);  // nothing dirty: no rebuild
    effect->colour = Color32{0, 0, 255, 255};
    effect->SetVerticesDirty();
    Frame();
    EXPECT_EQ(effect->calls, calls + 1);
    // Vertex 2 of the list is one of the right-hand corners, so it carries the effect's colour.
    EXPECT_EQ(image->mesh().vertices()[2].color, (Color32{0, 0, 255, 255}));
    image->rectTransform()->SetSizeDelta({200, 40});  // a new size rebuilds too
    Frame();
    EXPECT_EQ(effect->calls, calls + 2);
    // No call marks the image dirty here: switching the modifier off must by itself bring a
    // rebuild, after which the vertices are back to the image's own white.
    effect->SetEnabled(false);
    Frame();
    for (const UIVertex& v : image->mesh().vertices())
        EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
}

// The graphic keeps the modifiers it found until its object's components change: one added later
// takes part in the next rebuild, a destroyed one in none.
TEST_F(UiTest, AModifierAddedOrDestroyedLaterIsSeenAtTheNextRebuild) {
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* image = MakeImage("img", canvas, {100, 40});
    // Builds the mesh once with no modifier on the object, so that the image has already looked
    // for modifiers and found none when one is added.
    Frame();
    EXPECT_EQ(image->mesh().vertices()[2].color, (Color32{255, 255, 255, 255}));
    auto* effect = image->gameObject()->AddComponent<PaintRightHalf>();
    Frame();
    EXPECT_EQ(effect->calls, 1);
    EXPECT_EQ(image->mesh().vertices()[2].color, (Color32{255, 0, 0, 255}));
    // The effect is not touched again after this; only the vertex colour tells that it took no
    // part in the rebuild.
    engine::Object::Destroy(effect);
    image->SetVerticesDirty();
    Frame();
    Frame();
    EXPECT_EQ(image->mesh().vertices()[2].color, (Color32{255, 255, 255, 255}));
}

TEST_F(UiTest, FilledImageMeshCoversTheFilledPart) {
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* bar = MakeImage("bar", canvas, {200, 20});
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    // Starts below any x in the mesh, so an empty mesh leaves -1000 and fails the check instead of
    // passing by chance.
    float maxX = -1000;
    for (const UIVertex& v : bar->mesh().vertices()) maxX = std::max(maxX, v.position.x);
    // The 200 wide bar spans -100..100 about its centre; a quarter of it is 50 wide and ends at
    // -50.
    EXPECT_FLOAT_EQ(maxX, -100 + 50);
    // Amounts above 1 are clamped when set.
    bar->SetFillAmount(2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->SetFillMethod(engine::Image::FillMethod::Radial360);
    bar->SetFillAmount(0);
    // An empty radial fill must give no vertices at all, not triangles of zero area.
    EXPECT_EQ(bar->mesh().currentVertCount(), 0);
    bar->SetFillAmount(0.5f);
    EXPECT_GT(bar->mesh().currentIndexCount(), 0);

    // Aspect kept: a 100 x 50 sprite in a 200 x 20 rectangle is drawn 40 x 20, centred.
    bar->SetType(engine::Image::Type::Simple);
    bar->SetSprite(engine::Sprite::Create("ui/bar", engine::Rect(0, 0, 100, 50)));
    bar->SetPreserveAspect(true);
    // The scale is the smaller of 200 / 100 = 2 and 20 / 50 = 0.4, so the height fits and the
    // width shrinks to 40.
    EXPECT_EQ(bar->DrawingRect(), engine::Rect(-20, -10, 40, 20));
    // The native size comes from the sprite's own rectangle, not from the 40 x 20 drawn just
    // before.
    bar->SetNativeSize();
    EXPECT_EQ(bar->rectTransform()->sizeDelta(), Vector2(100, 50));
}

TEST_F(UiTest, GroupAlphaMultipliesIntoTheDrawnColour) {
    auto* canvas = MakeCanvas("Canvas");
    auto* outer = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* panel = MakeRect("panel", canvas, {10, 10});
    auto* inner = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* img = MakeImage("img", panel, {10, 10});
    img->SetColor(engine::Color(1, 1, 1, 0.8f));
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // 0.8 * 0.5 * 0.5 = 0.2: the image's alpha times that of both groups above it, the one on the
    // canvas included.
    EXPECT_FLOAT_EQ(img->EffectiveColor().a, 0.2f);
    // The inner group still counts but cuts off the outer one: 0.8 * 0.5 = 0.4.
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(img->EffectiveColor().a, 0.4f);
}

TEST_F(UiTest, SpriteRendererAndEffectStandIns) {
    auto* go = engine::GameObject::Create("fighter");
    go->transform()->SetPosition({1, 2, 0});
    go->transform()->SetLocalScale({2, 2, 1});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    // 64 x 128 px at 64 px a unit is 1 x 2 units, and 2 x 4 at scale 2. The pivot is the middle of
    // the lower edge and sits at (1, 2), so the bounds run over x 0..2 and y 2..6.
    sr->SetSprite(engine::Sprite::Create("chara/1", engine::Rect(0, 0, 64, 128), {0.5f, 0}, 64));
    EXPECT_EQ(sr->bounds(), engine::Rect(0, 2, 2, 4));
    // The flip mirrors about the pivot and not the sprite's middle, so y 2..6 becomes -2..2.
    sr->SetFlipY(true);
    EXPECT_EQ(sr->bounds(), engine::Rect(0, -2, 2, 4));
    sr->material().SetTexture("_MainTex", "chara/1/alt");
    EXPECT_EQ(sr->material().GetTexture("_MainTex"), "chara/1/alt");
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::SpriteRenderer>();
    // Both renderers now use one material. The write through material() must copy it first, or it
    // would change the fighter's texture as well.
    other->SetSharedMaterial(sr->sharedMaterial());
    other->material().SetTexture("_MainTex", "x");  // its own copy now
    EXPECT_EQ(sr->material().GetTexture("_MainTex"), "chara/1/alt");
    sr->SetSortingLayerName("Effects");
    // Positive means the first renderer sorts after the second, here by its layer alone, as no
    // sorting order was set.
    EXPECT_GT(engine::Renderer::CompareSorting(*sr, *other), 0);

    auto* fx = go->AddComponent<engine::ParticleSystem>();
    // A looping system would start over at the end of its duration and never reach the stopped
    // state checked below.
    fx->SetLoop(false);
    fx->SetDuration(0.5f);
    EXPECT_TRUE(fx->isPlaying());  // plays on awake
    fx->Emit(10);
    EXPECT_EQ(fx->particleCount(), 10);
    // One frame of 0.3 s is still within the 0.5 s duration; the second brings the time to 0.6 s
    // and ends it.
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->isStopped());
    fx->Play();
    fx->Pause();
    EXPECT_TRUE(fx->isPaused());

    auto* volume = go->AddComponent<engine::Volume>();
    volume->SetWeight(1.5f);
    EXPECT_FLOAT_EQ(volume->weight(), 1);
}

}  // namespace

namespace {

// A screen moved onto a layer shows only through a camera that sees that layer.
TEST_F(UiTest, CanvasesDrawnThroughACameraFollowItsCullingMask) {
    constexpr int kStill = 11;
    struct Case {
        engine::RenderMode mode;
        bool withCamera;
        // A bit per layer: 1 << 11 shows layer 11 alone and ~(1 << 11) everything else. Rows
        // without a camera never use the value.
        int cullingMask;
        int canvasLayer;
        bool seen;
        const char* why;
    };
    const Case cases[] = {
        {engine::RenderMode::ScreenSpaceOverlay, true, 0, kStill, true, "overlays ignore cameras"},
        {engine::RenderMode::ScreenSpaceCamera, false, 0, kStill, true, "no camera: an overlay"},
        {engine::RenderMode::ScreenSpaceCamera, true, 1 << kStill, kStill, true, "its layer seen"},
        {engine::RenderMode::ScreenSpaceCamera, true, ~(1 << kStill), kStill, false,
         "its layer culled"},
        {engine::RenderMode::ScreenSpaceCamera, true, 1 << kStill, 0, false,
         "a camera for one layer only"},
        {engine::RenderMode::WorldSpace, true, ~(1 << kStill), kStill, false, "world space culled"},
        {engine::RenderMode::WorldSpace, false, -1, 0, false, "world space with no camera at all"},
    };
    for (const Case& c : cases) {
        Clean();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        canvas->SetRenderMode(c.mode);
        canvas->gameObject()->SetLayer(c.canvasLayer);
        if (c.withCamera) {
            auto* camera = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
            camera->SetCullingMask(c.cullingMask);
            canvas->SetWorldCamera(camera);
        }
        // A nested screen with its own sorting follows its own layer, under the same camera.
        engine::Canvas* nested = MakeCanvas("Screen");
        // The nested canvas is given no render mode or camera of its own, so its answer has to
        // come from the canvas it is put under.
        nested->transform()->SetParent(canvas->transform(), false);
        nested->SetOverrideSorting(true);
        nested->gameObject()->SetLayer(c.canvasLayer);
        EXPECT_EQ(canvas->IsSeenByItsCamera(), c.seen) << c.why;
        EXPECT_EQ(nested->IsSeenByItsCamera(), c.seen) << c.why << " (nested)";
    }
}

}  // namespace

namespace {

// A widget that rebuilds the layout at once whenever its size changes, as list views do: the
// canvas pass is then entered again from inside itself.
class RebuildsOnResize : public engine::UIBehaviour {
public:
    int calls = 0;
    void OnRectTransformDimensionsChange() override {
        // The forced rebuild can raise this callback again, so the limit ends the recursion. The
        // count is never reset: the first three calls force a rebuild and later ones return at
        // once.
        if (++calls > 3) return;
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);
    }
};

}  // namespace

// The pass reuses its lists from frame to frame; a pass entered again from a size-change
// callback must still leave each canvas exactly its own graphics.
TEST_F(UiTest, CanvasListsStayExactAcrossFramesAndARebuildFromInsideThePass) {
    auto* root = MakeCanvas("root", 0);
    engine::Image* a = MakeImage("a", root, {100, 100}, {0, 0});
    auto* panel = MakeRect("panel", root, {200, 200}, {0, 0});
    auto* nested = panel->gameObject()->AddComponent<engine::Canvas>();
    // With its own sorting the nested canvas keeps its own list, so b must be missing from the
    // root's, although it lies below the root in the tree.
    nested->SetOverrideSorting(true);
    engine::Image* b = MakeImage("b", panel, {50, 50}, {0, 0});
    auto* resizer = MakeRect("resizer", root, {10, 10}, {0, 0});
    auto* rebuild = resizer->gameObject()->AddComponent<RebuildsOnResize>();
    engine::Image* c = MakeImage("c", resizer, {10, 10}, {0, 0});

    using List = std::vector<engine::Graphic*>;
    for (int frame = 0; frame < 3; ++frame) {
        // Frame 0 sets the width it already has, 10; frames 1 and 2 make it 11 and 12, which are
        // real size changes.
        resizer->SetSizeDelta({10.0f + static_cast<float>(frame), 10});
        engine::Canvas::ForceUpdateCanvases();
        // The comparison covers order and count, so a graphic listed twice by the inner pass fails
        // as well as a missing one. Tree order puts a before c.
        EXPECT_EQ(root->graphics(), (List{a, c})) << "frame " << frame;
        EXPECT_EQ(nested->graphics(), (List{b})) << "frame " << frame;
    }
    // Without a call the pass was never entered again, and the checks above would have proved
    // nothing.
    EXPECT_GE(rebuild->calls, 1);

    // Removed at once, as no Frame() follows to finish a delayed destroy. A reused list must
    // become empty when its canvas loses its last graphic.
    engine::Object::DestroyImmediate(b->gameObject());
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(nested->graphics().empty());
    EXPECT_EQ(root->graphics(), (List{a, c}));
}
