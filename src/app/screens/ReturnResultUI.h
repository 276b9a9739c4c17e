#pragma once
// The run's result screen as the game modes drive it: a header text, one icon per reward, then
// the statistic rows counting up, the rewards, and the wait until the player leaves it. The
// screen registers through `Screens`; without one (a headless run) the result is not shown.
#include <string>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class GameEventMaster;
class IGameMode;
class Main;

class IReturnResultUI {
public:
    virtual ~IReturnResultUI() = default;
    virtual void SetHeaderText(const std::string& localizationKey) = 0;
    virtual void Clear() = 0;
    virtual void ResetRows() = 0;
    virtual void AddRow(int rewardId, const BigInteger& amount) = 0;
    // Shows the screen and runs its sequence; completes when the player leaves it, with true
    // when a reward ad was watched on it (`showAds` offers one; `eventMaster`, when given, names
    // the event whose ticket a run without rewards asks for).
    virtual engine::Task<bool> UpdateUIAsync(IGameMode& mode, bool isFirstReturn, Main* main,
                                             bool showAds, const GameEventMaster* eventMaster) = 0;
    // The reward ad button, for the screens that offer one (false for the others): its text (a
    // localization key formatted with the multiplier).
    virtual bool hasAdsButton() const = 0;
    virtual void SetAdsButtonText(const std::string& localizationKey, int multiplier) = 0;
};

}  // namespace solvane
