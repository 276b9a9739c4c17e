#pragma once
// The talk with the bartender, started by a tap on him in the bar: a greeting, his menu (a
// story, small talk, or leaving) and a closing line; while he is silent (BartenderSilent) one
// small-talk story instead. It also tells the bar whether he carries a badge. The rules live
// with the talks (src/story/talk/UseCase_TalkBartender.cpp); the lines, menu and stories are the
// talk data "bartender" (data/story/Talks.json).
#include <memory>
#include <string>

#include "app/usecases/PlaceUseCaseBase.h"
#include "engine/Task.h"

namespace solvane {

class TalkUIBase;
class GreetingTable;
class TalkChoiceTable;
class EvEnvironment;

namespace events {
class IStoryAssets;
}

class UseCase_TalkBartender : public PlaceUseCaseBase {
public:
    UseCase_TalkBartender();
    ~UseCase_TalkBartender() override;

    void Setup(Main* mainRoot) override;
    void OnTalkClick();
    // Whether an offered row of his menu carries a badge.
    bool GetHasBadge();

    // Shared with the talk data; the story by key (see UseCase_Talk).
    std::shared_ptr<const GreetingTable> startGreetingTable;
    std::shared_ptr<const GreetingTable> finishGreetingTable;
    std::shared_ptr<const TalkChoiceTable> entryTalk;
    std::string noChatStory;
    Main* main = nullptr;
    TalkUIBase* talkUI = nullptr;
    // The badge test's environment, built on first use.
    std::unique_ptr<EvEnvironment> environmentCache;

private:
    engine::Task<> TalkAsync();
    void BeginAsync();
    engine::Task<> StartToChoose();
    engine::Task<> StartConversationAsync(events::IStoryAssets* story);
    engine::Task<> FinishAsync();
};

}  // namespace solvane
