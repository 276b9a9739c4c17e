#pragma once
// The amount type of everything that grows without bound (coins, gems, hit points, damage,
// costs). Despite the name it is one double, kept masked, so it spans about ±1.8e308 with 15 to
// 16 significant digits. Arithmetic is plain IEEE double arithmetic (division by zero gives an
// infinity or NaN); nothing is clamped or rounded.
//
// There are no comparison operators of its own: `a < b`, `coins >= cost` compare the doubles
// through the implicit conversion, NaN included.
//
// Texts: four significant digits and a Latin unit (1.234A for 1234, 12.35B, ...), or in Japanese
// two to four digits and a myriad unit (1.2万, 1235万, ...). Whenever a BigInteger becomes text
// without a named form (Format arguments, concatenation) it is the short readable text.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/CryptoDouble.h"
#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"

namespace solvane {

class BigInteger;

namespace detail {
template <class T>
concept BigOperand =
    std::same_as<T, double> || std::same_as<T, float> || std::same_as<T, std::int64_t> ||
    std::same_as<T, std::int32_t> || std::same_as<T, CryptoDouble> ||
    std::same_as<T, CryptoFloat> || std::same_as<T, CryptoLong> || std::same_as<T, CryptoInt>;

template <BigOperand T>
constexpr double ToDouble(const T& v) {
    if constexpr (requires { typename T::plain_type; })
        return static_cast<double>(v.value());
    else
        return static_cast<double>(v);
}
}  // namespace detail

class BigInteger {
public:
    // Zero-initialised: 0.
    constexpr BigInteger() = default;
    BigInteger(double v) : value_(v) {}                             // NOLINT: implicit on purpose
    BigInteger(float v) : value_(static_cast<double>(v)) {}         // NOLINT
    BigInteger(std::int64_t v) : value_(static_cast<double>(v)) {}  // NOLINT
    BigInteger(std::int32_t v) : value_(static_cast<double>(v)) {}  // NOLINT
    BigInteger(const CryptoDouble& v) : value_(v.value()) {}        // NOLINT
    BigInteger(const CryptoFloat& v) : value_(static_cast<double>(v.value())) {}  // NOLINT
    BigInteger(const CryptoLong& v) : value_(static_cast<double>(v.value())) {}   // NOLINT
    BigInteger(const CryptoInt& v) : value_(static_cast<double>(v.value())) {}    // NOLINT
    // A decimal number in the invariant culture: surrounding white space, a sign, digits with
    // optional "," group separators, a "." point and an exponent. Throws FormatException for any
    // other text; a magnitude beyond the double range gives an infinity. A null text gives 0.
    explicit BigInteger(std::string_view text);
    explicit BigInteger(const char* text);
    explicit BigInteger(const std::string& text) : BigInteger(std::string_view(text)) {}

    double Value() const { return value_.value(); }
    operator double() const { return Value(); }                      // NOLINT: implicit on purpose
    operator CryptoDouble() const { return CryptoDouble(Value()); }  // NOLINT
    operator CryptoFloat() const { return CryptoFloat(static_cast<float>(Value())); }  // NOLINT
    // Truncated toward zero and clamped to the integer range; NaN gives 0.
    operator CryptoLong() const;                               // NOLINT
    operator CryptoInt() const { return CryptoInt(ToInt()); }  // NOLINT
    std::int32_t ToInt() const;

    // The short readable text in the language in use ("ja": Japanese units), or as asked.
    std::string ToString() const { return ToReadableString(); }
    std::string ToReadableString() const;
    std::string ToReadableString(bool japanese) const;
    // The leading group with its unit and the next three digits with the next smaller unit
    // (1B234A); Latin units only.
    std::string ToLongReadableString() const;

    // This value over denom, as a float (a bar's fill fraction).
    float CalcProp(const BigInteger& denom) const {
        return static_cast<float>(Value() / denom.Value());
    }
    // Decimal digits of the integer part: 0 below 1 and for NaN; an infinity has more digits than
    // any finite value (310).
    static int Digits(double number);

    bool Equals(const BigInteger& other) const;
    bool Equals(double other) const;
    bool Equals(std::int32_t other) const { return Equals(static_cast<double>(other)); }
    std::size_t GetHashCode() const { return value_.GetHashCode(); }
    int CompareTo(const BigInteger& other) const { return value_.CompareTo(other.Value()); }
    int CompareTo(double other) const { return value_.CompareTo(other); }
    int CompareTo(std::int32_t other) const { return value_.CompareTo(static_cast<double>(other)); }

    // The language in use is the localization manager's (Mgr::Local()); Latin units while there is
    // none. A query set here takes its place (tools and tests); null goes back to the manager.
    using JapaneseQuery = bool (*)();
    static void SetJapaneseQuery(JapaneseQuery query);

    // --- arithmetic: every result is a new BigInteger ---------------------------------------
#define SOLVANE_BIG_OPERATOR(OP)                                              \
    friend BigInteger operator OP(const BigInteger& a, const BigInteger& b) { \
        return BigInteger(a.Value() OP b.Value());                            \
    }                                                                         \
    template <detail::BigOperand T>                                           \
    friend BigInteger operator OP(const BigInteger& a, const T& b) {          \
        return BigInteger(a.Value() OP detail::ToDouble(b));                  \
    }                                                                         \
    template <detail::BigOperand T>                                           \
    friend BigInteger operator OP(const T& a, const BigInteger& b) {          \
        return BigInteger(detail::ToDouble(a) OP b.Value());                  \
    }                                                                         \
    BigInteger& operator OP##=(const BigInteger& b) {                         \
        return *this = *this OP b;                                            \
    }                                                                         \
    template <detail::BigOperand T>                                           \
    BigInteger& operator OP##=(const T& b) {                                  \
        return *this = *this OP b;                                            \
    }

    SOLVANE_BIG_OPERATOR(+)
    SOLVANE_BIG_OPERATOR(-)
    SOLVANE_BIG_OPERATOR(*)
    SOLVANE_BIG_OPERATOR(/)
#undef SOLVANE_BIG_OPERATOR

    BigInteger& operator++() {
        return *this = BigInteger(Value() + 1);
    }
    BigInteger operator++(int) {
        BigInteger old = *this;
        ++*this;
        return old;
    }
    BigInteger& operator--() {
        return *this = BigInteger(Value() - 1);
    }
    BigInteger operator--(int) {
        BigInteger old = *this;
        --*this;
        return old;
    }

    // Text joined with the short readable text.
    friend std::string operator+(const std::string& s, const BigInteger& b) {
        return s + b.ToReadableString();
    }
    friend std::string operator+(const BigInteger& b, const std::string& s) {
        return b.ToReadableString() + s;
    }
    friend std::string operator+(const char* s, const BigInteger& b) {
        return std::string(s) + b.ToReadableString();
    }
    friend std::string operator+(const BigInteger& b, const char* s) {
        return b.ToReadableString() + s;
    }

private:
    CryptoDouble value_;
};

// Saved as {"value": plain double}.
void to_json(nlohmann::json& j, const BigInteger& v);
void from_json(const nlohmann::json& j, BigInteger& v);

}  // namespace solvane

template <>
struct std::hash<solvane::BigInteger> {
    std::size_t operator()(const solvane::BigInteger& v) const { return v.GetHashCode(); }
};
