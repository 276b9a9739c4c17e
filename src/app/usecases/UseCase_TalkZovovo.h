#pragma once
// The talk with Zovovo, started by a tap on her in the bar: her first story once, then her
// normal story until the bartender's reunion has happened, and from then on her menu (small
// talk or leaving) between a greeting and a closing line. The rules live with the talks
// (src/story/talk/UseCase_TalkZovovo.cpp); the lines, menu and stories are the talk data "zovovo"
// (data/story/Talks.json).
#include <memory>
#include <string>

#include "app/usecases/PlaceUseCaseBase.h"
#include "engine/Task.h"

namespace solvane {

class TalkUIBase;
class GreetingTable;
class TalkChoiceTable;

namespace events {
class IStoryAssets;
}

class UseCase_TalkZovovo : public PlaceUseCaseBase {
public:
    void Setup(Main* mainRoot) override;
    void OnTalkClick();

    // Shared with the talk data; the stories by key (see UseCase_Talk).
    std::shared_ptr<const GreetingTable> startGreetingTable;
    std::shared_ptr<const GreetingTable> finishGreetingTable;
    std::string firstStory;
    std::string normalStory;
    std::shared_ptr<const TalkChoiceTable> entryTalk;
    std::string noChatStory;
    Main* main = nullptr;
    TalkUIBase* talkUI = nullptr;

private:
    engine::Task<> TalkAsync();
    engine::Task<> StoryOnlyAsync(std::string storyKey);
    void BeginAsync();
    engine::Task<> StartToChoose();
    engine::Task<> StartConversationAsync(events::IStoryAssets* story);
    engine::Task<> FinishAsync();
};

}  // namespace solvane
