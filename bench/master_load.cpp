// Loading the master data as start-up does: every table of data/master read through the typed
// loader and the master manager's Load building its indexes, against a baseline of parsing the
// same files with the JSON library alone. Also Load by itself, which every creation of the main
// scene pays again (the tables are read only once per process).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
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

// The texts of the asset manifests, read as the store finds them (every "*.manifest.json" under
// the roots).
std::vector<std::string> ManifestTexts() {
    std::vector<std::string> texts;
    for (const auto& root : engine::Assets::Roots()) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() < 14 || name.compare(name.size() - 14, 14, ".manifest.json") != 0)
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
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

// The bare parse and a start-up's table load in turns within one benchmark, so that their ratio is
// measured under the same machine load. Each side times building only: the parsed documents and
// the loaded manager are destroyed outside the timing, as a start-up never tears them down.
// Reports both medians and their ratio. The asset manifests are read once per process, at the
// first look-up of any asset, which at start-up comes before the tables; beside the ratio, their
// reading is timed on its own (read again each turn), against a bare parse of the manifests'
// texts, with the ratio of a load that reads them too.
void BM_LoadAgainstBareParse(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const auto texts = MasterFileTexts();
    const auto manifestTexts = ManifestTexts();
    std::vector<double> bare, load, manifests, manifestsBare;
    for (auto _ : state) {
        std::vector<engine::Json> docs, manifestDocs;
        docs.reserve(texts.size());
        engine::Assets::ClearCache();
        auto manager = std::make_unique<solvane::MasterManager>();
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& text : texts) docs.push_back(engine::Json::parse(text));
        const auto t1 = std::chrono::steady_clock::now();
        manager->LoadTables();
        manager->Load();
        const auto t2 = std::chrono::steady_clock::now();
        for (const auto& text : manifestTexts) manifestDocs.push_back(engine::Json::parse(text));
        const auto t3 = std::chrono::steady_clock::now();
        engine::Assets::RereadManifests();
        (void)engine::Assets::Exists("master/AbilityTypeMasterTable");  // reads the manifests
        const auto t4 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(docs.data());
        benchmark::DoNotOptimize(manifestDocs.data());
        benchmark::DoNotOptimize(manager->Debug_GetAllRewards().data());
        bare.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        load.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        manifestsBare.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
        manifests.push_back(std::chrono::duration<double, std::milli>(t4 - t3).count());
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double bareMs = median(bare), loadMs = median(load), manifestMs = median(manifests);
    state.counters["bare_parse_ms"] = bareMs;
    state.counters["load_ms"] = loadMs;
    state.counters["ratio"] = bareMs > 0 ? loadMs / bareMs : 0.0;
    state.counters["manifests_ms"] = manifestMs;
    state.counters["manifests_bare_parse_ms"] = median(manifestsBare);
    state.counters["ratio_with_manifests"] = bareMs > 0 ? (loadMs + manifestMs) / bareMs : 0.0;
}
BENCHMARK(BM_LoadAgainstBareParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
