/*
 * Runs the bartender's talk on the shared talk screen: a greeting, then a menu whose story or chat
 * is followed by a farewell. While the silent flag is on, a single small-talk story replaces both
 * menu and farewell. Setup has to load the tables first, since OnTalkClick refuses to start
 * without entryTalk. Once started, each path that runs to its end hides the screen. GetHasBadge
 * reads the same menu without opening anything.
 */
#include "app/usecases/UseCase_TalkBartender.h"

#include <stdexcept>
#include <string>

#include "app/Main.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "save/FlagData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkMenu.h"
#include "story/talk/TalkUI.h"

namespace solvane {

using events::IStoryAssets;
using events::StoryCatalogue;

namespace {

constexpr const char* kBartenderTalk = "bartender";

// Without a save manager the bartender counts as not silent and the normal menu opens.
bool BartenderSilent() {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::BartenderSilent);
}

}  // namespace

UseCase_TalkBartender::UseCase_TalkBartender() = default;
// Defined here, where EvEnvironment is a complete type, as the unique_ptr holding it needs in
// order to delete it.
UseCase_TalkBartender::~UseCase_TalkBartender() = default;

void UseCase_TalkBartender::Setup(Main* mainRoot) {
    main = mainRoot;
    talkUI = main && main->ui ? main->ui->talkUI() : nullptr;
    // Makes the next GetHasBadge build its environment from the current catalogue.
    environmentCache.reset();
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!catalogue || !catalogue->talks().HasTalk(kBartenderTalk)) return;
    const events::TalkLibrary& talks = catalogue->talks();
    startGreetingTable = talks.Greeting(kBartenderTalk, "startGreeting");
    finishGreetingTable = talks.Greeting(kBartenderTalk, "finishGreeting");
    entryTalk = talks.Menu(kBartenderTalk, "entryTalk");
    noChatStory = talks.StoryKey(kBartenderTalk, "noChatStory", *catalogue);
}

// The later steps use the screen and the catalogue without testing them again, so they rely on
// this check.
void UseCase_TalkBartender::OnTalkClick() {
    if (!entryTalk || !talkUI || !events::CatalogueOf(main)) {
        engine::Log::Warning("the bartender's talk has no talk data");
        return;
    }
    auto talk = TalkAsync();
    auto guarded = events::GuardTalk(talk, talkUI, kBartenderTalk);
    guarded.Forget();
}

// A row counts when it is both offered and badged; a badge on a row the player would not be shown
// is ignored. The first match ends the search.
bool UseCase_TalkBartender::GetHasBadge() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!catalogue || !entryTalk) return false;
    // Built on first use and then shared by later calls until Setup drops it.
    if (!environmentCache)
        environmentCache =
            std::make_unique<EvEnvironment>(catalogue->CreateEnvironment(EvTriggerType::Talk));
    for (const TalkChoiceMaster& row : entryTalk->rows)
        if (events::RowOffered(row, *environmentCache) &&
            events::RowHasBadge(row, *environmentCache))
            return true;
    return false;
}

engine::Task<> UseCase_TalkBartender::TalkAsync() {
    // Called inside the coroutine, so opening the screen belongs to the task that OnTalkClick
    // hands to GuardTalk. It is a plain function despite its name and does not wait for the
    // greeting to be tapped.
    BeginAsync();
    auto choose = StartToChoose();
    co_await choose;
}

void UseCase_TalkBartender::BeginAsync() {
    talkUI->Show();
    talkUI->SetAndShowCharaView(StoryCharaType::Bartender);
    const GreetingInfo& greeting = events::ChooseGreeting(*startGreetingTable);
    talkUI->PlayStory(greeting.localKey, greeting.voice);
}

engine::Task<> UseCase_TalkBartender::StartToChoose() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // This path hides the screen itself and returns, so FinishAsync is not reached and no farewell
    // is spoken.
    if (BartenderSilent()) {
        // Without a qualifying small-talk story the silent bartender says the no-chat line
        // rather than nothing.
        IStoryAssets* story = catalogue->ChooseWithPriority(EvTriggerType::BartenderChat);
        auto chat =
            StartConversationAsync(story ? story : &events::TalkStory(*catalogue, noChatStory));
        co_await chat;
        talkUI->Hide();
        co_return;
    }
    // Keeps the rows alive while the player chooses, since row refers into this table and Setup
    // may replace entryTalk.
    const std::shared_ptr<const TalkChoiceTable> menu = entryTalk;
    auto choose = events::ChooseAsync(*catalogue, *talkUI->talkChoices, *menu);
    const int chosen = co_await choose;
    // The result indexes the menu's full row list, so it has to be a row number and not a position
    // among the offered rows.
    const TalkChoiceMaster& row = menu->rows[static_cast<std::size_t>(chosen)];
    switch (row.choiceType) {
        case TalkChoiceMaster::Type::Story: {
            auto play = StartConversationAsync(&events::TalkStory(*catalogue, row.story));
            co_await play;
            break;
        }
        case TalkChoiceMaster::Type::Chat: {
            IStoryAssets* story = catalogue->ChooseWithPriority(EvTriggerType::BartenderChat);
            auto chat =
                StartConversationAsync(story ? story : &events::TalkStory(*catalogue, noChatStory));
            co_await chat;
            break;
        }
        // Nothing to play, but the break leads to the farewell below, which also closes the
        // screen.
        case TalkChoiceMaster::Type::Quit:
            break;
        default:
            // A row this talk does not handle closes it, so no tap lock stays behind.
            engine::Log::WarningF("the bartender's talk does not handle the row \"{}\"",
                                  row.nameKey);
            talkUI->Hide();
            co_return;
    }
    // Reached after a story, a chat or a quit; the silent and unhandled paths have already
    // returned.
    auto finish = FinishAsync();
    co_await finish;
}

engine::Task<> UseCase_TalkBartender::StartConversationAsync(IStoryAssets* story) {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // A null story is an error here, so callers put noChatStory in place of a chat that was not
    // found.
    if (!story) throw std::logic_error("the bartender's talk has no story to play");
    auto play = catalogue->Play(*story, talkUI, true, false);
    co_await play;
}

engine::Task<> UseCase_TalkBartender::FinishAsync() {
    // The story just played may have shown another character, so the portrait is set again before
    // the farewell.
    talkUI->SetAndShowCharaView(StoryCharaType::Bartender);
    const GreetingInfo& greeting = events::ChooseGreeting(*finishGreetingTable);
    auto line = talkUI->PlayStoryAsync(greeting.localKey, greeting.voice, false, false, 1.0f);
    // Hiding waits for this line, so the farewell is not cut off.
    co_await line;
    talkUI->Hide();
}

}  // namespace solvane
