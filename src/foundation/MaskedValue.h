#pragma once
// The masked number types of the game (CryptoInt, CryptoLong, CryptoFloat, CryptoDouble). A value
// never holds its plain number as such: it keeps a key and the plain bits XORed with that key, so
// a memory scanner looking for "1000 coins" finds nothing. Every store of a new plain value takes
// a new key. Reading never checks anything: any pair of words decodes to some value.
//
// Arithmetic with one masked operand gives a masked result keyed by the operand's key advanced
// one step; with two masked operands it gives the plain result. Equality, hashing and order act on
// the plain values, so two values holding the same number under different keys are equal and find
// the same map entry. In JSON a masked value is its bare plain value.
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "foundation/EncryptionUtils.h"
#include "foundation/Format.h"

namespace solvane {

template <class P>
struct MaskedTraits;

template <>
struct MaskedTraits<std::int32_t> {
    using Word = std::int32_t;
    template <class U>
    static constexpr bool Accepts = std::same_as<U, std::int32_t>;
};
template <>
struct MaskedTraits<std::int64_t> {
    using Word = std::int64_t;
    template <class U>
    static constexpr bool Accepts = std::same_as<U, std::int64_t> || std::same_as<U, std::int32_t>;
};
template <>
struct MaskedTraits<float> {
    using Word = std::int32_t;
    template <class U>
    static constexpr bool Accepts =
        std::same_as<U, float> || std::same_as<U, std::int64_t> || std::same_as<U, std::int32_t>;
};
template <>
struct MaskedTraits<double> {
    using Word = std::int64_t;
    template <class U>
    static constexpr bool Accepts = std::same_as<U, double> || std::same_as<U, float> ||
                                    std::same_as<U, std::int64_t> || std::same_as<U, std::int32_t>;
};

namespace detail {

// Integer arithmetic that wraps like the hardware instead of being undefined on overflow.
template <class P>
constexpr P WrapAdd(P a, P b) {
    if constexpr (std::is_integral_v<P>)
        return static_cast<P>(static_cast<std::make_unsigned_t<P>>(a) +
                              static_cast<std::make_unsigned_t<P>>(b));
    else
        return a + b;
}
template <class P>
constexpr P WrapSub(P a, P b) {
    if constexpr (std::is_integral_v<P>)
        return static_cast<P>(static_cast<std::make_unsigned_t<P>>(a) -
                              static_cast<std::make_unsigned_t<P>>(b));
    else
        return a - b;
}
template <class P>
constexpr P WrapMul(P a, P b) {
    if constexpr (std::is_integral_v<P>)
        return static_cast<P>(static_cast<std::make_unsigned_t<P>>(a) *
                              static_cast<std::make_unsigned_t<P>>(b));
    else
        return a * b;
}
template <class P>
constexpr P WrapDiv(P a, P b) {
    if constexpr (std::is_integral_v<P>) {
        if (b == 0) throw std::domain_error("Attempted to divide by zero.");
        if (b == -1) return WrapSub<P>(0, a);  // the smallest value divided by -1 wraps to itself
        return a / b;
    } else {
        return a / b;
    }
}

// Equality and order of plain values as the masked types define them: NaN equals NaN and orders
// below every number; +0 equals -0.
template <class P>
constexpr bool PlainEquals(P a, P b) {
    if constexpr (std::is_floating_point_v<P>)
        return a == b || (a != a && b != b);
    else
        return a == b;
}
template <class P>
constexpr int PlainCompare(P a, P b) {
    if constexpr (std::is_floating_point_v<P>) {
        const bool an = a != a, bn = b != b;
        if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}
template <class P>
std::size_t PlainHash(P v) {
    if constexpr (std::is_floating_point_v<P>) {
        if (v != v) return 0x7ff8u;  // every NaN alike
        if (v == 0) v = 0;           // -0 like +0
    }
    return std::hash<P>{}(v);
}

}  // namespace detail

template <class P>
class Masked {
public:
    using plain_type = P;
    using Word = typename MaskedTraits<P>::Word;

    // A value never assigned: both words 0, reads as 0.
    constexpr Masked() = default;
    Masked(P plain) { Initialize(plain); }  // NOLINT: implicit on purpose, like the plain type

    void Initialize(P plain) {
        key = NextGeneralKey();
        hiddenValue = Encrypt(plain, key);
    }

    P value() const { return Decrypt(hiddenValue, key); }
    // Stores a new plain value under the value's own key advanced one step.
    void value(P plain) {
        EncryptionUtils::GetNext(key);
        hiddenValue = Encrypt(plain, key);
    }
    operator P() const { return value(); }  // NOLINT: implicit on purpose

    static Word GenerateKey() {
        if constexpr (sizeof(Word) == 4)
            return EncryptionUtils::GenerateKey32();
        else
            return EncryptionUtils::GenerateKey64();
    }
    static Word Encrypt(P plain, Word k) { return static_cast<Word>(k ^ Bits(plain)); }
    static P Decrypt(Word word, Word k) { return FromBits(static_cast<Word>(word ^ k)); }

    // The raw words, for tools and tests that must see or build the masked form.
    Word Key() const { return key; }
    Word HiddenValue() const { return hiddenValue; }
    static Masked FromWords(Word k, Word hidden) {
        Masked m;
        m.key = k;
        m.hiddenValue = hidden;
        return m;
    }

    std::string ToString() const { return ToText(value()); }
    std::string ToString(std::string_view format) const { return FormatNumber(value(), format); }

    bool Equals(const Masked& other) const { return detail::PlainEquals(value(), other.value()); }
    std::size_t GetHashCode() const { return detail::PlainHash(value()); }
    int CompareTo(const Masked& other) const {
        return detail::PlainCompare(value(), other.value());
    }
    int CompareTo(P other) const { return detail::PlainCompare(value(), other); }

    // --- operators -------------------------------------------------------------------------
    template <class A, class B>
    requires(std::same_as<A, Masked>&& std::same_as<B, Masked>) friend bool operator==(const A& a,
                                                                                       const B& b) {
        return a.Equals(b);
    }

#define SOLVANE_MASKED_OPERATOR(OP, FN)                                                     \
    template <class A, class B>                                                             \
    requires(std::same_as<A, Masked> && std::same_as<B, Masked>) friend P operator OP(      \
        const A& a, const B& b) {                                                           \
        return detail::FN<P>(a.value(), b.value());                                         \
    }                                                                                       \
    template <class A, class B>                                                             \
    requires(std::same_as<A, Masked> && MaskedTraits<P>::template Accepts<B>) friend Masked \
    operator OP(const A& a, B b) {                                                          \
        return a.Derive(detail::FN<P>(a.value(), static_cast<P>(b)));                       \
    }                                                                                       \
    template <class A, class B>                                                             \
    requires(MaskedTraits<P>::template Accepts<A> && std::same_as<B, Masked>) friend Masked \
    operator OP(A a, const B& b) {                                                          \
        return b.Derive(detail::FN<P>(static_cast<P>(a), b.value()));                       \
    }                                                                                       \
    template <class U>                                                                      \
    Masked& operator OP##=(const U& v) {                                                    \
        *this = *this OP v;                                                                 \
        return *this;                                                                       \
    }

    SOLVANE_MASKED_OPERATOR(+, WrapAdd)
    SOLVANE_MASKED_OPERATOR(-, WrapSub)
    SOLVANE_MASKED_OPERATOR(*, WrapMul)
    SOLVANE_MASKED_OPERATOR(/, WrapDiv)
#undef SOLVANE_MASKED_OPERATOR

    Masked& operator++() {
        *this = Derive(detail::WrapAdd<P>(value(), P(1)));
        return *this;
    }
    Masked operator++(int) {
        Masked old = *this;
        ++*this;
        return old;
    }
    Masked& operator--() {
        *this = Derive(detail::WrapSub<P>(value(), P(1)));
        return *this;
    }
    Masked operator--(int) {
        Masked old = *this;
        --*this;
        return old;
    }

private:
    static Word Bits(P plain) {
        if constexpr (std::is_integral_v<P>)
            return plain;
        else
            return std::bit_cast<Word>(plain);
    }
    static P FromBits(Word bits) {
        if constexpr (std::is_integral_v<P>)
            return bits;
        else
            return std::bit_cast<P>(bits);
    }
    static Word& GeneralKeySlot() {
        static Word generalKey = GenerateKey();
        return generalKey;
    }
    static Word NextGeneralKey() {
        Word& g = GeneralKeySlot();
        EncryptionUtils::GetNext(g);
        return g;
    }
    // A new value holding r, keyed by this value's key advanced one step.
    Masked Derive(P r) const {
        Masked m;
        m.key = key;
        EncryptionUtils::GetNext(m.key);
        m.hiddenValue = Encrypt(r, m.key);
        return m;
    }

    Word key = 0;
    Word hiddenValue = 0;
};

}  // namespace solvane

template <class P>
struct std::hash<solvane::Masked<P>> {
    std::size_t operator()(const solvane::Masked<P>& v) const { return v.GetHashCode(); }
};

namespace nlohmann {
template <class P>
struct adl_serializer<solvane::Masked<P>> {
    static void to_json(json& j, const solvane::Masked<P>& v);
    static void from_json(const json& j, solvane::Masked<P>& v);
};
}  // namespace nlohmann
