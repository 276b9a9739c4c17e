#pragma once
// The talk with one of the player's unique soldiers, started by a tap on the soldier in the bar:
// the bar talk screen with the soldier's portrait and status, a greeting line chosen for the
// soldier, and a menu of small talk, a present (an inheritance item or an immortal potion, given
// through the bar's presents flow, after which the soldier answers and the menu comes back) or
// leaving. The rules live with the talks (src/story/talk/UseCase_TalkUniqueSoldier.cpp); the
// menu and stories are the talk data "uniqueSoldier" (data/story/Talks.json), the lines the
// soldier conversation table's rows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Task.h"

namespace solvane {

class Main;
class BarTalkUI;
class TalkChoiceTable;
class UniqueSoldierData;
class UseCase_PresentInheritanceItem;

namespace events {
class IStoryAssets;
}

class UseCase_TalkUniqueSoldier {
public:
    // Takes the bar talk screen and the bar's presents flow, and resolves the talk data (a key
    // naming nothing throws).
    void Setup(Main* mainRoot);
    void OnTalkClick(int32_t uniqueId);
    // The presents flow's way back into the talk: the soldier's answer to the present (none for
    // -1, the list closed without one), then the menu again. Guarded like the talk itself.
    engine::Task<> FinishPresentAsync(int32_t rewardId);
    void OnClickSoldierDetail(int32_t uniqueId);

    // Shared with the talk data; the stories by key (see UseCase_Talk).
    std::shared_ptr<const TalkChoiceTable> entryTalk;
    std::string noChatStory;
    std::string sophiePresentStory;
    Main* main = nullptr;
    BarTalkUI* barTalkUI = nullptr;
    UseCase_PresentInheritanceItem* presentItem = nullptr;
    UniqueSoldierData* currentUniqueSoldierData = nullptr;

private:
    void BeginAsync();
    engine::Task<> StartToChoose();
    engine::Task<> StartConversationAsync(events::IStoryAssets* story);
    engine::Task<> FinishAsync();
    engine::Task<> AnswerPresentAsync(int32_t rewardId);
};

}  // namespace solvane
