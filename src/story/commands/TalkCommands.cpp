/*
 * Turns story commands into calls on the run's talk screen, on screens looked up by type, and on a
 * dialog found in the scene. Spoken lines, captions, the message dialog, name entry and curse
 * lines hold the story until the awaited task ends; the other commands act and finish at once.
 * Without a talk screen most commands quietly do nothing, but the face, eye and particle commands
 * go through PortraitOf and throw, so a story has to put a portrait in use before them.
 */
#include "story/commands/TalkCommands.h"

#include <stdexcept>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "app/screens/StoryScreens.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Utf8.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterText.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "story/talk/TalkUI.h"
#include "ui/ToastManager.h"

namespace solvane::events {

namespace {

// The master text serves only when no localization manager exists; a key the manager does not know
// is not looked up a second time.
std::string LocalText(const std::string& key) {
    const LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : MasterText::Get(key);
}

TalkUIBase* ScreenOf(EvRunner& runner) {
    return runner.environment.talkUI;
}

// The portrait in use; a portrait command without one is a fault of the story.
IStoryCharaView& PortraitOf(EvRunner& runner, const char* command) {
    // A missing talk screen and a screen without a portrait end in the same exception, whose
    // message starts with the given command name.
    TalkUIBase* screen = ScreenOf(runner);
    if (!screen || !screen->currentCharaView)
        throw std::logic_error(std::string(command) + ": no portrait in use (SetCharacter first)");
    return *screen->currentCharaView;
}

// Text units of the text in UTF-16 (characters beyond the basic plane count twice).
std::size_t Utf16Units(const std::string& text) {
    std::size_t units = 0;
    // The loop has no increment because DecodeUtf8At moves i past the character it reads. One kana
    // adds 1, an emoji above U+FFFF adds 2.
    for (std::size_t i = 0; i < text.size();)
        units += engine::DecodeUtf8At(text, i) > 0xFFFF ? 2 : 1;
    return units;
}

// Takes the text by value so that the coroutine frame owns it while the caption plays.
engine::Task<> PlayCaption(std::string text, float seconds, bool white) {
    if (auto* caption = Screens::Find<IBlackCenterDialogueUI>()) {
        caption->Setup(white);
        co_await caption->Play(std::move(text), seconds);
        co_return;
    }
    // With no caption screen the same time still passes, so the story keeps its pace: 1.5 seconds
    // becomes a delay of 1500 ms, with fractions of a millisecond dropped.
    co_await engine::Tasks::Delay(static_cast<int>(seconds * 1000.0f));
}

}  // namespace

engine::Task<> Talk::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    TalkUIBase* screen = ScreenOf(runner);
    if (!screen) co_return;
    co_await screen->PlayStoryAsync(key, VoicePath(), false, noMouse, emSize);
}

// A text of 10 kana stays for 1.7 + 1.4 = 3.1 seconds, and an empty one for 1.7.
float PlayAurDialogue::DisplaySeconds(const std::string& text) {
    return 1.7f + 0.14f * static_cast<float>(Utf16Units(text));
}

engine::Task<> PlayAurDialogue::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    // The caption's voice plays whatever the voice option says.
    if (!engine::IsBlank(voiceKey))
        if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("voice/" + voiceKey);
    // The replacement edits the text in place and can change its length, so it comes before the
    // timing.
    std::string text = LocalText(key);
    if (Mgr::SaveOrNull()) Utils::ReplaceYouText(text);
    // Measured before the call below, because the text is moved away there.
    const float seconds = DisplaySeconds(text);
    co_await PlayCaption(std::move(text), seconds, false);
}

// The time comes from the story's data, not from the text length; isWhite() is the one point where
// the white variant differs.
engine::Task<> ShowBlackDialogue::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    co_await PlayCaption(LocalText(textKey), duration, isWhite());
}

engine::Task<> EvShowMessageUI::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    // The argument includes inactive objects, so a dialog that is currently closed is found too.
    MessageUI* dialog = engine::Object::FindObjectOfType<MessageUI>(true);
    if (!dialog) {
        engine::Log::Warning("EvShowMessageUI: no message dialog in the scene");
        co_return;
    }
    // Filled before it is shown, so it does not open with an earlier message's text.
    dialog->UpdateUI(LocalText(headerKey), LocalText(bodyKey), "", std::nullopt,
                     engine::TextAnchor::MiddleCenter, {});
    co_await dialog->ShowAsync();
}

engine::Task<> HideSpeechWindow::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = ScreenOf(runner); screen && screen->speech)
        screen->speech->HideInstantly();
    co_return;
}

engine::Task<> SetTalkInvisible::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = ScreenOf(runner)) screen->SetInvisible(invisible);
    co_return;
}

engine::Task<> EvEnableTalkDark::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = ScreenOf(runner)) screen->EnableDark();
    co_return;
}

engine::Task<> EvDisableTalkDark::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = ScreenOf(runner)) screen->DisableDark();
    co_return;
}

engine::Task<> EvInputName::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    if (!main || !main->useCase) co_return;
    co_await main->useCase->inputYourName.TryInputYourNameAsync(isCancellable,
                                                                updateRestrictionDate);
}

engine::Task<> SetCharacter::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    TalkUIBase* screen = ScreenOf(runner);
    if (!screen) co_return;
    if (type == StoryCharaType::UniqueSoldier) {
        // A negative index, the default, asks for the unique character the bar screen itself has
        // chosen. On a talk screen that is not the bar's, the portrait stays as it was.
        if (uniqueMasterIndex < 0) {
            if (auto* bar = dynamic_cast<BarTalkUI*>(screen)) bar->SetAndShowUniqueCharaView();
        } else {
            screen->SetAndShowCharaView(uniqueMasterIndex);
        }
        co_return;
    }
    if (type == StoryCharaType::Sophie) {
        int32_t index = SophieMasterIndex;
        SaveManager* save = Mgr::SaveOrNull();
        // The saved soldier's own master index wins over the constant. If there is no save
        // manager, no index record, no Sophie in it or her data does not load, index stays 4.
        if (save && save->HasRecord(SaveRecordSlot::uniqueSoldierIndex)) {
            auto& store = save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
            UniqueSoldierData* sophie = nullptr;
            if (store.HasSophie() && store.TryLoadSoldierData(store.sophieUniqueId, sophie) &&
                sophie)
                index = sophie->MasterIndex();
        }
        screen->SetAndShowCharaView(index);
        co_return;
    }
    screen->SetAndShowCharaView(type);
}

engine::Task<> HideCharacter::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUIBase* screen = ScreenOf(runner)) screen->HideCharacter();
    co_return;
}

engine::Task<> EvPlayFace::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    PortraitOf(runner, "EvPlayFace").Play(face, group);
    co_return;
}

engine::Task<> OpenEye::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // Fetched before the choice, so a missing portrait throws whichever way the eyes should go.
    IStoryCharaView& portrait = PortraitOf(runner, "OpenEye");
    if (close)
        portrait.PlayCloseEye();
    else
        portrait.PlayOpenEye();
    co_return;
}

engine::Task<> EvPlayCharacterParticle::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    PortraitOf(runner, "EvPlayCharacterParticle").PlayFadingParticle();
    co_return;
}

engine::Task<> EvStopCharacterParticle::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    PortraitOf(runner, "EvStopCharacterParticle").StopFadingParticle();
    co_return;
}

engine::Task<> PlayCurseWords::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    // The story waits for all 24 lines requested by Count; without a curse screen the command ends
    // at once.
    if (auto* curse = Screens::Find<ICurseWordsUI>()) co_await curse->Play(Count);
}

}  // namespace solvane::events
