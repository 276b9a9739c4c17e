#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/CryptoDouble.h"
#include "foundation/CryptoInt.h"
#include "foundation/Format.h"

namespace solvane {
namespace {

struct NumberCase {
    double value;
    const char* format;
    const char* text;
};

// Doubles through every number format the game quotes, with halves, carries and negatives.
TEST(FormatNumberTest, DoubleFormats) {
    const NumberCase cases[] = {
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.4, "F0", "0"},
        {-0.4, "F0", "0"},  // rounds to zero: no minus sign
        {1.25, "F1", "1.3"},
        {-1.25, "F1", "-1.3"},
        {99.96, "F1", "100.0"},
        {3, "F1", "3.0"},
        {1234567.5, "N0", "1,234,568"},
        {-1234.5, "N2", "-1,234.50"},
        {0.05, "0.0", "0.1"},
        {-0.04, "0.0", "0.0"},
        {12.345, "0.0", "12.3"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},  // decided on 15 digits, so the binary 2.67499... rounds up
        {1, "0.00", "1.00"},
        {-3.14159, "0.00", "-3.14"},
        {1234.5678, "0.000", "1234.568"},
        {1.0 / 3, "0.00000", "0.33333"},
        {1.5, "0.###", "1.5"},
        {2, "0.###", "2"},
        {1.23456, "0.###", "1.235"},
        {0.005, "0.##", "0.01"},
        {10, "0.##", "10"},
        {-0.5, "0.##", "-0.5"},
        {5, "00", "05"},
        {123, "00", "123"},
        {5, "000", "005"},
        {1234567, "#,0", "1,234,567"},
        {0.256, "0.0%", "25.6%"},
        {1234, "0.000E000", "1.234E003"},
        {1234.5, "0.000E000", "1.235E003"},
        {999950, "0.000E000", "1.000E006"},
        {0, "0.000E000", "0.000E000"},
        {0.00012345, "0.000E000", "1.235E-004"},
        {1234567, "0.000000E000", "1.234567E006"},
        {std::numeric_limits<double>::max(), "0.000E000", "1.798E308"},
        {1234.5, "0.0E+00", "1.2E+03"},
        {12.5, "0.0 'pts'", "12.5 pts"},
        {-7, "0;(0)", "(7)"},
        {0, "0;(0);zero", "zero"},
        {1.5, "E2", "1.50E+000"},
        {0.256, "P1", "25.6 %"},
        {1.0 / 3, "G", "0.333333333333333"},
        {1.0 / 3, "G3", "0.333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
}

TEST(FormatNumberTest, DefaultTextsShowUpTo7DigitsForFloatAnd15ForDouble) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {-1.5, "-1.5"},
        {0, "0"},
        {-0.0, "0"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
    };
    for (const auto& c : doubles) EXPECT_EQ(ToText(c.value), c.text) << c.value;

    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1.0f / 3), "0.3333333");
    EXPECT_EQ(ToText(16777216.0f), "1.677722E+07");
    EXPECT_EQ(ToText(2.5f), "2.5");
    EXPECT_EQ(ToText(std::nan("")), "NaN");
    EXPECT_EQ(ToText(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(ToText(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(ToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(FormatNumberTest, IntegersTakeIntegerOnlyFormatsAndFloatsRejectThem) {
    EXPECT_EQ(FormatNumber(std::int32_t{7}, "D3"), "007");
    EXPECT_EQ(FormatNumber(std::int32_t{-7}, "D3"), "-007");
    EXPECT_EQ(FormatNumber(std::int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(std::int64_t{255}, "x4"), "00ff");
    EXPECT_EQ(FormatNumber(std::int64_t{-9'000'000'000}, "N0"), "-9,000,000,000");
    EXPECT_EQ(FormatNumber(std::int32_t{25}, "0.0"), "25.0");
    EXPECT_THROW(FormatNumber(1.5, "D2"), FormatException);
}

// Composite items: indices, alignment, braces and the formats of each argument kind.
TEST(FormatTest, CompositeItems) {
    EXPECT_EQ(Format("{0}", 5), "5");
    EXPECT_EQ(Format("{0}:{1:00}", 3, 7), "3:07");
    EXPECT_EQ(Format("{0:000}:{1:00}:{2:00}", 5, 4, 3), "005:04:03");
    EXPECT_EQ(Format("{0:000}", -5), "-005");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,4:0.0}]", 1.25), "[ 1.3]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{1} {0} {1}", "a", "b"), "b a b");
    EXPECT_EQ(Format("{0}\n{1:F1}%", "Rate", 12.345f), "Rate\n12.3%");
    EXPECT_EQ(Format("{0} : {1:0.000} : {2}", "x", 0.5, true), "x : 0.500 : True");
    EXPECT_EQ(Format("[{0,3}]", "ア"), "[  ア]");  // width counts characters, not bytes
    EXPECT_EQ(Format("{0}", std::string("text")), "text");
    EXPECT_EQ(Format("{0}", nullptr), "");
    EXPECT_EQ(Format("{0}{1}", 'x', static_cast<const char*>(nullptr)), "x");
    // Precisions beyond what a double holds stay within its digits.
    EXPECT_EQ(FormatNumber(0.1, "G99"), "0.10000000000000001");
    EXPECT_EQ(FormatNumber(2.0 / 3, "F20"), "0.66666666666666700000");
}

TEST(FormatTest, MaskedAndDateArguments) {
    EXPECT_EQ(Format("{0:00}", CryptoInt(7)), "07");
    EXPECT_EQ(Format("{0:0.00}", CryptoDouble(1.005)), "1.01");
    const DateTime d(2024, 1, 2, 3, 4, 5);
    EXPECT_EQ(Format("Prev: {0: yyyy/MM/dd HH:mm:ss}", d), "Prev:  2024/01/02 03:04:05");
    EXPECT_EQ(Format("{0}~{1:d}", "x", DateTime(2024, 3, 5)), "x~03/05/2024");
    EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");
}

TEST(FormatTest, MalformedItemsThrow) {
    for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0:F1", "{-1}", "{ 0}"})
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0:'open}", 1.5), FormatException);
}

}  // namespace
}  // namespace solvane
