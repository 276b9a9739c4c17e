/*
 * Runs the conversation behind the HUD's talk button, which plays a pending event chat if there is
 * one and otherwise opens a greeting, a choice menu and a farewell. Setup loads the tables and
 * story keys, and CheckEventChat stores the key that the next tap looks up, so both have to run
 * before a tap can find anything. StartToChoose carries out the chosen row and calls itself for a
 * sub-menu. The talk screen stays open through the whole chain, and the outermost call closes it
 * through FinishAsync.
 */
#include "app/usecases/UseCase_Talk.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "save/FlagData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UserData.h"
#include "server/ServerManager.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkChoices.h"
#include "story/talk/TalkMenu.h"
#include "story/talk/TalkUI.h"
#include "ui/Badges.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

using events::IStoryAssets;
using events::StoryCatalogue;

namespace {

constexpr const char* kHeroineTalk = "heroine";

// Null when there is no main, when its ui is not a HudRoot or when the HUD has no button, so
// callers test just the result.
TalkBtn* HeroineTalkButton(Main* main) {
    auto* hud = main ? dynamic_cast<HudRoot*>(main->ui) : nullptr;
    return hud ? hud->talkBtn : nullptr;
}

// Without a save manager the flag counts as off, which makes UpdateUnlock hide the button.
bool HeroineFlagOn(FlagType flag) {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(flag);
}

// Decides both the badge and the bonus branch of the talk, so the two follow the same condition.
bool HeroineCanReceiveBonus(Main* main) {
    return main && main->useCase && main->useCase->loginBonus.CanReceive();
}

// Generated afresh on each call, because ReceiveDailyBonus needs the value both before and after
// the grant.
int HeroineDailyBonusValue() {
    return Mgr::Save()
        .Get<PlayData>(SaveRecordSlot::play)
        .dailyBonus.GenerateStoryConditionalValue();
}

}  // namespace

// Members are destroyed after this body, so the state is withdrawn from the service while the
// object still exists.
UseCase_Talk::~UseCase_Talk() {
    engine::Service<ILoginBonusState>::Clear(bonusState_.get());
}

// Can run again: the old bonus state and the button's old listeners are dropped before new ones
// are set.
void UseCase_Talk::Setup(Main* mainRoot) {
    main = mainRoot;
    nextEventChat.clear();
    ui = main && main->ui ? main->ui->talkUI() : nullptr;
    if (main && main->useCase) {
        // The order matters: the assignment below destroys the previous state, so the service has
        // to let go of it first, and the new state is registered once it exists.
        engine::Service<ILoginBonusState>::Clear(bonusState_.get());
        bonusState_ = std::make_unique<LoginBonusState>(main->useCase->loginBonus);
        engine::Service<ILoginBonusState>::Set(bonusState_.get());
    }
    if (TalkBtn* button = HeroineTalkButton(main); button && button->btn) {
        // Without this a second Setup would leave two listeners, and one tap would start two
        // talks.
        button->btn->onClick.RemoveAllListeners();
        button->btn->onClick.AddListener([this] { OnTalkClick(); });
    }
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // The button is already wired here, so without talk data a tap can still play an event chat;
    // the menu is refused in OnTalkClick when entryTalk is not set.
    if (!catalogue || !catalogue->talks().HasTalk(kHeroineTalk)) return;
    const events::TalkLibrary& talks = catalogue->talks();
    startGreetingTable = talks.Greeting(kHeroineTalk, "startGreeting");
    finishGreetingTable = talks.Greeting(kHeroineTalk, "finishGreeting");
    entryTalk = talks.Menu(kHeroineTalk, "entryTalk");
    noChatStory = talks.StoryKey(kHeroineTalk, "noChatStory", *catalogue);
    noDailyBonus = talks.StoryKey(kHeroineTalk, "noDailyBonus", *catalogue);
    entryStory = talks.StoryKey(kHeroineTalk, "entryStory", *catalogue);
    nameChangeSuccessStory = talks.StoryKey(kHeroineTalk, "nameChangeSuccessStory", *catalogue);
    nameUnchangedStory = talks.StoryKey(kHeroineTalk, "nameUnchangedStory", *catalogue);
    changeNotAllowedStory = talks.StoryKey(kHeroineTalk, "changeNotAllowedStory", *catalogue);
}

// Follows the flag as it is at the time of the call, so it has to be called again once the flag
// changes.
void UseCase_Talk::UpdateUnlock() {
    TalkBtn* button = HeroineTalkButton(main);
    if (!button) return;
    if (HeroineFlagOn(FlagType::UnlockTalkBtn))
        button->Show();
    else
        button->Hide();
}

// The badge stands for two things: a chat that asks for one, or a bonus that can be received. A
// chat without a badge still lights it on a day when the bonus is due.
void UseCase_Talk::CheckEventChat() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    IStoryAssets* chat =
        catalogue ? catalogue->ChooseWithPriority(EvTriggerType::EventChat) : nullptr;
    // Overwritten even when no chat qualifies, so an earlier chat is not kept for the next tap.
    nextEventChat = chat ? chat->StoryKey() : std::string();
    TalkBtn* button = HeroineTalkButton(main);
    if (!button) return;
    if ((chat && chat->ShowBadge()) || HeroineCanReceiveBonus(main))
        button->ShowBadge();
    else
        button->HideBadge();
}

// The event chat comes before the menu and needs neither entryTalk nor the screen, which is why
// those are checked after it.
void UseCase_Talk::OnTalkClick() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!catalogue) return;
    if (IStoryAssets* chat = catalogue->FindStoryAssets(nextEventChat)) {
        // The runner shows and hides the talk screen itself.
        auto play = catalogue->Play(*chat, nullptr, false, true);
        play.Forget();
        return;
    }
    if (!entryTalk || !ui) {
        engine::Log::Warning("the heroine's talk has no talk data");
        return;
    }
    // Passing true makes this the outermost call, the one that opens the screen, greets and says
    // the farewell.
    auto talk = StartToChoose(entryTalk, true);
    auto guarded = events::GuardTalk(talk, ui, kHeroineTalk);
    guarded.Forget();
}

// The table is taken as a shared_ptr by value, so the row referenced below stays alive across the
// awaits even if Setup replaces entryTalk meanwhile.
engine::Task<> UseCase_Talk::StartToChoose(std::shared_ptr<const TalkChoiceTable> table,
                                           bool entry) {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!catalogue || !ui || !ui->talkChoices) throw std::logic_error("no talk screen");
    if (entry) {
        ui->Show();
        ui->SetAndShowCharaView(StoryCharaType::Elie);
        const GreetingInfo& greeting = events::ChooseGreeting(*startGreetingTable);
        // PlayStory returns without waiting for a tap, so the choices are started while the
        // greeting is the current line.
        ui->PlayStory(greeting.localKey, greeting.voice);
    } else if (table->hasDialogue) {
        ui->PlayStory(table->dialogueLocalKey,
                      table->hasVoice ? "voice/hime/" + table->voiceKey : std::string());
    }
    auto choose = events::ChooseAsync(*catalogue, *ui->talkChoices, *table);
    // Used as an index into all rows of the table, not into the rows on display: with rows 0, 1
    // and 2 and row 1 not offered, the last visible choice has to come back as 2.
    const int chosen = co_await choose;
    const TalkChoiceMaster& row = table->rows[static_cast<std::size_t>(chosen)];
    switch (row.choiceType) {
        case TalkChoiceMaster::Type::Story: {
            auto play =
                catalogue->Play(events::TalkStory(*catalogue, row.story), nullptr, true, false);
            co_await play;
            break;
        }
        // The inner call runs with entry false, so it neither greets nor closes. For a menu that
        // jumps to a second menu where a story is picked, the story ends, the inner call returns
        // and the outer one says the farewell once.
        case TalkChoiceMaster::Type::JumpAnotherChoiceTable: {
            std::shared_ptr<const TalkChoiceTable> sub =
                catalogue->talks().MenuNamed(row.choiceTable);
            auto inner = StartToChoose(sub, false);
            co_await inner;
            break;
        }
        // When no chat story qualifies, the noChatStory line is played instead, so the row still
        // gets an answer.
        case TalkChoiceMaster::Type::Chat: {
            IStoryAssets* story = catalogue->ChooseWithPriority(EvTriggerType::Chat);
            auto chat =
                StartConversationAsync(story ? story : &events::TalkStory(*catalogue, noChatStory));
            co_await chat;
            break;
        }
        case TalkChoiceMaster::Type::DailyBonus: {
            auto bonus = ReceiveDailyBonus();
            co_await bonus;
            break;
        }
        case TalkChoiceMaster::Type::ChangePlayerName: {
            auto change = ChangePlayerName();
            co_await change;
            break;
        }
        // Other row types do nothing here, but an entry call still goes on to the farewell and so
        // closes the screen.
        default:
            break;
    }
    if (entry) {
        auto finish = FinishAsync();
        co_await finish;
    }
}

engine::Task<> UseCase_Talk::StartConversationAsync(IStoryAssets* story) {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    if (!catalogue || !story) co_return;
    engine::Log::InfoF("StartChat({})", story->StoryKey());
    // The two flags are the reverse of those in OnTalkClick: here the screen is already open and
    // has to stay so for the farewell.
    auto play = catalogue->Play(*story, nullptr, true, false);
    co_await play;
}

engine::Task<> UseCase_Talk::ReceiveDailyBonus() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    // Checked when the row is chosen, so picking it with no bonus due plays the refusal story and
    // nothing else.
    if (!HeroineCanReceiveBonus(main)) {
        auto none =
            catalogue->Play(events::TalkStory(*catalogue, noDailyBonus), nullptr, true, false);
        co_await none;
        co_return;
    }
    EvEnvironment bonusEnv = catalogue->CreateEnvironment(EvTriggerType::DailyBonus);
    // Has to be set before the choice, which is made from this environment. If no story qualifies,
    // the step for the next bonus below still runs.
    bonusEnv.conditionalIndex = HeroineDailyBonusValue();
    if (IStoryAssets* story = catalogue->ChooseWithPriority(bonusEnv)) {
        auto grant = catalogue->Play(*story, nullptr, true, false);
        co_await grant;
    }
    // Computed again: the grant has moved the progress on.
    EvEnvironment nextEnv = catalogue->CreateEnvironment(EvTriggerType::DailyBonusNext);
    nextEnv.conditionalIndex = HeroineDailyBonusValue();
    if (IStoryAssets* story = catalogue->ChooseWithPriority(nextEnv)) {
        auto next = catalogue->Play(*story, nullptr, true, false);
        co_await next;
    }
}

engine::Task<> UseCase_Talk::ChangePlayerName() {
    StoryCatalogue* catalogue = events::CatalogueOf(main);
    ServerManager* server = Mgr::ServerOrNull();
    // Without a server the time is the earliest possible one, so a restriction date later than
    // that refuses the change.
    const DateTime now = server ? server->serverTimeNow() : DateTime::MinValue;
    UserData& user = Mgr::Save().user();
    // The end date itself is allowed: with a restriction until 12:00, 11:59 is refused and 12:00
    // passes.
    if (now < user.endNameChangeRestrictionDate) {
        auto refused = catalogue->Play(events::TalkStory(*catalogue, changeNotAllowedStory),
                                       nullptr, true, false);
        co_await refused;
        co_return;
    }
    // A copy, not a reference: the story may change the name in place, and a reference would then
    // compare equal to itself.
    const std::string before = user.userName;
    auto entry = catalogue->Play(events::TalkStory(*catalogue, entryStory), nullptr, true, false);
    co_await entry;
    // The story returns no result, so success is read from the saved name; entering the same name
    // again counts as unchanged.
    const std::string& answer =
        Mgr::Save().user().userName == before ? nameUnchangedStory : nameChangeSuccessStory;
    auto after = catalogue->Play(events::TalkStory(*catalogue, answer), nullptr, true, false);
    co_await after;
}

engine::Task<> UseCase_Talk::FinishAsync() {
    engine::Log::Info("Finish");
    const GreetingInfo& greeting = events::ChooseGreeting(*finishGreetingTable);
    // Awaited, unlike the greeting, so the screen closes after the line is done. A size of 1.0
    // lies within 0.99 to 1.01 em and adds no size tag.
    auto line = ui->PlayStoryAsync(greeting.localKey, greeting.voice, false, false, 1.0f);
    co_await line;
    ui->Hide();
}

}  // namespace solvane
