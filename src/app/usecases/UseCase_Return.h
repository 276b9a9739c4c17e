#pragma once
// Ends a run: the hero's death (with the one ad retry a run may have) or the voluntary return
// through the return power-up (after its confirmation), and the rebirth processing both meet in:
// the run's result, the result screens, the granting, the counters, the save and the hand-over
// to the after-death sequence. The rules live with the run flow (src/run).
#include <memory>

#include "engine/Task.h"

namespace solvane {

class Main;
class IGameMode;
struct RebirthRewards;

class UseCase_Return {
public:
    UseCase_Return();
    ~UseCase_Return();
    UseCase_Return(const UseCase_Return&) = delete;
    UseCase_Return& operator=(const UseCase_Return&) = delete;

    // Keeps `main` and takes the hero's death from the battle.
    void Setup(Main* mainRoot);

    // The hero died (the battle: both false; the story command; the debug death button).
    void OnYouDead(bool skipRetry, bool skipStory);
    // The player confirmed the return.
    void OnReturn();
    // The return confirmation (the return power-up).
    engine::Task<> OnReturnPanelShowAsync();

    engine::Task<> OnYouDeadAsync(bool skipRetry, bool skipStory);
    engine::Task<> PlayRetryAdsAsync(int index);
    engine::Task<> PlayAdsAsync();
    engine::Task<> OnRebirthProc1Async(bool isReturn, bool skipStory);
    engine::Task<> SendEventScoreAsync(IGameMode& mode, RebirthRewards& rewards);
    engine::Task<> OnRebirthAsync(bool isReturn, RebirthRewards& rewards, bool skipStory);

    IGameMode* currentMode() const;

    Main* main = nullptr;
    bool isReturning = false;

    struct Parts;

private:
    // The rebirth processing, guarded: a failure releases what the run end holds and reloads.
    engine::Task<> RunRebirthGuarded(bool isReturn, bool skipStory);
    std::unique_ptr<Parts> parts_;
};

}  // namespace solvane
