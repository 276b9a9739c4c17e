#pragma once
// The parts of the main scene that Main drives, as far as it drives them: the root UI, the
// checkers, the story and the bar, and the boot-failure window. The subsystems that own them
// implement these; until then the main scene runs without them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Task.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/EvTriggerType.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace solvane {

class Main;
class IGameMode;
class OverlayStackUI;
class IPlace;
class World;
class BigInteger;
class TalkUIBase;

// A modal screen the start-up waits on: shown, then closed by the player.
class ModalScreen {
public:
    virtual ~ModalScreen() = default;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

// The art-style choice: reports 0 (normal) or 1 (dot) to the callback given at set-up.
class ISelectArtStyleUI : public ModalScreen {
public:
    virtual void Setup(std::function<void(int)> onSelected) = 0;
    // The two previews of the story heroine.
    virtual void CreateElieObject() = 0;
    virtual void Hide() = 0;
};

// The privacy notice of the first launch: shown until the player accepts it.
class IPrivacyPolicyUI : public ModalScreen {
public:
    // Puts the notice's text in; once, by the root UI's set-up.
    virtual void Setup() = 0;
};

// The speed-up button of the battle HUD.
class IFastBtn {
public:
    virtual ~IFastBtn() = default;
    // The button's click action (replaces any other).
    virtual void SetOnClick(std::function<void()> onClick) = 0;
    // Shows the speed now applied (0 normal, 1 fast).
    virtual void UpdateUI(int speedType) = 0;
    virtual void SetVisible(bool visible) = 0;
    // To its shifted position / back to its remembered one.
    virtual void MoveLocalX() = 0;
    virtual void DefLocalX() = 0;
    // Where the speed-up tap guide points (none: no guide).
    virtual engine::RectTransform* guideTarget() { return nullptr; }
};

// The player-name dialog.
class INameInputUI : public ModalScreen {
public:
    virtual void Hide() = 0;
    virtual void SetCancelVisible(bool visible) = 0;
    // The OK and cancel actions; empty ones detach them.
    virtual void SetHandlers(std::function<void()> onOk, std::function<void()> onCancel) = 0;
    virtual std::string inputText() const = 0;
    // The annotation line with a text (with the error sound and a shake).
    virtual void ShowAnnotation(const std::string& text) = 0;
    // The decide sound.
    virtual void OnDecided() = 0;
};

// The staff roll: shown until its end has been touched.
class IStaffRollUI {
public:
    virtual ~IStaffRollUI() = default;
    virtual void SetBackground(bool on) = 0;
    // Shows the roll and returns once it has been hidden.
    virtual engine::Task<> ShowAsync() = 0;
    // Shows the roll without waiting for it.
    virtual void Show() { ShowAsync().Forget(); }
    // A copy of this roll made on another overlay stack and set up hidden there (that stack
    // destroys it once it has been hidden); none when this roll cannot be copied.
    virtual IStaffRollUI* InstantiateOn(OverlayStackUI& stack) {
        (void)stack;
        return nullptr;
    }
    // The roll's scene object (to move it onto a drawing layer and switch it on); none when the
    // roll is not one.
    virtual engine::GameObject* sceneObject() { return nullptr; }
};

// The root UI object.
class SolvaneUI {
public:
    virtual ~SolvaneUI() = default;
    virtual void Setup(Main* main) = 0;
    // The talk screen and the bar talk screen.
    virtual void SetupTalkScreens(Main* main) = 0;
    virtual void OnUpdate() = 0;
    // The camera-back and camera-top indicators' low-frequency update.
    virtual void OnIndicatorLowUpdate() = 0;
    // The stage display's lock and the loading overlay (scene reload).
    virtual void LockStageDisp() = 0;
    virtual void ShowLoading() = 0;
    // The stage display's lock as it is and set back (a flow gives back what it found).
    virtual bool IsStageDispLocked() const { return false; }
    virtual void SetStageDispLock(bool locked) {
        if (locked) LockStageDisp();
    }

    // --- the screens and HUD parts a game start and a mode set-up reach (none: skipped) ---
    virtual ISelectArtStyleUI* selectArtStyleUI() { return nullptr; }
    virtual ModalScreen* privacyPolicyUI() { return nullptr; }
    virtual IStaffRollUI* staffRollUI() { return nullptr; }
    virtual IFastBtn* fastBtn() { return nullptr; }
    virtual INameInputUI* nameInputUI() { return nullptr; }
    // The quit confirmation (yes quits the application, no closes it).
    virtual ModalScreen* applicationQuitUI() { return nullptr; }
    // The talk screen stories play on by default (none: they play without one).
    virtual TalkUIBase* talkUI() { return nullptr; }
    // Whether the stage display (a new stage's banner) is on screen; a story waits for it.
    virtual bool IsStageDispShown() const { return false; }
    // The cached character views of the talk screen / of the bar's talk screen.
    virtual void DestroyAllTalkCharaViews() {}
    virtual void DestroyAllBarTalkCharaViews() {}
    // The defence HUD instead of the normal one, or the reverse.
    virtual void ShowDefendHud(bool defend) { (void)defend; }
    virtual void UpdateGameOptionUI() {}
    virtual void UpdateHeaderCurrencies(const BigInteger& coin, const BigInteger& gem,
                                        const BigInteger& dia, const BigInteger& emerald) {
        (void)coin;
        (void)gem;
        (void)dia;
        (void)emerald;
    }
    // One header display with a new amount (coin, gem, dia or emerald; others show nothing).
    virtual void UpdateHeaderCurrency(CurrencyType type, const BigInteger& amount) {
        (void)type;
        (void)amount;
    }
    // The five chest buttons (material, artifact, event, artifact choice, secret artifact).
    virtual void SetupRewardButtons(std::array<std::function<void()>, 5> actions) { (void)actions; }
    virtual void SetupIndicator(Main* main) { (void)main; }
    virtual void SetStageDispGameMode(IGameMode* mode) { (void)mode; }
    virtual void CheckAllStageDisp() {}
    virtual void HideAllOverlays() {}
    virtual void ResetMenuScrollRectPositions() {}
    // The footer menu buttons' unlock state, after the progress flags changed.
    virtual void UpdateFooterUnlock() {}
    // The badge of the talk button (a login bonus waits).
    virtual void ShowTalkBadge() {}
    // The HUD of the place just entered (the world or the bar).
    virtual void OnPlaceChanged(IPlace* newPlace, World* world) {
        (void)newPlace;
        (void)world;
    }

    // --- the dialogs of the login's restore offer (none: the offer counts as declined) ---
    // The confirmation dialog; true when OK was pressed.
    virtual engine::Task<bool> ConfirmAsync(std::string title, std::string message,
                                            std::string okText, std::string cancelText) {
        (void)title;
        (void)message;
        (void)okText;
        (void)cancelText;
        co_return false;
    }
    // The message dialog with the default button; returns once it is closed.
    virtual engine::Task<> ShowMessageAsync(std::string title, std::string message) {
        (void)title;
        (void)message;
        co_return;
    }
    virtual void ShowSimpleLoading() {}
    virtual void HideSimpleLoading() {}
};

class StageChecker {
public:
    virtual ~StageChecker() = default;
    virtual void OnUpdate() = 0;
    virtual void Setup(Main* main, IGameMode* mode) {
        (void)main;
        (void)mode;
    }
};

// One story of the catalogue.
class StoryAsset {
public:
    virtual ~StoryAsset() = default;
    // Whether a story interrupted by closing the app plays again at the next start.
    virtual bool RestartOnSuspend() const = 0;
    // The story's key (kept while it plays, so a restart can tell which one was cut off).
    virtual std::string key() const { return {}; }
};

class Story {
public:
    virtual ~Story() = default;
    virtual void Setup(Main* main) = 0;
    // Plays the best story of the trigger; true when one played.
    virtual engine::Task<bool> PlayNextStoryAsync(Main* main, EvTriggerType trigger,
                                                  bool waitForOtherOverlays) {
        (void)main;
        (void)trigger;
        (void)waitForOtherOverlays;
        co_return false;
    }
    virtual bool IsRunning() const { return false; }
    // The best story of a trigger for a conditional index (a place entered: its PlaceType), or
    // none.
    virtual StoryAsset* ChooseWithPriority(EvTriggerType trigger, int32_t conditionalIndex) {
        (void)trigger;
        (void)conditionalIndex;
        return nullptr;
    }
    // The story of the key, or none.
    virtual StoryAsset* FindStory(const std::string& key) {
        (void)key;
        return nullptr;
    }
    virtual engine::Task<> Play(StoryAsset& story, bool skipUiSetup, bool waitForOtherOverlays) {
        (void)story;
        (void)skipUiSetup;
        (void)waitForOtherOverlays;
        co_return;
    }
    // The story of the key played as a talk; a key no story has is logged and plays nothing.
    engine::Task<> Play(std::string key, bool skipUiSetup, bool waitForOtherOverlays);
};

// The window that replaces the game when it cannot start.
class IBootFailureUI {
public:
    virtual ~IBootFailureUI() = default;
    // `idLine` names the player (never a login id); `message` holds the error.
    virtual void ShowWindow(const std::string& message, const std::string& idLine) = 0;
};

}  // namespace solvane
