// Look-ups the battle and the menus make many times a frame: a monster row by key, a bar level by
// experience, a normal mission by category and level. Each is measured against a plain scan of
// the same rows (the baseline), so the ratio shows what the caches built at load time buy.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "masterdata/BarLevelTable.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/NormalMissionTable.h"

namespace {

using namespace solvane;

// The monster and bar tables get exactly this many rows. The mission table gets 13 blocks of 1000
// / 13 = 76, so 988.
constexpr int kRows = 1000;

MonsterParamTable Monsters() {
    MonsterParamTable table;
    for (int i = 0; i < kRows; ++i) {
        MonsterParamMaster m;
        m.key = "monster-" + std::to_string(i);
        m.index = i;
        table.rows.push_back(m);
    }
    // Called only after the last row is pushed, so that the cache is built over the full table.
    table.CreateCache();
    return table;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    // Every seventh row, from 0 to 994, gives 143 keys spread over the whole table. Each one
    // exists, so a miss is never timed.
    for (int i = 0; i < kRows; i += 7) keys.push_back("monster-" + std::to_string(i));
    return keys;
}

void BM_MonsterByKeyScanBaseline(benchmark::State& state) {
    // Table and keys are built before the timed loop, so neither their cost nor the cache's counts
    // towards a look-up.
    const auto table = Monsters();
    const auto keys = Keys();
    for (auto _ : state) {
        for (const auto& k : keys) {
            const MonsterParamMaster* found =
                table.FirstWhere([&](const MonsterParamMaster& m) { return m.key == k; });
            benchmark::DoNotOptimize(found);
        }
    }
    // Counts look-ups, not passes: 143 for each iteration. The cached run counts the same way, so
    // the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_MonsterByKeyScanBaseline);

void BM_MonsterByKey(benchmark::State& state) {
    const auto table = Monsters();
    const auto keys = Keys();
    for (auto _ : state) {
        for (const auto& k : keys) benchmark::DoNotOptimize(table.Get(k));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_MonsterByKey);

BarLevelTable BarLevels() {
    BarLevelTable table;
    // Thresholds rise by 100 a row, from 0 to 99,900, so any experience from 0 up has a matching
    // row.
    for (int i = 0; i < kRows; ++i) table.rows.push_back({i + 1, i * 100, {}, {}});
    table.sortedBarLevelMaster();
    return table;
}

void BM_BarLevelFromExpScanBaseline(benchmark::State& state) {
    const auto table = BarLevels();
    for (auto _ : state) {
        for (int exp = 0; exp < kRows * 100; exp += 997) {
            // Keeps the last row that qualifies and walks the whole table without a break, so it
            // relies on ascending thresholds. With exp 997 the rows for 0 to 900 match and the
            // tenth stays.
            const BarLevelMaster* found = &table.rows.front();
            for (const auto& r : table.rows)
                if (r.requiredExperience <= exp) found = &r;
            benchmark::DoNotOptimize(found);
        }
    }
    // The steps run 0, 997, up to 99,700: 100000 / 997 = 100, plus one for the start at zero,
    // makes 101 look-ups.
    state.SetItemsProcessed(state.iterations() * (kRows * 100 / 997 + 1));
}
BENCHMARK(BM_BarLevelFromExpScanBaseline);

void BM_BarLevelFromExp(benchmark::State& state) {
    const auto table = BarLevels();
    for (auto _ : state) {
        for (int exp = 0; exp < kRows * 100; exp += 997)
            benchmark::DoNotOptimize(table.FindFromExp(exp));
    }
    state.SetItemsProcessed(state.iterations() * (kRows * 100 / 997 + 1));
}
BENCHMARK(BM_BarLevelFromExp);

NormalMissionTable Missions() {
    NormalMissionTable table;
    for (int c = 1; c <= 13; ++c) {
        for (int level = 0; level < kRows / 13; ++level) {
            NormalMissionMaster m;
            // Ids stay unique because a level never reaches 1000: category 1 takes 1000 to 1075,
            // category 2 starts at 2000.
            m.missionId = c * 1000 + level;
            m.category = static_cast<MissionCategory>(c);
            m.categoryLevel = level;
            table.rows.push_back(m);
        }
    }
    table.CreateCache();
    return table;
}

void BM_MissionScanBaseline(benchmark::State& state) {
    const auto table = Missions();
    for (auto _ : state) {
        // Levels 0, 5, up to 75 make 16 look-ups, matching 76 / 5 + 1 in the item count.
        for (int level = 0; level < kRows / 13; level += 5) {
            const NormalMissionMaster* found = table.FirstWhere([&](const NormalMissionMaster& m) {
                return m.category == MissionCategory::LimitedDefeatBoss && m.categoryLevel == level;
            });
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * (kRows / 13 / 5 + 1));
}
BENCHMARK(BM_MissionScanBaseline);

void BM_MissionByCategoryAndLevel(benchmark::State& state) {
    const auto table = Missions();
    for (auto _ : state) {
        // Same levels as the scan; only the address of the result is kept, so no row is copied.
        for (int level = 0; level < kRows / 13; level += 5)
            benchmark::DoNotOptimize(&table.Find(MissionCategory::LimitedDefeatBoss, level));
    }
    state.SetItemsProcessed(state.iterations() * (kRows / 13 / 5 + 1));
}
BENCHMARK(BM_MissionByCategoryAndLevel);

}  // namespace
