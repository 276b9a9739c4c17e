/*
 * Runs three roster screens on one pattern: the owner passes callbacks and contents, Show builds a
 * list of buttons, and the shared base offers them to scripts and draws them on a panel. Presses
 * go back through the stored callbacks, so the owner decides what is saved or given. The party
 * change and item list screens draw again when their contents change while shown; the confirmation
 * draws only in Show. Drawing again replaces the buttons offered before, so a screen has one
 * current set at a time.
 */
#include "ui/standins/RosterStandIns.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/FlipAnimation.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/UniqueSoldierRecordType.h"
#include "presentation/CharaAnimation.h"
#include "presentation/CharacterViewUI.h"
#include "save/ConsumeData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "soldiers/UniqueAbilityLogic.h"
#include "soldiers/UniqueInheritanceLogic.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// A missing reward still gives a line, with id 0: a null reward and amount 5 read "0 x5".
std::string RewardLine(const RewardBase* reward, int64_t amount) {
    return std::to_string(reward ? reward->rewardId : 0) + " x" + std::to_string(amount);
}

std::string ShownName(const RewardBase* reward, int64_t amount) {
    return (reward ? reward->name() : std::string("?")) + " x" + std::to_string(amount);
}

std::string Joined(const std::vector<std::string>& rows) {
    std::string body;
    for (const std::string& row : rows) body += (body.empty() ? "" : "\n") + row;
    return body;
}

}  // namespace

// --- the shared part ---

RosterStandInBase::~RosterStandInBase() {
    // The offered presses capture the screen, so they are withdrawn before it goes.
    ScriptButtons::WithdrawIfPlaying(this);
}

void RosterStandInBase::Present(const std::string& titleKey, const std::vector<std::string>& rows,
                                std::vector<Button> buttons) {
    // Each redraw comes through here, so the old offers go first; otherwise a script could press a
    // button of an earlier list.
    ScriptButtons::WithdrawIfPlaying(this);
    std::vector<StandInPanelView::Button> drawn;
    for (Button& b : buttons) {
        // A button with an empty label is for scripts only and takes none of the three drawn
        // places. The panel gets a copy of the press before the next line moves the original away,
        // so these two steps can't be swapped.
        if (!b.labelKey.empty() && drawn.size() < 3) drawn.push_back({b.labelKey, b.press});
        ScriptButtons::OfferIfPlaying(b.script, std::move(b.press), this);
    }
    panel_.Show(titleKey, Joined(rows), std::move(drawn));
}

void RosterStandInBase::Withdraw() {
    ScriptButtons::WithdrawIfPlaying(this);
    panel_.Hide();
}

// --- the party change ---

StandInUniqueSoldierPartyChangeUI::~StandInUniqueSoldierPartyChangeUI() = default;

void StandInUniqueSoldierPartyChangeUI::Setup(std::function<void(bool, UniqueSoldierData*)> onHide,
                                              std::function<void(int32_t)> onDetail,
                                              std::function<void()> onSort) {
    (void)onDetail;
    // The callbacks are only stored here; the buttons look them up when pressed, so a later Setup
    // also reaches buttons already drawn.
    onHide_ = std::move(onHide);
    onSort_ = std::move(onSort);
}

void StandInUniqueSoldierPartyChangeUI::ApplyContents(UniqueSoldierData* before,
                                                      const std::vector<Entry>& candidates) {
    // -1 stands for no soldier, both here and in chosen_. New contents drop the earlier pick, and
    // nothing is drawn until Show or UpdateContents.
    beforeId_ = before ? before->UniqueId() : -1;
    chosen_ = -1;
    candidates_ = candidates;
}

void StandInUniqueSoldierPartyChangeUI::UpdateContents(const std::vector<Entry>& candidates) {
    // Unlike ApplyContents this keeps chosen_, so sorting the list again does not lose the
    // player's pick.
    candidates_ = candidates;
    if (shown_) Draw();
}

void StandInUniqueSoldierPartyChangeUI::Show() {
    shown_ = true;
    Draw();
}

void StandInUniqueSoldierPartyChangeUI::Hide() {
    shown_ = false;
    Withdraw();
}

void StandInUniqueSoldierPartyChangeUI::Draw() {
    std::string ids;
    std::vector<Button> buttons;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        // Empty entries are skipped but still count in the button number: for the candidates A,
        // empty, C the buttons are party_change_pick_0 and party_change_pick_2.
        if (!candidates_[i]) continue;
        const int32_t id = candidates_[i]->UniqueId();
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
        // The press captures the id and not the position, so it keeps its meaning when candidates_
        // is replaced. Drawing again afterwards updates the logged choice and the OK label.
        buttons.push_back({"party_change_pick_" + std::to_string(i), "", [this, id] {
                               chosen_ = id;
                               Draw();
                           }});
    }
    engine::Log::InfoF("UniqueSoldierPartyChangeUI: before {}, chosen {}, candidates {}", beforeId_,
                       chosen_, ids);
    // Both answers end in onHide_ and leave this screen open: hiding it is up to the handler. OK
    // with a pick passes true and the soldier, OK without a pick passes true and null, and Cancel
    // passes false and null.
    const auto answer = [this](bool save) {
        if (!onHide_) return;
        UniqueSoldierData* soldier = nullptr;
        if (save && chosen_ != -1) {
            // The soldier is looked up by id at the moment of the answer. Without a save manager,
            // or when the id can't be loaded, the handler gets null.
            SaveManager* s = Mgr::SaveOrNull();
            if (s && !s->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                          .TryLoadSoldierData(chosen_, soldier))
                soldier = nullptr;
        }
        onHide_(save, soldier);
    };
    buttons.push_back({"party_change_ok",
                       chosen_ == -1 ? "unique-chara-change-empty" : "unique-chara-change-ok",
                       [answer] { answer(true); }});
    buttons.push_back(
        {"party_change_cancel", "standin-confirm-cancel", [answer] { answer(false); }});
    buttons.push_back({"party_change_sort", "standin-list-sort", [this] {
                           if (onSort_) onSort_();
                       }});
    Present("standin-party-change-title", {ids, sortText_}, std::move(buttons));
}

// --- presents ---

StandInInheritanceItemListUI::~StandInInheritanceItemListUI() = default;

void StandInInheritanceItemListUI::Setup(std::function<void(const RewardBase&, int64_t)> onClick,
                                         std::function<void()> onClose) {
    onClick_ = std::move(onClick);
    onClose_ = std::move(onClose);
}

void StandInInheritanceItemListUI::UpdateUI(const std::vector<Item>& items) {
    // The items are copied, so the caller's list may change afterwards; the reward rows they point
    // to must stay alive while they are listed.
    items_ = items;
    if (shown_) Draw();
}

void StandInInheritanceItemListUI::Show() {
    shown_ = true;
    Draw();
}

void StandInInheritanceItemListUI::Hide() {
    shown_ = false;
    Withdraw();
}

void StandInInheritanceItemListUI::Draw() {
    std::vector<std::string> rows;
    std::vector<Button> buttons;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The press captures its own copy of the item, so a later UpdateUI can't change which
        // reward an existing button names. The held count it passes on is the one from the time of
        // drawing.
        const Item item = items_[i];
        if (!item.row) continue;
        engine::Log::Info("InheritanceItemListUI: " + RewardLine(item.row, item.held));
        rows.push_back(ShownName(item.row, item.held));
        buttons.push_back({"present_item_" + std::to_string(i), "", [this, item] {
                               if (onClick_) onClick_(*item.row, item.held);
                           }});
    }
    buttons.push_back({"present_close", "standin-close", [this] {
                           // The owner hears of the close first, while IsShown is still true.
                           if (onClose_) onClose_();
                           Hide();
                       }});
    Present("standin-present-title", rows, std::move(buttons));
}

StandInPresentConfirmUI::~StandInPresentConfirmUI() = default;

void StandInPresentConfirmUI::UpdateUI(const RewardBase& row, int64_t held, bool canPresent,
                                       const UniqueSoldierData& soldier) {
    // Only the address of the reward row is kept, and both Show and the later press read through
    // it, so the row must outlive the popup. The soldier's name is copied instead. Nothing is
    // drawn here: call this before Show.
    row_ = &row;
    held_ = held;
    canPresent_ = canPresent;
    soldierName_ = soldier.Name();
}

void StandInPresentConfirmUI::Show() {
    std::vector<Button> buttons;
    // When presenting is not allowed the OK button is left out altogether, so a script finds no
    // "present_one" to press either.
    if (canPresent_)
        buttons.push_back({"present_one", "standin-confirm-ok", [this] {
                               // One press gives one item and leaves the popup open; the handler
                               // hides it or refreshes it.
                               if (onPresent_ && row_) onPresent_(*row_, 1);
                           }});
    buttons.push_back({"present_cancel", "standin-confirm-cancel", [this] { Hide(); }});
    Present("standin-present-title", {soldierName_, ShownName(row_, held_)}, std::move(buttons));
}

void StandInPresentConfirmUI::Hide() {
    Withdraw();
}

}  // namespace solvane
