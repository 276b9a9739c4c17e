#pragma once
// What the player's actions and the run flow hand to the screens and the presentation: toasts and
// sounds, the popups and panels the actions drive, and the marker a lane view's collider carries so
// that a touch finds the view. Each screen is a process-wide slot (engine::Service) that the
// screens register; a missing one is skipped, so the actions run headless and in tests with only
// what they are watched through.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"
#include "run/AdsPopupUI.h"
#include "save/AdsType.h"
#include "save/MenuType.h"

namespace solvane {

class CharaViewBase;
class Fighter;
class IGameMode;

// --- feedback ----------------------------------------------------------------------------

// Where toasts and sound effects go. Without a registration they go to Mgr.Toast /
// Mgr.ToastMiddle (the text of the key) and to Mgr.Audio.
class ActionFeedback {
public:
    virtual ~ActionFeedback() = default;
    virtual void ShowToast(const std::string& textKey, float seconds, bool middle) = 0;
    virtual void PlaySE(const std::string& key) = 0;
};

namespace actions {
void Toast(const std::string& textKey, float seconds = 2.0f);
void ToastMiddle(const std::string& textKey, float seconds);
void PlaySE(const std::string& key);
// The text of a localization key (empty without texts).
std::string Text(const std::string& key);
}  // namespace actions

// Carried by the object of a lane view's collider: the view a touch on it reaches.
class TapTarget : public engine::Behaviour {
public:
    CharaViewBase* view = nullptr;
    // A player view that ignores taps (the hero during a scripted scene).
    bool touchable = true;
};

// --- the hero's strategy popup and the revive ad popup -------------------------------------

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

// The revive ad popup is the shared AdsPopupUI (run/AdsPopupUI.h).

// A fallen unique soldier as the revive ad sees it; the unique-soldier subsystem registers it.
struct ReviveOffer {
    int32_t formedIndex = -1;
    std::string name;
    std::string iconKey;
    // Only knocked out in this mode (and still alive): the ad shortens the wait instead.
    bool knockedOutOnly = false;
};

class UniqueSoldierRevival {
public:
    virtual ~UniqueSoldierRevival() = default;
    // True (with the offer) when the fighter is a fallen unique soldier.
    virtual bool FindFallen(Fighter& fighter, ReviveOffer& offer) = 0;
    // After a watched ad: advance the countdown of the soldier at the formed index by the
    // minutes, or revive it (fighter, record, list row, saved soldier).
    virtual void Curtail(Fighter& fighter, int formedIndex, int minutes) = 0;
};

// The camera auto-mode notice (the HUD's CameraAutoModeUI registers itself here).
class ICameraAutoModeUI {
public:
    virtual ~ICameraAutoModeUI() = default;
    virtual void ShowAutoModeUI() = 0;
};

// --- tutorial pamphlets ------------------------------------------------------------------

// A short series of picture pages, by key ("tutorial/" + name).
struct TutorialPamphlet {
    std::string key;
};

class TutorialUI {
public:
    virtual ~TutorialUI() = default;
    virtual void Setup(const TutorialPamphlet& pamphlet) = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

// --- menus -------------------------------------------------------------------------------

// One panel of a footer menu.
class MenuPanel {
public:
    virtual ~MenuPanel() = default;
    virtual void Show() = 0;
    virtual void HideInstantly() = 0;
    virtual void OnActive() {}
    virtual void OnDeactive() {}
    virtual void OnOverlayAdded() {}
    virtual void OnOverlayHidden() {}
    virtual void OnItemOrCurrencyChanged() {}
    // True when the panel has news for its badge.
    virtual bool OnUpdate() { return false; }
};

// A footer of tab buttons (badge, left badge, the dark cover of the tabs not shown).
class FooterButtonsUI {
public:
    virtual ~FooterButtonsUI() = default;
    virtual void SetOn(int index) = 0;
    // Badge type 0 or 1; -1 hides it.
    virtual void SetBadge(int index, int badgeType) = 0;
    virtual void SetLeftBadge(int index, bool shown) = 0;
};

// The main menu: its footer, panels, the level-up count selector and the soldier tab's
// level-up guide arrow.
class MainMenuUI {
public:
    virtual ~MainMenuUI() = default;
    virtual void Setup(std::function<void(MenuType)> onMenuClick) = 0;
    virtual FooterButtonsUI& footer() = 0;
    // The panel of a tab (none for an empty slot).
    virtual MenuPanel* panel(MenuType menu) = 0;
    virtual void SetLevelUpNumVisible(bool visible) = 0;
    // The level-up guide (flag Tutorial_LevelUp) as an arrow on the soldier tab button.
    virtual void SetLevelUpGuide(bool shown) { (void)shown; }
    // The one-time guide on the level-up count button (flag Tutorial_LevelUpNum).
    virtual void SetLevelUpNumGuide(bool shown) { (void)shown; }
    virtual void SetMenuCanvasEnabled(bool enabled) { (void)enabled; }
};

// What the menu badges and guides read from flows that are built elsewhere.
class MenuBadgeSources {
public:
    virtual ~MenuBadgeSources() = default;
    virtual bool shopAdBadge() const { return false; }
    virtual bool shopSale() const { return false; }
    virtual int barBadgeType() const { return 0; }
    virtual bool eventCampaign() const { return false; }
    virtual bool canLevelUpSwordsman() const { return false; }
    virtual void ShowPlayerListTapGuide() {}
    virtual void OnShopPanelOpened() {}
    virtual void OpenRunningEvent(int32_t eventIndex) { (void)eventIndex; }
    // The bar's badges in the rebirth menu.
    virtual bool barHasBadge() const { return false; }
    virtual bool barAdsBadge() const { return false; }
};

// The rebirth menu after a death: footer (after-death shop, bar, seasonal shop), the rebirth
// button and the seasonal shop panel.
class RebirthMenuUI {
public:
    virtual ~RebirthMenuUI() = default;
    virtual void Setup(std::function<void(int)> onClickMenu, std::function<void()> onRebirth) = 0;
    virtual FooterButtonsUI& footer() = 0;
    // The panels of this menu; the first is the seasonal shop's.
    virtual int panelCount() const = 0;
    virtual MenuPanel* panelAt(int index) = 0;
    virtual void SetCurrencySortingOrder(int order) { (void)order; }
    virtual void SetAfterDeadShopShown(bool shown) { (void)shown; }
    virtual void SetMainMenuCanvasEnabled(bool enabled) { (void)enabled; }
    virtual void SetShown(bool shown) { (void)shown; }
    virtual void SetBackgroundShown(bool shown) { (void)shown; }
    virtual void SetFooterShown(bool shown) { (void)shown; }
    virtual void SetSeasonalShopGuide(bool shown) { (void)shown; }
};

// --- options -----------------------------------------------------------------------------

class OptionScreenUI {
public:
    virtual ~OptionScreenUI() = default;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    // Counts below 1 hide their badge.
    virtual void UpdateBadges(int giftCount, int newsCount) = 0;
    // The badge of the config button of the upper buttons.
    virtual void SetConfigButtonBadge(bool shown) = 0;
    virtual void HideGameOption() {}
    virtual void UpdateVolumeTexts(float bgm, float se) {
        (void)bgm;
        (void)se;
    }
};

// --- version check -----------------------------------------------------------------------

class UpdatePopupUI {
public:
    virtual ~UpdatePopupUI() = default;
    // Opens the popup on the overlay stack with its text; OK calls onOk (the store page).
    virtual void Open(const std::string& text, std::function<void()> onOk) = 0;
};

// --- ads treasure ------------------------------------------------------------------------

class AdsTreasureUI {
public:
    virtual ~AdsTreasureUI() = default;
    // The popup's two buttons: the ad (reward times the rate) and the plain take.
    virtual void Setup(std::function<void()> onPlayAds, std::function<void()> onTake) = 0;
    virtual void UpdateUI(RarityType rarity, CurrencyType currency, int32_t rewardId,
                          double rewardValue, double adsRate) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The single reward popup after a take.
class SingleRewardUI {
public:
    virtual ~SingleRewardUI() = default;
    virtual void ShowSingleRewardGetUI(int32_t rewardId, double value) = 0;
};

}  // namespace solvane

#include "battle/World.h"
#include "engine/Object.h"

namespace solvane {

// A numbered world lock held for a scope (a modal flow); released on every way out, also when
// the world has gone with its scene meanwhile.
class ScopedWorldLock {
public:
    explicit ScopedWorldLock(World* world) : world_(world) {
        if (world) id_ = world->Lock();
    }
    ~ScopedWorldLock() {
        if (World* w = world_.get()) w->Unlock(id_);
    }
    ScopedWorldLock(const ScopedWorldLock&) = delete;
    ScopedWorldLock& operator=(const ScopedWorldLock&) = delete;

private:
    engine::WeakRef<World> world_;
    int id_ = -1;
};

}  // namespace solvane
