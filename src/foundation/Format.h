#pragma once
// Texts of numbers and composite formats, in one fixed culture (the invariant one: "." as the
// decimal point, "," between digit groups, "-" as the minus sign).
//
//   Format("{0}: {1:00}:{2:00}", name, minutes, seconds)
//   FormatNumber(0.125, "0.00") == "0.13"
//
// Composite items are "{index[,alignment][:format]}"; "{{" and "}}" are literal braces, in an
// item's format too ("{0:a}}b}" gives "a}b"). A positive alignment pads on the left, a negative
// one on the right. Numbers take the standard formats (F, N, E, G, D, P, X, R with an optional
// precision; D and X for integers only, R for floats and doubles only) and custom ones (0, #,
// ".", ",", %, E000 / E+000, quoted literals, "\" escapes, up to three ";" sections: positive,
// negative, zero). In a custom format a second "." is ignored, a quote left open runs to the
// end, and a section without digit placeholders shows its literals only. Dates and spans take
// their own formats (DateTime.h, TimeSpan.h); anything else with a ToString() shows that text.
//
// Rounding: a float is first reduced to 7 significant digits and a double to 15, half away from
// zero on the exact value (1000.0625f gives 1000.063), then rounded half away from zero at the
// last digit shown (2.675 with "F2" gives 2.68; 0.125 with "0.00" gives 0.13). "G" with a larger
// precision reduces to that many digits instead, at most 17 (0.1 with "G17" gives
// 0.10000000000000001). The default text ("G") of a float shows up to 7 significant digits, of
// a double up to 15, with "E+XX" notation from an exponent of the precision up and below -4
// (1e15 gives 1E+15, 0.00001 gives 1E-05). "R" shows the shortest digits that read back as the
// same value, laid out as "G" with room for at least 7 (float) or 15 (double) digits. A value
// that rounds to zero has no minus sign and takes the zero section, else the first. A malformed
// format throws FormatException.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/DateTime.h"
#include "foundation/FormatException.h"
#include "foundation/TimeSpan.h"

namespace solvane {

std::string FormatNumber(std::int32_t value, std::string_view format);
std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatNumber(std::uint32_t value, std::string_view format);
std::string FormatNumber(std::uint64_t value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

// The default texts (format "G" / empty).
std::string ToText(std::int32_t value);
std::string ToText(std::int64_t value);
std::string ToText(std::uint32_t value);
std::string ToText(std::uint64_t value);
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(bool value) {
    return value ? "True" : "False";
}

namespace detail {
template <class T>
concept HasPlainValue = requires(const T& t) {
    typename T::plain_type;
    { t.value() } -> std::convertible_to<typename T::plain_type>;
};
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
}  // namespace detail

// One argument of a composite format. Holds what it was built from (numbers by value, texts by
// view: the argument list lives only for the one Format call).
class FormatArg {
public:
    enum class Type { Int32, Int64, UInt32, UInt64, Float, Double, Bool, Text, Date, Span, Null };

    FormatArg(std::int32_t v) : type_(Type::Int32), i_(v) {}
    FormatArg(std::int64_t v) : type_(Type::Int64), i_(v) {}
    FormatArg(std::uint32_t v) : type_(Type::UInt32), u_(v) {}
    FormatArg(std::uint64_t v) : type_(Type::UInt64), u_(v) {}
    FormatArg(std::int16_t v) : type_(Type::Int32), i_(v) {}
    FormatArg(std::uint16_t v) : type_(Type::Int32), i_(v) {}
    FormatArg(std::int8_t v) : type_(Type::Int32), i_(v) {}
    FormatArg(std::uint8_t v) : type_(Type::Int32), i_(v) {}
    FormatArg(float v) : type_(Type::Float), f_(v) {}
    FormatArg(double v) : type_(Type::Double), d_(v) {}
    FormatArg(bool v) : type_(Type::Bool), b_(v) {}
    // A character is text, not its code.
    FormatArg(char v) : type_(Type::Text), owned_(1, v) { text_ = owned_; }
    FormatArg(const char* v) : type_(v ? Type::Text : Type::Null), text_(v ? v : "") {}
    FormatArg(std::string_view v) : type_(Type::Text), text_(v) {}
    FormatArg(const std::string& v) : type_(Type::Text), text_(v) {}
    FormatArg(std::nullptr_t) : type_(Type::Null) {}
    FormatArg(DateTime v) : type_(Type::Date), date_(v) {}
    FormatArg(TimeSpan v) : type_(Type::Span), span_(v) {}
    // Enumerations show their number.
    template <class E>
    requires std::is_enum_v<E> FormatArg(E v) : FormatArg(static_cast<std::int64_t>(v)) {
        if constexpr (sizeof(E) <= 4 && std::is_signed_v<std::underlying_type_t<E>>)
            type_ = Type::Int32;
    }
    // Masked values format as their plain value.
    template <class M>
    requires detail::HasPlainValue<M> FormatArg(const M& v)
        : FormatArg(static_cast<typename M::plain_type>(v.value())) {}
    // Anything else with a ToString() (BigInteger shows its readable text) formats as that text;
    // the text is kept inside the argument.
    template <class T>
    requires(detail::HasToString<T> && !detail::HasPlainValue<T> && !std::same_as<T, DateTime> &&
             !std::same_as<T, TimeSpan>) FormatArg(const T& v)
        : type_(Type::Text), owned_(v.ToString()) {
        text_ = owned_;
    }

    FormatArg(const FormatArg& o) { *this = o; }
    FormatArg& operator=(const FormatArg& o);

    Type type() const { return type_; }
    // The text of the argument in the given item format (empty: the default text).
    std::string ToString(std::string_view format) const;

private:
    Type type_ = Type::Null;
    union {
        std::int64_t i_ = 0;
        std::uint64_t u_;
        float f_;
        double d_;
        bool b_;
    };
    std::string_view text_;
    std::string owned_;
    DateTime date_;
    TimeSpan span_;
};

// Builds the text of a composite format. An item index beyond the arguments or a malformed item
// throws FormatException.
std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return FormatList(format, {FormatArg(args)...});
}

}  // namespace solvane
