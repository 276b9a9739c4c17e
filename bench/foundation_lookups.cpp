// Weighted draws and text look-ups, the two foundation operations every frame may use many
// times. A WAM draw must cost the same for 4 and for 10,000 weights (the baseline is the bare
// uniform draw it is built on); a text look-up must cost one hash probe whatever the table size
// (the baseline is a table of 10 rows).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "foundation/WAM.h"
#include "foundation/scene/LocalizationLookUpTable.h"

namespace {

void BM_UniformDraw(benchmark::State& state) {
    engine::RandomGenerator g(1);
    for (auto _ : state) benchmark::DoNotOptimize(g.NextDouble());
}
BENCHMARK(BM_UniformDraw);

void BM_WamDraw(benchmark::State& state) {
    std::vector<float> weights(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = static_cast<float>(i % 17 + 1);
    solvane::WAM wam(weights);
    engine::RandomGenerator g(1);
    for (auto _ : state) benchmark::DoNotOptimize(wam.SelectOne(&g));
}
BENCHMARK(BM_WamDraw)->Arg(4)->Arg(10'000);

void BM_TextLookUp(benchmark::State& state) {
    auto table = std::make_shared<solvane::LocalizationTable>();
    const int rows = static_cast<int>(state.range(0));
    for (int i = 0; i < rows; ++i) {
        solvane::LocalizationData row;
        row.key = "key-" + std::to_string(i);
        row.en = "text " + std::to_string(i);
        table->rows.push_back(row);
    }
    solvane::LocalizationLookUpTable lookUp;
    lookUp.AddLocalizationTable(table);
    lookUp.SetLanguage("en");
    const std::string key = "key-" + std::to_string(rows / 2);
    std::string out;
    for (auto _ : state) benchmark::DoNotOptimize(lookUp.TryGetValue(key, out));
}
BENCHMARK(BM_TextLookUp)->Arg(10)->Arg(20'000);

}  // namespace
