#pragma once
// The talk with the heroine, started by the HUD's talk button: a waiting event chat plays, or
// else her menu opens (a greeting, the choices, the chosen story, sub-menu, small talk, daily
// bonus or name change, and a closing line). It also keeps the talk button's visibility and
// badge. The rules live with the talks (src/story/talk/UseCase_Talk.cpp); the menus, lines and
// stories are the talk data "heroine" (data/story/Talks.json).
#include <memory>
#include <string>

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
    bool HasNextEventChat() const { return !nextEventChat.empty(); }

    // The tables are shared with the talk data; the stories are kept by key and found in the
    // catalogue when they play, so a catalogue read again leaves nothing dangling.
    std::shared_ptr<const GreetingTable> startGreetingTable;
    std::shared_ptr<const GreetingTable> finishGreetingTable;
    std::shared_ptr<const TalkChoiceTable> entryTalk;
    std::string noChatStory;
    std::string noDailyBonus;
    // The name-change path's stories.
    std::string entryStory;
    std::string nameChangeSuccessStory;
    std::string nameUnchangedStory;
    std::string changeNotAllowedStory;
    Main* main = nullptr;
    TalkUIBase* ui = nullptr;
    // The key of the event chat the next press plays; empty for none.
    std::string nextEventChat;

private:
    engine::Task<> StartToChoose(std::shared_ptr<const TalkChoiceTable> table, bool entry);
    engine::Task<> StartConversationAsync(events::IStoryAssets* story);
    engine::Task<> ReceiveDailyBonus();
    engine::Task<> ChangePlayerName();
    engine::Task<> FinishAsync();

    std::unique_ptr<ILoginBonusState> bonusState_;
};

}  // namespace solvane
