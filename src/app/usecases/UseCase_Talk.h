#pragma once
// The talk with the heroine, started by the HUD's talk button: a waiting event chat plays, or
// else her menu opens (a greeting, the choices, the chosen story, sub-menu, small talk, daily
// bonus or name change, and a closing line). It also keeps the talk button's visibility and
// badge. The rules live with the talks (src/story/talk/UseCase_Talk.cpp); the menus, lines and
// stories are the talk data "heroine" (data/story/Talks.json).
#include <memory>

#include "engine/Task.h"

namespace solvane {

class Main;
class TalkUIBase;
class GreetingTable;
class TalkChoiceTable;
class ILoginBonusState;

namespace events {
class IStoryAssets;
}

class UseCase_Talk {
public:
    UseCase_Talk() = default;
    UseCase_Talk(const UseCase_Talk&) = delete;
    UseCase_Talk& operator=(const UseCase_Talk&) = delete;
    ~UseCase_Talk();

    // Takes the talk screen and the talk button (this talk its only listener), registers the
    // badge's login-bonus answer, and resolves the talk data (a key naming nothing throws).
    void Setup(Main* mainRoot);
    // The talk button shown once talking is unlocked (UnlockTalkBtn), else hidden.
    void UpdateUnlock();
    // Chooses the next event chat and sets the talk button's badge.
    void CheckEventChat();
    void OnTalkClick();
    bool HasNextEventChat() const { return nextEventChat != nullptr; }

    const GreetingTable* startGreetingTable = nullptr;
    const GreetingTable* finishGreetingTable = nullptr;
    const TalkChoiceTable* entryTalk = nullptr;
    events::IStoryAssets* noChatStory = nullptr;
    events::IStoryAssets* noDailyBonus = nullptr;
    // The name-change path's stories.
    events::IStoryAssets* entryStory = nullptr;
    events::IStoryAssets* nameChangeSuccessStory = nullptr;
    events::IStoryAssets* nameUnchangedStory = nullptr;
    events::IStoryAssets* changeNotAllowedStory = nullptr;
    Main* main = nullptr;
    TalkUIBase* ui = nullptr;
    events::IStoryAssets* nextEventChat = nullptr;

private:
    engine::Task<> StartToChoose(const TalkChoiceTable* table, bool entry);
    engine::Task<> StartConversationAsync(events::IStoryAssets* story);
    engine::Task<> ReceiveDailyBonus();
    engine::Task<> ChangePlayerName();
    engine::Task<> FinishAsync();

    std::unique_ptr<ILoginBonusState> bonusState_;
};

}  // namespace solvane
