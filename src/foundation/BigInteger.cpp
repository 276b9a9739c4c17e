#include "foundation/BigInteger.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Service.h"
#include "engine/Utf8.h"
#include "foundation/FloatToInt.h"
#include "foundation/Format.h"
#include "foundation/JsonNumbers.h"
#include "foundation/Mgr.h"
#include "foundation/UnitUtils.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {
namespace {

// The registered language query, when a tool or test set one.
struct JapaneseQuerySlot {
    BigInteger::JapaneseQuery query = nullptr;
};

// The texts reuse one buffer: they run on every HUD refresh.
std::string& SharedBuilder() {
    static std::string sb;
    return sb;
}

std::string IntegerText(double v) {
    return std::to_string(TruncateToInt(v));
}

// The exponent written by "0.000E000" / "0.000000E000" at the given position (three digits; the
// texts only read it for values of at least 1000, where it has no sign).
int ExponentAt(const std::string& s, std::size_t pos) {
    return (s[pos] - '0') * 100 + (s[pos + 1] - '0') * 10 + (s[pos + 2] - '0');
}

double ParseNumber(std::string_view text) {
    text = engine::TrimWhiteSpace(text);
    std::string clean;
    clean.reserve(text.size());
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Integer digits with group separators, then an optional fraction and exponent.
    bool digits = false, point = false;
    int leadExponent = 0;  // decimal exponent of the leading digit, for magnitudes beyond range
    bool sawNonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (c != '0') sawNonZero = true;
            if (!point && sawNonZero) ++leadExponent;
            if (point && !sawNonZero) --leadExponent;
            clean += c;
        } else if (c == ',' && !point && digits) {
            continue;
        } else if (c == '.' && !point) {
            point = true;
            clean += c;
        } else {
            break;
        }
    }
    if (!digits) throw FormatException();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
        bool expDigits = false;
        long exp = 0;
        const std::size_t expStart = clean.size();
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            clean += text[i];
            expDigits = true;
            if (exp < 100000) exp = exp * 10 + (text[i] - '0');
        }
        if (!expDigits) throw FormatException();
        leadExponent += static_cast<int>(clean[expStart - 1] == '-' ? -exp : exp);
    }
    if (i != text.size()) throw FormatException();

    double value = 0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        value = !sawNonZero ? 0.0 : (leadExponent > 0 ? HUGE_VAL : 0.0);
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        throw FormatException();
    }
    return negative ? -value : value;
}

}  // namespace

BigInteger::BigInteger(std::string_view text) : value_(ParseNumber(text)) {}
BigInteger::BigInteger(const char* text) : value_(text ? ParseNumber(text) : 0.0) {}

BigInteger::operator CryptoLong() const {
    return CryptoLong(TruncateToLong(Value()));
}
std::int32_t BigInteger::ToInt() const {
    return TruncateToInt(Value());
}

void BigInteger::SetJapaneseQuery(JapaneseQuery query) {
    if (!query) return engine::OwnedService<JapaneseQuerySlot>::Reset();
    engine::OwnedService<JapaneseQuerySlot>::Set({query});
}

std::string BigInteger::ToReadableString() const {
    if (const auto* slot = engine::Service<JapaneseQuerySlot>::Find())
        return ToReadableString(slot->query());
    const LocalizationManager* local = Mgr::LocalOrNull();
    return ToReadableString(local != nullptr && local->usingLangCode() == "ja");
}

std::string BigInteger::ToReadableString(bool japanese) const {
    const double v = Value();
    if (std::isinf(v)) return "Infinity";
    if (std::isnan(v)) return "NaN";
    std::string& sb = SharedBuilder();
    sb.clear();
    if (!japanese) {
        if (v < 1000) return IntegerText(v);
        const std::string s = FormatNumber(v, "0.000E000");
        const int e = ExponentAt(s, 6);
        // The four digits with the point after the first e mod 3 + 1 of them.
        const char digits[4] = {s[0], s[2], s[3], s[4]};
        const int lead = e % 3 + 1;
        sb.append(digits, static_cast<std::size_t>(lead));
        sb += '.';
        sb.append(digits + lead, static_cast<std::size_t>(4 - lead));
        sb += UnitUtils::unitNames()[static_cast<std::size_t>(e / 3 - 1)];
        return sb;
    }
    if (v < 10000) return IntegerText(v);
    const std::string s = FormatNumber(v, "0.000E000");
    const int e = ExponentAt(s, 6);
    const int r = e % 4, q = e / 4;
    sb += s[0];
    if (r <= 1) {
        // r + 1 digits, the point, one digit.
        sb.append(s, 2, static_cast<std::size_t>(r));
        sb += '.';
        sb += s[static_cast<std::size_t>(2 + r)];
    } else {
        sb.append(s, 2, static_cast<std::size_t>(r));
    }
    sb += UnitUtils::unitNamesJa()[static_cast<std::size_t>(q - 1)];
    return sb;
}

std::string BigInteger::ToLongReadableString() const {
    const double v = Value();
    if (std::isinf(v)) return "Infinity";
    if (std::isnan(v)) return "NaN";
    if (v < 1'000'000) return IntegerText(v);
    std::string& sb = SharedBuilder();
    sb.clear();
    const std::string s = FormatNumber(v, "0.000000E000");
    const int e = ExponentAt(s, 9);
    const auto& units = UnitUtils::unitNames();
    // The leading e mod 3 + 1 digits, their unit, the next three digits and the smaller unit.
    const int lead = e % 3 + 1;
    sb += s[0];
    sb.append(s, 2, static_cast<std::size_t>(lead - 1));
    sb += units[static_cast<std::size_t>(e / 3 - 1)];
    sb.append(s, static_cast<std::size_t>(2 + lead - 1), 3);
    sb += units[static_cast<std::size_t>(e / 3 - 2)];
    return sb;
}

int BigInteger::Digits(double number) {
    if (std::isnan(number) || number < 1) return 0;
    if (std::isinf(number)) return 310;
    int count = 0;
    while (number >= 1) {
        number *= 0.1;
        ++count;
    }
    return count;
}

bool BigInteger::Equals(const BigInteger& other) const {
    return value_.Equals(other.value_);
}
bool BigInteger::Equals(double other) const {
    return value_.Equals(CryptoDouble(other));
}

void to_json(nlohmann::json& j, const BigInteger& v) {
    nlohmann::json value;
    FloatingToJson(value, v.Value());
    j = nlohmann::json{{"value", std::move(value)}};
}

void from_json(const nlohmann::json& j, BigInteger& v) {
    v = BigInteger(FloatingFromJson(j.at("value")));
}

}  // namespace solvane
