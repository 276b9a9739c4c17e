// Setting up the story catalogue: 2,000 stories in one story file (each with a condition tree and
// a command list), read from disk through the asset store as at every main-scene load, against a
// baseline of parsing the same file's JSON text. Goal: within 3 times the bare parse and under
// 16.7 ms (one frame), so reading and checking the trees adds little to the parse itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "story/StoryCatalogue.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStories = 2000;

std::string StoriesText() {
    std::string text = R"({"stories": [)";
    for (int i = 0; i < kStories; ++i) {
        if (i) text += ",";
        const std::string n = std::to_string(i);
        text += R"({"storyKey": "bench-)" + n + R"(", "priority": )" + std::to_string(i % 7) +
                R"(, "flag": 2, "alternativeFlag": 100, "trigger": )" +
                std::to_string(i % 2 ? 1 : 20) + R"(, "bossIndex": )" + std::to_string(i % 30) +
                R"(, "restartOnSuspend": true, "routeType": 3, "hasCondition": true,
            "condition": {"class": "EvC_And3", "a": {"class": "EvC_Flag", "flag": 200},
                "b": {"class": "EvC_Or2", "a": {"class": "EvC_MaxDepth", "maxDepth": 30},
                      "b": {"class": "EvC_BarVisitCount", "count": 2}},
                "c": {"class": "EvC_EvTrigger", "trigger": 1, "not": false}},
            "events": {"class": "EvSet", "events": [
                {"class": "ChangeBgm", "global": true, "key": "sacred"},
                {"class": "EvLog", "msg": "story )" +
                n + R"( begins"},
                {"class": "Wait", "second": 0.5},
                {"class": "PlaySound", "key": "heal", "isAsync": true},
                {"class": "SetFlag", "flagType": 130, "isOn": true},
                {"class": "EvSavePlayData"},
                {"class": "StopBgm", "global": true, "duration": 1}]}})";
    }
    return text + "]}";
}

// A folder of its own holding the story file, as the asset store's only root.
struct StoryFolder {
    StoryFolder() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("solvane-bench-story-" + std::to_string(rd()));
        fs::create_directories(root / "story");
        text = StoriesText();
        std::ofstream(root / "story" / "Bench.json", std::ios::binary) << text;
        oldRoots = engine::Assets::Roots();
        engine::Assets::SetRoots({root});
    }
    ~StoryFolder() {
        engine::Assets::SetRoots(oldRoots);
        engine::Assets::ClearCache();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::string text;
    std::vector<fs::path> oldRoots;
};

void BM_ParseStoriesBaseline(benchmark::State& state) {
    StoryFolder folder;
    for (auto _ : state) {
        std::ifstream in(folder.root / "story" / "Bench.json", std::ios::binary);
        auto doc = engine::Json::parse(in);
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * kStories);
}
BENCHMARK(BM_ParseStoriesBaseline)->Unit(benchmark::kMillisecond);

void BM_StorySetup(benchmark::State& state) {
    StoryFolder folder;
    auto* catalogue =
        engine::GameObject::Create("Story")->AddComponent<solvane::events::StoryCatalogue>();
    catalogue->storyFiles = {"story/Bench"};
    for (auto _ : state) {
        engine::Assets::ClearCache();  // parsed again, as at every scene load
        catalogue->Setup(nullptr);
        benchmark::DoNotOptimize(catalogue->allStories().size());
    }
    state.SetItemsProcessed(state.iterations() * kStories);
}
BENCHMARK(BM_StorySetup)->Unit(benchmark::kMillisecond);

}  // namespace
