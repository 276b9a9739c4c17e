/*
 * Runs the talk with one unique soldier on the bar's own screen. OnTalkClick finds the soldier by
 * id and keeps it in currentUniqueSoldierData, which the greeting, the menu, the presents and the
 * farewell then read. Choosing a present hands over to the item list, and FinishPresentAsync
 * brings the talk back with the id of what was given. Spoken lines are picked from the
 * conversation table to suit the soldier, and a missing line is skipped without ending the talk.
 */
#include "app/usecases/UseCase_TalkUniqueSoldier.h"

#include <stdexcept>
#include <string>

#include "app/Bar.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_PresentInheritanceItem.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierConversationTable.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkMenu.h"
#include "story/talk/TalkScreens.h"
#include "story/talk/TalkUI.h"
#include "ui/HudRoot.h"

namespace solvane {

using events::IStoryAssets;
using events::StoryCatalogue;

namespace {

constexpr const char* kSoldierTalk = "uniqueSoldier";

// Null as soon as one link is missing or of another type; OnTalkClick then refuses to start.
BarTalkUI* BarTalkScreenOf(Main* main) {
    auto* hud = main ? dynamic_cast<HudRoot*>(main->ui) : nullptr;
    auto* screens = hud ? dynamic_cast<TalkScreens*>(hud->talkScreens) : nullptr;
    return screens ? screens->barTalk : nullptr;
}

ConversationSpeaker SoldierSpeakerOf(UniqueSoldierData& soldier) {
    ConversationSpeaker speaker;
    speaker.master = soldier.Master();
    // A soldier without a master row still gets a speaker, with no sex set, and the remaining
    // fields come from the soldier's own data.
    speaker.sex = speaker.master ? speaker.master->sexType : SexType::None;
    speaker.personality = soldier.personality;
    speaker.masterIndex = soldier.MasterIndex();
    speaker.nameIndex = soldier.NameIndex();
    return speaker;
}

// The soldier's line for the moment, or none (with a warning: every soldier should have one).
const UniqueSoldierConversationMaster* SoldierLineFor(ConversationContextType context,
                                                      UniqueSoldierData& soldier,
                                                      int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    // A missing master manager is treated like a missing line. Greetings pass -1 as the reward,
    // while answers to a present pass its id.
    const UniqueSoldierConversationMaster* line =
        master ? master->uniqueSoldierConversationTable.ChooseConversation(
                     context, SoldierSpeakerOf(soldier), rewardId)
               : nullptr;
    if (!line)
        engine::Log::WarningF("no {} line for unique soldier {} (reward {})", EnumName(context),
                              soldier.UniqueId(), rewardId);
    return line;
}

}  // namespace

void UseCase_TalkUniqueSoldier::Setup(Main* mainRoot) {
    main = mainRoot;
    barTalkUI = BarTalkScreenOf(main);
    // Cleared first, so a repeated Setup that finds no bar does not keep the flow of an earlier
    // one.
    presentItem = nullptr;
    if (main && main->placeRoot && main->placeRoot->bar) {
        auto* bar = dynamic_cast<Bar*>(main->placeRoot->bar);
        // A bar of the wrong type stops Setup, whereas no bar at all just leaves presentItem null
        // and lets the rest of the talk be set up.
        if (!bar) throw std::logic_error("the bar place is not a Bar");
        presentItem = bar->GetUseCase<UseCase_PresentInheritanceItem>();
    }
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!catalogue || !catalogue->talks().HasTalk(kSoldierTalk)) return;
    const events::TalkLibrary& talks = catalogue->talks();
    entryTalk = talks.Menu(kSoldierTalk, "entryTalk");
    noChatStory = talks.StoryKey(kSoldierTalk, "noChatStory", *catalogue);
    sophiePresentStory = talks.StoryKey(kSoldierTalk, "sophiePresentStory", *catalogue);
}

// The soldier and the talk data are both checked before anything is stored or shown, so a refused
// tap leaves the screen and the current soldier as they were.
void UseCase_TalkUniqueSoldier::OnTalkClick(int32_t uniqueId) {
    UniqueSoldierData* soldier = nullptr;
    SaveManager* save = Mgr::SaveOrNull();
    if (!save ||
        !save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
             .TryLoadSoldierData(uniqueId, soldier) ||
        !soldier) {
        engine::Log::Error("指定されたユニーク兵士が存在しません. uniqueId=" +
                           std::to_string(uniqueId));
        return;
    }
    if (!entryTalk || !barTalkUI || !events::CatalogueOf(main)) {
        engine::Log::Warning("the soldiers' talk has no talk data");
        return;
    }
    currentUniqueSoldierData = soldier;
    // Has to come before BeginAsync: it sets the master row from which SetAndShowUniqueCharaView
    // takes the portrait.
    barTalkUI->SetUniqueStatus(*soldier, [this](int32_t id) { OnClickSoldierDetail(id); });
    BeginAsync();
    auto talk = StartToChoose();
    auto guarded = events::GuardTalk(talk, barTalkUI, kSoldierTalk);
    guarded.Forget();
}

// Leaves the talk as it is: neither the screen nor the current soldier is changed here.
void UseCase_TalkUniqueSoldier::OnClickSoldierDetail(int32_t uniqueId) {
    if (main && main->useCase)
        main->useCase->viewUniqueSoldierDetail.OpenAbilityUI(uniqueId, -1, nullptr);
}

// Plays the greeting without waiting for a tap, so the menu can open straight after it. With no
// matching line the portrait is shown and the menu still follows.
void UseCase_TalkUniqueSoldier::BeginAsync() {
    barTalkUI->Show();
    barTalkUI->SetAndShowUniqueCharaView();
    if (const UniqueSoldierConversationMaster* line =
            SoldierLineFor(ConversationContextType::StartGreeting, *currentUniqueSoldierData, -1))
        barTalkUI->PlayMessage(*line);
}

// Can run several times within one talk, after Sophie's present story and after each answered
// present. The start greeting is not here, so it is not repeated when the menu returns.
engine::Task<> UseCase_TalkUniqueSoldier::StartToChoose() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // Holds the table while the player chooses, because row refers into it and is read after the
    // await.
    const std::shared_ptr<const TalkChoiceTable> menu = entryTalk;
    auto choose = events::ChooseAsync(*catalogue, *barTalkUI->talkChoices, *menu);
    const int chosen = co_await choose;
    // The choice has to be an index into all rows of the menu, including those not offered.
    const TalkChoiceMaster& row = menu->rows[static_cast<std::size_t>(chosen)];
    switch (row.choiceType) {
        // A chat ends the talk: one story, then the farewell, with no return to the menu.
        case TalkChoiceMaster::Type::Chat: {
            IStoryAssets* story = catalogue->ChooseWithPriority(EvTriggerType::Chat);
            auto chat =
                StartConversationAsync(story ? story : &events::TalkStory(*catalogue, noChatStory));
            co_await chat;
            auto finish = FinishAsync();
            co_await finish;
            break;
        }
        case TalkChoiceMaster::Type::Quit: {
            auto finish = FinishAsync();
            co_await finish;
            break;
        }
        case TalkChoiceMaster::Type::Present: {
            const SaveManager& save = Mgr::Save();
            const auto& index =
                save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
            // HasSophie is asked first, so the id is compared only when there is one. For her the
            // item list is replaced by a story, after which the menu opens again through a nested
            // call that this one awaits.
            if (index.HasSophie() && index.sophieUniqueId == currentUniqueSoldierData->UniqueId()) {
                auto story =
                    StartConversationAsync(&events::TalkStory(*catalogue, sophiePresentStory));
                co_await story;
                auto again = StartToChoose();
                co_await again;
                break;
            }
            // Raised when the row is chosen rather than in Setup, so a talk without the presents
            // flow still offers its other rows.
            if (!presentItem) throw std::logic_error("the bar has no presents flow");
            // The talk goes on through FinishPresentAsync.
            auto list = presentItem->ShowItemListAysnc(*currentUniqueSoldierData);
            // No farewell follows here and the screen is not hidden, since the menu is due to come
            // back after the present.
            co_await list;
            break;
        }
        default:
            // A row this talk does not handle closes it, so no tap lock stays behind.
            engine::Log::WarningF("the soldiers' talk does not handle the row \"{}\"", row.nameKey);
            barTalkUI->Hide();
            break;
    }
}

engine::Task<> UseCase_TalkUniqueSoldier::StartConversationAsync(IStoryAssets* story) {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // The callers above pass either a chosen story or one looked up by key, so null is treated as
    // an error and not as nothing to say.
    if (!story) throw std::logic_error("the soldiers' talk has no story to play");
    auto play = catalogue->Play(*story, barTalkUI, true, false);
    co_await play;
}

engine::Task<> UseCase_TalkUniqueSoldier::FinishAsync() {
    // Shows the soldier again, as a story played before may have put another portrait on the
    // screen.
    barTalkUI->SetAndShowUniqueCharaView();
    if (const UniqueSoldierConversationMaster* line = SoldierLineFor(
            ConversationContextType::FinishGreeting, *currentUniqueSoldierData, -1)) {
        // Awaited so that the screen stays until the line is done; the set-up is skipped because
        // the screen is already open.
        auto say = barTalkUI->PlayConversationAsync(*line, true, false);
        co_await say;
    }
    barTalkUI->Hide();
}

// Returns at once when no talk has been started. Otherwise the answer gets a guard of its own, and
// the caller waits until the line has been spoken and the menu has been started again.
engine::Task<> UseCase_TalkUniqueSoldier::FinishPresentAsync(int32_t rewardId) {
    if (!currentUniqueSoldierData || !barTalkUI || !entryTalk) co_return;
    auto answer = AnswerPresentAsync(rewardId);
    auto guarded = events::GuardTalk(answer, barTalkUI, kSoldierTalk);
    co_await guarded;
}

engine::Task<> UseCase_TalkUniqueSoldier::AnswerPresentAsync(int32_t rewardId) {
    const UniqueSoldierConversationMaster* line = nullptr;
    // Tested before the general case so that the potion gets its own line. Any other id from 1 up
    // is answered as a present, while 0 or -1 matches neither branch and leads back to the menu
    // without a line.
    if (rewardId == SolvaneConst::ImmortalPotionId)
        line = SoldierLineFor(ConversationContextType::BecomeImmortal, *currentUniqueSoldierData,
                              rewardId);
    else if (rewardId >= 1)
        line = SoldierLineFor(ConversationContextType::ReceivePresent, *currentUniqueSoldierData,
                              rewardId);
    if (line) {
        auto say = barTalkUI->PlayConversationAsync(*line, true, false);
        co_await say;
    }
    // Done whether or not a line was spoken, so the menu does not open beside an old bubble.
    barTalkUI->HideSpeech();
    // Not awaited: the menu is a talk of its own, guarded like the first.
    auto menu = StartToChoose();
    auto guarded = events::GuardTalk(menu, barTalkUI, kSoldierTalk);
    guarded.Forget();
}

}  // namespace solvane
