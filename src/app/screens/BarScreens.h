#pragma once
// What the bar's flows show: the bar menu panel, the recruit candidate screen, the employ screen
// with its three candidates, the screen after the choice, the confirmation dialogs and the bar's
// white cover. Flows reach them through `Screens`; with none registered a flow runs without the
// display (a missing confirmation counts as "yes", so a headless run can buy and employ).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class MyButton;
class UniquePlayerParamMaster;
class UniqueSoldierData;
struct UniqueRecruitVfxMaster;
struct UniqueSoldierTemplate;

// The bar menu panel (BarListUI).
class IBarListUI {
public:
    enum class BadgeType : int32_t { Normal = 0, Ad = 1, Check = 2 };
    struct Callbacks {
        std::function<void()> onConvocation;      // the recruit row: shows the candidate screen
        std::function<void()> onConvocationIcon;  // the recruit row's icon: the rarity rates
        std::function<void()> onSoldierList;
        std::function<void()> onParty;
        std::function<void()> onExpandLodging;
        std::function<void()> onExpandForming;
        std::function<void()> onBuyImmortalPotion;
    };
    virtual ~IBarListUI() = default;
    virtual void Setup(Callbacks callbacks) = 0;
    virtual void UpdateConvocationPrice(int32_t price, bool isAds, bool isFree) = 0;
    // The roster's size on the recruit row ("total-soldier-num").
    virtual void UpdateTotal(int32_t soldierCount) = 0;
    virtual void UpdateExpandLodgingRow(int32_t rewardId, int32_t price) = 0;
    // The capacity ("total-lodging-num") and whether the lodging row can be bought.
    virtual void UpdateLodgingNum(int32_t lodgingMax, bool enabled) = 0;
    // A price of -1 disables the row.
    virtual void UpdateExpandFormingRow(int32_t rewardId, int32_t price) = 0;
    virtual void UpdateBuyImmortalPotionRow(int32_t rewardId, int32_t price) = 0;
    virtual void UpdateImmortalPotionNum(int64_t held) = 0;
    virtual void SetImmortalPotionRowShown(bool shown) = 0;
    // The level, the experience within the level and the experience the level spans.
    virtual void UpdateBarLevel(int32_t level, int32_t expInLevel, int32_t levelSpan) = 0;
    virtual void UpdatePartyLock(bool locked) = 0;
    virtual void SetBadge(bool show) = 0;
    virtual void SetBadgeType(BadgeType type) = 0;
    // The button of a navigation row a story waits for: 0 the recruitment row, 1 the soldier
    // list, 2 the party; none for any other row or a tab that draws no buttons.
    virtual MyButton* RowButton(int32_t rowIndex) const {
        (void)rowIndex;
        return nullptr;
    }
};

// The recruit candidate screen (ConvocationUniqueDetailUI).
class IConvocationUniqueDetailUI {
public:
    virtual ~IConvocationUniqueDetailUI() = default;
    // `onDetail`: a featured kind's icon was tapped.
    virtual void Setup(std::function<void()> onConvocation,
                       std::function<void(const UniquePlayerParamMaster&)> onDetail,
                       std::function<void(bool isPayDia)> onSwitchAds) = 0;
    virtual bool IsShown() const = 0;
    virtual void SetVisible(bool shown) = 0;
    // Dia cost (with the switch back when paying instead of the ad), the ad button (with the
    // switch), or the free draw.
    virtual void UpdateCost(int32_t price, bool isAds, bool isFree, bool isPayDiaInsteadOfAds) = 0;
    // Whether the ad/dia switch button is on the screen.
    virtual bool ShowsSwitchButton() const = 0;
    virtual void UpdateTotal(int32_t soldierCount, int32_t leftToCeiling) = 0;
    // The ad charge's bar: shown with the milliseconds left, or hidden.
    virtual void UpdateAdsCoolTime(bool show, int32_t leftMsecs) = 0;
};

// The recruit-rate screen (UniqueSoldierRateUI), opened by the recruit row's icon: every unique
// soldier recruiting can bring, by rarity with its chance; a tap on one opens its detail.
class IUniqueSoldierRateUI {
public:
    virtual ~IUniqueSoldierRateUI() = default;
    virtual void Setup(std::function<void(const UniquePlayerParamMaster&)> onDetailClicked) = 0;
    // Makes the rows on first use, then refreshes their rates.
    virtual void UpdateUI() = 0;
    virtual void Show() = 0;
};

// The detail of a soldier kind as the recruit screens show it (UniqueSoldierBaseDetailUI):
// shown first, then filled with the kind and its fixed template (none: the kind's own figures).
class IUniqueSoldierBaseDetailUI {
public:
    virtual ~IUniqueSoldierBaseDetailUI() = default;
    virtual void ShowKind() = 0;
    virtual void UpdateUI(const UniquePlayerParamMaster& master,
                          const UniqueSoldierTemplate* uniqueTemplate) = 0;
    virtual bool IsKindShown() const = 0;
};

// The employ screen (UniqueSoldierEmployUI): the three candidates, one employ button each.
class IUniqueSoldierEmployUI {
public:
    virtual ~IUniqueSoldierEmployUI() = default;
    virtual void Setup(std::function<void(int32_t)> onEmploy, std::function<void(int32_t)> onDetail,
                       std::function<void(int32_t)> onAbilityDetail) = 0;
    virtual void UpdateUI(const std::vector<UniqueSoldierData>& candidates) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// The screen after the choice (UniqueSoldierAfterSelectedUI): completes once it is hidden.
class IUniqueSoldierAfterSelectedUI {
public:
    virtual ~IUniqueSoldierAfterSelectedUI() = default;
    virtual engine::Task<> ShowAsync(const UniqueSoldierData& soldier) = 0;
};

// A yes/no question (SimpleConfirmUI): true when the player confirmed.
class ISimpleConfirmUI {
public:
    virtual ~ISimpleConfirmUI() = default;
    virtual engine::Task<bool> ConfirmAsync(std::string title, std::string text, std::string okText,
                                            std::string cancelText) = 0;
};

// The purchase confirmation (BuyConfirmUI): OK runs onOk; completes once the dialog is closed.
class IBuyConfirmUI {
public:
    virtual ~IBuyConfirmUI() = default;
    virtual engine::Task<> ShowAsync(std::string description, CurrencyType currency, int32_t price,
                                     int32_t rewardId, std::function<void()> onOk) = 0;
    virtual void Hide() = 0;
};

// The bar screen's white cover the recruit presentation fades through.
class IBarWhiteCover {
public:
    virtual ~IBarWhiteCover() = default;
    virtual engine::Task<> WhiteOutAsync(float seconds) = 0;
    virtual engine::Task<> WhiteInAsync(float seconds) = 0;
    virtual void HideWhite() = 0;
};

// The recruit presentation (the summoning still): its three stages (any may be missing) and
// the soul effect rank (0 .. 4) of the left, centre and right candidate; completes at its end.
class IRecruitPresentation {
public:
    virtual ~IRecruitPresentation() = default;
    virtual engine::Task<> PlayAsync(const std::array<const UniqueRecruitVfxMaster*, 3>& stages,
                                     const std::array<int32_t, 3>& soulRanks) = 0;
};

}  // namespace solvane
