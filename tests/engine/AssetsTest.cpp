/*
 * Exercises the asset store against real files: the tests write JSON documents, media files and
 * manifests under a temporary folder, load them by key or by label, and check the results, the
 * cache and what was logged. The store is static, so the fixture swaps its root folders before a
 * test and puts the former ones back afterwards. Write() also makes the store reread its
 * manifests, so a test about a stale index has to write to disk directly. Log captures are opened
 * after the files are in place, so their counts cover just the calls that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TaskTestSupport.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A private pair of asset roots per test (data/ and assets/), with helpers to write files.
class AssetsTest : public testing::TaskTest {
protected:
    // The base set-up runs first and the base tear-down last, so the roots are changed and
    // restored within its span. The random numbers in the folder name keep test processes that run
    // side by side out of each other's files.
    void SetUp() override {
        TaskTest::SetUp();
        std::random_device rd;
        root_ = fs::temp_directory_path() /
                ("solvane-assets-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "assets");
        // The old roots must be read before SetRoots replaces them; TearDown has no other source
        // for them.
        oldRoots_ = Assets::Roots();
        Assets::SetRoots({root_ / "data", root_ / "assets"});
    }
    // The store gets its old roots back before the folder is deleted, so it is not left pointing
    // at folders that are gone. The error_code overload keeps a failed delete from throwing, so
    // the base tear-down still runs.
    void TearDown() override {
        Assets::SetRoots(oldRoots_);
        std::error_code ec;
        fs::remove_all(root_, ec);
        TaskTest::TearDown();
    }

    // Takes a path below root_, so it has to start with data/ or assets/ to land in a root. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the manifests are reread. Binary mode keeps the bytes as given.
    void Write(const fs::path& relative, const std::string& text) {
        auto p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        Assets::RereadManifests();
    }
    // Wraps the entries in the object a manifest consists of, {"assets": [...]}. A damaged
    // manifest can't be made this way; tests that need one pass raw text to Write.
    void WriteManifest(const fs::path& relative, const Json& entries) {
        Write(relative, Json{{"assets", entries}}.dump());
    }

    fs::path root_;
    std::vector<fs::path> oldRoots_;
};

TEST_F(AssetsTest, ALabelLoadsEveryAssetWithRisingProgress) {
    Json entries = Json::array();
    for (int i = 0; i < 25; ++i) {
        const std::string key = "boot/item" + std::to_string(i);
        // True for i = 4, 9, 14, 19 and 24: five sprites, which leaves twenty JSON documents. The
        // label counts checked below rest on this split.
        const bool sprite = i % 5 == 4;
        if (sprite) {
            Write("assets/boot/item" + std::to_string(i) + ".png", "png");
            entries.push_back({{"key", key},
                               {"file", "boot/item" + std::to_string(i) + ".png"},
                               {"kind", "sprite"},
                               {"labels", {"StartUp"}}});
        } else {
            Write("assets/boot/item" + std::to_string(i) + ".json",
                  "{\"n\": " + std::to_string(i) + "}");
            entries.push_back({{"key", key},
                               {"file", "boot/item" + std::to_string(i) + ".json"},
                               {"labels", {"StartUp", "Other"}}});
        }
    }
    // A second key for a file that item0 already uses, under "Other" alone: it must not show up
    // among the StartUp assets.
    entries.push_back({{"key", "elsewhere"}, {"file", "boot/item0.json"}, {"labels", {"Other"}}});
    WriteManifest("assets/boot.manifest.json", entries);

    std::vector<std::pair<int, int>> progress;
    auto t = Assets::LoadLabelAsync(
        "StartUp", [&](int done, int total) { progress.emplace_back(done, total); });
    // Ten assets per frame: 1..10 now, 11..20 next frame, 21..25 the frame after.
    EXPECT_EQ(progress.size(), 10u);
    // Each Frame() lets the load take its next batch; the first batch already ran inside
    // LoadLabelAsync itself.
    Frame();
    EXPECT_EQ(progress.size(), 20u);
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    ASSERT_EQ(progress.size(), 25u);
    // The total is 25 from the first report on, and the done count rises by one per asset even
    // though the work comes in batches.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(progress[i], std::make_pair(i + 1, 25));

    const auto handles = t.GetResult();
    ASSERT_EQ(handles.size(), 25u);
    EXPECT_EQ(handles[0]->key, "boot/item0");  // manifest order
    EXPECT_EQ(handles[4]->kind, AssetKind::Sprite);
    // Item 3 is one of the JSON documents (3 % 5 is not 4), so its handle carries the parsed {"n":
    // 3}.
    EXPECT_EQ((*handles[3]->data)["n"], 3);
    EXPECT_EQ(Assets::LocationsOfLabel("StartUp", AssetKind::Sprite).size(), 5u);
    // The twenty JSON items plus "elsewhere"; the sprites carry just the StartUp label.
    EXPECT_EQ(Assets::LocationsOfLabel("Other").size(), 21u);
    EXPECT_TRUE(Assets::LocationsOfLabel("NoSuchLabel").empty());
    EXPECT_TRUE(unobserved.empty());
}

// Of three entries one can be loaded. The two failures still move the progress on, so a loading
// bar reaches its end, but they give no handle, so the result may be shorter than the total.
TEST_F(AssetsTest, AnAssetThatFailsInALabelIsCountedAndLeftOut) {
    Write("data/a.json", "{}");
    WriteManifest("data/l.manifest.json",
                  Json::array({
                      {{"key", "a"}, {"file", "a.json"}, {"labels", {"L"}}},
                      {{"key", "gone"}, {"file", "gone.json"}, {"labels", {"L"}}},
                      {{"key", "ui/Dialog"}, {"kind", "template"}, {"labels", {"L"}}},
                  }));
    LogCapture capture;
    std::vector<int> seen;
    // Both numbers are packed into one: 1 of 3 becomes 13, 2 of 3 becomes 23. Three assets fit in
    // the first batch, so the task is complete without a Frame().
    auto t = Assets::LoadLabelAsync(
        "L", [&](int done, int total) { seen.push_back(done * 10 + total); });
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(seen, (std::vector<int>{13, 23, 33}));
    EXPECT_EQ(t.GetResult().size(), 1u);
    EXPECT_EQ(capture.Errors(), 2);  // the missing file and the unregistered template
}

// Manifests in nested folders are found, and label order follows their paths whatever order the
// folders list them in. A folder named like a data file is no data file.
TEST_F(AssetsTest, NestedManifestsAreFoundInPathOrder) {
    Write("data/z.json", "1");
    Write("data/deep/er/b.json", "2");
    WriteManifest("data/z.manifest.json",
                  Json::array({{{"key", "z"}, {"file", "z.json"}, {"labels", {"L"}}}}));
    // The file name is resolved against the manifest's own folder: "b.json" here means
    // data/deep/er/b.json, which holds 2. This manifest is written after z's but sorts before it,
    // so its label entry comes first.
    WriteManifest("data/deep/er/b.manifest.json",
                  Json::array({{{"key", "b"}, {"file", "b.json"}, {"labels", {"L"}}}}));
    WriteManifest("data/a/a.manifest.json",
                  Json::array({{{"key", "a"}, {"file", "../z.json"}, {"labels", {"L"}}}}));
    fs::create_directories(root_ / "data" / "folder.json");
    std::vector<std::string> keys;
    for (const auto& location : Assets::LocationsOfLabel("L")) keys.push_back(location.key);
    // "../" is refused in a manifest's file, so "a" is left out with an error.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "z"}));
    ASSERT_TRUE(Assets::LoadData("b"));
    EXPECT_EQ(*Assets::LoadData("b"), Json(2));
    // Opened this late so that the error about the refused "../" entry is not counted with the one
    // for the folder.
    LogCapture capture;
    EXPECT_EQ(Assets::LoadData("folder"), nullptr);
    EXPECT_EQ(capture.Errors(), 1);
}

// The manifests are indexed once per set of roots: clearing the cache keeps the index (a start-up
// clears it without paying for the manifests again), and only an explicit re-read or a change of
// roots sees a manifest changed on disk. Within an entry a key given twice keeps its last value,
// and labels that are not texts are left out.
TEST_F(AssetsTest, ManifestsAreReadOncePerSetOfRoots) {
    Write("data/a.json", "1");
    Write("data/b.json", "2");
    Write("data/m.manifest.json",
          R"({"assets": [{"key": "x", "file": "a.json", "file": "b.json",
                          "labels": ["L", 7, null, "M"]}]})");
    // Loading gives 2, the content of b.json, which shows that the second "file" won.
    ASSERT_NE(Assets::LoadData("x"), nullptr);
    EXPECT_EQ(*Assets::LoadData("x"), Json(2));
    EXPECT_EQ(Assets::LocationsOfLabel("M").size(), 1u);
    // The number 7 in the label list is dropped, not turned into the text "7".
    EXPECT_EQ(Assets::LocationsOfLabel("7").size(), 0u);

    // Changed on disk behind the store's back.
    std::ofstream(root_ / "data" / "m.manifest.json", std::ios::trunc)
        << R"({"assets": [{"key": "y", "file": "a.json"}]})";
    // The stream above bypasses Write(), which would have reread the manifests. Clearing the cache
    // drops loaded assets but not the index, so "x" is still known and "y" is not.
    Assets::ClearCache();
    EXPECT_TRUE(Assets::Exists("x"));
    EXPECT_FALSE(Assets::Exists("y"));
    Assets::RereadManifests();
    EXPECT_FALSE(Assets::Exists("x"));
    ASSERT_NE(Assets::LoadData("y"), nullptr);
    EXPECT_EQ(*Assets::LoadData("y"), Json(1));

    std::ofstream(root_ / "data" / "m.manifest.json", std::ios::trunc) << R"({"assets": 5})";
    // Setting the very same roots again is enough to discard the index.
    Assets::SetRoots(Assets::Roots());
    // The capture starts after SetRoots, so the complaint must come from the Exists() call: the
    // index is built when it is first needed.
    LogCapture capture;
    EXPECT_FALSE(Assets::Exists("y"));
    EXPECT_TRUE(capture.Contains("m.manifest.json is not valid"));
}

// Whatever the kind asked for, a failed load returns null and logs exactly one error. Keys that
// climb out of the roots or are absolute fail in the same way, even if such a file exists on the
// machine.
TEST_F(AssetsTest, AMissingKeyGivesNoneAndOneError) {
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"LoadData", [] { return Assets::LoadData("nope") == nullptr; }},
        {"Load", [] { return Assets::Load("nope") == nullptr; }},
        {"Load sprite", [] { return Assets::Load("nope", AssetKind::Sprite) == nullptr; }},
        {"Load template", [] { return Assets::Load("nope", AssetKind::Template) == nullptr; }},
        {"escaping key", [] { return Assets::Load("../outside") == nullptr; }},
        {"absolute key", [] { return Assets::LoadData("/etc/hostname") == nullptr; }},
    };
    for (const auto& [name, call] : calls) {
        // A fresh capture per row, so that one row's error can't make up for another's silence.
        LogCapture capture;
        EXPECT_TRUE(call()) << name;
        EXPECT_EQ(capture.Errors(), 1) << name;
    }
    LogCapture capture;
    // TryLoadData and Exists are the silent ways to ask: a missing key is an expected answer
    // there. The async load completes with null instead of failing its task.
    EXPECT_EQ(Assets::TryLoadData("nope"), nullptr);
    EXPECT_FALSE(Assets::Exists("nope"));
    auto async = Assets::LoadAsync("nope");
    Frame();
    ASSERT_TRUE(async.IsCompleted());
    EXPECT_EQ(async.GetResult(), nullptr);
    EXPECT_EQ(capture.Errors(), 1);  // the async load only
}

TEST_F(AssetsTest, AJsonAssetIsParsedOnceHoweverOftenItIsLoaded) {
    Write("data/master/Table.json", R"({"rows": [1, 2]})");
    // The parse counter is shared by all loads in the process, so the tests compare differences
    // and not absolute values.
    const int before = Assets::ParseCount();
    auto doc = Assets::LoadData("master/Table");
    ASSERT_NE(doc, nullptr);
    // This compares pointers, not contents: repeated loads hand out the same document, and so do
    // the handles below.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Assets::LoadData("master/Table"), doc);
    auto h1 = Assets::Load("master/Table");
    auto h2 = Assets::Load("master/Table", AssetKind::Data);
    auto async = Assets::LoadAsync("master/Table");
    EXPECT_TRUE(async.IsCompleted());  // cached: no frame to wait
    EXPECT_EQ(h1->data, doc);
    EXPECT_EQ(async.GetResult(), h1);
    EXPECT_EQ(Assets::ParseCount() - before, 1);
}

// Every Load adds one to the key's count and every Release takes one off; at zero the asset leaves
// the cache and the next Load parses the file again. Here the count goes 1, 2, 1, 2, 1, 0.
TEST_F(AssetsTest, ReleasingEveryHandleForgetsTheAsset) {
    Write("data/cfg.json", R"({"v": 1})");
    const int before = Assets::ParseCount();
    auto a = Assets::Load("cfg");
    auto b = Assets::Load("cfg");
    EXPECT_EQ(Assets::HandleCount("cfg"), 2);
    Assets::Release(a);
    EXPECT_EQ(Assets::HandleCount("cfg"), 1);
    EXPECT_EQ(Assets::Load("cfg"), b);  // still cached
    // Two releases, because the Load inside the check above took another count.
    Assets::Release(b);
    Assets::Release(b);
    EXPECT_EQ(Assets::HandleCount("cfg"), 0);
    EXPECT_EQ((*a->data)["v"], 1);  // a released handle still reads safely
    EXPECT_EQ(Assets::ParseCount() - before, 1);

    auto again = Assets::Load("cfg");
    EXPECT_EQ(Assets::ParseCount() - before, 2);
    LogCapture capture;
    Assets::Release(again);
    Assets::Release(again);  // once too often
    // Releasing null is accepted in silence, so the one warning comes from the surplus release.
    Assets::Release(nullptr);
    EXPECT_EQ(capture.Warnings(), 1);

    // A document loaded without a handle stays cached after its handles are given back.
    auto doc = Assets::LoadData("cfg");
    auto h = Assets::Load("cfg");
    Assets::Release(h);
    EXPECT_EQ(Assets::LoadData("cfg"), doc);
}

// "se/bell" gets its kind from its manifest entry, so it can be loaded without naming one. The
// other two have no entry and are found through the requested kind and the file's extension.
TEST_F(AssetsTest, KindsComeFromTheManifestOrTheFileName) {
    Write("assets/ui/icon.png", "png");
    Write("assets/se/bell.ogg", "ogg");
    Write("assets/bgm/theme.wav", "wav");
    WriteManifest("assets/a.manifest.json",
                  Json::array({{{"key", "se/bell"}, {"file", "se/bell.ogg"}, {"kind", "audio"}}}));
    LogCapture capture;
    auto icon = Assets::Load("ui/icon", AssetKind::Sprite);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->file, root_ / "assets/ui/icon.png");
    // Media files are located but not parsed, so the handle has a path and no document.
    EXPECT_EQ(icon->data, nullptr);
    auto theme = Assets::Load("bgm/theme", AssetKind::Audio);
    ASSERT_NE(theme, nullptr);
    auto bell = Assets::Load("se/bell");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->kind, AssetKind::Audio);
    EXPECT_EQ(capture.Errors(), 0);

    // Asked as another kind: none and an error, cached or not.
    EXPECT_EQ(Assets::Load("se/bell", AssetKind::Sprite), nullptr);
    EXPECT_EQ(Assets::Load("ui/icon", AssetKind::Audio), nullptr);
    EXPECT_EQ(Assets::LoadData("se/bell"), nullptr);
    EXPECT_EQ(capture.Errors(), 3);
}

// The builder is kept in a std::any, so the caller must ask for exactly the registered type.
// any_cast to a reference throws on a mismatch, while TemplateBuilder answers null.
TEST_F(AssetsTest, TemplatesResolveToTheirRegisteredBuilders) {
    using Builder = std::function<int()>;
    Assets::RegisterTemplate("ui/Dialog", Builder([] { return 7; }));
    auto h = Assets::Load("ui/Dialog", AssetKind::Template);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::any_cast<const Builder&>(h->builder)(), 7);
    ASSERT_NE(Assets::TemplateBuilder<Builder>("ui/Dialog"), nullptr);
    EXPECT_EQ(Assets::TemplateBuilder<int>("ui/Dialog"), nullptr);  // another type: none

    Assets::RegisterTemplate("ui/Dialog", Builder([] { return 8; }));
    // A new registration under the same key must reach the next Load, even though the key was
    // loaded before.
    auto replaced = Assets::Load("ui/Dialog", AssetKind::Template);
    EXPECT_EQ(std::any_cast<const Builder&>(replaced->builder)(), 8);

    Assets::UnregisterTemplate("ui/Dialog");
    LogCapture capture;
    EXPECT_EQ(Assets::Load("ui/Dialog", AssetKind::Template), nullptr);
    EXPECT_EQ(capture.Errors(), 1);
}

// Contrast with a cached asset, whose async load is complete at once. The finished task holds one
// handle, counted like one from Load.
TEST_F(AssetsTest, AnUncachedAsyncLoadCompletesInTheNextFrame) {
    Write("data/later.json", "[1]");
    auto t = Assets::LoadAsync("later", AssetKind::Data);
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    ASSERT_TRUE(t.IsCompleted());
    ASSERT_NE(t.GetResult(), nullptr);
    EXPECT_EQ(Assets::HandleCount("later"), 1);
}

TEST_F(AssetsTest, DamagedFilesAndManifestsAreReportedAndSkipped) {
    Write("data/ok.json", "{}");
    Write("data/broken.json", "{\"rows\": [1, ");
    // 1e999 is well-formed JSON but exceeds the range of a double, so the parser fails in another
    // way than on the truncated file above.
    Write("data/overflow.json", R"({"v": 1e999})");  // no syntax error, still not loadable
    Write("data/bad.manifest.json", "{not json");
    WriteManifest("data/mixed.manifest.json",
                  Json::array({
                      {{"key", "escape"}, {"file", "../../outside.json"}, {"labels", {"M"}}},
                      {{"key", "abs"}, {"file", "/etc/hostname"}, {"labels", {"M"}}},
                      {{"key", "odd"}, {"file", "ok.json"}, {"kind", "video"}, {"labels", {"M"}}},
                      {{"key", "nofile"}, {"kind", "sprite"}, {"labels", {"M"}}},
                      {{"file", "ok.json"}},
                      "not an object",
                      {{"key", "fine"}, {"file", "ok.json"}, {"labels", {"M"}}},
                  }));
    WriteManifest("data/z.manifest.json",
                  Json::array({{{"key", "fine"}, {"file", "broken.json"}, {"labels", {"M"}}}}));
    LogCapture capture;
    const auto locations = Assets::LocationsOfLabel("M");
    ASSERT_EQ(locations.size(), 1u);  // only "fine" survives; the later manifest's entry wins
    EXPECT_EQ(locations[0].file.filename(), "broken.json");
    // One error for the unreadable manifest and six for the entries of mixed: escape, abs, odd,
    // nofile, the one without a key and the plain text. The warning is for "fine", which two
    // manifests define.
    EXPECT_EQ(capture.Errors(), 7);
    EXPECT_EQ(capture.Warnings(), 1);

    capture.Clear();
    EXPECT_EQ(Assets::LoadData("broken"), nullptr);
    // "fine" now stands for broken.json, so the damaged file is tried under two keys and each
    // attempt reports its own error.
    EXPECT_EQ(Assets::Load("fine"), nullptr);
    EXPECT_EQ(Assets::LoadData("overflow"), nullptr);
    EXPECT_EQ(capture.Errors(), 3);
    EXPECT_NE(Assets::LoadData("ok"), nullptr);
}

// A document that was Put hides the file of the same key until it is removed. A handle keeps the
// document it was loaded with, so replacing or removing the entry does not change what h reads.
TEST_F(AssetsTest, MemoryAssetsWinAndCanBeReplaced) {
    Write("data/mem.json", R"({"from": "file"})");
    Assets::Put("mem", Json{{"from", "memory"}});
    EXPECT_EQ((*Assets::LoadData("mem"))["from"], "memory");
    auto h = Assets::Load("mem");
    Assets::Put("mem", Json{{"from", "memory again"}});
    EXPECT_EQ((*Assets::Load("mem")->data)["from"], "memory again");
    Assets::Remove("mem");
    EXPECT_EQ((*Assets::LoadData("mem"))["from"], "file");
    EXPECT_EQ((*h->data)["from"], "memory");
}

}  // namespace
}  // namespace engine
