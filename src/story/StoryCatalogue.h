#pragma once
// The catalogue of every story and the one way the game plays them: it reads the story files
// when the main scene is set up, chooses the story that fits a moment (trigger, progress flags,
// route, condition tree, conditional value and event; then the highest priority, ties drawn at
// random), plays it through the story player and afterwards marks it as played.
//
// The story files are the data assets labelled "story" (data/story/); see story/StoryReader.h
// for their form. A file that does not read, or two stories of one key, stop the set-up with an
// error naming the file and the story.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainParts.h"
#include "engine/Behaviour.h"
#include "story/Ev.h"
#include "story/StoryAssets.h"
#include "story/Story_General.h"
#include "story/commands/FlowCommands.h"
#include "story/talk/TalkLibrary.h"

namespace solvane::events {

class StoryCatalogue : public engine::Behaviour, public Story {
public:
    using Story::Play;

    // The label of the story files, or (when given) the files' keys themselves.
    std::string storyLabel = "story";
    std::vector<std::string> storyFiles;
    // The talk data: the label of its files, or (when given) the files' keys themselves. With
    // story files given and no talk files, no talk data is read.
    std::string talkLabel = "talk";
    std::vector<std::string> talkFiles;
    // Scene data: the story player, and the calls an engine event of the story data may name.
    Story_General* storyRunner = nullptr;
    StoryCalls calls;

    void Setup(Main* main) override;
    bool IsRunning() const override { return storyRunner && storyRunner->IsRunning(); }
    const std::vector<IStoryAssets*>& GetStories(EvTriggerType trigger) const;
    StoryAsset* FindStory(const std::string& key) override;
    IStoryAssets* FindStoryAssets(const std::string& key) const;
    bool CheckCondition(const IStoryAssets& story, const EvEnvironment& environment) const;
    EvEnvironment CreateEnvironment(EvTriggerType trigger) const;
    IStoryAssets* ChooseWithPriority(const EvEnvironment& environment) const;
    IStoryAssets* ChooseWithPriority(EvTriggerType trigger) const;
    StoryAsset* ChooseWithPriority(EvTriggerType trigger, int32_t conditionalIndex) override;

    // Chooses and plays; true when a story was chosen and played to its end.
    engine::Task<bool> PlayNextStoryAsync(Main* main, EvTriggerType trigger,
                                          bool waitForOtherOverlays) override;
    engine::Task<bool> PlayNextStoryAsync(Main* main, EvTriggerType trigger,
                                          bool waitForOtherOverlays,
                                          std::optional<EvEnvironment> environment);
    // Plays a story the caller chose; false for none.
    engine::Task<bool> PlayStoryAsync(IStoryAssets* story, EvEnvironment environment,
                                      bool waitForOtherOverlayHidden, bool savePlayingStoryKey);
    // Plays a story as a talk, its trigger and conditions untested; true when it played.
    engine::Task<bool> Play(IStoryAssets& story, TalkUIBase* talkUI, bool skipUISetup,
                            bool waitOtherOverlayHide);
    engine::Task<> Play(StoryAsset& story, bool skipUiSetup, bool waitForOtherOverlays) override;
    // A story asset on the default talk screen, waiting for other screens.
    engine::Task<bool> PlayStoryAssets(StoryAssets& story, bool skipUISetup);
    // A scene story on the default talk screen.
    engine::Task<bool> Play(EvBehaviour& story, bool waitOtherOverlayHide);

    const TalkLibrary& talks() const { return talks_; }
    const std::vector<IStoryAssets*>& allStories() const { return allStories_; }
    const std::vector<std::shared_ptr<StoryAssets>>& stories() const { return stories_; }
    const std::vector<EvBehaviour*>& storiesInScene() const { return storiesInScene_; }

private:
    void LoadTalks();
    engine::Task<bool> PlayAndMark(IStoryAssets& story, EvEnvironment environment, bool skipUISetup,
                                   bool waitForOtherOverlayHidden, bool savePlayingStoryKey);

    Main* main_ = nullptr;
    std::vector<std::shared_ptr<StoryAssets>> stories_;
    std::vector<EvBehaviour*> storiesInScene_;
    std::vector<IStoryAssets*> allStories_;
    TalkLibrary talks_;
    std::map<std::string, IStoryAssets*, std::less<>> key2Story_;
    std::map<EvTriggerType, std::vector<IStoryAssets*>> triggerType2stoires_;
};

// Adds the catalogue and its player to the main scene being built and hands it to its `Main`.
StoryCatalogue* BuildStoryCatalogue(Main& main);

}  // namespace solvane::events
