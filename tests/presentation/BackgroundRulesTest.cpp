/*
 * Checks the background arithmetic on plain numbers, without a scene: how a parent fades at its
 * edges, how far a parallax root shifts, which parents a set tests for visibility and which tiles
 * an endless backdrop shows. The fade and the walk carry state from call to call, a fade state and
 * a current index, so the order of calls matters there. Parallax and layout are called as plain
 * functions of their arguments.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "presentation/BackgroundRules.h"

namespace solvane::bg {
namespace {

TEST(BackgroundRulesTest, ParentFadesAcrossBandsCentredOnItsEdges) {
    struct Case {
        float camera, alpha;
        int32_t state;
    };
    const Case cases[] = {
        {5, 1.0f, ParentFade::Middle},      {0, 0.5f, ParentFade::LeftFade},
        {-5, 0.0f, ParentFade::LeftFade},   {-8, 0.0f, ParentFade::LeftFade},  // clamped
        {30, 0.5f, ParentFade::RightFade},  {35, 0.0f, ParentFade::RightFade},
        {37, -0.2f, ParentFade::RightFade},  // the right band is not clamped
    };
    for (const Case& c : cases) {
        // Each case gets a new fade, so no state carries over. With bands 10 wide around the edges
        // 0 and 30, the left one gives (camera + 5) / 10, so 0 yields 0.5, and the right one (35 -
        // camera) / 10, so 37 yields -0.2.
        ParentFade fade{10, 10};
        EXPECT_TRUE(fade.Update(c.camera, 0, 30));
        EXPECT_NEAR(fade.alpha, c.alpha, 1e-5f) << c.camera;
        EXPECT_EQ(fade.fadeState, c.state) << c.camera;
    }
}

TEST(BackgroundRulesTest, TheMiddleSetsFullAlphaOnceOnEntry) {
    ParentFade fade{10, 10};
    // Starts in the left band, so that the step to 15 is a change of state.
    fade.Update(0, 0, 30);
    EXPECT_TRUE(fade.Update(15, 0, 30));
    EXPECT_FLOAT_EQ(fade.alpha, 1.0f);
    EXPECT_EQ(fade.fadeState, ParentFade::Middle);
    EXPECT_FALSE(fade.Update(16, 0, 30));  // no sprite touched while it stays in the middle
    EXPECT_TRUE(fade.Update(29, 0, 30));
    EXPECT_EQ(fade.fadeState, ParentFade::RightFade);
}

TEST(BackgroundRulesTest, ParallaxMovesItsRootByTheRatioOfTheCameraOffset) {
    // (120 - 100) x 0.5 + 0 = 10: the last argument is added after the ratio is applied.
    EXPECT_FLOAT_EQ(ParallaxRootX(120, 100, 0.5f, 0), 10.0f);
    EXPECT_FLOAT_EQ(ParallaxRootX(120, 100, 0.0f, 3), 3.0f);   // moves with the parent
    EXPECT_FLOAT_EQ(ParallaxRootX(120, 100, 1.0f, 0), 20.0f);  // stays with the camera
}

TEST(BackgroundRulesTest, ConsecutiveVisibleParentsCarryTheWalkToTheRight) {
    const std::vector<bool> visible = {false, false, true, true, true, false, false};
    std::vector<int32_t> tested;
    int32_t current = 2;
    // The walk starts one before the current index and goes on while parents are visible: 5 fails
    // and ends it, leaving the index on 4.
    WalkVisibleParents(7, current, [&](int32_t i) {
        tested.push_back(i);
        return visible[static_cast<std::size_t>(i)];
    });
    EXPECT_EQ(tested, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(current, 4);

    // After a jump none of the three is visible: every parent is tested.
    const std::vector<bool> far = {false, false, false, false, false, true, false};
    tested.clear();
    current = 1;
    WalkVisibleParents(7, current, [&](int32_t i) {
        tested.push_back(i);
        return far[static_cast<std::size_t>(i)];
    });
    EXPECT_EQ(tested.size(), 3u + 7u);
    EXPECT_EQ(current, 5);

    // At the start of the set index -1 is skipped.
    tested.clear();
    current = 0;
    WalkVisibleParents(2, current, [&](int32_t i) {
        tested.push_back(i);
        return i == 0;
    });
    EXPECT_EQ(tested, (std::vector<int32_t>{0, 1}));
}

TEST(BackgroundRulesTest, EndlessBackdropPicksItsTilePairFromTheCamera) {
    InfiniteBgShape shape;
    shape.size = 8;
    shape.firstIndex = 0;
    shape.endIndex = 10;
    ASSERT_FLOAT_EQ(shape.unitHalf(), 4.0f);

    // The half unit is 4, so 9 / 4 truncates to index 2, an even one: tile 0 sits at 2 x 4 = 8.
    InfiniteLayout at9 = LayoutInfinite(shape, 4, 9);
    EXPECT_EQ(at9.index, 2);
    EXPECT_EQ(at9.leftOrRight, 0);
    EXPECT_TRUE(at9.tile0 && at9.tile1);
    EXPECT_FLOAT_EQ(at9.tile0X, 8.0f);
    EXPECT_FLOAT_EQ(at9.tile1X, 0.0f);

    InfiniteLayout first = LayoutInfinite(shape, 4, 1);
    EXPECT_TRUE(first.tile0);
    EXPECT_FALSE(first.tile1);
    InfiniteLayout before = LayoutInfinite(shape, 4, -5);  // index -1, sign kept
    EXPECT_EQ(before.leftOrRight, -1);
    EXPECT_TRUE(before.tile0 && before.tile1);
    InfiniteLayout gone = LayoutInfinite(shape, 4, -9);
    EXPECT_FALSE(gone.tile0 || gone.tile1);
    InfiniteLayout endless = LayoutInfinite(shape, 4, std::numeric_limits<float>::infinity());
    EXPECT_EQ(endless.index, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(endless.tile0 || endless.tile1);
}

}  // namespace
}  // namespace solvane::bg
