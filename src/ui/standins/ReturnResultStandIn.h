#pragma once
// The run's result screen until the real one exists: it keeps the header and the reward rows it
// is given and, when a player watches the window (no script plays), draws them as a plain panel
// with a "Next" button and waits for the press. A headless or scripted run leaves it at once, as
// it did without a result screen, so window and headless runs of one script stay alike. It
// offers no reward ad.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/ReturnResultUI.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInReturnResultUI : public IReturnResultUI {
public:
    void SetHeaderText(const std::string& localizationKey) override { headerKey = localizationKey; }
    void Clear() override { headerKey.clear(); }
    void ResetRows() override { rows.clear(); }
    void AddRow(int rewardId, const BigInteger& amount) override {
        rows.emplace_back(rewardId, amount);
    }
    engine::Task<> UpdateUIAsync(IGameMode& mode, bool firstRebirth, Main* main) override;
    bool hasAdsButton() const override { return false; }
    void SetAdsButtonText(const std::string& localizationKey, int multiplier) override {
        (void)localizationKey;
        (void)multiplier;
    }
    bool adsWatched() const override { return false; }
    bool IsShown() const { return open_; }
    void Leave();

    std::string headerKey;
    std::vector<std::pair<int, BigInteger>> rows;

private:
    void ShowPanel();
    bool open_ = false;
    // The wait's flag: a screen destroyed with its scene leaves the wait pending (its flow is
    // gone as well) rather than resuming it.
    std::shared_ptr<bool> openFlag_ = std::make_shared<bool>(false);
    StandInPanelView panel_{"ReturnResult"};
};

}  // namespace solvane
