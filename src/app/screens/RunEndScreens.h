#pragma once
// The screens the run end and the ad flow show and wait on, as far as those flows use them. The
// main scene registers each (a stand-in until the real screen exists); flows reach them through
// `Screens`.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/MenuScreens.h"
#include "engine/Task.h"
#include "save/MenuType.h"

namespace engine {
class RectTransform;
}

namespace solvane {

class OnePlayData;
class ShopMaster;
struct RebirthRewards;
struct SoldierResultInfo;

// The small loading screen over everything (the ad flow, the event score).
class ISimpleLoadingUI {
public:
    virtual ~ISimpleLoadingUI() = default;
    virtual void Show(const std::string& text) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The status line under the text.
    virtual void UpdateStatusText(const std::string& status) = 0;
};

// The full loading cover while the next run is set up or the scene reloads.
class ILoadingUI {
public:
    virtual ~ILoadingUI() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// The error dialog with the support-inquiry button.
class IErrorWithInquiryUI {
public:
    virtual ~IErrorWithInquiryUI() = default;
    // Texts are localization keys; the error code is shown as given ("" for none).
    virtual void Show(const std::string& titleKey, const std::string& messageKey,
                      const std::string& errorCode) = 0;
};

// The message dialog with the default button.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;
    virtual void Show(const std::string& titleKey, const std::string& bodyKey) = 0;
};

// The confirmation of a voluntary return: what the run gives, the bonus ad, the return button.
class IReturnConfirmUI {
public:
    virtual ~IReturnConfirmUI() = default;
    virtual void Setup(std::function<void()> onReturn, std::function<engine::Task<>()> onAds) = 0;
    // Fills the screen: the rewards, whether the ad was watched, whether this is the first return.
    virtual void UpdateUI(const RebirthRewards& rewards, bool isAds, bool isFirstReturn) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// The experience screen after a run: one row per soldier, and the choice of multiplied
// experience (by ticket or by diamonds).
class IExpGainUI {
public:
    virtual ~IExpGainUI() = default;
    virtual void Clear() = 0;
    virtual void AddRow(const SoldierResultInfo& row) = 0;
    virtual void Show() = 0;
    // Completes when the player leaves the screen.
    virtual engine::Task<> UpdateUIAsync(OnePlayData& one) = 0;
    virtual bool IsTicketButtonPressed() const = 0;
    virtual bool IsPayByDia() const = 0;
};

// The darkening overlay of the after-death sequence: its black layer and its particles.
class IAfterDeadDarken {
public:
    virtual ~IAfterDeadDarken() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowBlack() = 0;
    virtual void HideBlack() = 0;
    virtual void FadeOutBlack(float seconds) = 0;
    virtual void StartParticles() = 0;
    virtual void StopParticles() = 0;
};

// The rebirth menu's footer after a death: the tabs of the after-death shop, the bar and the
// seasonal shop (in `AfterDeadMenuType` order) and the rebirth button that starts the next run.
class IRebirthMenuFooterBtnUI : public FooterButtonsUI {
public:
    // The tab pressed last (None before any press).
    virtual AfterDeadMenuType CurrentMenuType() const = 0;
    // The seasonal shop tab's rectangle, for its one-time guide to point at (none: not drawn).
    virtual engine::RectTransform* SeasonalShopBtnRectTransform() = 0;
    // Keeps both callbacks and hides every badge.
    virtual void Setup(std::function<void(AfterDeadMenuType)> onClickMenu,
                       std::function<void()> onClickRebirth) = 0;
    // The shop tab is always open, the bar follows its menu flag, the seasonal shop stage 10.
    virtual void UpdateUnlock() = 0;
    virtual void HideAllBadge() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The press handlers: a tab records itself as current and then tells `onClickMenu`.
    virtual void OnClickAfterDeadShop() = 0;
    virtual void OnClickBar() = 0;
    virtual void OnClickSeasonal() = 0;
    virtual void OnClickRebirth() = 0;
};

// One row of a shop panel and whether it is shown.
struct ShopRowState {
    const ShopMaster* master = nullptr;
    bool visible = true;
};

// The tabbed shop screen of the after-death shop: five panels, each listing rows from its row
// source and refreshing them after a purchase or a currency change.
class IGeneralShopUI {
public:
    struct Panel {
        std::function<std::vector<const ShopMaster*>()> GetShopMasters;
        std::function<void(std::vector<ShopRowState>&)> OnItemOrCurrencyChangedAction;
        std::function<void(ShopRowState&)> OnItemOrCurrencyChangedActionSingle;
    };
    static constexpr int kQuest = 0, kSoldier = 1, kFunc = 2, kBoss = 3, kEmerald = 4;

    virtual ~IGeneralShopUI() = default;
    // Binds the purchase, the end button and the purchase rule; shows panel 2 (Func) first.
    virtual void Setup(std::function<void(const ShopMaster&)> onClick, std::function<void()> hideUI,
                       std::function<bool(const ShopMaster&)> canPurchase) = 0;
    virtual void SetToggleVisible(int index, bool visible) = 0;
    virtual void OnToggled(int index) = 0;
    virtual void OnItemOrCurrencyChanged() = 0;
    virtual void OnUpdate() = 0;
    // The shop's overlay: shown (1) while open.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;

    std::array<Panel, 5> innerPanels;
};

// The background music as the run end and the ad flow drive it (the music controller
// implements it; none registered: silent).
class RunMusic {
public:
    virtual ~RunMusic() = default;
    virtual void SetMute(bool mute) = 0;
    virtual void FadeOutBgm(float seconds) = 0;
    virtual void StartBgmPlayer1(float seconds) = 0;
};

}  // namespace solvane
