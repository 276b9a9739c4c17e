// Chest draws stay constant time as the artifact pool grows: each iteration times the same draws
// (kind, rarity, artifact, with a seeded generator) from a pool of 10 artifacts a rarity and from
// one of 1,000 a rarity, side by side (goal: the large pool within 1.5 times the small one). The
// holding-dependent weights must be rebuilt once, at the first draw, and again only after
// SetDirty; a rebuild between draws fails the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "items/RewardSampler.h"
#include "masterdata/ArtifactTable.h"

using namespace solvane;
using Clock = std::chrono::steady_clock;

namespace {

// Stands in for a player who holds nothing: ability values and owned counts are zero and reward
// lookups find no row, so both pools get the same answers from their sources.
struct NoSources : RewardSamplerSources {
    int64_t Ability(AbilityType) const override { return 0; }
    int OwnedSize(int32_t) const override { return 0; }
    const RewardBase* FindRewardById(int32_t) const override { return nullptr; }
};

// The sampler is built from the members above it. It is declared last and so destroyed first,
// while the lists and sources it was given still exist.
struct Pool {
    // Each row is its own heap object, so its address stays put when the vector grows after
    // set.Add has taken a reference to it.
    std::vector<std::unique_ptr<ArtifactMaster>> rows;
    Rarity2ArtifactSet set;
    RewardSampler::MaterialLists materials = RewardSampler::MaterialLists(6);
    ChestSampleMaster chest;
    NoSources sources;
    std::unique_ptr<RewardSampler> sampler;

    explicit Pool(int perRarity) {
        chest.artifactWeight = 1;
        // One weight for each of the six rarities the loop below fills; they add up to 100.
        chest.ARW = {40, 30, 15, 10, 4, 1};
        chest.MRW = {1, 0, 0, 0, 0, 0};
        chest.routeType = AcquisitionRouteType::Normal;
        for (int r = 0; r < 6; ++r) {
            for (int k = 0; k < perRarity; ++k) {
                auto row = std::make_unique<ArtifactMaster>();
                // Ids stay distinct up to 100,000 rows a rarity: rarity 2, k 7 gives 200007.
                row->rewardId = r * 100000 + k;
                row->rarityType = static_cast<RarityType>(r);
                row->routeType = AcquisitionRouteType::Normal;
                // Weights cycle from 1 to 7 (k 9 gives 3), so the draw within a rarity is not
                // uniform.
                row->weight = static_cast<float>(1 + k % 7);
                row->maxLevel = 5;
                set.Add(*row, k % 5 == 0);
                rows.push_back(std::move(row));
            }
        }
        sampler = std::make_unique<RewardSampler>(chest, set, materials, &sources);
    }

    // The drawn reward type is dropped, so an artifact is drawn each time whatever it was. The id
    // sum, with -1 for a null artifact, gives the caller a result that depends on each draw.
    int64_t Draw(engine::RandomGenerator& random, int draws) {
        int64_t sum = 0;
        for (int i = 0; i < draws; ++i) {
            sampler->SampleRewardType(&random);
            const ArtifactMaster* af =
                sampler->SampleArtifact(sampler->SampleArtifactRarity(&random), &random);
            sum += af ? af->rewardId : -1;
        }
        return sum;
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ChestDraws(benchmark::State& state) {
    constexpr int kDraws = 20000;
    Pool small(10);
    Pool large(1000);
    engine::RandomGenerator warm(1);
    // The first draw builds the weights, so this one keeps that cost out of the timings and brings
    // each RebuildCount to 1.
    small.Draw(warm, 1);
    large.Draw(warm, 1);
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (auto _ : state) {
        // Fresh generators with one seed repeat the same random sequence in each iteration.
        engine::RandomGenerator a(42);
        engine::RandomGenerator b(42);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(small.Draw(a, kDraws));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(large.Draw(b, kDraws));
        const auto t2 = Clock::now();
        smallTimes.push_back(Seconds(t1 - t0));
        largeTimes.push_back(Seconds(t2 - t1));
    }
    if (small.sampler->RebuildCount() != 1 || large.sampler->RebuildCount() != 1) {
        state.SkipWithError("the weights were rebuilt without SetDirty");
        return;
    }
    large.sampler->SetDirty();
    // SetDirty alone is not enough for the count to be checked: the rebuild comes with the next
    // draw.
    large.Draw(warm, 1);
    if (large.sampler->RebuildCount() != 2) {
        state.SkipWithError("SetDirty did not rebuild the weights");
        return;
    }
    // Takes a copy, so sorting leaves the caller's list in order. It needs at least one sample;
    // the fixed 31 iterations put the middle at index 15.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double s = median(smallTimes);
    const double l = median(largeTimes);
    state.counters["small_ns_per_draw"] = s / kDraws * 1e9;
    state.counters["large_ns_per_draw"] = l / kDraws * 1e9;
    state.counters["x_small"] = l / s;
    state.counters["goal_x"] = 1.5;
}
BENCHMARK(BM_ChestDraws)->Iterations(31)->Unit(benchmark::kMillisecond);

}  // namespace
