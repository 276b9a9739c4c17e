/*
 * Checks the English ordinal suffixes, the language code taken from the system, and an
 * interpolation that stops at its limits. The functions are static and are mostly driven by tables
 * of inputs and expected results, with no fixture or shared state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/MathUtils.h"
#include "foundation/SolvaneStringUtils.h"

using solvane::MathUtils;
using solvane::SolvaneStringUtils;

TEST(SolvaneStringUtils, EnglishOrdinals) {
    // The last digit picks the suffix unless the last two are 11 to 13, so 101 gives "101st" but
    // 111 gives "111th". Negative numbers go by their magnitude; INT_MIN is listed because its
    // magnitude does not fit in an int.
    const struct {
        int num;
        const char* text;
    } cases[] = {
        {0, "0th"},
        {1, "1st"},
        {2, "2nd"},
        {3, "3rd"},
        {4, "4th"},
        {11, "11th"},
        {12, "12th"},
        {13, "13th"},
        {21, "21st"},
        {22, "22nd"},
        {23, "23rd"},
        {101, "101st"},
        {111, "111th"},
        {113, "113th"},
        {-1, "-1st"},
        {-12, "-12th"},
        {INT_MIN, "-2147483648th"},
        {INT_MAX, "2147483647th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolvaneStringUtils::GetOrdinalString(c.num), c.text) << c.num;
    EXPECT_EQ(SolvaneStringUtils::GetOrdinalString(22, "en"), "22nd");
    // The codes for Japanese and Korean give the bare number, sign included.
    EXPECT_EQ(SolvaneStringUtils::GetOrdinalString(22, "ja"), "22");
    EXPECT_EQ(SolvaneStringUtils::GetOrdinalString(-3, "ko"), "-3");
}

TEST(SolvaneStringUtils, SystemLanguageIsOneOfThree) {
    const std::string code = SolvaneStringUtils::GetSystemLanguageCode();
    EXPECT_TRUE(code == "ja" || code == "ko" || code == "en") << code;
}

TEST(MathUtils, LerpWithLimits) {
    const struct {
        float x, a, b, expected;
    } cases[] = {
        {10, 30, 120, 1},
        {29.9f, 30, 120, 1},
        {30, 30, 120, 1},
        {75, 30, 120, 2},
        {120, 30, 120, 3},
        {500, 30, 120, 3},
        // Reversed bounds: min below a, max from a on.
        {39, 40, 10, 1},
        {40, 40, 10, 3},
        {100, 40, 10, 3},
    };
    // For 75 the ratio is (75 - 30) / 90 = 0.5, which gives 1 + 0.5 * 2 = 2. With bounds 40 and
    // 10, the test against a has to come first: 39 is already above b, yet must give 1.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MathUtils::LerpWithLimits(c.x, c.a, c.b, 1, 3), c.expected)
            << c.x << " in [" << c.a << ", " << c.b << "]";
    // Without the early tests the ratio is still clamped.
    EXPECT_FLOAT_EQ(MathUtils::Lerp(0, 30, 120, 1, 3), 1);
    EXPECT_FLOAT_EQ(MathUtils::Lerp(200, 30, 120, 1, 3), 3);
    EXPECT_FLOAT_EQ(MathUtils::Lerp(75, 30, 120, 1, 3), 2);
}
