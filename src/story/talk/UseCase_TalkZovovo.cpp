/*
 * Decides what a tap on Zovovo leads to: a single story while one of two play flags is missing,
 * otherwise a greeting, a choice menu and a farewell. Setup has to run first, because it caches
 * the talk UI, greeting tables, story keys and menu that the later steps read from members.
 * OnTalkClick checks the menu, UI and catalogue once, then starts TalkAsync as a detached task
 * under GuardTalk, and the coroutines below rely on that check. Each route shows the talk UI at
 * its start and hides it at its end.
 */
#include "app/usecases/UseCase_TalkZovovo.h"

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

constexpr const char* kZovovoTalk = "zovovo";

// Without a save manager every flag reads as not set, so TalkAsync takes the first-story route.
bool ZovovoFlag(FlagType flag) {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(flag);
}

}  // namespace

void UseCase_TalkZovovo::Setup(Main* mainRoot) {
    main = mainRoot;
    talkUI = main && main->ui ? main->ui->talkUI() : nullptr;
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // Leaves the tables and keys as they were. While entryTalk is still null, OnTalkClick only
    // logs a warning.
    if (!catalogue || !catalogue->talks().HasTalk(kZovovoTalk)) return;
    const events::TalkLibrary& talks = catalogue->talks();
    startGreetingTable = talks.Greeting(kZovovoTalk, "startGreeting");
    finishGreetingTable = talks.Greeting(kZovovoTalk, "finishGreeting");
    firstStory = talks.StoryKey(kZovovoTalk, "firstStory", *catalogue);
    normalStory = talks.StoryKey(kZovovoTalk, "normalStory", *catalogue);
    entryTalk = talks.Menu(kZovovoTalk, "entryTalk");
    noChatStory = talks.StoryKey(kZovovoTalk, "noChatStory", *catalogue);
}

void UseCase_TalkZovovo::OnTalkClick() {
    if (!entryTalk || !talkUI || !events::CatalogueOf(main)) {
        engine::Log::Warning("Zovovo's talk has no talk data");
        return;
    }
    auto talk = TalkAsync();
    auto guarded = events::GuardTalk(talk, talkUI, kZovovoTalk);
    guarded.Forget();
}

engine::Task<> UseCase_TalkZovovo::TalkAsync() {
    // The order of the two tests matters: with FirstZovovoStory unset firstStory plays, whatever
    // the other flag says; with only ReunionBartender unset normalStory plays; the menu needs
    // both. The flags are only read here.
    if (!ZovovoFlag(FlagType::FirstZovovoStory)) {
        auto first = StoryOnlyAsync(firstStory);
        co_await first;
        co_return;
    }
    if (!ZovovoFlag(FlagType::ReunionBartender)) {
        auto normal = StoryOnlyAsync(normalStory);
        co_await normal;
        co_return;
    }
    // The greeting is started but not awaited, so the menu does not wait for the line to end.
    BeginAsync();
    auto choose = StartToChoose();
    co_await choose;
}

engine::Task<> UseCase_TalkZovovo::StoryOnlyAsync(std::string storyKey) {
    talkUI->Show();
    talkUI->SetAndShowCharaView(StoryCharaType::Zovovo);
    auto play = StartConversationAsync(&events::TalkStory(*events::CatalogueOf(main), storyKey));
    co_await play;
    talkUI->Hide();
}

void UseCase_TalkZovovo::BeginAsync() {
    talkUI->Show();
    talkUI->SetAndShowCharaView(StoryCharaType::Zovovo);
    const GreetingInfo& greeting = events::ChooseGreeting(*startGreetingTable);
    talkUI->PlayStory(greeting.localKey, greeting.voice);
}

engine::Task<> UseCase_TalkZovovo::StartToChoose() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // This local reference keeps the table alive across the co_await, so row stays valid even if
    // Setup replaces entryTalk meanwhile.
    const std::shared_ptr<const TalkChoiceTable> menu = entryTalk;
    auto choose = events::ChooseAsync(*catalogue, *talkUI->talkChoices, *menu);
    const int chosen = co_await choose;
    const TalkChoiceMaster& row = menu->rows[static_cast<std::size_t>(chosen)];
    // Chat plays its story and then falls through to the farewell; Quit goes straight to it.
    if (row.choiceType == TalkChoiceMaster::Type::Chat) {
        IStoryAssets* story = catalogue->ChooseWithPriority(EvTriggerType::ZovovoChat);
        auto chat =
            StartConversationAsync(story ? story : &events::TalkStory(*catalogue, noChatStory));
        co_await chat;
    } else if (row.choiceType != TalkChoiceMaster::Type::Quit) {
        // A row this talk does not handle closes it, so no tap lock stays behind.
        engine::Log::WarningF("Zovovo's talk does not handle the row \"{}\"", row.nameKey);
        talkUI->Hide();
        co_return;
    }
    auto finish = FinishAsync();
    co_await finish;
}

engine::Task<> UseCase_TalkZovovo::StartConversationAsync(IStoryAssets* story) {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!story) throw std::logic_error("Zovovo's talk has no story to play");
    auto play = catalogue->Play(*story, talkUI, true, false);
    co_await play;
}

engine::Task<> UseCase_TalkZovovo::FinishAsync() {
    // A chat story may have run since the greeting, so the view is set to Zovovo again. The line
    // is awaited before Hide, which keeps the UI up until it is over.
    talkUI->SetAndShowCharaView(StoryCharaType::Zovovo);
    const GreetingInfo& greeting = events::ChooseGreeting(*finishGreetingTable);
    auto line = talkUI->PlayStoryAsync(greeting.localKey, greeting.voice, false, false, 1.0f);
    co_await line;
    talkUI->Hide();
}

}  // namespace solvane
