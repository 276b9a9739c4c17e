#include "ui/standins/RunEndStandIns.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"
#include "ui/HudCommon.h"

namespace solvane {

StandInExpGainUI::~StandInExpGainUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

engine::Task<> StandInExpGainUI::UpdateUIAsync(OnePlayData& one) {
    (void)one;
    open_ = true;
    ticket_ = false;
    dia_ = false;
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "exp_receive", [this] { Leave(false, false); }, this);
    ScriptButtons::OfferIfPlaying(
        "exp_ticket", [this] { Leave(true, false); }, this);
    ScriptButtons::OfferIfPlaying(
        "exp_dia", [this] { Leave(true, true); }, this);
    timer_.Start([this] { return open_; }, [this] { Leave(false, false); });
    panel_.Show("standin-exp-title", hud::LocalizedFormat("standin-exp-rows", {rows}),
                {{"standin-exp-receive", [this] { Leave(false, false); }}});
    // Waits on a shared flag: a screen destroyed with its scene leaves the wait pending (the
    // flow that awaits it is gone as well) rather than resuming it.
    std::shared_ptr<bool> open = openFlag_;
    *open = true;
    const std::function<bool()> stillOpen = [open] { return *open; };
    co_await engine::Tasks::WaitWhile(stillOpen);
}

void StandInExpGainUI::Leave(bool ticket, bool dia) {
    if (!open_) return;
    ticket_ = ticket;
    dia_ = dia;
    open_ = false;
    *openFlag_ = false;
    timer_.Cancel();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

StandInGeneralShopUI::~StandInGeneralShopUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInGeneralShopUI::Setup(std::function<void(const ShopMaster&)> onClick,
                                 std::function<void()> hideUI,
                                 std::function<bool(const ShopMaster&)> canPurchase) {
    (void)onClick;
    (void)canPurchase;
    hideUI_ = std::move(hideUI);
    selected = kFunc;
    OnItemOrCurrencyChanged();
}

void StandInGeneralShopUI::OnItemOrCurrencyChanged() {
    for (size_t i = 0; i < innerPanels.size(); ++i) {
        const Panel& panel = innerPanels[i];
        rows[i].clear();
        if (!panel.GetShopMasters) continue;
        for (const ShopMaster* master : panel.GetShopMasters()) rows[i].push_back({master, true});
        if (panel.OnItemOrCurrencyChangedAction) panel.OnItemOrCurrencyChangedAction(rows[i]);
        if (panel.OnItemOrCurrencyChangedActionSingle)
            for (ShopRowState& row : rows[i]) panel.OnItemOrCurrencyChangedActionSingle(row);
    }
}

void StandInGeneralShopUI::Show() {
    shown_ = true;
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "shop_close",
        [this] {
            if (hideUI_) hideUI_();
        },
        this);
    timer_.Start([this] { return shown_; },
                 [this] {
                     if (hideUI_) hideUI_();
                 });
    panel_.Show("standin-shop-title", hud::Localized("standin-shop-body"),
                {{"standin-close", [this] {
                      if (hideUI_) hideUI_();
                  }}});
}

void StandInGeneralShopUI::Hide() {
    shown_ = false;
    timer_.Cancel();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

}  // namespace solvane
