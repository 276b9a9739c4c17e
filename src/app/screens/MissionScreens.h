#pragma once
// The mission panel (three tabs: daily, normal, the season pass), the pass purchase popup and the
// roulette's wheel: what the mission and roulette flows show and what the player presses there.
// The screens only show and call back; the rules are in missions/.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "masterdata/types/MissionCategory.h"
#include "save/NormalMissionData.h"

namespace solvane {

class MissionBase;
class OneSeasonalMissionViewData;
struct RouletteSampleMaster;

class IMissionPanelUI {
public:
    static constexpr int TogglesIdx_Daily = 0;
    static constexpr int TogglesIdx_Normal = 1;
    static constexpr int TogglesIdx_Season = 2;

    struct Handlers {
        std::function<void()> onPanelShown;  // the menu's mission button
        std::function<void(int)> onToggled;  // a tab was chosen
        // A row's receive button: (Daily, row position) or (Normal, category).
        std::function<void(int32_t /*MissionType*/, int32_t)> onReceivePressed;
        // A season step's receive button: (step, normal side).
        std::function<void(int32_t, bool)> onSeasonRewardPressed;
        std::function<void()> onPremiumPassPressed;
    };

    virtual ~IMissionPanelUI() = default;
    virtual void Setup(Handlers handlers) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Switches the tab (and calls back `onToggled` with it).
    virtual void SelectTab(int tab) = 0;
    virtual int CurrentTab() const = 0;

    // The tab's content and badges; the bottom buttons hide on the season tab.
    virtual void SetDailyListActive(bool active) = 0;
    virtual void SetNormalListActive(bool active) = 0;
    virtual void SetSeasonListActive(bool active) = 0;
    virtual void SetBottomButtonsActive(bool active) = 0;
    virtual void SetTabBadge(int tab, bool shown) = 0;
    // The menu's mission button badge.
    virtual void SetMenuBadge(bool shown) = 0;
    // The season tab's explanation; an empty text hides it.
    virtual void SetErrorText(const std::string& text) = 0;
    virtual std::string ErrorText() const = 0;

    // A daily row (by position) or a normal row (by category); none: the row's error state.
    virtual void SetDailyRow(int position, const MissionBase& mission, double value,
                             MissionStatusType status) = 0;
    virtual const std::vector<MissionCategory>& NormalCategories() const = 0;
    virtual void SetNormalRow(MissionCategory category, const MissionBase* mission, double value,
                              MissionStatusType status) = 0;

    // The season list: its steps, where the player stands, the time left, the pass button.
    virtual void SetupSeason(const OneSeasonalMissionViewData& season) = 0;
    virtual void ApplySeason(bool isPurchasedPremiumPass, int32_t currentStep,
                             int32_t totalProgress) = 0;
    virtual void SetRemainingTime(DateTime end, DateTime now) = 0;
    virtual void SetPurchaseButton(bool bought, const std::string& label,
                                   const std::string& price) = 0;
    virtual void ShowSeasonRewardReceived(int32_t step, bool isNormal) = 0;
};

// The premium pass's purchase popup: what it shows beside the pack's detail.
class ISeasonPremiumPassPurchaseUI {
public:
    struct Parameter {
        std::string largeIconKey;
        DateTime end;
        int32_t bonusProgress = 0;
        DateTime now;
        float dealPercentage = 0.0f;
    };
    virtual ~ISeasonPremiumPassPurchaseUI() = default;
    virtual void SetParameter(const Parameter& parameter) = 0;
};

// The roulette's wheel: one cell per prize, a highlight that moves, the stop button.
class IRouletteUI {
public:
    virtual ~IRouletteUI() = default;
    virtual void Setup(std::function<void()> onTap) = 0;
    virtual void UpdateUI(const std::vector<const RouletteSampleMaster*>& rows,
                          const std::function<BigInteger(const RouletteSampleMaster&)>& amount) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The highlight moves from the cell before (the last one for 0) to this one.
    virtual void Roulette(int cell) = 0;
    // One blink of the cell, in steps of 250 milliseconds.
    virtual engine::Task<> BlinkAsync(int cell) = 0;
};

}  // namespace solvane
