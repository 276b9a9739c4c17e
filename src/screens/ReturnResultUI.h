#pragma once
// The run's result screen as the game modes drive it: a header text, one row per reward, then
// shown until the player leaves it. The screens register their screen here; without one (a
// headless run) the result is not shown.
#include <string>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class IGameMode;
class Main;

class ReturnResultUI {
public:
    virtual ~ReturnResultUI() = default;
    virtual void SetHeaderText(const std::string& localizationKey) = 0;
    virtual void Clear() = 0;
    virtual void ResetRows() = 0;
    virtual void AddRow(int rewardId, const BigInteger& amount) = 0;
    // Shows the screen; completes when the player leaves it.
    virtual engine::Task<> UpdateUIAsync(IGameMode& mode, bool firstRebirth, Main* main) = 0;
    // The reward ad button, for the screens that offer one: its text (a localization key
    // formatted with the multiplier) and whether the last showing's ad was watched.
    virtual bool hasAdsButton() const { return false; }
    virtual void SetAdsButtonText(const std::string& localizationKey, int multiplier) {
        (void)localizationKey;
        (void)multiplier;
    }
    virtual bool adsWatched() const { return false; }
};

}  // namespace solvane
