#include "ui/standins/RunEndStandIns.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// A key as a log line or a password input shows it: the first two characters, then stars.
std::string MaskedKey(const std::string& key, size_t shown) {
    const size_t head = std::min(shown, key.size());
    return key.substr(0, head) + std::string(key.size() - head, '*');
}

}  // namespace

StandInTransferCompleteUI::~StandInTransferCompleteUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInTransferCompleteUI::Show(const std::string& backendPlayerId,
                                     const std::string& backupKey) {
    shown = true;
    playerId = backendPlayerId;
    key = backupKey;
    engine::Log::Info("TransferCompleteUI: player " + backendPlayerId + ", key " +
                      MaskedKey(backupKey, 2));
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "transfer_complete_close", [this] { Hide(); }, this);
    panel_.Show("transfer-complete-title",
                hud::LocalizedFormat("transfer-complete-body", {playerId, key}),
                {{"standin-close", [this] { Hide(); }}});
}

void StandInTransferCompleteUI::Hide() {
    shown = false;
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

StandInRestoreDataUI::~StandInRestoreDataUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRestoreDataUI::Show() {
    shown_ = true;
    engine::Log::Info("RestoreDataUI: shown");
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "restore_data_restore", [this] { OnClickRestore(); }, this);
    ScriptButtons::OfferIfPlaying(
        "restore_data_close", [this] { Hide(); }, this);
    Draw();
}

void StandInRestoreDataUI::Hide() {
    if (!shown_) return;
    shown_ = false;
    inpId.clear();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRestoreDataUI::Type(const std::string& backendPlayerId, const std::string& backupKey) {
    inpId = backendPlayerId;
    inpPass = backupKey;
    if (shown_) Draw();
}

void StandInRestoreDataUI::OnClickRestore() {
    if (!bound_) return;
    engine::Log::Info("RestoreDataUI: restore for player " + inpId);
    // The handler may hide this screen (the id input is cleared): it gets its own copies.
    if (auto onRestore = OnRestore) onRestore(inpId, inpPass);
}

void StandInRestoreDataUI::Draw() {
    panel_.Show("restore-data-title",
                hud::LocalizedFormat("restore-data-body", {inpId, MaskedKey(inpPass, 0)}),
                {{"restore-data-restore", [this] { OnClickRestore(); }},
                 {"standin-close", [this] { Hide(); }}});
}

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
