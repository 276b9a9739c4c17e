/*
 * Checks the easing curves against known numbers at three kinds of place: inside the range, at and
 * beyond its ends, and where a curve leaves 0 to 1. The three tests share no state and go through
 * the same call, Ease with a position and a curve type. The middle test also passes numbers that
 * are no curve type, since the ends are answered before the type is looked at.
 */
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/TarvoEaseUtil.h"

namespace solvane::TarvoEase {
namespace {

// Values worked out from each curve's formula in double precision, at x = 0.2, 0.5 and 0.7.
TEST(TarvoEaseUtilTest, CurvesFollowTheirFormulas) {
    // The three results follow the order of xs below, so both arrays must change together. For
    // example, OutQuad at 0.2 is 1 - 0.8 * 0.8 = 0.36, and InOutCubic at 0.2 is 4 * 0.008 = 0.032.
    const struct {
        TarvoEaseType type;
        std::array<float, 3> at;
    } cases[] = {
        {TarvoEaseType::InSine, {0.04894348f, 0.2928932f, 0.5460095f}},
        {TarvoEaseType::OutSine, {0.309017f, 0.7071068f, 0.8910065f}},
        {TarvoEaseType::InOutSine, {0.0954915f, 0.5f, 0.7938926f}},
        {TarvoEaseType::OutQuad, {0.36f, 0.75f, 0.91f}},
        {TarvoEaseType::InCubic, {0.008f, 0.125f, 0.343f}},
        {TarvoEaseType::InOutCubic, {0.032f, 0.5f, 0.892f}},
        {TarvoEaseType::OutQuart, {0.5904f, 0.9375f, 0.9919f}},
        {TarvoEaseType::InOutQuint, {0.00512f, 0.5f, 0.96112f}},
        {TarvoEaseType::InExpo, {0.00390625f, 0.03125f, 0.125f}},
        {TarvoEaseType::InOutExpo, {0.0078125f, 0.5f, 0.96875f}},
        {TarvoEaseType::InOutCirc, {0.04174243f, 0.5f, 0.9f}},
        {TarvoEaseType::InBack, {-0.04645056f, -0.0876975f, 0.09286774f}},
        {TarvoEaseType::OutBack, {0.7058022f, 1.087697f, 1.0802f}},
        {TarvoEaseType::InOutBack, {-0.09255566f, 0.5f, 1.078833f}},
        {TarvoEaseType::InElastic, {-0.001953125f, -0.015625f, 0.125f}},
        {TarvoEaseType::OutElastic, {1.125f, 1.015625f, 1.003906f}},
        {TarvoEaseType::InOutElastic, {-0.00390625f, 0.5f, 0.9760611f}},
        {TarvoEaseType::InBounce, {0.06f, 0.234375f, 0.319375f}},
        {TarvoEaseType::OutBounce, {0.3025f, 0.765625f, 0.930625f}},
        {TarvoEaseType::InOutBounce, {0.11375f, 0.5f, 0.955f}},
    };
    const float xs[] = {0.2f, 0.5f, 0.7f};
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(TarvoEaseUtil::Ease(xs[i], c.type), c.at[static_cast<std::size_t>(i)],
                        2e-5f)
                << static_cast<int>(c.type) << " at " << xs[i];
}

TEST(TarvoEaseUtilTest, EveryCurveStartsAtZeroAndEndsAtOneBeforeAnyCheck) {
    for (int t = 0; t <= 31; ++t) {  // 30 and 31 are no members
        const auto type = static_cast<TarvoEaseType>(t);
        EXPECT_EQ(TarvoEaseUtil::Ease(-0.2f, type), 0.0f) << t;
        EXPECT_EQ(TarvoEaseUtil::Ease(0.0f, type), 0.0f) << t;
        EXPECT_EQ(TarvoEaseUtil::Ease(1.0f, type), 1.0f) << t;
        EXPECT_EQ(TarvoEaseUtil::Ease(1.5f, type), 1.0f) << t;
    }
    // Strictly between the ends the type decides the result, so an unknown one throws here. A try
    // block is used because the exception's own values are compared, the number being held as
    // text.
    try {
        TarvoEaseUtil::Ease(0.5f, static_cast<TarvoEaseType>(30));
        FAIL() << "a value outside the enumeration must throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "tarvoEaseType");
        EXPECT_EQ(e.ActualValue(), "30");
    }
}

// OutBack peaks near x = 0.58, where the curve is flat, so steps of 0.001 come far closer to the
// top than the tolerance asks. Both ends are left out of the scan because they are fixed at 0 and
// 1.
TEST(TarvoEaseUtilTest, OvershootingCurves) {
    float peak = 0;
    for (int i = 1; i < 1000; ++i)
        peak = std::max(peak,
                        TarvoEaseUtil::Ease(static_cast<float>(i) / 1000, TarvoEaseType::OutBack));
    EXPECT_NEAR(peak, 1.100f, 1e-3f);
    EXPECT_NEAR(TarvoEaseUtil::Ease(0.7f, TarvoEaseType::OutBack), 1.080f, 1e-3f);
    EXPECT_LT(TarvoEaseUtil::Ease(0.3f, TarvoEaseType::InBack), 0.0f);
    EXPECT_LT(TarvoEaseUtil::Ease(0.5f, TarvoEaseType::InElastic), 0.0f);
    EXPECT_GT(TarvoEaseUtil::Ease(0.2f, TarvoEaseType::OutElastic), 1.0f);
    // The bounce halves meet in the middle.
    EXPECT_FLOAT_EQ(TarvoEaseUtil::Ease(0.5f, TarvoEaseType::InOutBounce), 0.5f);
    EXPECT_FLOAT_EQ(TarvoEaseUtil::Ease(0.5f, TarvoEaseType::InOutQuad), 0.5f);
}

}  // namespace
}  // namespace solvane::TarvoEase
