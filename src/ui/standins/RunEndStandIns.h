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
#include "app/screens/TransferScreens.h"
#include "engine/Task.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

// Keeps what it was shown; in a window a panel shows the player id and the whole key, which the
// player writes down, until "transfer_complete_close". The log line masks the key, a credential.
class StandInTransferCompleteUI : public ITransferCompleteUI {
public:
    ~StandInTransferCompleteUI() override;
    void Show(const std::string& backendPlayerId, const std::string& backupKey) override;
    void Hide();
    bool shown = false;
    std::string playerId;
    std::string key;

private:
    StandInPanelView panel_{"TransferComplete"};
};

// The restore screen: the typed id and key (the key masked as a password input shows it) and
// buttons "restore_data_restore" and "restore_data_close". It waits for the player, with no
// default answer.
class StandInRestoreDataUI : public IRestoreDataUI {
public:
    ~StandInRestoreDataUI() override;
    void Setup() override { bound_ = true; }
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }
    void Type(const std::string& backendPlayerId, const std::string& backupKey) override;
    void OnClickRestore() override;
    std::string inpId;
    std::string inpPass;

private:
    void Draw();
    bool bound_ = false;
    bool shown_ = false;
    StandInPanelView panel_{"RestoreData"};
};

// The rebirth footer has no buttons: opening a tab does nothing.
class StandInRebirthMenuFooterBtnUI : public IRebirthMenuFooterBtnUI {
public:
    void OnClickBar() override {}
    void OnClickAfterDeadShop() override {}
    void UpdateUnlock() override {}
};

// The shop as rows and flags; button "shop_close" (the end button); the default closes it.
class StandInGeneralShopUI : public IGeneralShopUI {
public:
    ~StandInGeneralShopUI() override;
    void Setup(std::function<void(const ShopMaster&)> onClick, std::function<void()> hideUI,
               std::function<bool(const ShopMaster&)> canPurchase) override;
    void SetToggleVisible(int index, bool visible) override {
        toggleVisible[static_cast<size_t>(index)] = visible;
    }
    void OnToggled(int index) override { selected = index; }
    // Lists every panel's rows again and runs their refresh rules.
    void OnItemOrCurrencyChanged() override;
    void OnUpdate() override {}
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }

    std::array<std::vector<ShopRowState>, 5> rows;
    std::array<bool, 5> toggleVisible{true, true, true, true, true};
    int selected = kFunc;

private:
    std::function<void()> hideUI_;
    bool shown_ = false;
    StandInTimer timer_;
    StandInPanelView panel_{"AfterDeadShop"};
};

}  // namespace solvane
