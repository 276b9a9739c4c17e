// Loading the master data as start-up does: every table of data/master read through the typed
// loader and the master manager's Load building its indexes, against a baseline of parsing the
// same files with the JSON library alone. Also Load by itself, which every creation of the main
// scene pays again (the tables are read only once per process).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/MasterManager.h"

namespace {

std::vector<std::string> MasterFileTexts() {
    std::vector<std::string> texts;
    const auto folder = engine::Application::contentRoot() / "data" / "master";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

void BM_ParseMasterJsonBaseline(benchmark::State& state) {
    const auto texts = MasterFileTexts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            auto doc = engine::Json::parse(text);
            benchmark::DoNotOptimize(doc);
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ParseMasterJsonBaseline)->Unit(benchmark::kMillisecond);

// Reading the files, parsing, typed row reading, then Load: what a start-up pays.
void BM_LoadTablesAndManager(benchmark::State& state) {
    engine::Log::SetConsole(false);
    for (auto _ : state) {
        engine::Assets::ClearCache();
        solvane::MasterManager manager;
        manager.LoadTables();
        manager.Load();
        benchmark::DoNotOptimize(manager.Debug_GetAllRewards().data());
    }
}
BENCHMARK(BM_LoadTablesAndManager)->Unit(benchmark::kMillisecond);

// Load alone, as a reload of the main scene pays it.
void BM_ManagerLoadOnly(benchmark::State& state) {
    engine::Log::SetConsole(false);
    solvane::MasterManager manager;
    manager.LoadTables();
    for (auto _ : state) {
        manager.Load();
        benchmark::DoNotOptimize(manager.Debug_GetAllRewards().data());
    }
}
BENCHMARK(BM_ManagerLoadOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
