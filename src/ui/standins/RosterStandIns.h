#pragma once
// The stand-ins of the roster's screens until the real ones exist: the party change screen,
// the inheritance item list and its present confirmation.
// Each logs what it shows (one line a row), offers its buttons to a scripted run (`press
// BUTTON`) and, in a window, draws a plain panel with its rows' text. Each screen is one row of
// the main scene (ui/standins/StandInSlot.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "battle/VisualParams.h"
#include "engine/Object.h"
#include "presentation/CharaAnimation.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class PlayerViewUI;

// What the roster's stand-ins share: a list of script buttons offered together and a panel.
class RosterStandInBase {
public:
    explicit RosterStandInBase(std::string name) : panel_(std::move(name)) {}
    virtual ~RosterStandInBase();
    RosterStandInBase(const RosterStandInBase&) = delete;
    RosterStandInBase& operator=(const RosterStandInBase&) = delete;

protected:
    struct Button {
        std::string script;    // the name a script presses
        std::string labelKey;  // the panel's label (the first three buttons are drawn)
        std::function<void()> press;
    };
    // Offers the buttons and draws the panel with the rows; replaces what was offered before.
    void Present(const std::string& titleKey, const std::vector<std::string>& rows,
                 std::vector<Button> buttons);
    void Withdraw();
    StandInPanelView panel_;
};

// Buttons "party_change_pick_N" (a candidate), "party_change_ok", "party_change_cancel",
// "party_change_sort".
class StandInUniqueSoldierPartyChangeUI : public IUniqueSoldierPartyChangeUI, RosterStandInBase {
public:
    StandInUniqueSoldierPartyChangeUI() : RosterStandInBase("PartyChange") {}
    ~StandInUniqueSoldierPartyChangeUI() override;
    void Setup(std::function<void(bool, UniqueSoldierData*)> onHide,
               std::function<void(int32_t)> onDetail, std::function<void()> onSort) override;
    void ApplyContents(UniqueSoldierData* before, const std::vector<Entry>& candidates) override;
    void UpdateContents(const std::vector<Entry>& candidates) override;
    void UpdateSortText(const std::string& text) override { sortText_ = text; }
    void Show() override;
    void Hide() override;

private:
    void Draw();
    std::function<void(bool, UniqueSoldierData*)> onHide_;
    std::function<void()> onSort_;
    std::vector<Entry> candidates_;
    int32_t beforeId_ = -1;
    int32_t chosen_ = -1;
    std::string sortText_;
    bool shown_ = false;
};

// Buttons "present_item_N" (an entry), "present_close".
class StandInInheritanceItemListUI : public IInheritanceItemListUI, RosterStandInBase {
public:
    StandInInheritanceItemListUI() : RosterStandInBase("InheritanceItems") {}
    ~StandInInheritanceItemListUI() override;
    void Setup(std::function<void(const RewardBase&, int64_t)> onClick,
               std::function<void()> onClose) override;
    void UpdateUI(const std::vector<Item>& items) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }

private:
    void Draw();
    std::function<void(const RewardBase&, int64_t)> onClick_;
    std::function<void()> onClose_;
    std::vector<Item> items_;
    bool shown_ = false;
};

// Buttons "present_one" (gives one), "present_cancel".
class StandInPresentConfirmUI : public IPresentConfirmUI, RosterStandInBase {
public:
    StandInPresentConfirmUI() : RosterStandInBase("PresentConfirm") {}
    ~StandInPresentConfirmUI() override;
    void Setup(std::function<void(const RewardBase&, int32_t)> onPresent) override {
        onPresent_ = std::move(onPresent);
    }
    void UpdateUI(const RewardBase& row, int64_t held, bool canPresent,
                  const UniqueSoldierData& soldier) override;
    void Show() override;
    void Hide() override;

private:
    std::function<void(const RewardBase&, int32_t)> onPresent_;
    const RewardBase* row_ = nullptr;
    int64_t held_ = 0;
    bool canPresent_ = false;
    std::string soldierName_;
};

}  // namespace solvane
