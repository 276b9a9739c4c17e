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

}  // namespace solvane
