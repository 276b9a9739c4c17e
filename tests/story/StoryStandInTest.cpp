// The story catalogue's stand-in: stories read from data, a story played by key carrying out its
// progress commands and marked as played, and the shipped tutorial story unlocking the quest tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/standins/StoryStandIn.h"

namespace solvane {
namespace {

// Reads stories from JSON documents and plays them through StoryStandIn, then looks at the flags
// and the log. The fixture gives each test a save folder of its own, and StartSave puts a new save
// manager over that folder. A test that calls it again in the middle acts as a new launch and sees
// only what reached the file. Stories come either from an asset through Setup and are played by
// key, or straight from Read and are played as objects.
class StoryStandInTest : public ::testing::Test {
protected:
    // The data path, the secret and the sync options are set before StartSave, because OnGameStart
    // is where the save manager starts working with the folder.
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test processes running side by side out of each
        // other's saves.
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-story-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        StartSave();
        story_ = engine::GameObject::Create("Story")->AddComponent<StoryStandIn>();
    }
    void StartSave() {
        // The registry is cleared first, since the assignment below destroys the old manager and
        // would leave a dangling pointer there.
        Mgr::SetSave(nullptr);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
    }
    void TearDown() override {
        Mgr::SetSave(nullptr);
        save_.reset();
        platform::SaveFile::SetSyncOptions({});
        platform::SaveSecrets::Reset();
        // With an error code, remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The reference belongs to the current save manager. It has to be fetched anew after StartSave
    // and not kept across it.
    FlagData& flags() { return save_->Get<PlayData>(SaveRecordSlot::play).flag; }
    // The stand-in plays a story within the call.
    void Play(const std::string& key) {
        // No frame is run between the call and the check, so a story still waiting here would fail
        // the test.
        engine::Task<> play = story_->Play(key, false, true);
        EXPECT_EQ(play.Status(), engine::TaskStatus::Succeeded);
    }
    // Plays a story the catalogue does not hold, so no Setup is needed before it.
    void Play(StoryAsset& story) {
        engine::Task<> play = story_->Play(story, false, true);
        EXPECT_EQ(play.Status(), engine::TaskStatus::Succeeded);
    }

    std::filesystem::path folder_;
    std::unique_ptr<SaveManager> save_;
    StoryStandIn* story_ = nullptr;
};

TEST_F(StoryStandInTest, ReadingKeepsGoodStoriesAndLeavesOutEachBrokenOneWithAnError) {
    engine::LogCapture log;
    // Eleven entries, of which only "a" and "b" are good. The rest fail on shape, key, number,
    // flag, trigger or command. "h" fails because 4294967296 is 2 to the power of 32, one more
    // than 32 bits can hold. In "f" one bad command inside a list rejects the whole story.
    const auto doc = engine::Json::parse(R"({"stories": [
        {"storyKey": "a", "priority": 3, "flag": 2, "alternativeFlag": 100, "trigger": 11,
         "restartOnSuspend": true,
         "events": {"class": "EvSet", "events": [
             {"class": "SetFlag", "flagType": 100},
             {"class": "EvSet", "events": [{"class": "SetFlag", "flagType": 101, "isOn": false}]},
             {"class": "EvSavePlayData"},
             {"class": "TalkLine"}]}},
        {"storyKey": "b", "hasFlag": false},
        "not an object",
        {"priority": 1},
        {"storyKey": ""},
        {"storyKey": "c", "priority": "high"},
        {"storyKey": "d", "flag": 99999},
        {"storyKey": "e", "trigger": 2},
        {"storyKey": "f", "events": {"class": "EvSet", "events": [{"flagType": 1}]}},
        {"storyKey": "g", "events": {"class": "SetFlag", "flagType": 1, "isOn": "yes"}},
        {"storyKey": "h", "priority": 4294967296}
    ]})");
    const auto stories = StoryStandIn::Read(doc, "stories.json");
    ASSERT_EQ(stories.size(), 2u);
    const DataStory& a = *stories[0];
    EXPECT_EQ(a.key(), "a");
    EXPECT_EQ(a.priority, 3);
    EXPECT_EQ(a.flag, FlagType::Tutorial1);
    EXPECT_EQ(a.alternativeFlag, FlagType::UnlockMenuQuest);
    EXPECT_EQ(a.trigger, EvTriggerType::BossStart);
    EXPECT_TRUE(a.RestartOnSuspend());
    // The lists are run in order, nested ones in their place.
    ASSERT_EQ(a.events.size(), 4u);
    EXPECT_EQ(a.events[0].flagType, FlagType::UnlockMenuQuest);
    EXPECT_TRUE(a.events[0].isOn);
    EXPECT_EQ(a.events[1].flagType, FlagType::UnlockMenuPowerUp);
    EXPECT_FALSE(a.events[1].isOn);
    EXPECT_EQ(a.events[2].className, "EvSavePlayData");
    EXPECT_EQ(a.events[3].className, "TalkLine");
    EXPECT_FALSE(stories[1]->hasFlag);
    EXPECT_EQ(stories[1]->alternativeFlag, FlagType::None);
    // One error for each of the nine entries left out.
    EXPECT_EQ(log.Errors(), 9);
    // Stories are numbered from 0 and broken ones count too, so "c", the sixth entry, is story 5.
    EXPECT_TRUE(log.Contains("stories.json: story 5 left out: priority is not a whole number"));

    // A document that is valid JSON but has no list of stories gives an empty result and a log
    // line, not an exception.
    EXPECT_TRUE(StoryStandIn::Read(engine::Json::parse("[1]"), "list.json").empty());
    EXPECT_TRUE(log.Contains("list.json: no list \"stories\""));
}

TEST_F(StoryStandInTest, APlayedStoryRunsItsCommandsThenIsMarkedAndSaved) {
    engine::LogCapture log;
    story_->assetKey = "no/such/stories";
    story_->Setup(nullptr);  // a missing asset is logged and leaves the catalogue empty
    EXPECT_EQ(story_->FindStory("story-1-tutorial"), nullptr);
    // Drops the error of the missing asset, so that the count below covers only the unknown key.
    log.Clear();
    Play("story-1-tutorial");  // no such story: logged, nothing changes
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(flags().IsFalse(FlagType::Tutorial1));

    story_->assetKey = "story/Stories";
    story_->Setup(nullptr);
    // Set in memory only, with no save asked for. It is found again after the new launch because
    // the story's own save writes the whole record.
    flags().SetOn(FlagType::UnlockMenuPowerUp);
    log.Clear();
    // The shipped tutorial story: it opens the quest tab, and once played it counts as played.
    Play("story-1-tutorial");
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(flags().IsMenuUnlocked(MenuType::Quest));
    EXPECT_TRUE(flags().IsTrue(FlagType::Tutorial1));
    // Both reached the file: a new launch reads them back.
    StartSave();
    EXPECT_TRUE(flags().IsMenuUnlocked(MenuType::Quest));
    EXPECT_TRUE(flags().IsTrue(FlagType::Tutorial1));
    EXPECT_TRUE(flags().IsMenuUnlocked(MenuType::PowerUp));
}

TEST_F(StoryStandInTest,
       CommandsThatNeedTheTalkScreensAreSkippedAndAStoryWithoutFlagStaysUnmarked) {
    engine::LogCapture log;
    // The entry names flag 2 but also says hasFlag false, and hasFlag decides: Tutorial1 stays
    // off. SetFlag stands after TalkLine, so its effect shows that a skipped command does not end
    // the list.
    auto stories = StoryStandIn::Read(engine::Json::parse(R"({"stories": [
        {"storyKey": "talk", "hasFlag": false, "flag": 2,
         "events": {"class": "EvSet", "events": [
             {"class": "TalkLine"}, {"class": "SetFlag", "flagType": 130}]}}]})"),
                                      "talk.json");
    ASSERT_EQ(stories.size(), 1u);
    Play(*stories[0]);
    EXPECT_TRUE(flags().IsTrue(FlagType::UnlockTalkBtn));
    EXPECT_TRUE(flags().IsFalse(FlagType::Tutorial1));
    // The skipped TalkLine is a warning and not an error.
    EXPECT_EQ(log.Warnings(), 1);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(StoryStandInTest, TwoStoriesOfOneKeyStopTheSetUp) {
    engine::Assets::Put("test/TwinStories",
                        engine::Json::parse(R"({"stories": [{"storyKey": "twin"},
                                                            {"storyKey": "twin"}]})"));
    story_->assetKey = "test/TwinStories";
    // A single broken entry is left out and the rest kept, but a key used twice throws, since a
    // story could no longer be found by key without doubt.
    EXPECT_THROW(story_->Setup(nullptr), std::runtime_error);
}

}  // namespace
}  // namespace solvane
