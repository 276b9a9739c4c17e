#pragma once
// The run's result screen as the game modes drive it: a header text, one row per reward, then
// shown until the player leaves it. The screen registers through `Screens`; without one (a
// headless run) the result is not shown.
#include <string>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class IGameMode;
class Main;

class IReturnResultUI {
public:
    virtual ~IReturnResultUI() = default;
    virtual void SetHeaderText(const std::string& localizationKey) = 0;
    virtual void Clear() = 0;
    virtual void ResetRows() = 0;
    virtual void AddRow(int rewardId, const BigInteger& amount) = 0;
    // Shows the screen; completes when the player leaves it.
    virtual engine::Task<> UpdateUIAsync(IGameMode& mode, bool firstRebirth, Main* main) = 0;
    // The reward ad button, for the screens that offer one (false for the others): its text (a
    // localization key formatted with the multiplier) and whether the last showing's ad was
    // watched.
    virtual bool hasAdsButton() const = 0;
    virtual void SetAdsButtonText(const std::string& localizationKey, int multiplier) = 0;
    virtual bool adsWatched() const = 0;
};

}  // namespace solvane
