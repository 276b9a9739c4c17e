#include "ui/standins/StoryStandIn.h"

#include <stdexcept>
#include <utility>

#include "app/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/types/EnumInfo.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// A field of the wrong type names itself.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const engine::Json* Field(const engine::Json& story, const char* name) {
    const auto it = story.find(name);
    return it == story.end() || it->is_null() ? nullptr : &*it;
}

bool Bool(const engine::Json& story, const char* name, bool fallback) {
    const engine::Json* v = Field(story, name);
    if (!v) return fallback;
    if (!v->is_boolean()) throw BadField(std::string(name) + " is not true or false");
    return v->get<bool>();
}

int32_t Int(const engine::Json& story, const char* name, int32_t fallback) {
    const engine::Json* v = Field(story, name);
    if (!v) return fallback;
    if (!v->is_number_integer() || v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX)
        throw BadField(std::string(name) + " is not a whole number");
    return static_cast<int32_t>(v->get<int64_t>());
}

FlagType Flag(const engine::Json& story, const char* name, FlagType fallback) {
    const int32_t value = Int(story, name, static_cast<int32_t>(fallback));
    if (!IsFlagTypeDefined(value)) throw BadField(std::string(name) + " is not a progress flag");
    return static_cast<FlagType>(value);
}

// The commands of a tree in the order they run: a list's entries one after another.
void ReadCommands(const engine::Json& node, std::vector<StoryCommand>& out, int depth) {
    if (!node.is_object()) throw BadField("a command is not an object");
    // A tree deeper than this is not a story anyone wrote.
    if (depth > 32) throw BadField("the command tree is too deep");
    const engine::Json* cls = Field(node, "class");
    if (!cls || !cls->is_string()) throw BadField("a command has no class");
    StoryCommand command;
    command.className = cls->get<std::string>();
    if (command.className == "EvSet") {
        const engine::Json* list = Field(node, "events");
        if (!list) return;
        if (!list->is_array()) throw BadField("the events of an EvSet are not a list");
        for (const engine::Json& child : *list) ReadCommands(child, out, depth + 1);
        return;
    }
    if (command.className == "SetFlag") {
        command.flagType = Flag(node, "flagType", FlagType::FirstLaunch);
        command.isOn = Bool(node, "isOn", true);
    }
    out.push_back(std::move(command));
}

}  // namespace

std::vector<std::unique_ptr<DataStory>> StoryStandIn::Read(const engine::Json& doc,
                                                           std::string_view source) {
    std::vector<std::unique_ptr<DataStory>> stories;
    const auto list = doc.is_object() ? doc.find("stories") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Log::ErrorF("{}: no list \"stories\"", source);
        return stories;
    }
    int index = 0;
    for (const engine::Json& row : *list) {
        try {
            if (!row.is_object()) throw BadField("not an object");
            const engine::Json* key = Field(row, "storyKey");
            if (!key || !key->is_string() || key->get<std::string>().empty())
                throw BadField("no storyKey");
            auto story = std::make_unique<DataStory>();
            story->storyKey = key->get<std::string>();
            story->priority = Int(row, "priority", 0);
            story->hasFlag = Bool(row, "hasFlag", true);
            story->flag = Flag(row, "flag", FlagType::FirstLaunch);
            story->alternativeFlag = Flag(row, "alternativeFlag", FlagType::None);
            const int32_t trigger = Int(row, "trigger", 0);
            if (!IsDefined<EvTriggerType>(trigger)) throw BadField("trigger is not a story moment");
            story->trigger = static_cast<EvTriggerType>(trigger);
            story->restartOnSuspend = Bool(row, "restartOnSuspend", false);
            if (const engine::Json* events = Field(row, "events"))
                ReadCommands(*events, story->events, 0);
            stories.push_back(std::move(story));
        } catch (const BadField& e) {
            engine::Log::ErrorF("{}: story {} left out: {}", source, index, e.what());
        }
        ++index;
    }
    return stories;
}

void StoryStandIn::Setup(Main* main) {
    (void)main;
    stories_.clear();
    key2Story_.clear();
    if (engine::JsonPtr doc = engine::Assets::LoadData(assetKey)) stories_ = Read(*doc, assetKey);
    for (const auto& story : stories_)
        if (!key2Story_.emplace(story->storyKey, story.get()).second)
            throw std::runtime_error("two stories have the key " + story->storyKey);
}

StoryAsset* StoryStandIn::FindStory(const std::string& key) {
    const auto it = key2Story_.find(key);
    return it == key2Story_.end() ? nullptr : it->second;
}

engine::Task<> StoryStandIn::Play(StoryAsset& asset, bool skipUiSetup, bool waitForOtherOverlays) {
    (void)skipUiSetup;
    (void)waitForOtherOverlays;
    auto* story = dynamic_cast<DataStory*>(&asset);
    SaveManager* save = Mgr::SaveOrNull();
    if (!story || !save) co_return;
    PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    for (const StoryCommand& command : story->events) {
        if (command.className == "SetFlag") {
            if (command.isOn)
                play.flag.SetOn(command.flagType);
            else
                play.flag.SetOff(command.flagType);
        } else if (command.className == "EvSavePlayData") {
            play.Save(false);
        } else {
            engine::Log::WarningF("story {}: {} needs the talk screens and is skipped",
                                  story->storyKey, command.className);
        }
    }
    // Played: marked so, as every story is once it ends.
    if (story->hasFlag) {
        play.flag.SetOn(story->flag);
        play.Save(false);
    }
    engine::Log::InfoF("story {} played", story->storyKey);
}

void BuildStoryStandIn() {
    engine::GameObject* mainObject = engine::GameObject::Find("Main");
    Main* main = mainObject ? mainObject->GetComponent<Main>() : nullptr;
    if (!main) return;
    main->storyObject = engine::GameObject::Create("Story");
    main->story = main->storyObject->AddComponent<StoryStandIn>();
}

}  // namespace solvane
