/*
 * Checks a number type that stores a double and writes it in short Latin or Japanese units, along
 * with its arithmetic, comparisons, conversions, parsing and JSON form. Many tests walk a table
 * and add the row's input to the failure message. The language comes from process-wide state,
 * either a query function or the localization manager, and a test that sets one puts it back to
 * null at its end. Tests that expect Latin units by default rely on that.
 */
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/UnitUtils.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {
namespace {

const std::string kStar = "\u2605";
// Builds the expected mark after a Japanese unit: one star for each time the list of twelve units
// has started over.
std::string Stars(int n) {
    std::string s = "<sup><color=yellow>";
    for (int i = 0; i < n; ++i) s += kStar;
    return s + "</color></sup>";
}

// One masked double, copied by value.
static_assert(sizeof(BigInteger) == 16 && std::is_trivially_copyable_v<BigInteger>);

// The designers' worked table: Latin short, Japanese short and long texts.
TEST(BigIntegerTest, ReadableTextsOfTheWorkedTable) {
    const double inf = std::numeric_limits<double>::infinity();
    // Latin texts keep four significant digits: 12345 is 12.345A and shows as 12.35A. The Japanese
    // rows agree with the same rounding followed by a cut: 9.9999 becomes 10.00 and shows 10.0,
    // while 123.4567 becomes 123.5 and shows 123. Long texts give two neighbouring units and drop
    // the rest, so 1234567 loses its 567. Negative values use no units and stop at the smallest
    // 32-bit integer.
    const struct {
        double value;
        const char* latin;
        const char* japanese;
        const char* longText;
    } cases[] = {
        {0, "0", "0", "0"},
        {999.9, "999", "999", "999"},
        {1000, "1.000A", "1000", "1000"},
        {1234, "1.234A", "1234", "1234"},
        {1234.5, "1.235A", "1234", "1234"},
        {9999, "9.999A", "9999", "9999"},
        {10000, "10.00A", "1.0万", "10000"},
        {12345, "12.35A", "1.2万", "12345"},
        {99999, "100.0A", "10.0万", "99999"},
        {123456, "123.5A", "12.3万", "123456"},
        {999950, "1.000B", "100万", "999950"},  // the rounding carry moves both to the next unit
        {999999, "1.000B", "100万", "999999"},
        {1000000, "1.000B", "100万", "1B000A"},
        {1234567, "1.235B", "123万", "1B234A"},
        {2000000, "2.000B", "200万", "2B000A"},
        {12345678, "12.35B", "1235万", "12B345A"},
        {123456789, "123.5B", "1.2億", "123B456A"},
        {1e9, "1.000C", "10.0億", "1C000B"},
        {9999999999, "10.00C", "100億", "10C000B"},
        {1.5e15, "1.500E", "1500兆", "1E500D"},
        {-1234567, "-1234567", "-1234567", "-1234567"},
        {-1e12, "-2147483648", "-2147483648", "-2147483648"},
        {inf, "Infinity", "Infinity", "Infinity"},
        {-inf, "Infinity", "Infinity", "Infinity"},
        {std::nan(""), "NaN", "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        const BigInteger b = c.value;
        EXPECT_EQ(b.ToReadableString(false), c.latin) << c.value;
        EXPECT_EQ(b.ToReadableString(true), c.japanese) << c.value;
        EXPECT_EQ(b.ToLongReadableString(), c.longText) << c.value;
    }
}

TEST(BigIntegerTest, LargestUnitsAndStarMarks) {
    // The largest double is about 1.798e308, or 179.8 times 1000 to the power 102. The 102nd name,
    // at index 101, is CX.
    EXPECT_EQ(BigInteger(std::numeric_limits<double>::max()).ToReadableString(false), "179.8CX");
    EXPECT_EQ(BigInteger(1e48).ToReadableString(true), "1.0極");
    // The twelfth unit stands for 1e48, so 1e52 starts again at the first one, with one star.
    EXPECT_EQ(BigInteger(1e52).ToReadableString(true), "1.0万" + Stars(1));
    EXPECT_EQ(BigInteger(std::numeric_limits<double>::max()).ToReadableString(true),
              "1.7垓" + Stars(6));
}

TEST(BigIntegerTest, UnitTables) {
    const auto& latin = UnitUtils::unitNames();
    ASSERT_EQ(latin.size(), 1500u);
    // Names count like spreadsheet columns: 26 of one letter and 676 of two, so three letters
    // begin at index 702. Index 1499 is 797 further on, and 797 = 1 * 676 + 4 * 26 + 17 gives B,
    // E, R.
    const struct {
        std::size_t index;
        const char* name;
    } cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {27, "AB"},   {51, "AZ"},
                 {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {1499, "BER"}};
    for (const auto& c : cases) EXPECT_EQ(latin[c.index], c.name) << c.index;

    const auto& ja = UnitUtils::unitNamesJa();
    ASSERT_EQ(ja.size(), 1500u);
    EXPECT_EQ(ja[0], "万");
    EXPECT_EQ(ja[11], "極");
    EXPECT_EQ(ja[12], "万" + Stars(1));
    EXPECT_EQ(ja[24], "万" + Stars(2));
    // Index 35 is 2 * 12 + 11: the last unit of the third round, hence two stars.
    EXPECT_EQ(ja[35], "極" + Stars(2));
}

TEST(BigIntegerTest, LanguageInUseIsTheLocalizationManagers) {
    const BigInteger b = 12345;
    EXPECT_EQ(b.ToReadableString(), "12.35A");  // no manager yet: Latin units
    LocalizationManager local;
    // The manager is kept as a pointer to this local object, so it has to be taken away again
    // before the test returns.
    Mgr::SetLocal(&local);
    local.SetLanguage("ja");
    EXPECT_EQ(b.ToReadableString(), "1.2万");
    EXPECT_EQ(b.ToString(), "1.2万");
    local.SetLanguage("en");
    EXPECT_EQ(b.ToString(), "12.35A");
    Mgr::SetLocal(nullptr);
}

TEST(BigIntegerTest, LanguageQueryOverridesTheManager) {
    const BigInteger b = 12345;
    // With neither a query nor a manager set, the text falls back to Latin units.
    BigInteger::SetJapaneseQuery(nullptr);
    EXPECT_EQ(b.ToReadableString(), "12.35A");
    BigInteger::SetJapaneseQuery([] { return true; });
    EXPECT_EQ(b.ToReadableString(), "1.2万");
    EXPECT_EQ(b.ToString(), "1.2万");
    EXPECT_EQ(Format("{0} coins", b), "1.2万 coins");
    // The query would outlive this test and turn the texts of later ones Japanese. The two checks
    // below also need it gone.
    BigInteger::SetJapaneseQuery(nullptr);
    EXPECT_EQ("x" + b, "x12.35A");
    EXPECT_EQ(b + std::string("!"), "12.35A!");
}

TEST(BigIntegerTest, ArithmeticIsDoubleArithmeticWithEveryOperandKind) {
    const BigInteger a = 10;
    // Mixed operands have to give a BigInteger from either side. A result that fell back to a
    // plain double would lose the readable texts.
    static_assert(std::is_same_v<decltype(a + 1), BigInteger>);
    static_assert(std::is_same_v<decltype(2.5f * a), BigInteger>);
    static_assert(std::is_same_v<decltype(a - CryptoInt(1)), BigInteger>);
    static_assert(std::is_same_v<decltype(CryptoDouble(1) / a), BigInteger>);
    EXPECT_EQ((a + 1).Value(), 11);
    EXPECT_EQ((1 - a).Value(), -9);
    EXPECT_EQ((a * std::int64_t{3}).Value(), 30);
    EXPECT_EQ((a / 4).Value(), 2.5);  // no integer division
    EXPECT_EQ((CryptoLong(100) / a).Value(), 10);
    EXPECT_EQ((a - CryptoFloat(0.5f)).Value(), 9.5);
    // Even with an integer 0 on the right this is floating-point division, so it gives infinity
    // and does not trap.
    EXPECT_EQ((a / 0).Value(), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan((BigInteger(0) / BigInteger(0)).Value()));

    // 5 + 2 is 7, times 3 is 21; the increment and the decrement then cancel out.
    BigInteger c = 5;
    c += 2;
    c *= BigInteger(3);
    ++c;
    c--;
    EXPECT_EQ(c.Value(), 21);
}

TEST(BigIntegerTest, ComparisonsActOnTheDoubles) {
    const BigInteger big = 1e300, smaller = 1e299;
    EXPECT_TRUE(big > smaller);
    // 1e299 is far beyond the 64-bit range, so a comparison that went through integers could not
    // tell these values apart.
    EXPECT_TRUE(smaller > static_cast<double>(std::numeric_limits<std::int64_t>::max()));
    EXPECT_TRUE(BigInteger(100) >= 100);
    EXPECT_TRUE(BigInteger(99) < CryptoInt(100));
    EXPECT_EQ(big.CompareTo(smaller), 1);
    // NaN sorts below every number here, and two NaNs count as equal, unlike with the == of plain
    // doubles. That gives sorting and lookups a consistent answer.
    EXPECT_EQ(BigInteger(std::nan("")).CompareTo(-1e300), -1);
    EXPECT_TRUE(BigInteger(std::nan("")).Equals(BigInteger(std::nan(""))));
    EXPECT_TRUE(BigInteger(3).Equals(3));
    // Both sevens are the same double once stored, and equal values must have equal hashes.
    EXPECT_EQ(BigInteger(7).GetHashCode(), BigInteger(7.0f).GetHashCode());
}

TEST(BigIntegerTest, ConversionsTruncateAndClamp) {
    // Fractions are cut towards zero, so -2.9 gives -2. Values out of range stop at the nearest
    // limit of the target: 1e12 is too large for 32 bits but fits in 64. NaN becomes 0.
    const struct {
        double value;
        std::int32_t asInt;
        std::int64_t asLong;
    } cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {1e12, std::numeric_limits<std::int32_t>::max(), 1'000'000'000'000},
        {-1e30, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {std::nan(""), 0, 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        const BigInteger b = c.value;
        EXPECT_EQ(b.ToInt(), c.asInt) << c.value;
        EXPECT_EQ(static_cast<CryptoInt>(b).value(), c.asInt) << c.value;
        EXPECT_EQ(static_cast<CryptoLong>(b).value(), c.asLong) << c.value;
    }
    // Up to 2 to the power 53 a double holds every integer exactly, so nothing is lost here.
    const double d = BigInteger(std::int64_t{1} << 53);
    EXPECT_EQ(d, 9007199254740992.0);
    EXPECT_EQ(static_cast<CryptoFloat>(BigInteger(0.1)).value(), 0.1f);
}

TEST(BigIntegerTest, ParsesDecimalTexts) {
    // Commas between digits are skipped, but a leading one is refused below. An exponent too large
    // for a double gives infinity and one too small gives 0; neither is an error.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},
        {"  42 ", 42},
        {"\u3000"
         "42\u00A0",
         42},  // Unicode white space, the full-width space included
        {"-1.5", -1.5},
        {"+7", 7},
        {"1,234,567", 1234567},
        {"1.5e3", 1500},
        {"2E-2", 0.02},
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0},
        {".5", 0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(BigInteger(c.text).Value(), c.value) << c.text;
    // A null pointer counts as 0, while an empty string is refused as malformed.
    EXPECT_EQ(BigInteger(static_cast<const char*>(nullptr)).Value(), 0);
    for (const char* bad : {"", "abc", "1.2.3", "1e", "12x", ",5", "- 1"})
        EXPECT_THROW(BigInteger{bad}, FormatException) << bad;
}

TEST(BigIntegerTest, OtherOperations) {
    EXPECT_FLOAT_EQ(BigInteger(50).CalcProp(200), 0.25f);
    EXPECT_TRUE(std::isinf(BigInteger(1).CalcProp(0)));
    // Counts the digits before the decimal point: 9.99 has one and 10 has two. Anything below 1,
    // negative numbers included, has none.
    const struct {
        double number;
        int digits;
    } cases[] = {{0.5, 0}, {1, 1}, {9.99, 1}, {10, 2}, {1000, 4}, {123456789, 9}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(BigInteger::Digits(c.number), c.digits) << c.number;
    EXPECT_EQ(BigInteger::Digits(std::nan("")), 0);
    // Infinity has to count as longer than the largest finite double, so code that compares digit
    // counts still ranks it on top.
    EXPECT_GT(BigInteger::Digits(std::numeric_limits<double>::infinity()),
              BigInteger::Digits(std::numeric_limits<double>::max()));
}

TEST(BigIntegerTest, JsonSavesThePlainDoubleAndSurvivesNonFiniteValues) {
    const nlohmann::json j = BigInteger(1.5e20);
    EXPECT_EQ(j.dump(), R"({"value":1.5e+20})");
    EXPECT_EQ(j.get<BigInteger>().Value(), 1.5e20);
    // JSON has no number for infinity, and the library writes a non-finite double as null, so the
    // type needs a form of its own for these values to survive the trip through text.
    for (double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        const nlohmann::json back = nlohmann::json::parse(nlohmann::json(BigInteger(v)).dump());
        EXPECT_EQ(back.get<BigInteger>().Value(), v);
    }
    // NaN is not equal to itself, so it is checked with isnan and not in the loop above.
    EXPECT_TRUE(std::isnan(nlohmann::json::parse(nlohmann::json(BigInteger(std::nan(""))).dump())
                               .get<BigInteger>()
                               .Value()));
    // Text that is no known value is a type error, and a missing key is reported as out of range;
    // neither quietly becomes 0.
    EXPECT_THROW(nlohmann::json::parse(R"({"value":"lots"})").get<BigInteger>(),
                 nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({})").get<BigInteger>(), nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace solvane
