// The shipped story files, damaged node by node, either read or stop the set-up with a story data
// error naming the file; damaged bytes reach the catalogue as a failed load, never a crash.
#include <gtest/gtest.h>
#include <cctype>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Hostile.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "story/StoryCatalogue.h"
#include "story/StoryReader.h"
#include "story/talk/TalkLibrary.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// Damages story and talk documents loaded through engine::Assets and checks that reading them ends
// either normally or in a StoryDataError that names the file. The first two tests hand changed
// JSON straight to StoryReader. The third writes broken bytes under a temporary asset root and
// goes through StoryCatalogue::Setup, so loading and parsing are part of the path. It replaces the
// roots that engine::Assets holds and must put them back at its end.
std::vector<engine::AssetLocation> ShippedStoryFiles() {
    auto files = engine::Assets::LocationsOfLabel("story", engine::AssetKind::Data);
    // An empty list would let the loop over the files pass without reading anything.
    EXPECT_FALSE(files.empty());
    return files;
}

TEST(StoryRobustness, MutatedStoriesReadOrFailWithAStoryDataError) {
    engine::LogCapture quiet;
    hostile::Options options;
    options.maxDepth = 6;
    options.hugeSize = 5000;
    options.hugeDepth = 2;
    options.deepNesting = 3000;
    // Declared outside the loop because the reader is given its address and must find it alive
    // during Read.
    const events::StoryCalls calls = {{"UpdateFooterUnlock", [](const auto&) {}},
                                      {"HideAllOverlays", [](const auto&) {}}};
    for (const auto& file : ShippedStoryFiles()) {
        SCOPED_TRACE(file.key);
        const engine::JsonPtr doc = engine::Assets::LoadData(file.key);
        ASSERT_TRUE(doc);
        hostile::ForEachMutation(*doc, options, [&](const std::string& label, const Json& mutated) {
            // Fresh containers for each mutation, so nothing read from one damaged document
            // carries over into the next.
            std::vector<std::shared_ptr<events::StoryAssets>> stories;
            std::vector<events::EvBehaviour*> scene;
            try {
                events::StoryReader(file.key, &calls).Read(mutated, stories, scene);
            } catch (const events::StoryDataError& e) {
                EXPECT_NE(std::string(e.what()).find(file.key), std::string::npos) << label;
            } catch (const std::exception& e) {
                // A normal return is accepted without looking at what was read; an exception of
                // another kind is what fails the case.
                ADD_FAILURE() << label << ": threw " << e.what();
            }
        });
    }
}

TEST(StoryRobustness, MutatedTalkFilesReadOrFailWithAStoryDataError) {
    engine::LogCapture quiet;
    hostile::Options options;
    options.maxDepth = 6;
    options.hugeSize = 5000;
    options.hugeDepth = 2;
    options.deepNesting = 3000;
    const auto files = engine::Assets::LocationsOfLabel("talk", engine::AssetKind::Data);
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.key);
        const engine::JsonPtr doc = engine::Assets::LoadData(file.key);
        ASSERT_TRUE(doc);
        hostile::ForEachMutation(*doc, options, [&](const std::string& label, const Json& mutated) {
            events::TalkLibrary talks;
            try {
                events::StoryReader(file.key, nullptr).ReadTalks(mutated, talks);
            } catch (const events::StoryDataError& e) {
                EXPECT_NE(std::string(e.what()).find(file.key), std::string::npos) << label;
            } catch (const std::exception& e) {
                ADD_FAILURE() << label << ": threw " << e.what();
            }
        });
    }
}

TEST(StoryRobustness, DamagedBytesStopTheSetUpWithAnErrorNamingTheFile) {
    engine::LogCapture quiet;
    std::mt19937 rng(5150);
    // A copy, so the SetRoots call below cannot change it before it is put back.
    const auto oldRoots = engine::Assets::Roots();
    std::random_device rd;
    const fs::path root =
        fs::temp_directory_path() / ("solvane-hostile-story-" + std::to_string(rd()));
    fs::create_directories(root / "story");
    // Has to be resolved while the shipped roots are in force, since the same key leads into the
    // temporary folder later.
    const fs::path shipped = *engine::Assets::Resolve("story/Stories");
    std::stringstream text;
    text << std::ifstream(shipped, std::ios::binary).rdbuf();
    // A cut that only drops the closing line break leaves a whole document: cut into the content.
    std::string content = text.str();
    // The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
    while (!content.empty() && std::isspace(static_cast<unsigned char>(content.back())))
        content.pop_back();
    std::vector<std::string> damaged = hostile::Truncations(content, rng, 6);
    damaged.push_back(hostile::RandomBytes(rng, 400));
    damaged.push_back(hostile::DeepText(5000));
    engine::Assets::SetRoots({root});
    auto* catalogue = engine::GameObject::Create("Story")->AddComponent<events::StoryCatalogue>();
    catalogue->storyFiles = {"story/Stories"};
    for (const auto& bytes : damaged) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Setup reads them.
        std::ofstream(root / "story" / "Stories.json", std::ios::binary | std::ios::trunc) << bytes;
        // Without this the loader could answer from the previous case's cached result.
        engine::Assets::ClearCache();
        try {
            catalogue->Setup(nullptr);
            // Unlike in the tests above, a normal return is a failure here.
            ADD_FAILURE() << "read " << bytes.size() << " damaged bytes";
        } catch (const events::StoryDataError& e) {
            EXPECT_NE(std::string(e.what()).find("Stories.json"), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << bytes.size() << " bytes: threw " << e.what();
        }
    }
    // Later tests in the same process need the shipped roots and a cache free of this test's file.
    engine::Assets::SetRoots(oldRoots);
    engine::Assets::ClearCache();
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing.
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace solvane
