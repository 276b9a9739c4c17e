/*
 * Reads the stories into one list with two indexes, by key and by trigger, then picks and plays
 * them. Setup has to run before a story can be chosen: it rebuilds the lists and indexes from the
 * files and ends with the talk data. A moment passes through CreateEnvironment, the trigger's
 * list, CheckCondition and the priority draw. The story found goes to PlayAndMark, the one place
 * here that calls the player and sets the played flag.
 */
#include "story/StoryCatalogue.h"

#include <stdexcept>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/DeveloperSwitches.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "story/StoryReader.h"

namespace solvane::events {

namespace {

// GetStories returns a reference, so a trigger without stories needs an empty list that outlives
// the call.
const std::vector<IStoryAssets*> kNoStories;

}  // namespace

// The indexes hold plain pointers to the story assets and scene components, so they are emptied
// together with the lists that lead to those. A story file that fails to read throws out of here,
// leaving the rows read so far in the lists and the indexes empty.
void StoryCatalogue::Setup(Main* main) {
    main_ = main;
    stories_.clear();
    // Destroyed while the list still leads to them: without this a second Setup would leave the
    // old components on the game object beside the new ones.
    for (EvBehaviour* s : storiesInScene_) engine::Object::Destroy(s);
    storiesInScene_.clear();
    allStories_.clear();
    key2Story_.clear();
    triggerType2stoires_.clear();

    engine::GameObject* host = gameObject();
    std::vector<std::string> files = storyFiles;
    if (files.empty())
        for (const engine::AssetLocation& file :
             engine::Assets::LocationsOfLabel(storyLabel, engine::AssetKind::Data))
            files.push_back(file.key);
    for (const std::string& key : files) {
        const engine::DataLoadReport report = engine::Assets::LoadDataReported(key);
        const std::string source = report.file ? report.file->generic_string() : key;
        if (!report.data)
            throw StoryDataError(source + ": " +
                                 (report.failure.empty() ? "not found" : report.failure));
        StoryReader reader(source, &calls, [host]() -> EvBehaviour* {
            return host ? host->AddComponent<EvBehaviour>() : nullptr;
        });
        reader.Read(*report.data, stories_, storiesInScene_);
    }
    for (const auto& s : stories_) allStories_.push_back(s.get());
    for (EvBehaviour* s : storiesInScene_)
        if (s) allStories_.push_back(s);
    for (IStoryAssets* s : allStories_) {
        // A key already taken, in the same file or an earlier one, makes emplace report false, so
        // one story cannot silently hide another.
        if (!key2Story_.emplace(s->StoryKey(), s).second)
            throw StoryDataError("two stories have the key " + s->StoryKey());
        triggerType2stoires_[s->Trigger()].push_back(s);
    }
    // Comes last because CheckRows is handed this catalogue, whose story indexes are complete by
    // now.
    LoadTalks();
}

void StoryCatalogue::LoadTalks() {
    talks_.Clear();
    std::vector<std::string> files = talkFiles;
    if (files.empty() && storyFiles.empty())
        for (const engine::AssetLocation& file :
             engine::Assets::LocationsOfLabel(talkLabel, engine::AssetKind::Data))
            files.push_back(file.key);
    for (const std::string& key : files) {
        const engine::DataLoadReport report = engine::Assets::LoadDataReported(key);
        const std::string source = report.file ? report.file->generic_string() : key;
        if (!report.data)
            throw StoryDataError(source + ": " +
                                 (report.failure.empty() ? "not found" : report.failure));
        StoryReader(source, &calls).ReadTalks(*report.data, talks_);
    }
    talks_.CheckRows(*this);
}

const std::vector<IStoryAssets*>& StoryCatalogue::GetStories(EvTriggerType trigger) const {
    const auto it = triggerType2stoires_.find(trigger);
    return it == triggerType2stoires_.end() ? kNoStories : it->second;
}

IStoryAssets* StoryCatalogue::FindStoryAssets(const std::string& key) const {
    const auto it = key2Story_.find(key);
    return it == key2Story_.end() ? nullptr : it->second;
}

StoryAsset* StoryCatalogue::FindStory(const std::string& key) {
    return FindStoryAssets(key);
}

// A story has to pass each test in turn. The trigger is tested here too, although
// ChooseWithPriority already looks only at that trigger's list, because callers may pass any story
// and environment.
bool StoryCatalogue::CheckCondition(const IStoryAssets& story,
                                    const EvEnvironment& environment) const {
    if (story.Trigger() != environment.trigger) return false;
    if (story.HasFlag()) {
        const FlagData& flags = Mgr::Save().Get<PlayData>(SaveRecordSlot::play).flag;
        // A played story stays eligible only while its alternative flag is not set.
        if (flags.IsTrue(story.Flag()) &&
            (story.AlternativeFlag() == FlagType::None || flags.IsTrue(story.AlternativeFlag())))
            return false;
    }
    if (story.RouteType() != AcquisitionRouteType::None) {
        const IGameMode* mode = environment.world ? environment.world->currentMode : nullptr;
        // The two values are compared as sets of bits: a story with 3 passes in a mode with 2 (3 &
        // 2 is 2) but not in one with 4 (3 & 4 is 0). Without a world or a mode, a story bound to
        // a route does not fit.
        if (!mode || (static_cast<int32_t>(story.RouteType()) &
                      static_cast<int32_t>(mode->routeType())) == 0)
            return false;
    }
    if (story.HasCondition() && !(story.Condition() && story.Condition()->Check(&environment)))
        return false;
    // CreateEnvironment gives index 0, so a boss story with bossIndex 0 passes in a plain
    // environment, while bossIndex 3 needs a caller that supplies 3.
    if (story.ConditionalValue() != -1 && story.ConditionalValue() != environment.conditionalIndex)
        return false;
    const SessionData& session = SessionData::Current();
    const int32_t current = session.currentEventIndex;
    switch (story.EventConditionType()) {
        case StoryEventConditionType::NoEvent:
            return !session.IsInEvent();
        case StoryEventConditionType::Event:
            return story.EventId() == current;
        case StoryEventConditionType::Both:
            return !session.IsInEvent() || story.EventId() == -1 || story.EventId() == current;
    }
    return false;
}

EvEnvironment StoryCatalogue::CreateEnvironment(EvTriggerType trigger) const {
    EvEnvironment env;
    env.trigger = trigger;
    env.conditionalIndex = 0;
    env.main = main_;
    env.world = main_ ? main_->world : nullptr;
    env.ui = main_ ? main_->ui : nullptr;
    env.talkUI = env.ui ? env.ui->talkUI() : nullptr;
    return env;
}

IStoryAssets* StoryCatalogue::ChooseWithPriority(const EvEnvironment& environment) const {
    std::vector<IStoryAssets*> candidates;
    // Wider than a priority, so the first story that passes beats it even at the lowest int32_t.
    // With priorities 1, 5, 5, 3 the list becomes the 1, then the first 5, then both fives; the 3
    // is ignored and one of the fives is drawn.
    int64_t best = INT64_MIN;
    for (IStoryAssets* story : GetStories(environment.trigger)) {
        if (!CheckCondition(*story, environment)) continue;
        if (story->Priority() > best) {
            candidates.assign(1, story);
            best = story->Priority();
        } else if (story->Priority() == best) {
            candidates.push_back(story);
        }
    }
    if (candidates.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(candidates.size());
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

IStoryAssets* StoryCatalogue::ChooseWithPriority(EvTriggerType trigger) const {
    return ChooseWithPriority(CreateEnvironment(trigger));
}

StoryAsset* StoryCatalogue::ChooseWithPriority(EvTriggerType trigger, int32_t conditionalIndex) {
    EvEnvironment env = CreateEnvironment(trigger);
    env.conditionalIndex = conditionalIndex;
    return ChooseWithPriority(env);
}

// The story is held by reference and must live until the task ends, while the environment is a
// copy kept in the coroutine. The flag is set only after the player has returned true, so a story
// that did not play can be chosen again.
engine::Task<bool> StoryCatalogue::PlayAndMark(IStoryAssets& story, EvEnvironment environment,
                                               bool skipUISetup, bool waitForOtherOverlayHidden,
                                               bool savePlayingStoryKey) {
    if (!storyRunner) co_return false;
    // A story refused because another one plays is not marked as played.
    const bool played = co_await storyRunner->PlayAsync(
        main_, story, environment, skipUISetup, waitForOtherOverlayHidden, savePlayingStoryKey);
    if (!played) co_return false;
    if (story.HasFlag()) {
        if (SaveManager* save = Mgr::SaveOrNull()) {
            PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
            play.flag.SetOn(story.Flag());
            play.Save(false);
        }
    }
    if (main_ && main_->useCase) main_->useCase->talk.CheckEventChat();
    engine::Log::InfoF("story {} played", story.StoryKey());
    co_return true;
}

engine::Task<bool> StoryCatalogue::PlayNextStoryAsync(Main* main, EvTriggerType trigger,
                                                      bool waitForOtherOverlays) {
    co_return co_await PlayNextStoryAsync(main, trigger, waitForOtherOverlays, std::nullopt);
}

engine::Task<bool> StoryCatalogue::PlayNextStoryAsync(Main* main, EvTriggerType trigger,
                                                      bool waitForOtherOverlays,
                                                      std::optional<EvEnvironment> environment) {
    // Stored before the environment is made, because CreateEnvironment takes the world and the
    // screens from main_.
    if (main) main_ = main;
    // A developer's switch skips every story (off in every build without the cheat object).
    if (DeveloperSwitches::SkipTutorial()) co_return false;
    // A given environment decides by its own trigger.
    const EvEnvironment env = environment ? *environment : CreateEnvironment(trigger);
    IStoryAssets* story = ChooseWithPriority(env);
    if (!story) co_return false;
    co_return co_await PlayAndMark(*story, env, false, waitForOtherOverlays, true);
}

engine::Task<bool> StoryCatalogue::PlayStoryAsync(IStoryAssets* story, EvEnvironment environment,
                                                  bool waitForOtherOverlayHidden,
                                                  bool savePlayingStoryKey) {
    if (!story) co_return false;
    co_return co_await PlayAndMark(*story, environment, false, waitForOtherOverlayHidden,
                                   savePlayingStoryKey);
}

engine::Task<bool> StoryCatalogue::Play(IStoryAssets& story, TalkUIBase* talkUI, bool skipUISetup,
                                        bool waitOtherOverlayHide) {
    EvEnvironment env = CreateEnvironment(EvTriggerType::Talk);
    if (talkUI) env.talkUI = talkUI;
    co_return co_await PlayAndMark(story, env, skipUISetup, waitOtherOverlayHide, true);
}

engine::Task<> StoryCatalogue::Play(StoryAsset& story, bool skipUiSetup,
                                    bool waitForOtherOverlays) {
    // A StoryAsset of another kind is passed over without an error, and this form does not tell
    // the caller whether the story played.
    auto* assets = dynamic_cast<IStoryAssets*>(&story);
    if (!assets) co_return;
    co_await Play(*assets, nullptr, skipUiSetup, waitForOtherOverlays);
}

engine::Task<bool> StoryCatalogue::PlayStoryAssets(StoryAssets& story, bool skipUISetup) {
    co_return co_await Play(story, nullptr, skipUISetup, true);
}

engine::Task<bool> StoryCatalogue::Play(EvBehaviour& story, bool waitOtherOverlayHide) {
    co_return co_await Play(story, nullptr, false, waitOtherOverlayHide);
}

// Both components sit on one game object, to which Setup later adds the scene stories as well. The
// catalogue is reachable through main.story from here on but holds no stories until Setup runs.
StoryCatalogue* BuildStoryCatalogue(Main& main) {
    main.storyObject = engine::GameObject::Create("Story");
    auto* catalogue = main.storyObject->AddComponent<StoryCatalogue>();
    catalogue->storyRunner = main.storyObject->AddComponent<Story_General>();
    main.story = catalogue;
    return catalogue;
}

}  // namespace solvane::events
