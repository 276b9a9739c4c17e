#pragma once
// What the unique soldiers' battle and run-end flows ask of screens and features that are not
// built yet: the soldier list's dead mark, the camera focus on a fallen fighter, the revive
// time on a unique soldier's HP bar, and the run-end result screen. Each screen registers its
// side through `Screens`, or (the HP bar) the fighter's view implements it; with none, the flows
// simply skip the display.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Task.h"

namespace solvane {

class Fighter;
class OnePlayUniqueSoldierData;

// The soldier list (PlayerListUI): marks a soldier's row dead.
class IPlayerListUI {
public:
    virtual ~IPlayerListUI() = default;
    virtual void UpdateUniqueSoldierDead(int32_t uniqueId) = 0;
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
