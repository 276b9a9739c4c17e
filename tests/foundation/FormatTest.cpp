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

// Values exactly halfway at the 8th (float) or 16th (double) significant digit round away from
// zero when reduced to 7 or 15 digits, in every format.
TEST(FormatNumberTest, ExactTiesOfTheReductionRoundAwayFromZero) {
    const char* formats[] = {"", "F0", "F2", "G", "E", "0.000"};
    const struct {
        float value;
        const char* texts[6];
    } floats[] = {
        {1000.0625f, {"1000.063", "1000", "1000.06", "1000.063", "1.000063E+003", "1000.063"}},
        {-1000.0625f,
         {"-1000.063", "-1000", "-1000.06", "-1000.063", "-1.000063E+003", "-1000.063"}},
        {12345.125f, {"12345.13", "12345", "12345.13", "12345.13", "1.234513E+004", "12345.130"}},
        {1234568.5f,
         {"1234569", "1234569", "1234569.00", "1234569", "1.234569E+006", "1234569.000"}},
        {1.0078125f, {"1.007813", "1", "1.01", "1.007813", "1.007813E+000", "1.008"}},
    };
    for (const auto& c : floats)
        for (std::size_t k = 0; k < std::size(formats); ++k)
            EXPECT_EQ(FormatNumber(c.value, formats[k]), c.texts[k])
                << c.value << " " << formats[k];

    const std::string texts[] = {"100000000000001", "100000000000001", "100000000000001.00",
                                 "100000000000001", "1.000000E+014",   "100000000000001.000"};
    for (std::size_t k = 0; k < std::size(formats); ++k)
        EXPECT_EQ(FormatNumber(100000000000000.5, formats[k]), texts[k]) << formats[k];
    EXPECT_EQ(ToText(1000.0625f), "1000.063");
    EXPECT_EQ(ToText(100000000000000.5), "100000000000001");
    // Not ties: the digits beyond are not all zero, or the tie is below the reduced digits.
    EXPECT_EQ(ToText(1000.0624f), "1000.062");
    EXPECT_EQ(ToText(100000000000000.48), "100000000000000");
    EXPECT_EQ(FormatNumber(0.125f, "0.00"), "0.13");
    // A wider "G" reduces to its own precision, and a tie there rounds up too.
    EXPECT_EQ(FormatNumber(1000.0625f, "G8"), "1000.0625");
    EXPECT_EQ(FormatNumber(1.0000000000000002, "G17"), "1.0000000000000002");
    EXPECT_EQ(FormatNumber(1234567890123456.5, "G16"), "1234567890123457");
}

// Section choice and the literal rules of custom formats.
TEST(FormatNumberTest, CustomSections) {
    const NumberCase cases[] = {
        {3, "abc", "abc"},     // no digit placeholder: the literals only
        {-0.4, "0;(0)", "0"},  // rounds to zero: the first section, no sign
        {-0.04, "0.0;(0.0)", "0.0"},
        {-0.4, "0;(0);zero", "zero"},
        {0.4, "0;(0);zero", "zero"},
        {-0.6, "0;(0)", "(1)"},
        {-5, "0;", "-5"},      // an empty negative section: the first, with the sign
        {1, "0.0.0", "1.00"},  // a second point is ignored
        {5, "0.0'", "5.0"},    // a quote left open runs to the end
        {5, "0 'pts", "5 pts"},
        {5, "0;'(0", "5"},
        {-5, "0;'(0", "(0"},
        {1.5, ".00", "1.50"},
        {3, ".", "3"},  // a point alone still places the integer digits
        {-0.5, ".", "-1"},
        {3, "a.b", "a3b"},
        {0.4, ".", ""},  // rounds to zero: no integer digit to show
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
    EXPECT_EQ(FormatNumber(std::int32_t{1}, ";(0)"), "");
    EXPECT_EQ(FormatNumber(std::int32_t{-1}, ";(0)"), "(1)");
    EXPECT_EQ(Format("{0:a}}b}", 1), "a}b");
    EXPECT_EQ(Format("{0:{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("{0:'open}", 1.5), "open");
    EXPECT_THROW(Format("{0:a{b}", 1), FormatException);
}

// "R": the shortest round-trip digits, E notation from 1e15 up; integers have no such format.
TEST(FormatNumberTest, RoundTripFormat) {
    const NumberCase cases[] = {
        {1e16, "R", "1E+16"},
        {1e15, "R", "1E+15"},
        {123456789012345.0, "R", "123456789012345"},
        {0.1, "R", "0.1"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {123456789012345680.0, "R", "1.2345678901234568E+17"},
        {1e-5, "r", "1e-05"},
        {-2.5, "R", "-2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
    EXPECT_EQ(FormatNumber(1.0f / 3, "R"), "0.33333334");
    EXPECT_EQ(FormatNumber(1e7f, "R"), "1E+07");
    EXPECT_THROW(FormatNumber(std::int32_t{5}, "R"), FormatException);
    EXPECT_THROW(FormatNumber(std::uint64_t{5}, "R"), FormatException);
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
}

}  // namespace
}  // namespace solvane
