#pragma once
// The screens and effects the idle upgrades drive: the quest and power-up panels, the skill
// buttons, the potion timers, the ad popup, the reward popup, the level-up count selector, the
// toasts and the lane effects of skills and sorties. The screens implement them and register
// each in its process-wide slot (engine::Service); a missing one is skipped, so the rules run
// headless and tests register recording fakes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/AdsPopupUI.h"
#include "engine/Service.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "save/AdsType.h"

namespace solvane {

class World;
class Fighter;
class IGameMode;
struct QuestMaster;
struct PowerUpMaster;

// The row callbacks a list panel hands its rows (row index).
struct UpgradeRowCallbacks {
    std::function<void(int32_t)> onPointerDown;
    std::function<void(int32_t)> onPointerUp;
    std::function<void(int32_t)> onClick;
    std::function<void(int32_t)> onStartClick;
    std::function<void(int32_t)> onAutoClick;
};

// The quest panel of the main menu.
class QuestListUI {
public:
    virtual ~QuestListUI() = default;
    virtual bool isOpen() const { return false; }
    virtual void SetFoundPredicate(std::function<bool(const QuestMaster&)> isFound) {
        (void)isFound;
    }
    virtual void Setup(World* world, const std::vector<QuestMaster>& masters,
                       UpgradeRowCallbacks callbacks) {
        (void)world;
        (void)masters;
        (void)callbacks;
    }
    // Level, the time shown, the required time and the automatic mark of a row.
    virtual void UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                          bool isAuto) {
        (void)index;
        (void)level;
        (void)elapsed;
        (void)required;
        (void)isAuto;
    }
    virtual void SetBadge(int32_t index, bool on) {
        (void)index;
        (void)on;
    }
    virtual void UpdateTimeBar(int32_t index, int64_t elapsed, int64_t goal) {
        (void)index;
        (void)elapsed;
        (void)goal;
    }
    virtual void ResetTimeBar(int32_t index) { (void)index; }
    // The start text and button: running (button disabled) or idle.
    virtual void SetRunning(int32_t index, bool running) {
        (void)index;
        (void)running;
    }
    virtual void SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) {
        (void)index;
        (void)canUnlock;
        (void)costEnabled;
    }
    // The level and cost texts; `shownLevel` may be a preview.
    virtual void UpdateLvAndCost(int32_t index, int32_t shownLevel) {
        (void)index;
        (void)shownLevel;
    }
    virtual void PlayCostEffect(int32_t index) { (void)index; }
    // Plays the row's coin animation when the row is in view.
    virtual void PlayCoinAnim(int32_t index, const BigInteger& reward) {
        (void)index;
        (void)reward;
    }
    // Re-checks the cost buttons' affordability.
    virtual void OnItemOrCurrencyChanged() {}
};

// The power-up panel of the main menu.
class PowerUpListUI {
public:
    virtual ~PowerUpListUI() = default;
    virtual bool isOpen() const { return false; }
    virtual void Setup(World* world, UpgradeRowCallbacks callbacks) {
        (void)world;
        (void)callbacks;
    }
    virtual void SetRowVisible(int32_t index, bool visible) {
        (void)index;
        (void)visible;
    }
    // The row shows its master at that level (its level, description and cost).
    virtual void UpdateRow(int32_t index, int32_t level) {
        (void)index;
        (void)level;
    }
    // The level a purchase would reach, with its description (hold-to-preview).
    virtual void UpdateLvAndDesc(int32_t index, int32_t level) {
        (void)index;
        (void)level;
    }
    virtual void SetCanUnlock(int32_t index, bool canUnlock) {
        (void)index;
        (void)canUnlock;
    }
    virtual void SetCostEnabled(int32_t index, bool enabled) {
        (void)index;
        (void)enabled;
    }
    // "btn-max-level" on the cost button with the currency icon hidden, or the cost again.
    virtual void ShowMaxLevel(int32_t index, bool atMax) {
        (void)index;
        (void)atMax;
    }
    // Recomputes and shows the row's cost in the current mode (the maximum count's refresh).
    virtual void UpdateCost(int32_t index) { (void)index; }
    virtual void PlayCostEffect(int32_t index) { (void)index; }
    virtual void OnItemOrCurrencyChanged() {}
};

// One skill (or sortie) button of the battle HUD.
class SkillBtn {
public:
    virtual ~SkillBtn() = default;
    virtual void SetIcon(const std::string& icon) { (void)icon; }
    virtual void SetOnClick(std::function<void()> onClick) { (void)onClick; }
    virtual void SetOnLongTap(std::function<void()> onLongTap) { (void)onLongTap; }
    virtual void SetLongTapRepeat(bool on) { (void)on; }
    virtual void SetAutoMark(bool on) { (void)on; }
    virtual bool isActive() const { return true; }
    virtual void SetActive(bool active) { (void)active; }
    // The total time the button's gauge runs to.
    virtual void SetTotal(int64_t total) { (void)total; }
    virtual void ShowLocked() {}
    virtual void ShowCanUse() {}
    virtual void ShowUse(int64_t elapsed, int64_t total) {
        (void)elapsed;
        (void)total;
    }
    virtual void ShowNextUse(int64_t elapsed, int64_t total, bool adsCooling) {
        (void)elapsed;
        (void)total;
        (void)adsCooling;
    }
    virtual void SetInteractable(bool on) { (void)on; }
    virtual void OnUpdate() {}
};

// The skill buttons, one per skill, and the sortie button of the upper HUD.
class SkillPanel {
public:
    virtual ~SkillPanel() = default;
    virtual SkillBtn* btn(int32_t index) {
        (void)index;
        return nullptr;
    }
    virtual SkillBtn* sortieBtn() { return nullptr; }
};

// The popup that offers an ad to shorten a wait is the shared AdsPopupUI (run/AdsPopupUI.h).

// The popup that tells what a wait shortening gave.
class RewardGetUI {
public:
    virtual ~RewardGetUI() = default;
    virtual void Clear() {}
    virtual void SetMessage(const std::string& message) { (void)message; }
    virtual void Show() {}
    virtual bool IsShown() const { return false; }
};

// The time-left widgets of the potions.
class ItemLeftTimeUI {
public:
    virtual ~ItemLeftTimeUI() = default;
    virtual void ShowPotion(int32_t index, int64_t leftMillisecs) {
        (void)index;
        (void)leftMillisecs;
    }
    virtual void HidePotion(int32_t index) { (void)index; }
};

// The level-up count selector shared by the menus.
class LevelUpNumUI {
public:
    virtual ~LevelUpNumUI() = default;
    virtual void SetOnClick(std::function<void()> onClick) { (void)onClick; }
    virtual void Show(int32_t count) { (void)count; }
};

// Short messages (upper and middle toasts) and the upgrades' sounds.
class UpgradeToasts {
public:
    virtual ~UpgradeToasts() = default;
    virtual void Show(const std::string& message, float seconds) {
        (void)message;
        (void)seconds;
    }
    virtual void ShowMiddle(const std::string& message, float seconds) {
        (void)message;
        (void)seconds;
    }
};

// The lane effects of skills, the portal and sorties, and the camera moves they ask for.
class UpgradeEffects {
public:
    virtual ~UpgradeEffects() = default;
    // Skill i's effect (1: attack aura, 2: speed burst, 3: coin aura) on or off.
    virtual void PlaySkillVfx(int32_t skill) { (void)skill; }
    virtual void StopSkillVfx(int32_t skill) { (void)skill; }
    // Flies the fire skill to the target and calls onEnd when it lands; false when no fire view
    // is there (the skill then lands at once).
    virtual bool PlayFire(Fighter& target, std::function<void()> onEnd) {
        (void)target;
        (void)onEnd;
        return false;
    }
    virtual void FocusPortal() {}
    virtual void Focus(Fighter& fighter) { (void)fighter; }
    virtual void PlayUniqueSoldierWarp(Fighter& fighter) { (void)fighter; }
};

// Slot look-ups: null while no screen registered one.
template <class T>
T* UpgradeScreen() {
    return engine::Service<T>::Find();
}

}  // namespace solvane
