/*
 * Drives three screens that share one way of working: Show marks the screen as shown, offers its
 * buttons to scripts and draws a panel, and Hide takes all of that back. The transfer screen shows
 * a player id and key, and the restore screen hands typed ones to its handler. The shop builds its
 * rows from its inner panels' sources and lets its owner close it. Script offers are withdrawn
 * before new ones are made, and again on destruction, because they capture the screen.
 */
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
    // The minimum keeps the star count from wrapping below zero on short keys. With 2 shown,
    // "abcdef" becomes "ab****" and "a" stays "a"; with 0 shown, each character becomes a star.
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
    // The members are set before the panel is drawn, since its body is formatted from them.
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
    // A repeated Hide stops here. The handler of a restore may already have hidden the screen.
    if (!shown_) return;
    shown_ = false;
    inpId.clear();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInRestoreDataUI::Type(const std::string& backendPlayerId, const std::string& backupKey) {
    // Typing is kept even while the screen is hidden, and the next Show draws it.
    inpId = backendPlayerId;
    inpPass = backupKey;
    if (shown_) Draw();
}

void StandInRestoreDataUI::OnClickRestore() {
    // Until the screen is bound a press does nothing, not even a log line.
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

StandInGeneralShopUI::~StandInGeneralShopUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInGeneralShopUI::Setup(std::function<void(const ShopMaster&)> onClick,
                                 std::function<void()> hideUI,
                                 std::function<bool(const ShopMaster&)> canPurchase) {
    (void)onClick;
    (void)canPurchase;
    // The close callback is stored before the refresh, which already calls the panels' own
    // actions; innerPanels must therefore be filled before Setup if the first rows are to appear.
    hideUI_ = std::move(hideUI);
    selected = kFunc;
    OnItemOrCurrencyChanged();
}

void StandInGeneralShopUI::OnItemOrCurrencyChanged() {
    for (size_t i = 0; i < innerPanels.size(); ++i) {
        const Panel& panel = innerPanels[i];
        // rows runs parallel to innerPanels, one list for each panel. It is cleared before the
        // check below, so a panel without a source ends up with no rows instead of its old ones.
        rows[i].clear();
        if (!panel.GetShopMasters) continue;
        for (const ShopMaster* master : panel.GetShopMasters()) rows[i].push_back({master, true});
        // The action for the whole list runs first and the one for single rows second, so the
        // second sees what the first changed. Both work on the stored rows directly.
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
            // The press asks the owner to close instead of calling Hide, so the owner's own
            // closing steps run too. Without a callback nothing happens, and the shop stays shown.
            if (hideUI_) hideUI_();
        },
        this);
    // The timer closes the shop by the same route as the button, and its first function tells it
    // whether the shop is still shown.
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
    // Cancelling here keeps a timer from an earlier showing from closing the next one.
    timer_.Cancel();
    panel_.Hide();
    ScriptButtons::WithdrawIfPlaying(this);
}

}  // namespace solvane
