// Masked arithmetic and readable number texts against the same work on plain numbers.
#include <charconv>
#include <cstdint>
#include <string>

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
            sum = sum + static_cast<std::int32_t>(i & 7);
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
            sum = sum + static_cast<std::int32_t>(i & 7);
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAdditions);
}
BENCHMARK(MaskedIntAdditions)->Unit(benchmark::kMillisecond);

// Values spread over the magnitudes a HUD shows, from hundreds to 1e30.
double Amount(std::int64_t i) {
    return 123.456 * static_cast<double>(1 + (i % 97)) * static_cast<double>(1ll << (i % 60));
}

void PlainDoubleTexts(benchmark::State& state) {
    char buf[64];
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kTexts; ++i) {
            auto r = std::to_chars(buf, buf + sizeof buf, Amount(i));
            std::string s(buf, r.ptr);
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(PlainDoubleTexts)->Unit(benchmark::kMillisecond);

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
            const solvane::BigInteger b = Amount(i);
            std::string s = b.ToReadableString(false);
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BigIntegerReadableTexts)->Unit(benchmark::kMillisecond);

}  // namespace
