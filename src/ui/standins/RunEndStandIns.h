#pragma once
// The stand-ins of the screens the run end shows and waits on, until the real screens exist:
// each answers the way a player taking the defaults would, within a few frames (collect
// without a ticket, close the shop), and offers its buttons to a
// scripted run (`press BUTTON`). In a window those that wait draw a plain panel (title, what
// they offer, buttons); without a script they wait there for the player's press. Each is one
// row of the main scene (ui/standins/StandInSlot.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/RunEndScreens.h"
#include "engine/Task.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

// Buttons "exp_receive", "exp_ticket", "exp_dia"; the default collects without a ticket.
class StandInExpGainUI : public IExpGainUI {
public:
    ~StandInExpGainUI() override;
    void Clear() override { rows = 0; }
    void AddRow(const SoldierResultInfo& row) override {
        (void)row;
        ++rows;
    }
    void Show() override {}
    engine::Task<> UpdateUIAsync(OnePlayData& one) override;
    bool IsTicketButtonPressed() const override { return ticket_; }
    bool IsPayByDia() const override { return dia_; }
    int rows = 0;

private:
    void Leave(bool ticket, bool dia);
    bool open_ = false;
    std::shared_ptr<bool> openFlag_ = std::make_shared<bool>(false);
    bool ticket_ = false;
    bool dia_ = false;
    StandInTimer timer_;
    StandInPanelView panel_{"ExpGain"};
};

// The rebirth footer has no buttons: opening a tab does nothing.
class StandInRebirthMenuFooterBtnUI : public IRebirthMenuFooterBtnUI {
public:
    void OnClickBar() override {}
    void OnClickAfterDeadShop() override {}
    void UpdateUnlock() override {}
};

}  // namespace solvane
