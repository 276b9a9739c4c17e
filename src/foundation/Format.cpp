/*
 * Turns numbers into text under standard formats such as "F2" and custom ones such as "#,##0.0",
 * and fills "{0}" templates with typed arguments. FormatNumber wraps its input in a Value;
 * FormatValue answers non-finite values itself and sends the rest to Standard or Custom. Apart
 * from hexadecimal, both work on a Decimal, a digit string with a scale, so layout never touches
 * the binary value. FixedText and RenderSection expect a Decimal that is already rounded.
 * FormatList parses a template and asks each FormatArg for its text, which for numbers leads back
 * to FormatNumber.
 */
#include "foundation/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Utf8.h"

namespace solvane {
namespace {

// A number as decimal digits: value = 0.d1d2d3... × 10^scale. No leading or trailing zeros in
// `digits`; zero has no digits.
struct Decimal {
    // False for zero once Normalize has run, so a value that rounds away to nothing shows no minus
    // sign.
    bool negative = false;
    std::string digits;
    // When positive, the number of digits before the point: 1200 is "12" with scale 4, while 0.05
    // is "5" with scale -1.
    int scale = 0;
    bool IsZero() const { return digits.empty(); }
};

// Brings the digits back to the form Decimal requires. Trailing zeros go without touching scale,
// but each leading zero removed lowers it by one: "0050" with scale 4 becomes "5" with scale 2,
// still 50.
void Normalize(Decimal& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    std::size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    if (lead) {
        n.digits.erase(0, lead);
        n.scale -= static_cast<int>(lead);
    }
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

Decimal FromUnsigned(std::uint64_t mag, bool negative) {
    Decimal n;
    n.negative = negative;
    n.digits = std::to_string(mag);
    // All digits of an integer stand before the point, so scale is their count, taken before
    // Normalize drops trailing zeros.
    n.scale = static_cast<int>(n.digits.size());
    Normalize(n);
    n.negative = negative && !n.IsZero();
    return n;
}

Decimal FromSigned(std::int64_t v) {
    // Unsigned subtraction also gives the magnitude of the smallest int64, which plain negation
    // would overflow.
    const std::uint64_t mag = v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v)
                                    : static_cast<std::uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// The digits of std::to_chars' scientific text "d.ddde±XX".
Decimal FromScientific(const char* begin, const char* end, bool negative) {
    Decimal n;
    const std::string_view s(begin, static_cast<std::size_t>(end - begin));
    const std::size_t e = s.find('e');
    n.digits += s[0];
    // A mantissa of one digit has no point: 'e' is then at index 1 and there is no fraction to
    // append.
    if (e > 2) n.digits.append(s.substr(2, e - 2));
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so a '+' is stepped over. "1.25e+02" gives
    // digits "125" and exponent 2, hence scale 3: 0.125 × 10^3 = 125.
    std::from_chars(begin + e + (s[e + 1] == '+' ? 2 : 1), end, exponent);
    n.scale = exponent + 1;
    n.negative = negative;
    Normalize(n);
    return n;
}

// Reaches 10^18, the largest power ExactTie reads, since FromDouble limits precision to 17.
constexpr std::array<std::uint64_t, 19> kPow10 = [] {
    std::array<std::uint64_t, 19> t{};
    t[0] = 1;
    for (std::size_t k = 1; k < t.size(); ++k) t[k] = t[k - 1] * 10;
    return t;
}();
// Ends at 5^27, the largest power of five that fits in 64 bits.
constexpr std::array<std::uint64_t, 28> kPow5 = [] {
    std::array<std::uint64_t, 28> t{};
    t[0] = 1;
    for (std::size_t k = 1; k < t.size(); ++k) t[k] = t[k - 1] * 5;
    return t;
}();

// Whether the positive finite `a` lies exactly halfway between two numbers of `precision`
// significant digits. If so, a == tie × 10^exponent, where tie has precision + 1 digits and ends
// in 5. With a = m × 2^e (m odd) such a tie needs exponent == e: for e >= 0, tie = m / 5^e; for
// e < 0, tie = m × 5^-e. Both are exact integer tests, so no digit is guessed.
bool ExactTie(double a, int precision, std::uint64_t& tie, int& exponent) {
    // With a positive argument the sign bit is clear, so the top bits are the exponent field
    // alone. Zero must not come here: m would be 0 and the shift by its 64 trailing zeros
    // undefined.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    // A subnormal has exponent field 0, no implied leading bit and the fixed exponent -1074; the
    // branch below handles the other values.
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    // For 2.5 at precision 1, m is 5 and e is -1, so n = 5 × 5 = 25. That has two digits, so 2.5 =
    // 25 × 10^-1 is a tie.
    std::uint64_t n;
    if (e >= 0) {
        // m < 2^53 must hold 5^(e + 1): e is at most 21.
        if (e > 21 || m % (kPow5[static_cast<std::size_t>(e)] * 5) != 0) return false;
        n = m / kPow5[static_cast<std::size_t>(e)];
    } else {
        // 5^28 already has 20 digits, more than the 18 a tie can have, so a smaller exponent
        // cannot give one, nor can a product that overflows.
        if (e < -27 || __builtin_mul_overflow(m, kPow5[static_cast<std::size_t>(-e)], &n))
            return false;
    }
    // Only the digit count is left to test: n is odd and a multiple of 5 by now, so it ends in 5.
    if (n < kPow10[static_cast<std::size_t>(precision)] ||
        n >= kPow10[static_cast<std::size_t>(precision) + 1])
        return false;
    tie = n;
    exponent = e;
    return true;
}

// The value rounded to `precision` significant digits (at most 17: a double has no more
// meaningful ones), half away from zero. std::to_chars rounds the exact binary value correctly
// but sends an exact tie to even; ties are found exactly and rounded up instead.
Decimal FromDouble(double v, int precision) {
    if (v == 0) return Decimal{};
    if (precision > 17) precision = 17;
    if (precision < 1) precision = 1;
    std::uint64_t tie = 0;
    int exponent = 0;
    if (ExactTie(std::fabs(v), precision, tie, exponent)) {
        // Dropping the final 5 and adding one rounds away from zero: 2.5 becomes 3. A carry needs
        // no special case because FromUnsigned counts the digits anew: 99.5 at two digits goes
        // from 995 to 100.
        Decimal n = FromUnsigned(tie / 10 + 1, v < 0);
        // The last digit of tie is gone, so the remaining number stands one power of ten higher
        // than exponent says.
        n.scale += exponent + 1;
        return n;
    }
    char buf[64];
    // In scientific form std::to_chars counts only the digits after the first, so it is asked for
    // one less.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                                 precision - 1);
    return FromScientific(buf, r.ptr, v < 0);
}

// The shortest digits that read back as the same value.
Decimal FromShortest(double v, bool isFloat) {
    if (v == 0) return Decimal{};
    char buf[64];
    // A float must go through the float overload: 0.1f then gives 0.1, while the widened double
    // would need many more digits to read back.
    auto r =
        isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(v)),
                                std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientific(buf, r.ptr, v < 0);
}

// Keeps `pos` leading digits, rounding half away from zero on the first dropped one.
void RoundAt(Decimal& n, int pos) {
    // A negative pos means the value is below a tenth of the last place kept. 0.006 without
    // decimals has scale -2, so pos is -2 and the result is zero.
    if (pos < 0) {
        n = Decimal{};
        return;
    }
    if (static_cast<std::size_t>(pos) >= n.digits.size()) return;
    // With pos 0 no digit is kept, yet the first still decides: 0.6 without decimals becomes 1.
    const bool up = n.digits[static_cast<std::size_t>(pos)] >= '5';
    n.digits.resize(static_cast<std::size_t>(pos));
    if (up) {
        while (!n.digits.empty() && n.digits.back() == '9') n.digits.pop_back();
        // The kept digits were all nines, or there were none, so the carry makes a new leading
        // digit. 9.996 at two decimals keeps "999", which turns into "1" with scale 2, that is
        // 10.00.
        if (n.digits.empty()) {
            n.digits.push_back('1');  // empty here
            n.scale += 1;
        } else {
            n.digits.back() = static_cast<char>(n.digits.back() + 1);
        }
    }
    Normalize(n);
}

// Places outside the stored digits, on either side, read as '0'. This brings back trimmed zeros
// and supplies the zeros just after the point.
char DigitAt(const Decimal& n, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= n.digits.size()) return '0';
    return n.digits[static_cast<std::size_t>(index)];
}

// Empty when scale is zero or less, so the caller decides whether to show a "0". For 1200 it reads
// past the stored "12" and gets two zeros from DigitAt.
std::string IntegerDigits(const Decimal& n) {
    std::string s;
    for (int i = 0; i < n.scale; ++i) s += DigitAt(n, i);
    return s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t len = digits.size();
    for (std::size_t i = 0; i < len; ++i) {
        out += digits[i];
        // Counting the digits still to come sets the groups from the right: in 1234567 a comma
        // follows the 1, with six left, and the 4, with three left.
        const std::size_t left = len - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Exponent 5 with alwaysSign and three minimum digits is written as "+005"; a longer exponent is
// not cut.
void AppendExponent(std::string& out, int exponent, char letter, bool alwaysSign, int minDigits) {
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (alwaysSign)
        out += '+';
    std::string d = std::to_string(exponent < 0 ? -exponent : exponent);
    for (int i = static_cast<int>(d.size()); i < minDigits; ++i) out += '0';
    out += d;
}

// Fixed point with `decimals` digits after the point; the number is already rounded.
std::string FixedText(const Decimal& n, int decimals, bool group) {
    std::string ip = n.scale > 0 ? IntegerDigits(n) : "0";
    std::string out = n.negative ? "-" : "";
    out += group ? Grouped(ip) : ip;
    if (decimals > 0) {
        out += '.';
        // The index counts from the point and may start below zero: 0.05 has scale -1 and reads
        // '0', then '5'.
        for (int k = 0; k < decimals; ++k) out += DigitAt(n, n.scale + k);
    }
    return out;
}

// General format: fixed for moderate magnitudes, else scientific with a two-digit exponent.
std::string GeneralText(Decimal n, int precision, char expLetter) {
    RoundAt(n, precision);
    if (n.IsZero()) return "0";
    std::string out = n.negative ? "-" : "";
    // Fixed notation covers 0.0001 up to, but not including, 10^precision. At precision 3, 123456
    // is "123" with scale 6 and gives "1.23E+05"; 0.00001 has scale -4 and gives "1E-05". The test
    // must follow the rounding, because a carry can raise scale.
    if (n.scale > precision || n.scale < -3) {
        out += n.digits[0];
        if (n.digits.size() > 1) {
            out += '.';
            out.append(n.digits, 1);
        }
        AppendExponent(out, n.scale - 1, expLetter, true, 2);
        return out;
    }
    out += n.scale > 0 ? IntegerDigits(n) : "0";
    // Only stored digits are shown after the point, so 2.50 prints as "2.5". A negative scale
    // starts the loop at negative indices, which adds the zeros after the point.
    if (static_cast<int>(n.digits.size()) > n.scale) {
        out += '.';
        for (int i = n.scale; i < static_cast<int>(n.digits.size()); ++i) out += DigitAt(n, i);
    }
    return out;
}

enum class Kind { Signed, Unsigned, Float, Double };

// One number on its way to a formatter. kind tells which of i, u and d holds it; the other two
// stay 0.
struct Value {
    Kind kind;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    int bits = 32;  // integer width, for hexadecimal texts

    bool IsInteger() const { return kind == Kind::Signed || kind == Kind::Unsigned; }
    bool IsNegative() const {
        return kind == Kind::Signed ? i < 0
                                    : (kind == Kind::Unsigned ? false : std::signbit(d) && d != 0);
    }
    bool IsZero() const {
        return kind == Kind::Signed ? i == 0 : (kind == Kind::Unsigned ? u == 0 : d == 0);
    }
    int DefaultPrecision() const { return kind == Kind::Float ? 7 : 15; }
    // Floating values are rounded to 7 or 15 significant digits here, before the format's own
    // rounding. So 0.1 + 0.2 is plain 0.3, and places past those digits print as zeros: the double
    // 2^60 under "F0" gives 1152921504606850000.
    Decimal ToDecimal() const {
        switch (kind) {
            case Kind::Signed:
                return FromSigned(i);
            case Kind::Unsigned:
                return FromUnsigned(u, false);
            case Kind::Float:
                return FromDouble(d, 7);
            case Kind::Double:
                return FromDouble(d, 15);
        }
        return {};
    }
};

std::string NonFinite(double d) {
    if (std::isnan(d)) return "NaN";
    return d < 0 ? "-Infinity" : "Infinity";
}

// "F2", "N0", "G", "E3": a letter and up to two digits.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    // No format means the general one. Precision -1 marks one that was not given, so that "F" can
    // default to two decimals while "F0" shows none.
    if (f.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    // A false result sends the text to Custom: "0.00" starts with no letter, and "E+0" has a sign
    // where a digit must stand. A single letter always counts as standard, so "K" reaches Standard
    // and throws.
    if (!((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) return false;
    if (f.size() > 3) return false;
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (std::size_t k = 1; k < f.size(); ++k) {
            if (f[k] < '0' || f[k] > '9') return false;
            precision = precision * 10 + (f[k] - '0');
        }
    }
    letter = f[0];
    return true;
}

std::string Hex(const Value& v, int precision, bool upper) {
    std::uint64_t bits = v.kind == Kind::Signed ? static_cast<std::uint64_t>(v.i) : v.u;
    // The signed value was widened, so a negative 32-bit number carries 32 extra one bits. Masking
    // them makes -1 "FFFFFFFF" and not sixteen digits.
    if (v.bits == 32) bits &= 0xffffffffull;
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    // The body runs once even for zero, which gives "0".
    do {
        s.insert(s.begin(), digits[bits & 0xf]);
        bits >>= 4;
    } while (bits);
    while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
    return s;
}

std::string Standard(const Value& v, char letter, int precision) {
    const char upper = static_cast<char>(letter >= 'a' ? letter - 32 : letter);
    switch (upper) {
        case 'D': {
            if (!v.IsInteger()) throw FormatException("Format specifier was invalid.");
            Decimal n = v.ToDecimal();
            std::string ip = n.IsZero() ? "0" : IntegerDigits(n);
            while (static_cast<int>(ip.size()) < precision) ip.insert(ip.begin(), '0');
            // The minus is not counted in the padding: -5 under "D3" gives "-005".
            return (n.negative ? "-" : "") + ip;
        }
        case 'X':
            if (!v.IsInteger()) throw FormatException("Format specifier was invalid.");
            return Hex(v, precision, letter == 'X');
        case 'F':
        case 'N':
        case 'P':
        case 'C': {
            // Fixed point; N groups the digits, P shows hundredths and C the currency sign.
            const int p = precision < 0 ? 2 : precision;
            Decimal n = v.ToDecimal();
            // Raising scale by two multiplies by 100. Zero must keep scale 0, or IntegerDigits
            // would write it as "00".
            if (upper == 'P' && !n.IsZero()) n.scale += 2;
            // Keeps the integer digits plus p decimals: 0.1234 under "P1" now has scale 2, keeps
            // three digits and prints "12.3 %". A value that rounds to zero loses its sign here,
            // so -0.001 under "F2" is "0.00".
            RoundAt(n, n.scale + p);
            if (upper == 'F') return FixedText(n, p, false);
            if (upper == 'N') return FixedText(n, p, true);
            if (upper == 'P') return FixedText(n, p, true) + " %";
            // A negative amount is shown in parentheses, so the sign is taken off before FixedText
            // can write a minus.
            const bool neg = n.negative;
            n.negative = false;
            const std::string body =
                "\xC2\xA4" + FixedText(n, p, true);  // the generic currency sign
            return neg ? "(" + body + ")" : body;
        }
        case 'E': {
            const int p = precision < 0 ? 6 : precision;
            Decimal n = v.ToDecimal();
            // One digit before the point and p after it: 1234.5 under "E2" keeps "123" and, with
            // scale 4, prints "1.23E+003".
            RoundAt(n, p + 1);
            std::string out = n.negative ? "-" : "";
            out += DigitAt(n, 0);
            if (p > 0) {
                out += '.';
                for (int k = 1; k <= p; ++k) out += DigitAt(n, k);
            }
            // The first digit moves in front of the point, so the exponent is one below scale.
            // Zero would give -1 that way and is shown with exponent 0.
            AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, true, 3);
            return out;
        }
        case 'G': {
            const char e = letter == 'g' ? 'e' : 'E';
            // No 64-bit integer has 100 digits, so without a precision, or with 0, an integer is
            // neither rounded nor put in E notation. "G3" still turns 1234 into "1.23E+03".
            if (v.IsInteger())
                return GeneralText(v.ToDecimal(), precision <= 0 ? 100 : precision, e);
            const int p = precision <= 0 ? v.DefaultPrecision() : precision;
            // Digits are taken at the default precision or at a larger one asked for, and
            // GeneralText then rounds to p. That is how "G17" shows 0.1 as "0.10000000000000001".
            return GeneralText(FromDouble(v.d, p > v.DefaultPrecision() ? p : v.DefaultPrecision()),
                               p, e);
        }
        case 'R': {
            // The shortest digits that read back, laid out as "G" with at least the default
            // precision's room before switching to E notation (1e16 gives "1E+16").
            if (v.IsInteger()) throw FormatException("Format specifier was invalid.");
            Decimal n = FromShortest(v.d, v.kind == Kind::Float);
            // Room for at least all the digits means the rounding in GeneralText drops none of
            // them.
            const int room = std::max(static_cast<int>(n.digits.size()), v.DefaultPrecision());
            return GeneralText(std::move(n), room, letter == 'r' ? 'e' : 'E');
        }
        default:
            throw FormatException("Format specifier was invalid.");
    }
}

// --- custom formats ---------------------------------------------------------------------------

// The index of the quote that closes the literal opening at f[i]; a literal left open runs to
// the end of the format.
std::size_t ClosingQuote(std::string_view f, std::size_t i) {
    // The same quote character must close the literal, and a backslash inside it escapes nothing.
    const std::size_t end = f.find(f[i], i + 1);
    return end == std::string_view::npos ? f.size() : end;
}

// Cuts at semicolons outside literals and escapes, and drops sections past the third. Custom uses
// them for positive, negative and zero values. The views point into f, so its text must outlive
// them.
std::vector<std::string_view> SplitSections(std::string_view f) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            i = ClosingQuote(f, i);
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    if (out.size() > 3) out.resize(3);
    return out;
}

// What one section asks for, counted by Analyze and used for both rounding and rendering.
// "#,##0.0#" gives intCount 4, firstZero 3, fracCount 2, lastZeroFrac 0 and grouping.
struct SectionInfo {
    int intCount = 0;       // digit placeholders before the point
    int firstZero = -1;     // index of the first '0' among them
    int fracCount = 0;      // digit placeholders after the point
    int lastZeroFrac = -1;  // index of the last '0' among them
    bool grouping = false;
    int scaleShift = 0;  // percent signs and scaling commas
    bool scientific = false;
    bool point = false;  // a decimal point, which also marks where the integer digits go
    // A section without digit placeholders shows its literals only (and the sign); a point
    // alone still shows the integer digits in its place.
    bool HasDigits() const { return intCount + fracCount > 0 || point; }
};

// Length of an exponent marker at f[i] ('E', 'E+', 'E-' followed by at least one '0'), or 0.
std::size_t ExponentMarker(std::string_view f, std::size_t i) {
    // The length runs from the letter to the first '0': 1 for "E0", 2 for "E+0". An 'E' with no
    // such zero is printed as an ordinary letter.
    if (f[i] != 'E' && f[i] != 'e') return 0;
    std::size_t j = i + 1;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
    if (j < f.size() && f[j] == '0') return j - i;
    return 0;
}

// Steps over escapes and literals just as RenderSection does, so a quoted '0' or '%' has no
// effect. The two must agree on what is a placeholder, or digits would land in the wrong places.
SectionInfo Analyze(std::string_view f) {
    SectionInfo s;
    bool afterPoint = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        switch (c) {
            case '0':
            case '#':
                if (afterPoint) {
                    if (c == '0') s.lastZeroFrac = s.fracCount;
                    ++s.fracCount;
                } else {
                    if (pendingCommas > 0 && s.intCount > 0) s.grouping = true;
                    pendingCommas = 0;
                    if (c == '0' && s.firstZero < 0) s.firstZero = s.intCount;
                    ++s.intCount;
                }
                break;
            case ',':
                // What follows decides a comma's meaning: another digit placeholder makes it
                // grouping, while the point, an exponent marker or the end makes it a division by
                // 1000. "#,##0," does both and shows 1234567 as "1,235".
                if (!afterPoint) ++pendingCommas;
                break;
            case '.':
                // Only the first point counts; later ones are ignored.
                if (!afterPoint) {
                    if (pendingCommas > 0 && s.intCount > 0) s.scaleShift -= 3 * pendingCommas;
                    pendingCommas = 0;
                    afterPoint = true;
                    s.point = true;
                }
                break;
            case '%':
                // Only the value is scaled here; RenderSection prints the percent sign as an
                // ordinary character.
                s.scaleShift += 2;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"':
                i = ClosingQuote(f, i);
                break;
            default:
                if (std::size_t len = ExponentMarker(f, i)) {
                    if (!afterPoint && pendingCommas > 0 && s.intCount > 0)
                        s.scaleShift -= 3 * pendingCommas;
                    pendingCommas = 0;
                    s.scientific = true;
                    // Moves to the first zero of the exponent, past the others, then back by one
                    // because the loop adds one itself.
                    i += len;
                    while (i < f.size() && f[i] == '0') ++i;
                    --i;
                    // Placeholders after the exponent are literal digits no more.
                    afterPoint = true;
                }
                break;
        }
    }
    if (!afterPoint && pendingCommas > 0 && s.intCount > 0) s.scaleShift -= 3 * pendingCommas;
    return s;
}

// Rounds the number to the digits the section shows.
void RoundForSection(Decimal& n, const SectionInfo& s) {
    if (s.scientific) {
        RoundAt(n, s.intCount + s.fracCount > 0 ? s.intCount + s.fracCount : 1);
        return;
    }
    // The shift comes before rounding, so the digits actually shown decide: 0.125 under "0%"
    // becomes 12.5 and then "13%". Zero keeps scale 0.
    if (!n.IsZero()) n.scale += s.scaleShift;
    RoundAt(n, n.scale + s.fracCount);
}

// Writes a section for a number already rounded by RoundForSection.
std::string RenderSection(std::string_view f, const SectionInfo& s, const Decimal& n,
                          bool writeSign) {
    int exponent = 0;
    std::string intDigits;
    std::string fracDigits;
    if (s.scientific) {
        // The mantissa takes intCount digits before the point and the exponent is what remains of
        // scale: 12345 under "0.0E+0" has scale 5 and exponent 4, and prints "1.2E+4".
        exponent = n.IsZero() ? 0 : n.scale - s.intCount;
        for (int k = 0; k < s.intCount; ++k) intDigits += DigitAt(n, k);
        for (int k = 0; k < s.fracCount; ++k) fracDigits += DigitAt(n, s.intCount + k);
        // Leading '#' of the integer part may drop zeros, but the mantissa keeps one digit.
        const int minInt = s.firstZero < 0 ? 1 : s.intCount - s.firstZero;
        while (static_cast<int>(intDigits.size()) > minInt && intDigits[0] == '0')
            intDigits.erase(0, 1);
    } else if (s.HasDigits()) {
        if (n.scale > 0) intDigits = IntegerDigits(n);
        // Zeros are filled in from the first '0' placeholder on, so "#00" asks for two digits.
        // With '#' alone nothing is required, and 0.5 under "#.0" prints ".5".
        const int minInt = s.firstZero < 0 ? 0 : s.intCount - s.firstZero;
        while (static_cast<int>(intDigits.size()) < minInt)
            intDigits.insert(intDigits.begin(), '0');
        for (int k = 0; k < s.fracCount; ++k) fracDigits += DigitAt(n, n.scale + k);
    }
    // Zeros under trailing '#' go, but those up to the last '0' placeholder stay: 1.5 under
    // "0.0##" holds "500" and keeps "5".
    while (static_cast<int>(fracDigits.size()) > s.lastZeroFrac + 1 && fracDigits.back() == '0')
        fracDigits.pop_back();

    std::string out;
    // The minus stands before the whole section, literals included: -5 under "$0" prints "-$5".
    if (writeSign && n.negative) out += '-';

    const int len = static_cast<int>(intDigits.size());
    // Grouping commas follow the count of digits still to come, not the places where commas stand
    // in the format.
    auto emitInt = [&](int index) {
        out += intDigits[static_cast<std::size_t>(index)];
        const int left = len - 1 - index;
        if (s.grouping && left > 0 && left % 3 == 0) out += ',';
    };
    int intSeen = 0, fracSeen = 0;
    bool afterPoint = false, intDone = len == 0, inExponent = false;
    // Writes the integer digits in one run when no placeholder has taken them: 12.3 under ".00"
    // still prints "12.30".
    auto flushInt = [&]() {
        if (!intDone) {
            for (int k = 0; k < len; ++k) emitInt(k);
            intDone = true;
        }
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        switch (c) {
            case '0':
            case '#':
                if (inExponent) break;
                if (!afterPoint) {
                    // The digit for this placeholder, lined up from the right. With more digits
                    // than placeholders, the first one also writes the surplus; with fewer, j is
                    // negative and nothing is written: 5551234 under "(###) ###-####" gives "()
                    // 555-1234".
                    const int j = len - s.intCount + intSeen;
                    if (intSeen == 0)
                        for (int k = 0; k < j; ++k) emitInt(k);
                    if (j >= 0) emitInt(j);
                    ++intSeen;
                    if (intSeen == s.intCount) intDone = true;
                } else {
                    if (fracSeen < static_cast<int>(fracDigits.size()))
                        out += fracDigits[static_cast<std::size_t>(fracSeen)];
                    ++fracSeen;
                }
                break;
            case ',':
                break;
            case '.':
                if (!afterPoint) {
                    flushInt();
                    afterPoint = true;
                    // The point is written only if a fraction digit is left to show, so 3 under
                    // "0.##" is "3".
                    if (!fracDigits.empty()) out += '.';
                }
                break;
            case '\\':
                if (i + 1 < f.size()) out += f[++i];
                break;
            case '\'':
            case '"': {
                const std::size_t end = ClosingQuote(f, i);
                out.append(f.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                if (std::size_t markLen = ExponentMarker(f, i); markLen && !inExponent) {
                    flushInt();
                    afterPoint = true;
                    // A plus is written for "E+" alone, while a negative exponent gets its minus
                    // under each marker. The zeros after the marker set the least number of
                    // exponent digits.
                    const bool plus = markLen == 2 && f[i + 1] == '+';
                    std::size_t j = i + markLen;
                    int minDigits = 0;
                    while (j < f.size() && f[j] == '0') {
                        ++minDigits;
                        ++j;
                    }
                    AppendExponent(out, exponent, c, plus, minDigits);
                    i = j - 1;
                    inExponent = false;
                } else {
                    out += c;
                }
                break;
        }
    }
    flushInt();
    return out;
}

std::string Custom(const Value& v, std::string_view format) {
    const auto sections = SplitSections(format);
    // An empty section counts as absent, so under "0.0;;-" a negative value uses the first section
    // and gets a minus sign.
    auto present = [&](std::size_t k) { return sections.size() > k && !sections[k].empty(); };
    Decimal n = v.ToDecimal();
    std::size_t pick = 0;
    if (n.IsZero() && present(2))
        pick = 2;
    else if (v.IsNegative() && !n.IsZero() && present(1))
        pick = 1;
    SectionInfo info = Analyze(sections[pick]);
    RoundForSection(n, info);
    // A value that rounds to zero is zero: the zero section when there is one, else the first,
    // never the negative one.
    if (n.IsZero() && pick == 1) {
        // -0.01 under "0.0;(0.0)" starts in the second section, rounds to zero and comes back to
        // the first as "0.0". No digits are left, so the new section needs no second rounding.
        pick = present(2) ? 2 : 0;
        info = Analyze(sections[pick]);
    } else if (n.IsZero() && pick == 0 && present(2)) {
        pick = 2;
        info = Analyze(sections[pick]);
    }
    // Only the first section writes a minus; the negative one shows the sign through its own
    // literals, so -1.25 under "0.0;(0.0)" gives "(1.3)".
    return RenderSection(sections[pick], info, n, pick == 0);
}

std::string FormatValue(const Value& v, std::string_view format) {
    // Infinities and NaN ignore the format and must stop here, because the digit routines need a
    // finite value.
    if (!v.IsInteger() && !std::isfinite(v.d)) return NonFinite(v.d);
    char letter;
    int precision;
    if (ParseStandard(format, letter, precision)) return Standard(v, letter, precision);
    return Custom(v, format);
}

Value Signed(std::int64_t x, int bits) {
    Value v{Kind::Signed};
    v.i = x;
    v.bits = bits;
    return v;
}
Value Unsigned(std::uint64_t x, int bits) {
    Value v{Kind::Unsigned};
    v.u = x;
    v.bits = bits;
    return v;
}
Value Floating(double x, bool isFloat) {
    Value v{isFloat ? Kind::Float : Kind::Double};
    v.d = x;
    return v;
}

}  // namespace

std::string FormatNumber(std::int32_t value, std::string_view format) {
    return FormatValue(Signed(value, 32), format);
}
std::string FormatNumber(std::int64_t value, std::string_view format) {
    return FormatValue(Signed(value, 64), format);
}
std::string FormatNumber(std::uint32_t value, std::string_view format) {
    return FormatValue(Unsigned(value, 32), format);
}
std::string FormatNumber(std::uint64_t value, std::string_view format) {
    return FormatValue(Unsigned(value, 64), format);
}
std::string FormatNumber(float value, std::string_view format) {
    return FormatValue(Floating(value, true), format);
}
std::string FormatNumber(double value, std::string_view format) {
    return FormatValue(Floating(value, false), format);
}

std::string ToText(std::int32_t value) {
    return std::to_string(value);
}
std::string ToText(std::int64_t value) {
    return std::to_string(value);
}
std::string ToText(std::uint32_t value) {
    return std::to_string(value);
}
std::string ToText(std::uint64_t value) {
    return std::to_string(value);
}
std::string ToText(float value) {
    return FormatNumber(value, "");
}
std::string ToText(double value) {
    // General format at 15 digits, so 0.1 + 0.2 reads "0.3" and the text may not read back as the
    // same value; "R" is the format for that.
    return FormatNumber(value, "");
}

FormatArg& FormatArg::operator=(const FormatArg& o) {
    // Without this return, clearing u_ below would wipe an unsigned value before it is copied onto
    // itself.
    if (this == &o) return *this;
    type_ = o.type_;
    u_ = 0;
    switch (o.type_) {
        case Type::Int32:
        case Type::Int64:
            i_ = o.i_;
            break;
        case Type::UInt32:
        case Type::UInt64:
            u_ = o.u_;
            break;
        case Type::Float:
            f_ = o.f_;
            break;
        case Type::Double:
            d_ = o.d_;
            break;
        case Type::Bool:
            b_ = o.b_;
            break;
        default:
            break;
    }
    // Must precede the text_ assignment, whose view may point into this copy. A view left on
    // o.owned_ would dangle once o is gone; text held elsewhere is still only viewed.
    owned_ = o.owned_;
    // A text that lived inside the other argument now lives in this one.
    text_ = o.text_.data() == o.owned_.data() ? std::string_view(owned_) : o.text_;
    date_ = o.date_;
    span_ = o.span_;
    return *this;
}

std::string FormatArg::ToString(std::string_view format) const {
    switch (type_) {
        case Type::Int32:
            // The cast picks the 32-bit overload, so -1 under "X" gives eight hexadecimal digits
            // and not sixteen.
            return FormatNumber(static_cast<std::int32_t>(i_), format);
        case Type::Int64:
            return FormatNumber(i_, format);
        case Type::UInt32:
            return FormatNumber(static_cast<std::uint32_t>(u_), format);
        case Type::UInt64:
            return FormatNumber(u_, format);
        case Type::Float:
            return FormatNumber(f_, format);
        case Type::Double:
            return FormatNumber(d_, format);
        case Type::Bool:
            return ToText(b_);
        case Type::Text:
            return std::string(text_);
        case Type::Date:
            return format.empty() ? date_.ToString() : date_.ToString(format);
        case Type::Span:
            return format.empty() ? span_.ToString() : span_.ToString(format);
        case Type::Null:
            // Nothing is printed for a null argument, though FormatList still pads it to the
            // item's width.
            return {};
    }
    return {};
}

// Copies plain text and puts each argument's text in place of its item. A malformed template
// throws and yields no partial text; arguments that no item names are ignored.
std::string FormatList(std::string_view f, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16);
    const auto* argv = args.begin();
    const std::size_t argc = args.size();
    std::size_t i = 0;
    auto bad = []() -> FormatException {
        return FormatException("Input string was not in a correct format.");
    };
    while (i < f.size()) {
        const char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw bad();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(f[i] - '0');
            // Stops the number long before it could overflow. An index under this cap is still
            // compared with the argument count below.
            if (index > 1'000'000) throw bad();
            anyDigit = true;
            ++i;
        }
        if (!anyDigit) throw bad();
        while (i < f.size() && f[i] == ' ') ++i;
        int alignment = 0;
        if (i < f.size() && f[i] == ',') {
            ++i;
            while (i < f.size() && f[i] == ' ') ++i;
            bool left = false;
            if (i < f.size() && f[i] == '-') {
                left = true;
                ++i;
            }
            bool alignDigit = false;
            while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
                alignment = alignment * 10 + (f[i] - '0');
                if (alignment > 1'000'000) throw bad();
                alignDigit = true;
                ++i;
            }
            if (!alignDigit) throw bad();
            if (left) alignment = -alignment;
            while (i < f.size() && f[i] == ' ') ++i;
        }
        // The item's format runs to the first lone '}'; "{{" and "}}" in it are literal braces.
        std::string_view itemFormat;
        // Lives outside the block below because itemFormat may view it until the argument has been
        // formatted.
        std::string unescaped;
        if (i < f.size() && f[i] == ':') {
            const std::size_t start = ++i;
            bool escaped = false;
            while (i < f.size()) {
                const char ch = f[i];
                if (ch == '{' || ch == '}') {
                    // Equal braces are paired from the left, so in "{0:F2}}}" the item format is
                    // "F2}" and the last brace closes the item. A lone '{' is an error.
                    if (i + 1 >= f.size() || f[i + 1] != ch) {
                        if (ch == '{') throw bad();
                        break;
                    }
                    // Copying begins at the first doubled brace; an item without one is viewed in
                    // place in f.
                    if (!escaped) unescaped.assign(f.substr(start, i - start));
                    escaped = true;
                    unescaped += ch;
                    i += 2;
                    continue;
                }
                if (escaped) unescaped += ch;
                ++i;
            }
            itemFormat = escaped ? std::string_view(unescaped) : f.substr(start, i - start);
        }
        if (i >= f.size() || f[i] != '}') throw bad();
        ++i;
        // Tested after the item has been parsed, so a malformed item reports its format error even
        // if its index is also too large.
        if (index >= argc)
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        const std::string text = argv[index].ToString(itemFormat);
        // A positive alignment pads on the left, a negative one on the right, and longer text is
        // not cut: 2.5 under "{0,6:F1}" gets three spaces in front.
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t have = engine::Utf8Length(text);  // characters, not bytes
        if (alignment > 0 && have < width) out.append(width - have, ' ');
        out += text;
        if (alignment < 0 && have < width) out.append(width - have, ' ');
    }
    return out;
}

}  // namespace solvane
