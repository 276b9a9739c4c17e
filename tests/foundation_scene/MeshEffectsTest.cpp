/*
 * Feeds hand-built quad strips to the gradation and rainbow effects and compares the vertex
 * colours that come out. Most tests follow one path: build a mesh, set the effect's fields, let
 * ModifyMesh rewrite that mesh in place, then read it back as a triangle stream. Colours depend on
 * where a vertex lies along the effect's direction, so vertices are picked by position and not by
 * index. The later tests check the rebuild through an Image, the band lookup and the shared vertex
 * list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scene/MeshEffects.h"

using engine::Color32;
using engine::UIVertex;
using engine::VertexHelper;
using namespace solvane;

namespace {

// A strip of quads along x from 0 to 10 * quads, 20 high, each vertex coloured `c`.
VertexHelper Strip(int quads, Color32 c = {10, 20, 30, 40}) {
    VertexHelper vh;
    // Neighbouring quads do not share vertices: two quads give separate vertices at x = 10, and
    // both sets must end up with the same colour.
    for (int i = 0; i < quads; ++i) {
        const float x0 = 10.0f * static_cast<float>(i), x1 = x0 + 10;
        const UIVertex quad[4] = {
            {{x0, 0, 0}, c, {}}, {{x0, 20, 0}, c, {}}, {{x1, 20, 0}, c, {}}, {{x1, 0, 0}, c, {}}};
        vh.AddUIVertexQuad(quad);
    }
    return vh;
}

std::vector<UIVertex> Stream(const VertexHelper& vh) {
    std::vector<UIVertex> out;
    vh.GetUIVertexStream(out);
    return out;
}

bool Same(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Red, green and blue may differ by one because float-to-byte conversion can land on either
// neighbour. Alpha must match exactly.
void ExpectColorNear(Color32 got, Color32 want, int tolerance = 1) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_EQ(got.a, want.a);
}

}  // namespace

TEST(MeshEffectsTest, GradationRunsFromTheLowToTheHighEndOfItsDirection) {
    struct Case {
        float angle;
        bool (*atStart)(const UIVertex&);
        bool (*atEnd)(const UIVertex&);
    };
    // With two quads the strip is 20 wide and 20 high, so both directions run from 0 to 20: angle
    // 0 along x, angle 90 along y.
    const Case cases[] = {
        {0, [](const UIVertex& v) { return v.position.x == 0; },
         [](const UIVertex& v) { return v.position.x == 20; }},
        {90, [](const UIVertex& v) { return v.position.y == 0; },
         [](const UIVertex& v) { return v.position.y == 20; }},
    };
    const Color32 own{10, 20, 30, 40};
    const Color32 target{250, 0, 100, 200};
    for (const Case& c : cases) {
        engine::Runtime::Reset();
        auto* effect = engine::GameObject::Create("Ui")->AddComponent<DirectionalGradation>();
        effect->color = target;
        effect->angle = c.angle;
        VertexHelper vh = Strip(2, own);
        effect->ModifyMesh(vh);
        const auto out = Stream(vh);
        // Two quads give two triangles each with three vertices, 2 * 2 * 3 = 12. The assertion
        // also stops an empty stream from passing the loop below.
        ASSERT_EQ(out.size(), 12u);
        for (const UIVertex& v : out) {
            if (c.atStart(v)) {
                EXPECT_TRUE(Same(v.color, own)) << c.angle;
            }
            if (c.atEnd(v)) {
                EXPECT_TRUE(Same(v.color, target)) << c.angle;
            }
        }
    }
}

TEST(MeshEffectsTest, GradationBlendsAndTruncatesInBetween) {
    auto* effect = engine::GameObject::Create("Ui")->AddComponent<DirectionalGradation>();
    // The angle keeps its default, and the check at x = 10 relies on that running along x. Along y
    // those vertices would sit at the ends, 0 or 255, and not in the middle.
    effect->color = {255, 255, 255, 255};
    VertexHelper vh = Strip(2, {0, 0, 0, 0});
    effect->ModifyMesh(vh);
    for (const UIVertex& v : Stream(vh))
        if (v.position.x == 10) {
            EXPECT_TRUE(Same(v.color, {127, 127, 127, 127}));  // 127.5 truncated
        }
}

TEST(MeshEffectsTest, AFlatProjectionLeavesTheMeshUntouched) {
    auto* go = engine::GameObject::Create("Ui");
    auto* gradation = go->AddComponent<DirectionalGradation>();
    auto* rainbow = go->AddComponent<RainbowUIEffect>();
    gradation->color = {1, 2, 3, 4};
    gradation->angle = 0;
    rainbow->angle = 0;
    VertexHelper vh;
    const Color32 own{9, 9, 9, 9};
    // All four corners have x = 5, so along x the lowest and highest projections coincide and
    // there is no span to divide a position by.
    const UIVertex quad[4] = {
        {{5, 0, 0}, own, {}}, {{5, 20, 0}, own, {}}, {{5, 20, 0}, own, {}}, {{5, 0, 0}, own, {}}};
    vh.AddUIVertexQuad(quad);
    const int indices = vh.currentIndexCount();
    gradation->ModifyMesh(vh);
    rainbow->ModifyMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 4);  // not even turned into a triangle list
    EXPECT_EQ(vh.currentIndexCount(), indices);
    for (const UIVertex& v : vh.vertices()) EXPECT_TRUE(Same(v.color, own));
}

TEST(MeshEffectsTest, RainbowBandHuesWrapAroundToRed) {
    RainbowUIEffect effect;
    const auto& colors = effect.colors();
    // Six bands need seven boundary colours, one more than the band count.
    ASSERT_EQ(colors.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(mesh_colors::Hue(colors[i]), static_cast<float>(i) / 6.0f, 1e-5) << i;
    // The last boundary is hue 1: the same red as the first.
    EXPECT_NEAR(colors[6].r, 1, 1e-6);
    EXPECT_NEAR(colors[6].g, 0, 1e-5);
    EXPECT_NEAR(colors[6].b, 0, 1e-5);
    for (const auto& c : colors) EXPECT_EQ(c.a, 1);

    RainbowUIEffect shifted, plain;
    // The two start hues lie one full turn apart, so 1.25 must wrap to 0.25 and give the same
    // colours.
    shifted.startHue = 1.25f;
    plain.startHue = 0.25f;
    const auto a = shifted.colors();
    const auto b = plain.colors();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].r, b[i].r);
        EXPECT_FLOAT_EQ(a[i].g, b[i].g);
        EXPECT_FLOAT_EQ(a[i].b, b[i].b);
    }
    // The cache follows the band count.
    plain.dividingLength = 3;
    // colors() has already run on this object with seven entries, so an answer of 4 shows that
    // changing the band count rebuilds the list.
    EXPECT_EQ(plain.colors().size(), 4u);
}

TEST(MeshEffectsTest, RainbowPaintsOpaqueBandsAndBoundariesBelongBelow) {
    auto* effect = engine::GameObject::Create("Ui")->AddComponent<RainbowUIEffect>();
    VertexHelper vh = Strip(6, {1, 2, 3, 4});  // x = 0 .. 60: six bands 10 wide
    effect->ModifyMesh(vh);
    const auto& colors = effect->colors();
    for (const UIVertex& v : Stream(vh)) {
        // The strip came in with alpha 4, so 255 means the old alpha is replaced and not blended.
        EXPECT_EQ(v.color.a, 255);
        // A vertex on boundary k (x = 10 k, k >= 1) ends band k - 1: exactly boundary colour k.
        const int k = static_cast<int>(std::lround(v.position.x / 10));
        // The far edge x = 60 gives k = 6, the last of the seven colours, so the index stays in
        // range.
        ExpectColorNear(v.color, Color32::FromColor(colors[static_cast<std::size_t>(k)]));
    }
}

TEST(MeshEffectsTest, GetIndexFindsTheBandAndLogsPastTheEnd) {
    const std::vector<float> fx{0, 10, 20, 30};
    // A band excludes its lower boundary and includes its upper one: 10 is still band 0, 10.5 is
    // band 1 and 30 closes band 2. The very first value, 0, is the exception and belongs to band
    // 0.
    EXPECT_EQ(RainbowUIEffect::getIndex(0, fx), 0);
    EXPECT_EQ(RainbowUIEffect::getIndex(10, fx), 0);
    EXPECT_EQ(RainbowUIEffect::getIndex(10.5f, fx), 1);
    EXPECT_EQ(RainbowUIEffect::getIndex(30, fx), 2);
    engine::LogCapture log;
    // Past the end the result is 0, the same as for the first band, so only the logged error tells
    // the two apart.
    EXPECT_EQ(RainbowUIEffect::getIndex(31, fx), 0);
    EXPECT_TRUE(log.Contains("Error: dot: 31"));
}

TEST(MeshEffectsTest, RunsThroughTheGraphicsMeshRebuild) {
    auto* go = engine::GameObject::Create("Ui");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
    auto* image = go->AddComponent<engine::Image>();
    auto* gradation = go->AddComponent<DirectionalGradation>();
    gradation->color = {0, 0, 0, 255};
    // The colour is set after the component was added, so the graphic has to be marked dirty
    // before its mesh is read.
    gradation->SetVerticesDirty();
    bool sawTarget = false;
    // One exact match is enough: only vertices at the far end take the target colour in full.
    for (const UIVertex& v : image->mesh().vertices()) sawTarget |= Same(v.color, {0, 0, 0, 255});
    EXPECT_TRUE(sawTarget);
}

TEST(MeshEffectsTest, ThePoolSharesOneListWhileItIsHeld) {
    auto first = UIVerticesPool::Get();
    auto second = UIVerticesPool::Get();
    EXPECT_EQ(first, second);
}
