#pragma once
// The talk with Zovovo, started by a tap on her in the bar: her first story once, then her
// normal story until the bartender's reunion has happened, and from then on her menu (small
// talk or leaving) between a greeting and a closing line. The rules live with the talks
// (src/story/talk/UseCase_TalkZovovo.cpp); the lines, menu and stories are the talk data "zovovo"
// (data/story/Talks.json).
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

    const GreetingTable* startGreetingTable = nullptr;
    const GreetingTable* finishGreetingTable = nullptr;
    events::IStoryAssets* firstStory = nullptr;
    events::IStoryAssets* normalStory = nullptr;
    const TalkChoiceTable* entryTalk = nullptr;
    events::IStoryAssets* noChatStory = nullptr;
    Main* main = nullptr;
    TalkUIBase* talkUI = nullptr;

private:
    engine::Task<> TalkAsync();
    engine::Task<> StoryOnlyAsync(events::IStoryAssets* story);
    void BeginAsync();
    engine::Task<> StartToChoose();
    engine::Task<> StartConversationAsync(events::IStoryAssets* story);
    engine::Task<> FinishAsync();
};

}  // namespace solvane
