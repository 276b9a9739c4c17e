#pragma once
// The screens and effects the idle upgrades drive: the quest and power-up panels, the skill
// buttons, the potion timers, the level-up count selector, the toasts and the lane effects of
// skills and sorties (the ad popup and the reward popup are shared: AdsPopupUI.h,
// RewardGetUI.h). The screens (or their stand-ins) register each through `Screens`; a missing one
// is skipped, so the rules run headless and tests register recording fakes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/AdsPopupUI.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "save/AdsType.h"

namespace solvane {

class World;
class MyButton;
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
class IQuestListUI {
public:
    virtual ~IQuestListUI() = default;
    virtual bool isOpen() const = 0;
    virtual void SetFoundPredicate(std::function<bool(const QuestMaster&)> isFound) = 0;
    virtual void Setup(World* world, const std::vector<QuestMaster>& masters,
                       UpgradeRowCallbacks callbacks) = 0;
    // Level, the time shown, the required time and the automatic mark of a row.
    virtual void UpdateUI(int32_t index, int32_t level, int64_t elapsed, int64_t required,
                          bool isAuto) = 0;
    virtual void SetBadge(int32_t index, bool on) = 0;
    virtual void UpdateTimeBar(int32_t index, int64_t elapsed, int64_t goal) = 0;
    virtual void ResetTimeBar(int32_t index) = 0;
    // The start text and button: running (button disabled) or idle.
    virtual void SetRunning(int32_t index, bool running) = 0;
    virtual void SetCanUnlock(int32_t index, bool canUnlock, bool costEnabled) = 0;
    // The level and cost texts; `shownLevel` may be a preview.
    virtual void UpdateLvAndCost(int32_t index, int32_t shownLevel) = 0;
    virtual void PlayCostEffect(int32_t index) = 0;
    // Plays the row's coin animation when the row is in view.
    virtual void PlayCoinAnim(int32_t index, const BigInteger& reward) = 0;
    // Re-checks every row; true when one asks for the tab badge.
    virtual bool OnItemOrCurrencyChanged() = 0;
    // The cost button of a quest's row, for a tutorial to point at (none: no panel drawn).
    virtual MyButton* CostButtonOf(int32_t index) {
        (void)index;
        return nullptr;
    }
};

// The power-up panel of the main menu.
class IPowerUpListUI {
public:
    virtual ~IPowerUpListUI() = default;
    virtual bool isOpen() const = 0;
    virtual void Setup(World* world, UpgradeRowCallbacks callbacks) = 0;
    virtual void SetRowVisible(int32_t index, bool visible) = 0;
    // The row shows its master at that level (its level, description and cost).
    virtual void UpdateRow(int32_t index, int32_t level) = 0;
    // The level a purchase would reach, with its description (hold-to-preview).
    virtual void UpdateLvAndDesc(int32_t index, int32_t level) = 0;
    virtual void SetCanUnlock(int32_t index, bool canUnlock) = 0;
    virtual void SetCostEnabled(int32_t index, bool enabled) = 0;
    // "btn-max-level" on the cost button with the currency icon hidden, or the cost again.
    virtual void ShowMaxLevel(int32_t index, bool atMax) = 0;
    // Recomputes and shows the row's cost in the current mode (the maximum count's refresh).
    virtual void UpdateCost(int32_t index) = 0;
    virtual void PlayCostEffect(int32_t index) = 0;
    // Re-checks every row; true when one asks for the tab badge.
    virtual bool OnItemOrCurrencyChanged() = 0;
};

// One skill (or sortie) button of the battle HUD.
class ISkillBtn {
public:
    virtual ~ISkillBtn() = default;
    virtual void SetIcon(const std::string& icon) = 0;
    virtual void SetOnClick(std::function<void()> onClick) = 0;
    virtual void SetOnLongTap(std::function<void()> onLongTap) = 0;
    virtual void SetLongTapRepeat(bool on) = 0;
    virtual void SetAutoMark(bool on) = 0;
    virtual bool isActive() const = 0;
    virtual void SetActive(bool active) = 0;
    // The total time the button's gauge runs to.
    virtual void SetTotal(int64_t total) = 0;
    virtual void ShowLocked() = 0;
    virtual void ShowCanUse() = 0;
    virtual void ShowUse(int64_t elapsed, int64_t total) = 0;
    virtual void ShowNextUse(int64_t elapsed, int64_t total, bool adsCooling) = 0;
    virtual void SetInteractable(bool on) = 0;
    virtual void OnUpdate() = 0;
};

// The skill buttons, one per skill, and the sortie button of the upper HUD.
class ISkillPanel {
public:
    virtual ~ISkillPanel() = default;
    // Null for an index without a button.
    virtual ISkillBtn* btn(int32_t index) = 0;
    virtual ISkillBtn* sortieBtn() = 0;
};

// The popup that offers an ad to shorten a wait is the shared IAdsPopupUI (AdsPopupUI.h here).

// The popup that tells what a wait shortening gave is the shared IRewardGetUI (RewardGetUI.h
// here).

// The time-left widgets of the potions.
class IItemLeftTimeUI {
public:
    virtual ~IItemLeftTimeUI() = default;
    virtual void ShowPotion(int32_t index, int64_t leftMillisecs) = 0;
    virtual void HidePotion(int32_t index) = 0;
};

// The level-up count selector shared by the menus.
class ILevelUpNumUI {
public:
    virtual ~ILevelUpNumUI() = default;
    virtual void SetOnClick(std::function<void()> onClick) = 0;
    virtual void Show(int32_t count) = 0;
};

// Short messages (upper and middle toasts) and the upgrades' sounds.
class UpgradeToasts {
public:
    virtual ~UpgradeToasts() = default;
    virtual void Show(const std::string& message, float seconds) = 0;
    virtual void ShowMiddle(const std::string& message, float seconds) = 0;
};

// The lane effects of skills, the portal and sorties, and the camera moves they ask for.
class UpgradeEffects {
public:
    virtual ~UpgradeEffects() = default;
    // Skill i's effect (1: attack aura, 2: speed burst, 3: coin aura) on or off.
    virtual void PlaySkillVfx(int32_t skill) = 0;
    virtual void StopSkillVfx(int32_t skill) = 0;
    // Flies the fire skill to the target and calls onEnd when it lands; false when no fire view
    // is there (the skill then lands at once).
    virtual bool PlayFire(Fighter& target, std::function<void()> onEnd) = 0;
    virtual void FocusPortal() = 0;
    virtual void Focus(Fighter& fighter) = 0;
    virtual void PlayUniqueSoldierWarp(Fighter& fighter) = 0;
};

}  // namespace solvane
