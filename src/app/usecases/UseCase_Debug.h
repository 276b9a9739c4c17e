#pragma once
// The gate to the developer tools of a development build: three quick presses of the option
// screen's hidden button ask the backend for the player's debug switches; a player who has them
// gets the header's debug button, which opens the debug panel. It also opens the screen that
// forces the next unique-soldier recruitment.
#include "engine/Task.h"
#include "engine/Template.h"

namespace solvane {

class Main;

class UseCase_Debug {
public:
    // Keeps the root and binds the option screen's hidden debug button, when the scene has one.
    void Setup(Main* mainRoot);

    // One press of the hidden button; the third of a quick series starts the fetch.
    void OnDebugBtnPressed();
    // Fetches the debug switches; a second call while one runs ends at once.
    engine::Task<> CheckServerDataAsync();
    // A new next-recruit screen on the overlay stack, shown.
    void ShowDebugSetNextRecruitUI();

    // The longest pause, in seconds, between two presses of one series.
    float thresholdTime = 0.5f;
    Main* main = nullptr;
    // The next-recruit screen's template (scene data).
    engine::Template setNextRecruitUITemplate;

    bool isFetching() const { return isFetching_; }
    int continuousPressCount() const { return continuousPressCount_; }

private:
    bool counting_ = false;
    int continuousPressCount_ = 0;
    float prevClickTime_ = 0;
    bool isFetching_ = false;
};

}  // namespace solvane
