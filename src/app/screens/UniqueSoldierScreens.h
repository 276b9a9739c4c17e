#pragma once
// What the unique soldiers' battle and run-end flows ask of screens and features that are not
// built yet: the soldier list's dead mark, the camera focus on a fallen fighter, the revive
// time on a unique soldier's HP bar, and the run-end result screen. Each screen registers its
// side through `Screens`, or (the HP bar) the fighter's view implements it; with none, the flows
// simply skip the display.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/PlayerViewHandle.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"

namespace engine {
class RectTransform;
}

namespace solvane {

class Fighter;
class IGameMode;
class PlayerParams;
class UniquePlayerParams;
class ShopMaster;
class OnePlayUniqueSoldierData;

// The row callbacks of the soldier list: a soldier row's cost button (pressed, released,
// clicked), its hire button, an icon (`unique`: the index is a party slot), the unique rows' cost
// help and the gacha button.
struct PlayerListCallbacks {
    std::function<void(int32_t)> onPointerDown;
    std::function<void(int32_t)> onPointerUp;
    std::function<void(int32_t)> onClick;
    std::function<void(int32_t)> onHireClick;
    std::function<void(int32_t, bool)> onIconClick;
    std::function<void()> onClickUniqueCost;
    // A shop row offered on the panel: buys it.
    std::function<void(const ShopMaster&)> onPurchase;
};

// The soldier list (PlayerListUI): one row per soldier type, one per formed unique soldier,
// and the gacha button.
class IPlayerListUI {
public:
    virtual ~IPlayerListUI() = default;
    virtual void UpdateUniqueSoldierDead(int32_t uniqueId) = 0;
    // The rows of a soldier back on its feet: their cost shown again.
    virtual void UpdateUniqueSoldierRevive(const UniquePlayerParams& params) { (void)params; }
    virtual bool isOpen() const = 0;
    virtual void Setup(IGameMode* mode, PlayerListCallbacks callbacks) = 0;
    // A soldier row at its level (0: not hired); its name, count, level and next cost.
    virtual void UpdateUI(int32_t index, int32_t level) = 0;
    // The press preview: the level a click would reach and the parameters there (the summoned
    // type's too, or none).
    virtual void UpdateLevelUpUI(int32_t index, int32_t newLevel, const PlayerParams& params,
                                 const PlayerParams* summonParams) = 0;
    // Re-checks whether the row's next batch is affordable.
    virtual void UpdateCanReinforce(int32_t index) = 0;
    virtual void PlayCostVfx(int32_t index) = 0;
    virtual void UpdateUniqueRowUI(int32_t formingIndex, const UniquePlayerParams& params) = 0;
    virtual void UpdateUniqueCost(int32_t formingIndex, int32_t level,
                                  const BigInteger& unUsedCoin) = 0;
    virtual void SetIconBadge(int32_t index, bool unique, bool on) = 0;
    // Which rows are shown (hired types first, then the types that can still be drawn).
    virtual void UpdateVisibleIndex() = 0;
    // After coins or items changed; true when the panel asks for its tab badge (the menu's hook
    // has the same shape).
    virtual bool OnItemOrCurrencyChanged() = 0;
    // The gacha button: whether a draw is affordable, its cost, the soldiers held, the cap
    // reached and the currency.
    virtual void UpdateGachaButton(bool enabled, const BigInteger& cost, int32_t total, bool atCap,
                                   CurrencyType currency) = 0;
    virtual void SetOnGachaClick(std::function<void()> onClick) = 0;
    // Where the level-up guide points: a row's cost button, or none when the panel has no such
    // row.
    virtual engine::RectTransform* CostButtonRect(int32_t index) {
        (void)index;
        return nullptr;
    }
    // The rate icon of the gacha button.
    virtual void SetOnGachaIconClick(std::function<void()> onClick) { (void)onClick; }
    // Shows or hides the gacha button (modes that draw no soldiers hide it while they run).
    virtual void SetGachaButtonActive(bool active) { (void)active; }
    // The list back at its first row.
    virtual void ResetScrollRectPosition() {}
    // Binds a row's camera focus to the fighter a view serves (a type's row, or with `unique` a
    // forming slot's row); pressing it puts the camera on that fighter through `onFocus` while
    // the view still serves it. An empty hold leaves the row without a focus.
    virtual void SetTargetFighter(int32_t index, bool unique, PlayerViewHandle target,
                                  std::function<void(PlayerView&)> onFocus) {
        (void)index;
        (void)unique;
        (void)target;
        (void)onFocus;
    }
};

// The tap-on-soldier flow (UseCase_TapPlayer.FocusFighter): puts the world camera on a fighter.
class IFighterFocus {
public:
    virtual ~IFighterFocus() = default;
    virtual void FocusFighter(Fighter& fighter) = 0;
};

// A unique soldier's HP bar (UniqueHpView), implemented by the fighter's view: the seconds
// until revival, or hidden.
class IUniqueHpView {
public:
    virtual ~IUniqueHpView() = default;
    virtual void ChangeReviveTime(bool show, int32_t seconds) = 0;
};

// The run-end result screen (UniqueSoldierResultUI): lists the run's soldiers with the years
// added; its next button and skip toggle call back.
class IUniqueSoldierResultUI {
public:
    virtual ~IUniqueSoldierResultUI() = default;
    virtual void Setup(std::function<void(int32_t)> onClickNext,
                       std::function<void(bool)> onChangeSkip) = 0;
    // Clears and shows the screen filled with the soldiers and years, and completes when the
    // screen has been hidden again (GameModeUtil.ShowUniqueSoldierResultAsync).
    virtual engine::Task<> ShowUniqueSoldierResultAsync(
        int32_t agingNum, const std::vector<const OnePlayUniqueSoldierData*>& soldiers) = 0;
    virtual void Hide() = 0;
};

}  // namespace solvane
