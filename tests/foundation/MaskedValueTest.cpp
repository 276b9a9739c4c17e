/*
 * Checks the masked number types, which keep a key and a hidden word in place of the plain number,
 * and the key and random helpers they rest on. The first group covers storage, arithmetic, result
 * types, comparison, hashing, text and JSON; all of these must depend on the plain value and not
 * on the key. The second group pins the key step, the bit-pattern unions and the bounded random
 * draws. Size and type rules are checked at compile time through static assertions.
 */
#include <cmath>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/CryptoBool.h"
#include "foundation/CryptoDouble.h"
#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"
#include "foundation/EncryptionUtils.h"

namespace solvane {
namespace {

// Builds a value with the same plain number as `v` but under another key.
template <class M>
M Rekeyed(const M& v, typename M::Word otherKey) {
    // FromWords takes the key first and then the word hidden under that same key. The ordinary
    // constructor won't do here, since it picks its own key.
    return M::FromWords(otherKey, M::Encrypt(v.value(), otherKey));
}

// Two plain words, copied by value: nothing to allocate or free in hot formulas.
static_assert(sizeof(CryptoInt) == 8 && sizeof(CryptoFloat) == 8 && sizeof(CryptoBool) == 8);
static_assert(sizeof(CryptoLong) == 16 && sizeof(CryptoDouble) == 16);
// Trivially copyable means a copy is bit for bit: it carries the same key and hidden word, and
// only a store takes a new key.
static_assert(std::is_trivially_copyable_v<CryptoInt> &&
              std::is_trivially_copyable_v<CryptoDouble> &&
              std::is_trivially_copyable_v<CryptoBool>);

TEST(MaskedValueTest, UnassignedValuesReadAsZero) {
    EXPECT_EQ(CryptoInt().value(), 0);
    EXPECT_EQ(CryptoLong().value(), 0);
    EXPECT_EQ(CryptoFloat().value(), 0.0f);
    EXPECT_EQ(CryptoDouble().value(), 0.0);
    EXPECT_FALSE(CryptoBool().value());
}

TEST(MaskedValueTest, ThePlainValueIsNeverStoredAndEachStoreTakesANewKey) {
    CryptoInt x = 1000;
    EXPECT_NE(x.HiddenValue(), 1000);
    const auto key = x.Key();
    const auto hidden = x.HiddenValue();
    // Storing the number it already holds still changes both words, so an unchanged value can't be
    // recognised by its memory.
    x.value(1000);
    EXPECT_NE(x.Key(), key);
    EXPECT_NE(x.HiddenValue(), hidden);
    EXPECT_EQ(x.value(), 1000);
    // Two values made from the same plain number get different keys.
    EXPECT_NE(CryptoInt(5).Key(), CryptoInt(5).Key());
}

TEST(MaskedValueTest, IntegerArithmeticWrapsAndTruncates) {
    // 2147483647 + 1 becomes -2147483648. On plain signed integers this overflow would be
    // undefined, so the types have to wrap on purpose.
    CryptoInt big = std::numeric_limits<std::int32_t>::max();
    ++big;
    EXPECT_EQ(big.value(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ((CryptoInt(std::numeric_limits<std::int32_t>::max()) + 1).value(),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ((CryptoLong(std::numeric_limits<std::int64_t>::min()) - 1).value(),
              std::numeric_limits<std::int64_t>::max());

    // Division truncates toward zero: -3.5 becomes -3, not -4. The three forms cover a plain
    // operand on the right, none, and one on the left.
    EXPECT_EQ((CryptoInt(-7) / 2).value(), -3);
    EXPECT_EQ(CryptoInt(-7) / CryptoInt(2), -3);
    EXPECT_EQ((-7 / CryptoInt(2)).value(), -3);
    // The true quotient 2147483648 doesn't fit in 32 bits, so it wraps back to the minimum.
    EXPECT_EQ((CryptoInt(std::numeric_limits<std::int32_t>::min()) / -1).value(),
              std::numeric_limits<std::int32_t>::min());
    // Dividing by zero is the caller's fault; it throws instead of being undefined.
    EXPECT_THROW(CryptoInt(5) / 0, std::domain_error);
    EXPECT_THROW(CryptoLong(5) / CryptoLong(0), std::domain_error);
}

TEST(MaskedValueTest, PlainOperandOnTheLeftIsTheLeftOperand) {
    const CryptoInt x = 3;
    const auto key = x.Key();
    // Subtraction shows a swapped operand order at once: 10 - 3 is 7, the reverse would be -7.
    const auto r = 10 - x;
    static_assert(std::is_same_v<std::decay_t<decltype(r)>, CryptoInt>);
    EXPECT_EQ(r.value(), 7);
    EXPECT_EQ(x.value(), 3);
    EXPECT_EQ(x.Key(), key);
    // The result is keyed by the operand's key advanced one step.
    auto next = key;
    // GetNext changes its argument in place, hence the copy of the key.
    EncryptionUtils::GetNext(next);
    EXPECT_EQ(r.Key(), next);
}

TEST(MaskedValueTest, ResultTypesFollowTheOperands) {
    // Two masked operands give a plain number; one masked and one plain give the masked type,
    // whatever the width of the plain one. Code that chains operations must know when it holds a
    // plain value again.
    static_assert(std::is_same_v<decltype(CryptoInt(1) + CryptoInt(2)), std::int32_t>);
    static_assert(std::is_same_v<decltype(CryptoLong(1) + 2), CryptoLong>);
    static_assert(std::is_same_v<decltype(CryptoFloat(1) * std::int64_t{2}), CryptoFloat>);
    static_assert(std::is_same_v<decltype(2.0f + CryptoDouble(1)), CryptoDouble>);
    static_assert(std::is_same_v<decltype(CryptoDouble(1) / CryptoDouble(2)), double>);
    EXPECT_EQ((CryptoLong(std::int64_t{1} << 40) + 5).value(), (std::int64_t{1} << 40) + 5);

    // A long too precise for a float's mantissa becomes the nearest float before the addition.
    const std::int64_t precise = (std::int64_t{1} << 40) + 1;
    // 2^40 + 1 needs 41 significant bits and a float has 24, so the nearest float is 2^40.
    EXPECT_EQ((CryptoFloat(0.0f) + precise).value(), static_cast<float>(precise));
    // Floating division by zero follows IEEE and gives infinity, where the integer types throw.
    EXPECT_EQ((CryptoFloat(1.0f) / 0).value(), std::numeric_limits<float>::infinity());
}

TEST(MaskedValueTest, EqualPlainValuesUnderDifferentKeysAreTheSameKey) {
    const CryptoInt a = 42;
    // The xor with a nonzero constant guarantees a key other than a's.
    const CryptoInt b = Rekeyed(a, a.Key() ^ 0x5555);
    ASSERT_NE(a.Key(), b.Key());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    // Equality and hash must agree for a hash map to work. If either looked at the hidden words,
    // the entry stored under a could not be found through b or through a freshly keyed 42.
    std::unordered_map<CryptoInt, int> slots;
    slots[a] = 3;
    EXPECT_EQ(slots.count(b), 1u);
    EXPECT_EQ(slots.at(CryptoInt(42)), 3);
}

TEST(MaskedValueTest, FloatingEqualityAndOrder) {
    // Unlike plain doubles, NaN equals NaN here and sorts below negative infinity, which gives a
    // total order. The two NaNs differ in their sign bit, so the hash can't be taken from the raw
    // bits.
    const double nan = std::nan("");
    const CryptoDouble n1 = nan, n2 = -nan;
    EXPECT_TRUE(n1 == n2);
    EXPECT_EQ(n1.CompareTo(n2), 0);
    EXPECT_EQ(n1.GetHashCode(), n2.GetHashCode());
    EXPECT_EQ(n1.CompareTo(-std::numeric_limits<double>::infinity()), -1);
    EXPECT_EQ(CryptoDouble(-std::numeric_limits<double>::infinity()).CompareTo(n1), 1);

    // The two zeros compare equal but differ in bits, so they too need a common hash.
    EXPECT_TRUE(CryptoFloat(0.0f) == CryptoFloat(-0.0f));
    EXPECT_EQ(CryptoFloat(0.0f).GetHashCode(), CryptoFloat(-0.0f).GetHashCode());
    EXPECT_EQ(CryptoFloat(1.5f).CompareTo(2.5f), -1);
    // CompareTo gives just the sign: the difference here is 6, the result 1.
    EXPECT_EQ(CryptoInt(3).CompareTo(CryptoInt(-3)), 1);
}

TEST(MaskedValueTest, BoolReadsTrueOnlyForItsCode) {
    CryptoBool t = true;
    EXPECT_TRUE(t.value());
    EXPECT_EQ(t.ToString(), "True");
    // A word that is neither code (a damaged value) reads as false.
    const CryptoBool damaged = CryptoBool::FromWords(t.Key(), t.HiddenValue() ^ 0x7700);
    EXPECT_FALSE(damaged.value());
    EXPECT_EQ(damaged.ToString(), "False");
    EXPECT_EQ(CryptoBool(false).CompareTo(true), -1);
    // Comparison goes by the truth value read, so a damaged value equals a proper false.
    EXPECT_TRUE(damaged == CryptoBool(false));
}

TEST(MaskedValueTest, TextsAreThoseOfThePlainValue) {
    EXPECT_EQ(CryptoInt(-12).ToString(), "-12");
    EXPECT_EQ(CryptoLong(9'000'000'000).ToString(), "9000000000");
    // Floats print with 7 significant digits and doubles with 15.
    EXPECT_EQ(CryptoFloat(1.0f / 3).ToString(), "0.3333333");
    EXPECT_EQ(CryptoDouble(1.0 / 3).ToString(), "0.333333333333333");
    // 1.2345 at three decimals rounds up to 1.235, and the exponent is padded to three digits
    // without a plus sign.
    EXPECT_EQ(CryptoDouble(1234.5).ToString("0.000E000"), "1.235E003");
}

TEST(MaskedValueTest, JsonHoldsThePlainValueAndRejectsGarbage) {
    nlohmann::json j = {{"i", CryptoInt(7)}, {"d", CryptoDouble(2.5)}, {"b", CryptoBool(true)}};
    // The library's default object type sorts its keys, so the order is b, d, i whatever the order
    // of insertion.
    EXPECT_EQ(j.dump(), R"({"b":true,"d":2.5,"i":7})");
    EXPECT_EQ(j["i"].get<CryptoInt>().value(), 7);
    EXPECT_EQ(j["d"].get<CryptoDouble>().value(), 2.5);
    EXPECT_TRUE(j["b"].get<CryptoBool>().value());
    // A fraction or a huge number where an integer belongs saturates instead of being undefined.
    EXPECT_EQ(nlohmann::json(1e30).get<CryptoInt>().value(),
              std::numeric_limits<std::int32_t>::max());
    // Fractions are cut toward zero: -2.9 gives -2, not -3.
    EXPECT_EQ(nlohmann::json(-2.9).get<CryptoLong>().value(), -2);
    // A number written as a string is refused, not parsed.
    EXPECT_THROW(nlohmann::json("7").get<CryptoInt>(), nlohmann::json::type_error);
}

TEST(EncryptionUtilsTest, KeyStepIsTheArithmeticXorshift) {
    std::int32_t k32 = -123456789;
    EncryptionUtils::GetNext(k32);
    std::int32_t e32 = -123456789;
    // The left shifts go through unsigned so that high bits simply drop off, without shifting a
    // negative signed value.
    e32 ^= static_cast<std::int32_t>(static_cast<std::uint32_t>(e32) << 13);
    e32 ^= e32 >> 17;  // arithmetic on signed values
    e32 ^= static_cast<std::int32_t>(static_cast<std::uint32_t>(e32) << 5);
    EXPECT_EQ(k32, e32);

    std::uint16_t u = 0x8001;
    EncryptionUtils::GetNext(u);
    std::uint16_t eu = 0x8001;
    // The operands are promoted to int, so each step is cast back to 16 bits; otherwise bits
    // pushed out by the left shift would return with the right shift. The steps give 0x8001,
    // 0x8081, 0x80C1, 0x41C1.
    eu = static_cast<std::uint16_t>(eu ^ (eu << 7));
    eu = static_cast<std::uint16_t>(eu ^ (eu >> 9));
    eu = static_cast<std::uint16_t>(eu ^ (eu << 8));
    EXPECT_EQ(u, eu);
    std::int16_t s = -2;
    EncryptionUtils::GetNext(s);
    EXPECT_NE(s, -2);
}

TEST(EncryptionUtilsTest, UnionsShareTheBitPattern) {
    EXPECT_EQ(EncryptionUtils::DoubleLongUnion(1.0).longValue, 0x3FF0000000000000);
    // The argument's type selects which member is set, so the bit pattern must be passed as
    // std::int64_t and not as a double.
    EXPECT_EQ(EncryptionUtils::DoubleLongUnion(std::int64_t{0x4000000000000000}).doubleValue, 2.0);
    // Negative zero has only its sign bit set, which read as a signed integer is the minimum.
    EXPECT_EQ(EncryptionUtils::FloatIntUnion(-0.0f).intValue,
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(EncryptionUtils::FloatIntUnion(std::int32_t{0x3F800000}).floatValue, 1.0f);
    // The masked float's word is its bit pattern under the key.
    const CryptoFloat f = 1.5f;
    // Xor of hidden word and key undoes the mask.
    EXPECT_EQ(f.HiddenValue() ^ f.Key(), EncryptionUtils::FloatIntUnion(1.5f).intValue);
}

TEST(EncryptionUtilsTest, BoundedDraws) {
    engine::RandomGenerator random(1234);
    const auto before = random.GetState();
    // The upper bound is exclusive, yet equal bounds are allowed and return that bound.
    EXPECT_EQ(EncryptionUtils::NextUInt(random, 5, 5), 5u);
    EXPECT_EQ(random.GetState(), before);  // equal bounds draw nothing
    // A try block is used since EXPECT_THROW can't look at the exception's name and message.
    try {
        EncryptionUtils::NextUInt(random, 6, 5);
        FAIL() << "reversed bounds must throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "minValue");
        EXPECT_EQ(e.Message(), "'minValue' cannot be greater than maxValue.");
    }
    EXPECT_THROW(EncryptionUtils::NextInt64(random, 1, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(EncryptionUtils::NextInt64(random, -9, -9), -9);

    // Spans above 32 bits use both words; every draw stays in range.
    const std::int64_t lo = -(std::int64_t{1} << 40), hi = (std::int64_t{1} << 41) + 3;
    bool sawAbove32 = false;
    for (int i = 0; i < 2000; ++i) {
        const auto v = EncryptionUtils::NextInt64(random, lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LT(v, hi);
        // A draw limited to 32 bits would stay below lo + 2^32, a negative number, so a value
        // above 2^33 proves that the upper word took part.
        sawAbove32 |= v > (std::int64_t{1} << 33);
        // The only values allowed are 10, 11 and 12.
        const auto u = EncryptionUtils::NextUInt(random, 10, 13);
        ASSERT_GE(u, 10u);
        ASSERT_LT(u, 13u);
    }
    EXPECT_TRUE(sawAbove32);
    EXPECT_GE(EncryptionUtils::GenerateKey32(), 1'000'000'000);
    EXPECT_GE(EncryptionUtils::GenerateKey64(), 1'000'000'000'000'000'000);
}

}  // namespace
}  // namespace solvane
