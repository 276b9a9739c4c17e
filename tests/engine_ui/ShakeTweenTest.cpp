/*
 * Checks shakes at two levels: the path of offsets on its own, and the tweens that apply such a
 * path to a transform or a rectangle frame by frame. A path is built from a duration, a strength
 * per axis and options; point gives its corners, and OffsetAt reads between them for a progress
 * from 0 to 1. Tests that pass their own seeded generator through the options get repeatable
 * draws. The tween tests then check that the target ends where the shake started, also when it is
 * completed early, and that losing the target ends the tween.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/ShakeTween.h"

using engine::RandomGenerator;
using engine::ShakeOptions;
using engine::ShakePath;
using engine::ShakeTweens;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

using uitest::UiTest;

// Leaves z out, which is enough for the paths measured with it because their strength on z is 0.
float ShakeLength2D(Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The options hold the address of the caller's generator, not a copy, so it must outlive their
// use. Fields not set here keep their defaults, which the tests then change one by one.
ShakeOptions ShakeFrom(RandomGenerator& random) {
    ShakeOptions o;
    o.random = &random;
    return o;
}

TEST(ShakePathTest, JoltsFollowVibratoTimesDuration) {
    struct Case {
        float duration;
        int vibrato;
        int jolts;
    };
    // The count is duration times vibrato, kept between 1 and kMaxJolts: 0.2 s at 20 gives 4.
    // Zero, negative and NaN durations still give one jolt, and 1000 s at 10 stops at the upper
    // limit.
    const Case cases[] = {{0.2f, 10, 2}, {1.0f, 10, 10}, {0.2f, 20, 4},
                          {0.0f, 10, 1}, {0.2f, 0, 1},   {1000.0f, 10, ShakePath::kMaxJolts},
                          {NAN, 10, 1},  {-1.0f, 10, 1}};
    for (const Case& c : cases) {
        RandomGenerator random(7);
        ShakeOptions o = ShakeFrom(random);
        o.vibrato = c.vibrato;
        const ShakePath path(c.duration, {10, 10, 0}, o);
        EXPECT_EQ(path.jolts(), c.jolts) << c.duration << " s at " << c.vibrato;
        // Exact zeros at both ends are required for the odd durations too, otherwise a finished
        // shake would leave its target displaced.
        EXPECT_EQ(path.OffsetAt(0).x, 0);
        EXPECT_EQ(path.OffsetAt(1).x, 0);  // always ends where it started
        EXPECT_EQ(path.OffsetAt(1).y, 0);
    }
}

TEST(ShakePathTest, FadeOutShrinksTheJoltsEvenlyAndFullStrengthKeepsThem) {
    RandomGenerator random(3);
    ShakeOptions o = ShakeFrom(random);
    // Strengths of 10 on both x and y give a first jolt of length 10 in the plane, not 10 along
    // each axis.
    const ShakePath fading(1.0f, {10, 10, 0}, o);
    ASSERT_EQ(fading.jolts(), 10);
    // With ten jolts the lengths fall in equal steps: 10 for the first, 9 for the second, down to
    // 1 for the tenth.
    for (int i = 1; i <= 10; ++i)
        EXPECT_NEAR(ShakeLength2D(fading.point(i)), 10.0f * static_cast<float>(11 - i) / 10, 1e-4f)
            << "jolt " << i;
    o.fadeOut = false;
    const ShakePath steady(1.0f, {10, 10, 0}, o);
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(ShakeLength2D(steady.point(i)), 10.0f, 1e-4f);
    // Halfway between two points the offset is halfway between them.
    const Vector3 a = steady.point(3), b = steady.point(4);
    // Ten jolts and the way back to zero make 11 equal stretches, so point i lies at i / 11 and
    // 3.5 / 11 is half way between points 3 and 4.
    const Vector3 mid = steady.OffsetAt(3.5f / 11);
    EXPECT_NEAR(mid.x, (a.x + b.x) / 2, 1e-4f);
    EXPECT_NEAR(mid.y, (a.y + b.y) / 2, 1e-4f);
}

TEST(ShakePathTest, NoRandomnessSwingsToAndFroOnOneLine) {
    RandomGenerator random(11);
    ShakeOptions o = ShakeFrom(random);
    // Without randomness a jolt points exactly against the one before, and without fade-out it
    // keeps the length, so a point is the previous one negated. The direction of the first jolt is
    // left open.
    o.randomness = 0;
    o.fadeOut = false;
    const ShakePath path(0.5f, {4, 4, 0}, o);
    ASSERT_EQ(path.jolts(), 5);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_NEAR(path.point(i).x, -path.point(i - 1).x, 1e-3f);
        EXPECT_NEAR(path.point(i).y, -path.point(i - 1).y, 1e-3f);
    }
}

TEST(ShakePathTest, OneSeedRepeatsTheShakeAndTheDrawsComeFromTheNamedGenerator) {
    // Two generators share a seed and the third does not, to tell repeated draws from fixed
    // numbers.
    RandomGenerator a(42), b(42), c(43);
    const ShakePath first(0.5f, {10, 10, 2}, ShakeFrom(a));
    const ShakePath again(0.5f, {10, 10, 2}, ShakeFrom(b));
    const ShakePath other(0.5f, {10, 10, 2}, ShakeFrom(c));
    bool differs = false;
    for (int i = 1; i <= first.jolts(); ++i) {
        // Exact comparison is intended: equal seeds must give the same draws in the same order, so
        // there is no rounding to allow for.
        EXPECT_EQ(first.point(i).x, again.point(i).x);
        EXPECT_EQ(first.point(i).y, again.point(i).y);
        EXPECT_EQ(first.point(i).z, again.point(i).z);
        differs = differs || first.point(i).x != other.point(i).x;
        // The z strength of 2 limits z separately from the 10 used on x and y.
        EXPECT_LE(std::fabs(first.point(i).z), 2.0f);
    }
    EXPECT_TRUE(differs);

    // By default the presentation's generator draws; the game's shared one is left alone.
    engine::Random::InitState(5);
    // The states are copied after InitState, which changes the shared generator itself; a single
    // draw from either one would then show as a difference.
    const auto shared = engine::Random::Shared().GetState();
    const auto looks = engine::Random::Presentation().GetState();
    const ShakePath byDefault(0.2f, {1, 1, 0}, ShakeOptions{});
    EXPECT_EQ(engine::Random::Shared().GetState(), shared);
    EXPECT_NE(engine::Random::Presentation().GetState(), looks);
}

TEST_F(UiTest, AShakeJoltsAboutThePositionAtItsStartAndEndsOnIt) {
    auto* go = engine::GameObject::Create("chest");
    engine::Transform* t = go->transform();
    t->SetLocalPosition({1, 2, 3});
    RandomGenerator random(9);
    int completes = 0;
    Tween shake = ShakeTweens::LocalPosition(t, 0.2f, 10, ShakeFrom(random));
    shake.OnComplete([&] { ++completes; });
    t->SetLocalPosition({5, 5, 3});  // read when the shake starts, not when it is made
    bool moved = false;
    // Four frames of 0.04 s come to 0.16 s and stay inside the 0.2 s shake; the frame of 0.1 s
    // after the loop takes it past the end.
    for (int i = 0; i < 4; ++i) {
        Frame(0.04f);
        const Vector3 p = t->localPosition();
        moved = moved || p.x != 5 || p.y != 5;
        // The distance is measured from (5, 5), the position at the start of the shake, and the
        // small margin is for float rounding.
        EXPECT_LE(std::hypot(p.x - 5, p.y - 5), 10.0f + 1e-3f);
        EXPECT_EQ(p.z, 3);  // a single strength leaves z alone
    }
    EXPECT_TRUE(moved);
    Frame(0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5);
    EXPECT_FLOAT_EQ(t->localPosition().y, 5);
}

TEST_F(UiTest, CompletingAShakeEarlyPutsTheTargetBackAndSnappingWritesWholeNumbers) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rect = MakeRect("line", canvas, {100, 20}, {0.5f, 0.5f}, {0.5f, 0.25f});
    RandomGenerator random(1);
    ShakeOptions o = ShakeFrom(random);
    o.snapping = true;
    Tween shake = ShakeTweens::AnchorPos(rect, 1.0f, 3, o);
    for (int i = 0; i < 3; ++i) {
        Frame(0.07f);
        const Vector2 p = rect->anchoredPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    // Completing early jumps to the end of the path, where the offset is zero, so the start
    // position is written once more and goes through the same snapping: 0.25 becomes 0. The x of
    // 0.5 is a tie, which std::round takes away from zero to 1.
    shake.Complete();
    // Snapped, the start (0.5, 0.25) itself is written rounded.
    EXPECT_EQ(rect->anchoredPosition().x, std::round(0.5f));
    EXPECT_EQ(rect->anchoredPosition().y, 0);

    auto* go = engine::GameObject::Create("icon");
    go->transform()->SetLocalScale({1, 1, 1});
    // Without snapping an early completion gives back the scale itself, 1, rather than a rounded
    // value.
    Tween pulse = ShakeTweens::LocalScale(go->transform(), 0.2f, 0.2f, ShakeFrom(random));
    Frame(0.05f);
    pulse.Complete();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1);
}

TEST_F(UiTest, AShakeWhoseTargetIsDestroyedStopsQuietly) {
    auto* go = engine::GameObject::Create("chest");
    // No options are passed here, so this also covers a shake that runs on the defaults.
    Tween shake = ShakeTweens::LocalPosition(go->transform(), 1.0f, 10);
    Frame(0.1f);
    engine::Object::Destroy(go);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FALSE(shake.IsActive());
}

}  // namespace
