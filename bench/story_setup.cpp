// Setting up the story catalogue: 2,000 stories in one story file (argument 0: lean stories like
// the shipped one; 1: each with a condition tree and seven commands), read from disk through the
// asset store as at every main-scene load, against a baseline of parsing the same file's JSON text.
// Goal: within 3 times the bare parse and under 16.7 ms (one frame), so reading and checking the
// trees adds little to the parse itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "story/StoryCatalogue.h"
#include "story/StoryReader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStories = 2000;

// Rich stories (a three-level condition tree and seven commands) or lean ones shaped like the
// shipped tutorial story (three commands, no condition).
std::string StoriesText(bool rich) {
    std::string text = R"({"stories": [)";
    for (int i = 0; i < kStories; ++i) {
        if (i) text += ",";
        const std::string n = std::to_string(i);
        if (!rich) {
            text += R"({"storyKey": "bench-)" + n + R"(", "flag": 2, "alternativeFlag": 100,
                "restartOnSuspend": true, "events": {"class": "EvSet", "events": [
                {"class": "SetFlag", "flagType": 100, "isOn": true}, {"class": "EvSavePlayData"},
                {"class": "EvLog", "msg": "story )" +
                    n + R"( ends"}]}})";
            continue;
        }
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
    explicit StoryFolder(bool rich) {
        std::random_device rd;
        root = fs::temp_directory_path() / ("solvane-bench-story-" + std::to_string(rd()));
        fs::create_directories(root / "story");
        text = StoriesText(rich);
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
    StoryFolder folder(state.range(0) != 0);
    for (auto _ : state) {
        auto doc = engine::Json::parse(folder.text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * kStories);
}
BENCHMARK(BM_ParseStoriesBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StorySetup(benchmark::State& state) {
    StoryFolder folder(state.range(0) != 0);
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
BENCHMARK(BM_StorySetup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reader's own share: the trees read from a document parsed beforehand.
void BM_StoryReaderOnly(benchmark::State& state) {
    const auto doc = engine::Json::parse(StoriesText(state.range(0) != 0));
    for (auto _ : state) {
        std::vector<std::shared_ptr<solvane::events::StoryAssets>> stories;
        std::vector<solvane::events::EvBehaviour*> scene;
        solvane::events::StoryReader("bench", nullptr).Read(doc, stories, scene);
        benchmark::DoNotOptimize(stories.size());
    }
}
BENCHMARK(BM_StoryReaderOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
