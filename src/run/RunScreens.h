#pragma once
// The screens the run end and the ad flow show and wait on, as far as those flows use them. The
// screens themselves come with the UI; until then each flow falls back to a stand-in that
// answers the way a player taking the defaults would, within a few frames (decline the retry,
// collect without a ticket, close the shop), and offers its buttons to a scripted run
// (`press BUTTON`). Tests set fakes through each screen's engine::Service slot.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/Task.h"
#include "run/AdsPopupUI.h"
#include "save/AdsType.h"

namespace solvane {

class IGameMode;
class OnePlayData;
class ShopMaster;
struct RebirthRewards;
struct SoldierResultInfo;

// The small loading screen over everything (the ad flow, the event score).
class SimpleLoadingUI {
public:
    virtual ~SimpleLoadingUI() = default;
    virtual void Show(const std::string& text) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // The status line under the text.
    virtual void UpdateStatusText(const std::string& status) = 0;
};

// The error dialog with the support-inquiry button.
class ErrorWithInquiryUI {
public:
    virtual ~ErrorWithInquiryUI() = default;
    // Texts are localization keys; the error code is shown as given ("" for none).
    virtual void Show(const std::string& titleKey, const std::string& messageKey,
                      const std::string& errorCode) = 0;
};

// The message dialog with the default button (MessageUI).
class MessageDialog {
public:
    virtual ~MessageDialog() = default;
    virtual void Show(const std::string& titleKey, const std::string& bodyKey) = 0;
};

// The confirmation of a voluntary return: what the run gives, the bonus ad, the return button.
class ReturnConfirmUI {
public:
    virtual ~ReturnConfirmUI() = default;
    virtual void Setup(std::function<void()> onReturn, std::function<engine::Task<>()> onAds) = 0;
    virtual void SetContent(const RebirthRewards& rewards, bool isShowReturnGemAds,
                            bool firstRebirth) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

// The experience screen after a run: one row per soldier, and the choice of multiplied
// experience (by ticket or by diamonds).
class ExpGainUI {
public:
    virtual ~ExpGainUI() = default;
    virtual void Clear() = 0;
    virtual void AddRow(const SoldierResultInfo& row) = 0;
    virtual void Show() = 0;
    // Completes when the player leaves the screen.
    virtual engine::Task<> UpdateUIAsync(OnePlayData& one) = 0;
    virtual bool IsTicketButtonPressed() const = 0;
    virtual bool IsPayByDia() const = 0;
};

// The darkening overlay of the after-death sequence: its black layer and its particles.
class AfterDeadDarken {
public:
    virtual ~AfterDeadDarken() = default;
    virtual void Show() {}
    virtual void Hide() {}
    virtual void ShowBlack() {}
    virtual void HideBlack() {}
    virtual void FadeOutBlack(float seconds) { (void)seconds; }
    virtual void StartParticles() {}
    virtual void StopParticles() {}
};

// The rebirth menu's footer: the bar and the after-death shop buttons.
class RebirthMenuFooterBtnUI {
public:
    virtual ~RebirthMenuFooterBtnUI() = default;
    virtual void OnClickBar() {}
    virtual void OnClickAfterDeadShop() {}
    virtual void UpdateUnlock() {}
};

// One row of a shop panel and whether it is shown.
struct ShopRowState {
    const ShopMaster* master = nullptr;
    bool visible = true;
};

// The tabbed shop screen of the after-death shop: five panels, each listing rows from its row
// source and refreshing them after a purchase or a currency change.
class GeneralShopUI {
public:
    struct Panel {
        std::function<std::vector<const ShopMaster*>()> GetShopMasters;
        std::function<void(std::vector<ShopRowState>&)> OnItemOrCurrencyChangedAction;
        std::function<void(ShopRowState&)> OnItemOrCurrencyChangedActionSingle;
    };
    static constexpr int kQuest = 0, kSoldier = 1, kFunc = 2, kBoss = 3, kEmerald = 4;

    virtual ~GeneralShopUI() = default;
    // Binds the purchase, the end button and the purchase rule; shows panel 2 (Func) first.
    virtual void Setup(std::function<void(const ShopMaster&)> onClick, std::function<void()> hideUI,
                       std::function<bool(const ShopMaster&)> canPurchase) = 0;
    virtual void SetToggleVisible(int index, bool visible) = 0;
    virtual void OnToggled(int index) = 0;
    virtual void OnItemOrCurrencyChanged() = 0;
    virtual void OnUpdate() {}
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

// A stand-in screen's timer: answers the default after a few frames unless a button (or a
// script) answered first. Held by the screen; a screen gone meanwhile is not called back.
class StandInTimer {
public:
    static constexpr int kAnswerFrames = 30;
    StandInTimer() : alive_(std::make_shared<int>(0)) {}
    // Starts a new wait; an earlier wait is forgotten. `answer` runs after the frames while
    // `stillWaiting` holds.
    void Start(std::function<bool()> stillWaiting, std::function<void()> answer);
    void Cancel() { ++*alive_; }

private:
    static engine::Task<> Run(std::weak_ptr<int> alive, int generation,
                              std::function<bool()> stillWaiting, std::function<void()> answer);
    std::shared_ptr<int> alive_;
};

// The stand-ins.
class StandInSimpleLoadingUI : public SimpleLoadingUI {
public:
    void Show(const std::string& text) override;
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void UpdateStatusText(const std::string& status) override { statusLines.push_back(status); }
    bool shown = false;
    std::string text;
    std::vector<std::string> statusLines;
};

class StandInErrorWithInquiryUI : public ErrorWithInquiryUI {
public:
    void Show(const std::string& titleKey, const std::string& messageKey,
              const std::string& errorCode) override;
};

class StandInMessageDialog : public MessageDialog {
public:
    void Show(const std::string& titleKey, const std::string& bodyKey) override;
};

// Buttons "retry_ads" and "retry_decline"; the default declines.
class StandInAdsPopupUI : public AdsPopupUI {
public:
    ~StandInAdsPopupUI() override;
    void Setup(std::function<engine::Task<>(int32_t)> playAds, IGameMode* mode) override;
    void UpdateUI(int32_t index, const std::string& iconKey, const std::string& message,
                  int64_t elapsedMs, int64_t coolTimeMs, AdsType type) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }
    void OnAdsButton();
    void OnDeclineButton();
    // While an ad plays the default waits.
    std::function<bool()> isWatching;

private:
    std::function<engine::Task<>(int32_t)> playAds_;
    int32_t index_ = 0;
    bool shown_ = false;
    StandInTimer timer_;
};

// Buttons "return_confirm", "return_ads", "return_close"; the default closes the screen.
class StandInReturnConfirmUI : public ReturnConfirmUI {
public:
    ~StandInReturnConfirmUI() override;
    void Setup(std::function<void()> onReturn, std::function<engine::Task<>()> onAds) override;
    void SetContent(const RebirthRewards& rewards, bool isShowReturnGemAds,
                    bool firstRebirth) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }

private:
    std::function<void()> onReturn_;
    std::function<engine::Task<>()> onAds_;
    bool shown_ = false;
    StandInTimer timer_;
};

// Buttons "exp_receive", "exp_ticket", "exp_dia"; the default collects without a ticket.
class StandInExpGainUI : public ExpGainUI {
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
};

// The shop as rows and flags; button "shop_close" (the end button); the default closes it.
class StandInGeneralShopUI : public GeneralShopUI {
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
};

// The screen of type T: the registered one, else the fallback stand-in.
template <class T, class StandIn>
T& ScreenOr(StandIn& fallback) {
    if (T* screen = engine::Service<T>::Find()) return *screen;
    return fallback;
}

}  // namespace solvane
