// Which sprites a sprite mask covers and the rectangle they are clipped to.
#include "UiFixture.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Renderer;
using engine::SpriteMask;

class SpriteMaskTest : public UiTest {};

// Takes the parent at creation, so that a sorting group above the sprite is already in place when
// its sorting is read.
engine::SpriteRenderer* MakeSprite(const char* name, int order,
                                   engine::Transform* parent = nullptr) {
    auto* sr = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Create("nowhere/sprite", Rect(0, 0, 100, 100)));
    sr->SetSortingOrder(order);
    return sr;
}

TEST_F(SpriteMaskTest, ItCoversItsLayerFromTheBackOrderUpToTheFrontOne) {
    // The cases below count on Default having rank 0 and on MaskFront having another one.
    engine::Renderer::SortingLayerRank("Default");
    const std::int32_t front = engine::Renderer::SortingLayerRank("MaskFront");
    auto* mask = MakeRect("mask", MakeCanvas("screen"), {200, 100})
                     ->gameObject()
                     ->AddComponent<SpriteMask>();
    // The back order is included and the front order is not, so 76 to 77 covers the single order
    // 76.
    mask->SetRange(76, 77);
    const struct {
        // The first two numbers, layer rank and order, decide the result. The last one is the
        // sprite's own order inside a group and has no say, as the case with 500 shows.
        Renderer::SortingKey key;
        bool covered;
        const char* why;
    } cases[] = {
        {{0, 76, 0, 0}, true, "at the back order"},
        {{0, 77, 0, 0}, false, "at the front order"},
        {{0, 75, 0, 0}, false, "behind the back order"},
        {{0, 78, 0, 0}, false, "past the front order"},
        {{front, 76, 0, 0}, false, "on another layer"},
        {{0, 76, 0, 500}, true, "in a group sorted at the back order, whatever its own order"},
    };
    for (const auto& c : cases) EXPECT_EQ(mask->Covers(c.key), c.covered) << c.why;

    // A sprite in a sorting group takes the group's order.
    auto* group = engine::GameObject::Create("portrait")->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(76);
    // The sprite's own order 3 is outside the range and the group's 76 is inside, so it is covered
    // only if the group's order counts. The lone sprite with the same 3 is the counterexample.
    auto* inGroup = MakeSprite("face", 3, group->transform());
    EXPECT_TRUE(mask->Covers(Renderer::SortingOf(*inGroup)));
    EXPECT_FALSE(mask->Covers(Renderer::SortingOf(*MakeSprite("lone", 3))));
}

TEST_F(SpriteMaskTest, TheClipIsTheShapeOfTheMasksThatCoverTheSprite) {
    engine::Canvas* canvas = MakeCanvas("screen");
    // Anchored at the bottom left of a 720 x 1280 screen.
    auto mask = [&](engine::Vector2 size, engine::Vector2 at, int back, int front) {
        // Anchored at {0, 0}, a mask's rectangle starts at the given position: {100, 50} at {10,
        // 20} is expected as Rect(10, 20, 100, 50).
        auto* m =
            MakeRect("mask", canvas, size, {0, 0}, at)->gameObject()->AddComponent<SpriteMask>();
        m->SetRange(back, front);
        return m;
    };
    SpriteMask* a = mask({100, 50}, {10, 20}, 0, 5);
    // No frame runs in this test, so the layout is brought up to date by hand before the shapes
    // are read, and again after more masks are added.
    engine::Canvas::ForceUpdateCanvases();
    const Renderer::SortingKey key{0, 2, 0, 0};
    const std::vector<const SpriteMask*> one{a};
    // No value means that the sprite is drawn whole. That differs from an empty rectangle, which
    // hides it, so the two must not be mixed up.
    ASSERT_TRUE(SpriteMask::ClipFor(key, one).has_value());
    EXPECT_EQ(*SpriteMask::ClipFor(key, one), Rect(10, 20, 100, 50));
    EXPECT_FALSE(SpriteMask::ClipFor({0, 5, 0, 0}, one).has_value()) << "not covered: drawn whole";

    // Two covering masks: the rectangle around both; one that does not cover adds nothing.
    SpriteMask* b = mask({40, 40}, {300, 400}, 2, 3);
    SpriteMask* other = mask({700, 700}, {0, 0}, 10, 20);
    engine::Canvas::ForceUpdateCanvases();
    const std::vector<const SpriteMask*> all{a, b, other};
    // Order 2 lies in 0 to 5 and in 2 to 3 but not in 10 to 20. The corners reach from (10, 20) to
    // (300 + 40, 400 + 40), so the gap between the two masks is inside the clip as well.
    EXPECT_EQ(*SpriteMask::ClipFor(key, all), Rect::MinMaxRect(10, 20, 340, 440));

    // A disabled mask, or one on an inactive object, clips nothing.
    b->SetEnabled(false);
    // The two covering masks drop out for different reasons and the third does not cover order 2,
    // so no clip is left.
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(SpriteMask::ClipFor(key, all).has_value());
}

TEST_F(SpriteMaskTest, WithoutARectangleTheShapeIsItsSpriteOrNothing) {
    auto* go = engine::GameObject::Create("mask");
    auto* mask = go->AddComponent<SpriteMask>();
    go->transform()->SetPosition({3, 4, 0});
    EXPECT_EQ(mask->Shape().width, 0.0f) << "no sprite: an empty shape hides what it covers";
    // A 2 x 1 unit sprite (100 pixels a unit), pivot at its centre, scaled twice.
    mask->SetSprite(
        engine::Sprite::Create("nowhere/mask", Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100));
    go->transform()->SetLocalScale({2, 2, 1});
    // 200 x 100 pixels at 100 a unit are 2 x 1 units, and 4 x 2 after scaling. Centred on (3, 4),
    // the rectangle begins at (3 - 2, 4 - 1) = (1, 3).
    EXPECT_EQ(mask->Shape(), Rect(1, 3, 4, 2));
}

}  // namespace
}  // namespace uitest
