/*
 * Compares results of the math types with hand-worked values, from Euler angle conversion and
 * scalar helpers to vectors, colours, rectangles and quaternions. The tests share no state, so
 * they can run in any order. Components read back from a rotation are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/Math.h"

using namespace engine;

TEST(Math, EulerAnglesReadBackInDegreesFromZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{0, 0, -90}, {0, 0, 270}}, {{0, 450, 0}, {0, 90, 0}},
        {{30, 0, 0}, {30, 0, 0}}, {{-30, 0, 0}, {330, 0, 0}}, {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 360}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            float d = std::fabs(e[i] - c.out[i]);
            // Angles wrap round: a component expected at 0 may come back as 359.9999, and a
            // difference close to 360 is then a match too.
            EXPECT_TRUE(d < 1e-3f || std::fabs(d - 360.0f) < 1e-3f)
                << "in " << c.in.ToString() << " axis " << i << " got " << e[i];
        }
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    // Rotating x about z by 90 gives y; then about x by 90 gives z; then about y by 90 gives x.
    Quaternion q = Quaternion::Euler(90, 90, 90);
    Vector3 v = q * Vector3(1, 0, 0);
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
    Quaternion z = Quaternion::Euler(0, 0, 90), x = Quaternion::Euler(90, 0, 0),
               y = Quaternion::Euler(0, 90, 0);
    // The rightmost factor acts first, so this product turns about z, then x, then y.
    EXPECT_TRUE(q == y * x * z);
}

TEST(Math, ScalarHelpers) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    // Lerp limits its factor, so 1.5 counts as 1 and gives 10; the unclamped form goes on to 15.
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Equal ends leave a span of 0 to divide by; the expected result is 0, not infinity.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // A full step would reach 12, so the move ends on the target.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // tolerance scales with magnitude
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The short way from 350 to 10 leads through 0, giving 20 and not -340.
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Mathf::Repeat(-1, 360), 359.0f);
}

TEST(Math, VectorMoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
    // The distance is 5, so a step of 2.5 covers half of each component.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), Vector3(1, 1, 1));
    EXPECT_EQ(Vector3().normalized(), Vector3::zero());
}

TEST(Math, Color32RoundsAndClampsEachChannel) {
    Color32 c = Color32::FromColor({1.5f, -0.2f, 0.5f, 0.25f});
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.25 * 255 = 63.75 becomes 64.
    EXPECT_EQ(c, Color32(255, 0, 128, 64));
    Color back = Color32(255, 0, 51, 255).ToColor();
    EXPECT_FLOAT_EQ(back.b, 0.2f);
}

TEST(Math, RectContainsItsMinimumEdgesButNotItsMaximumOnes) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_FALSE(r.Contains({2, 5}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    // Touching at x = 10 is no overlap.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    Rect flipped(10, 5, -10, -5);  // a negative size is measured from the other corner
    EXPECT_EQ(flipped.xMin(), 0.0f);
    EXPECT_TRUE(flipped.Contains({5, 2}));
}

TEST(Math, QuaternionInverseAndSlerp) {
    Quaternion q = Quaternion::Euler(10, 40, 70);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 90)), 90.0f,
                1e-2f);
}
