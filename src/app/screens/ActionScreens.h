#pragma once
// What the player's actions hand to the screens and the presentation: toasts and sounds, the
// hero's strategy popup, the unique-soldier revival, the camera's auto-mode notice, tutorial
// pamphlets, the options and the update popup. Flows reach them through `Screens`; a missing one
// is skipped, so the actions run headless and in tests with only what they are watched through.
#include <functional>
#include <string>

namespace solvane {

class CharaViewBase;
class Fighter;
class MyButton;
struct ReviveOffer;

// Where toasts and sound effects go. Without a registration they go to Mgr.Toast /
// Mgr.ToastMiddle (the text of the key) and to Mgr.Audio.
class ActionFeedback {
public:
    virtual ~ActionFeedback() = default;
    virtual void ShowToast(const std::string& textKey, float seconds, bool middle) = 0;
    virtual void PlaySE(const std::string& key) = 0;
};

// The hero's strategy popup.
class StrategyPopupUI {
public:
    virtual ~StrategyPopupUI() = default;
    virtual bool IsActive() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Every button off and white.
    virtual void ClearUI() = 0;
    virtual void SetFollowTarget(CharaViewBase* view) = 0;
    // Grey 0.5.
    virtual void SetDarken(int index) = 0;
    virtual void SetOnClick(int index, int spriteIndex, std::function<void()> onClick) = 0;
};

// A fallen unique soldier as the revive ad sees it (the offer: run/ActionSeams.h); the
// unique-soldier subsystem registers it.
class UniqueSoldierRevival {
public:
    virtual ~UniqueSoldierRevival() = default;
    // True (with the offer) when the fighter is a fallen unique soldier.
    virtual bool FindFallen(Fighter& fighter, ReviveOffer& offer) = 0;
    // After a watched ad: advance the countdown of the soldier at the formed index by the
    // minutes, or revive it (fighter, record, list row, saved soldier).
    virtual void Curtail(Fighter& fighter, int formedIndex, int minutes) = 0;
};

// The camera auto-mode notice (the HUD's CameraAutoModeUI registers itself).
class ICameraAutoModeUI {
public:
    virtual ~ICameraAutoModeUI() = default;
    virtual void ShowAutoModeUI() = 0;
};

// A short series of picture pages, by key ("tutorial/" + name).
struct TutorialPamphlet {
    std::string key;
};

class ITutorialUI {
public:
    virtual ~ITutorialUI() = default;
    virtual void Setup(const TutorialPamphlet& pamphlet) = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

class OptionScreenUI {
public:
    virtual ~OptionScreenUI() = default;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    // Counts below 1 hide their badge.
    virtual void UpdateBadges(int giftCount, int newsCount) = 0;
    // The badge of the config button of the upper buttons.
    virtual void SetConfigButtonBadge(bool shown) = 0;
    virtual void HideGameOption() = 0;
    virtual void UpdateVolumeTexts(float bgm, float se) = 0;
    // The hidden button that opens the developer tools (none: the screen has no such button).
    virtual MyButton* debugBtn() { return nullptr; }
};

// The version check's popup.
class UpdatePopupUI {
public:
    virtual ~UpdatePopupUI() = default;
    // Opens the popup on the overlay stack with its text; OK calls onOk (the store page).
    virtual void Open(const std::string& text, std::function<void()> onOk) = 0;
};

}  // namespace solvane
