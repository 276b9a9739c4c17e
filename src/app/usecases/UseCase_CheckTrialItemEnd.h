#pragma once
// The two timed perks (the ad removal and the game speed-up): how long each has left on the main
// screen, their end on the backend's clock (never the device's), the normal speed restored, and
// the matching shop entry offered when a one-day trial ended.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_CheckTrialItemEnd {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    // Per frame: once a second the shown labels count down; a label past zero starts a check.
    void OnUpdate();

    // Ends expired perks and offers their shop entries; true when a recommendation was started.
    engine::Task<bool> CheckTrialEndAsync();
    // Shows or hides the two labels.
    void CheckItemLeftTime();
    bool CheckAdsRemoveTrial30days();
    bool CheckAdsRemoveTrial1day();
    bool CheckGameSpeedUpTrial1day();

    bool isChecking = false;
    float checkItemLeftTime = 1.0f;
    float checkItemLeftCounter = 0.0f;
    Main* main = nullptr;
    // The labels as last shown (kept here too, so the countdown runs without a screen).
    bool removeAdsShown = false;
    bool gameSpeedUpShown = false;
};

}  // namespace solvane
