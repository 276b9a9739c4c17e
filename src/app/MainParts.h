#pragma once
// The parts of the main scene that Main drives, as far as it drives them: the root UI, the
// checkers, the story and the bar, and the boot-failure window. The subsystems that own them
// implement these; until then the main scene runs without them.
#include <string>

namespace solvane {

class Main;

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
};

class StageChecker {
public:
    virtual ~StageChecker() = default;
    virtual void OnUpdate() = 0;
};

class Story {
public:
    virtual ~Story() = default;
    virtual void Setup(Main* main) = 0;
};

// The window that replaces the game when it cannot start.
class BootFailureUI {
public:
    virtual ~BootFailureUI() = default;
    // `idLine` names the player (never a login id); `message` holds the error.
    virtual void ShowWindow(const std::string& message, const std::string& idLine) = 0;
};

}  // namespace solvane
