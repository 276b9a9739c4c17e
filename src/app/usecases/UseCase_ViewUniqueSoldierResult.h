#pragma once
// The end of a run for the unique soldiers: every soldier that took part grows older by the
// run's ageing, and a mortal one that has outlived its life span dies of old age unless the
// player's AvoidOldDeath saves it (at most one time in two). Normally shown on the result
// screen; the player may skip it, and the ageing then happens without it. The rules live with
// the unique soldiers (src/soldiers/UseCase_ViewUniqueSoldierResult.cpp).
#include <cstdint>
#include <functional>

#include "engine/Task.h"

namespace solvane {

class IGameMode;
class Main;
class World;

class UseCase_ViewUniqueSoldierResult {
public:
    // Years of ageing when the world has no mode.
    static constexpr int32_t DefaultAgingNum = 10;
    // The most percent AvoidOldDeath can save.
    static constexpr int32_t MaxAvoidOldDeath = 50;

    void Setup(Main* mainRoot);
    // The same with a world of one's own (tools and tests without a main scene).
    void Setup(Main* mainRoot, World* battleWorld);

    // The whole flow: completes when the soldiers have been aged.
    engine::Task<> ShowUniqueSoldierResultUIAsync();
    // Ages the run's soldiers, lets the old ones die, and hides the result screen.
    void OnClickNext(int32_t agingNum);
    // Saves the configuration record at once.
    void OnChangeUniqueSoldierResultSkipOption(bool isOn);

    // The run's ageing: the mode's answer, DefaultAgingNum without one.
    int32_t CalcAging() const;
    IGameMode* currentMode() const;

    Main* main = nullptr;
    World* world = nullptr;
    // A number from 0 to 100 for the old-age roll (the engine's random unless replaced).
    std::function<float()> roll;
};

}  // namespace solvane
