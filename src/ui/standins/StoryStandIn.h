#pragma once
// The story catalogue as it stands until the story player and its talk screens exist. It reads
// every story from one data asset and, asked to play one, carries out the story's progress
// commands at once (progress flags and saves of the player record) and then marks the story as
// played, as every played story is. Lines, camera moves, pamphlets and the other commands need
// the talk screens: they are skipped with a warning, so a story here changes nothing beyond its
// flags.
//
// The asset: {"stories": [{"storyKey", "priority", "hasFlag", "flag", "alternativeFlag",
// "trigger", "restartOnSuspend", "events"}, ...]}; only "storyKey" is required. "events" is a
// command tree of objects named by "class": "EvSet" holds a list "events", "SetFlag" has
// "flagType" and "isOn", "EvSavePlayData" nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainParts.h"
#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "masterdata/types/EvTriggerType.h"
#include "save/FlagType.h"

namespace solvane {

// One command of a story, in the order the story runs them.
struct StoryCommand {
    std::string className;
    FlagType flagType = FlagType::FirstLaunch;
    bool isOn = true;
};

class DataStory : public StoryAsset {
public:
    std::string storyKey;
    int32_t priority = 0;
    bool hasFlag = true;
    FlagType flag = FlagType::FirstLaunch;
    FlagType alternativeFlag = FlagType::None;
    EvTriggerType trigger = EvTriggerType::Talk;
    bool restartOnSuspend = false;
    std::vector<StoryCommand> events;

    bool RestartOnSuspend() const override { return restartOnSuspend; }
    std::string key() const override { return storyKey; }
};

class StoryStandIn : public engine::Behaviour, public Story {
public:
    using Story::Play;

    // The stories of a document in their order. A story that is not an object, has no key or
    // has a field of the wrong type or an unknown flag or trigger is left out with one error
    // naming `source` and the story; a document without a "stories" list gives none and one
    // error.
    static std::vector<std::unique_ptr<DataStory>> Read(const engine::Json& doc,
                                                        std::string_view source);

    // The data asset of the stories.
    std::string assetKey = "story/Stories";

    // Reads the stories and indexes them by key; two stories of one key are a fault of the
    // story data and stop the set-up.
    void Setup(Main* main) override;
    StoryAsset* FindStory(const std::string& key) override;
    // Runs the story's commands, then sets its flag and saves the player record.
    engine::Task<> Play(StoryAsset& story, bool skipUiSetup, bool waitForOtherOverlays) override;

    const std::vector<std::unique_ptr<DataStory>>& stories() const { return stories_; }

private:
    std::vector<std::unique_ptr<DataStory>> stories_;
    std::map<std::string, DataStory*, std::less<>> key2Story_;
};

// Adds the catalogue to the main scene being built and hands it to its `Main`.
void BuildStoryStandIn();

}  // namespace solvane
