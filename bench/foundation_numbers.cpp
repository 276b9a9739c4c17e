// Masked arithmetic and readable number texts against the same work on plain numbers; the
// default texts of doubles also against the former 15-digit path they replaced.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "foundation/BigInteger.h"
#include "foundation/CryptoInt.h"
#include "foundation/Format.h"

namespace {

constexpr std::int64_t kAdditions = 10'000'000;
constexpr std::int64_t kTexts = 1'000'000;

void PlainIntAdditions(benchmark::State& state) {
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (std::int64_t i = 0; i < kAdditions; ++i) {
            // The addends cycle through 0 to 7, so ten million of them sum to 35,000,000, well
            // inside 32 bits.
            sum = sum + static_cast<std::int32_t>(i & 7);
            // Sits inside the loop so that each intermediate sum must really be produced;
            // otherwise the compiler could fold the whole loop into one result.
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAdditions);
}
BENCHMARK(PlainIntAdditions)->Unit(benchmark::kMillisecond);

void MaskedIntAdditions(benchmark::State& state) {
    for (auto _ : state) {
        solvane::CryptoInt sum = 0;
        for (std::int64_t i = 0; i < kAdditions; ++i) {
            // Same addends and loop as PlainIntAdditions, so the gap between the two is the cost
            // of the masked type.
            sum = sum + static_cast<std::int32_t>(i & 7);
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAdditions);
}
BENCHMARK(MaskedIntAdditions)->Unit(benchmark::kMillisecond);

// Values spread over the magnitudes a HUD shows, from hundreds to 1e30.
double Amount(std::int64_t i) {
    // The shift stops at 59, which keeps 1ll from overflowing. The two factors repeat together
    // every 97 * 60 = 5,820 indexes.
    return 123.456 * static_cast<double>(1 + (i % 97)) * static_cast<double>(1ll << (i % 60));
}

void PlainDoubleTexts(benchmark::State& state) {
    char buf[64];
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kTexts; ++i) {
            // With no format or precision, to_chars writes the shortest text that reads back as
            // the same double. It adds no terminator, so r.ptr marks the end.
            auto r = std::to_chars(buf, buf + sizeof buf, Amount(i));
            std::string s(buf, r.ptr);
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(PlainDoubleTexts)->Unit(benchmark::kMillisecond);

// The former default text, kept as the baseline: 15 digits straight from std::to_chars (an exact
// tie goes to even there), then laid out as "G" does.
std::string ToChars15Text(double v) {
    // Also catches negative zero, which therefore gets no sign.
    if (v == 0) return "0";
    char buf[64];
    // One digit before the point and 14 after make 15. The sign is left out here and put back
    // below, so s[0] is a digit: 123.456 gives 1.23456000000000e+02.
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    std::string digits(1, s[0]);
    if (e > 2) digits.append(s.substr(2, e - 2));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so only a plus is skipped.
    std::from_chars(buf + e + (s[e + 1] == '+' ? 2 : 1), r.ptr, exponent);
    // Count of digits before the decimal point: 3 for 123.456, -2 for 0.00123.
    const int scale = exponent + 1;
    std::string out = v < 0 ? "-" : "";
    // 1e15 has scale 16 and becomes 1E+15; 0.0001 has scale -3 and stays plain, while 0.00001
    // becomes 1E-05.
    if (scale > 15 || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    const int n = static_cast<int>(digits.size());
    if (scale <= 0) {
        // For 0.00123 the scale of -2 puts two zeros between the point and 123.
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
        return out;
    }
    // Zeros trimmed earlier are restored here: 1200 has digits 12 and scale 4.
    for (int i = 0; i < scale; ++i) out += i < n ? digits[static_cast<std::size_t>(i)] : '0';
    if (n > scale) {
        out += '.';
        out.append(digits, static_cast<std::size_t>(scale));
    }
    return out;
}

void DoubleDefaultTextsBaseline(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kTexts; ++i) {
            std::string s = ToChars15Text(Amount(i));
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(DoubleDefaultTextsBaseline)->Unit(benchmark::kMillisecond);

void DoubleDefaultTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kTexts; ++i) {
            std::string s = solvane::ToText(Amount(i));
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(DoubleDefaultTexts)->Unit(benchmark::kMillisecond);

void BigIntegerReadableTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kTexts; ++i) {
            // Built inside the loop, so the conversion from double is timed along with the text.
            const solvane::BigInteger b = Amount(i);
            std::string s = b.ToReadableString(false);
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BigIntegerReadableTexts)->Unit(benchmark::kMillisecond);

}  // namespace
