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

// The record screen's figure: its feet on the panel box's top edge, its units in pixels, sorted
// over the panel (StandInPanelView's canvas is at 80).
constexpr float kFigureFeetY = 340;
constexpr float kFigureScale = 300;
constexpr int kFigureSortingOrder = 81;

bool RosterScriptPlays() {
    return engine::Service<ScriptButtons>::Find() != nullptr;
}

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
    ScriptButtons::WithdrawIfPlaying(this);
}

void RosterStandInBase::Present(const std::string& titleKey, const std::vector<std::string>& rows,
                                std::vector<Button> buttons) {
    ScriptButtons::WithdrawIfPlaying(this);
    std::vector<StandInPanelView::Button> drawn;
    for (Button& b : buttons) {
        if (!b.labelKey.empty() && drawn.size() < 3) drawn.push_back({b.labelKey, b.press});
        ScriptButtons::OfferIfPlaying(b.script, std::move(b.press), this);
    }
    panel_.Show(titleKey, Joined(rows), std::move(drawn));
}

void RosterStandInBase::Withdraw() {
    ScriptButtons::WithdrawIfPlaying(this);
    panel_.Hide();
}

// --- the record screen ---

StandInUniqueSoldierRecordUI::~StandInUniqueSoldierRecordUI() {
    *shown_ = false;
    // The figure points at this screen's flip-book and parameters.
    if (PlayerViewUI* view = figure_.get()) {
        view->flipAnimation = nullptr;
        engine::Object::Destroy(view->gameObject());
    }
}

engine::Task<> StandInUniqueSoldierRecordUI::UpdateUIAsync(UniqueSoldierData& soldier,
                                                           const RecordData& record,
                                                           bool canResuscitate,
                                                           bool hasBuryChoice) {
    Offer(soldier, record, canResuscitate, hasBuryChoice);
    co_return;
}

void StandInUniqueSoldierRecordUI::Offer(UniqueSoldierData& soldier, const RecordData& record,
                                         bool canResuscitate, bool hasBuryChoice) {
    rows_.clear();
    rows_.push_back(soldier.Name() + " (" + std::to_string(soldier.UniqueId()) + ")");
    // Two records a line, so every row fits the panel.
    std::string pair;
    for (const auto& [type, eval] : record.recordType2Eval) {
        const std::string one =
            MasterText::Get(UniqueSoldierRecordTypeExtensions::ToLocalKey(type)) + " " +
            std::to_string(static_cast<int64_t>(eval.value.Value()));
        if (pair.empty()) {
            pair = one;
        } else {
            rows_.push_back(pair + "  /  " + one);
            pair.clear();
        }
    }
    if (!pair.empty()) rows_.push_back(pair);
    rows_.push_back(hud::Localized("standin-record-total") + " " +
                    std::to_string(record.totalRank));
    engine::Log::InfoF("UniqueSoldierRecordUI: id {}, total rank {}, {} records",
                       soldier.UniqueId(), record.totalRank, record.recordType2Eval.size());
    UniqueSoldierData* data = &soldier;
    const RecordData recordCopy = record;
    const auto bury = [this, data, recordCopy, hasBuryChoice] {
        if (actions_.bury) actions_.bury(*data, recordCopy, hasBuryChoice);
    };
    std::vector<Button> buttons;
    if (canResuscitate) {
        buttons.push_back({"record_bury", "standin-record-bury", bury});
        const bool ageOver = UniqueAbilityLogic::IsLifeSpanOver(soldier);
        SaveManager* save = Mgr::SaveOrNull();
        const bool tutorial =
            save &&
            save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(FlagType::Tutorial_Immortal);
        if (ageOver && tutorial) {
            buttons.push_back(
                {"record_immortal", "standin-record-immortal", [this, data] {
                     SaveManager* s = Mgr::SaveOrNull();
                     const bool potion =
                         s && s->Get<ConsumeData>(SaveRecordSlot::consume).immortalPotion >= 1;
                     if (actions_.immortal) actions_.immortal(*data, potion, !potion);
                 }});
        } else if (!ageOver) {
            buttons.push_back({"record_revive", "btn-resuscitation", [this, data] {
                                   if (actions_.revive) actions_.revive(*data);
                               }});
        }
    } else {
        buttons.push_back({"record_confirm", "standin-confirm-ok", bury});
    }
    Present("standin-record-title", rows_, std::move(buttons));
    ShowFigure(soldier);
    // Nobody chooses in a headless run without a script: the soldier is buried.
    if (!RosterScriptPlays()) {
        std::shared_ptr<bool> shown = shown_;
        timer_.Start([shown] { return *shown; }, bury);
    }
}

void StandInUniqueSoldierRecordUI::ShowFigure(const UniqueSoldierData& soldier) {
    engine::GameObject* panel = panel_.panelObject();
    const MasterManager* master = Mgr::MasterOrNull();
    if (!panel || !master) return;  // headless: nothing is drawn
    const auto& rows = master->uniquePlayerTable.rows;
    const int32_t index = soldier.MasterIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    PlayerViewUI* view = figure_.get();
    if (!view) {
        // Screen pixels: the holder turns the figure's units into pixels and stands it on the
        // panel box's top edge (the box's top is 340 pixels above the screen's middle).
        auto* holder = engine::GameObject::Create("RecordFigure", panel->transform());
        holder->transform()->SetLocalPosition({0, kFigureFeetY, 0});
        holder->transform()->SetLocalScale({kFigureScale, kFigureScale, 1});
        auto* root = engine::GameObject::Create("RecordFigureRoot", holder->transform());
        auto* sprite = engine::GameObject::Create("RecordFigureSprite", root->transform());
        auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
        // Above the panel's canvas.
        renderer->SetSortingOrder(kFigureSortingOrder);
        auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
        driver->sprRenderer = renderer;
        driver->autoUpdate = true;
        view = holder->AddComponent<PlayerViewUI>();
        view->root = root->transform();
        view->spriteRenderer = renderer;
        figureAnimation_ = std::make_unique<CharaFlipAnimation>();
        figureAnimation_->animator = driver;
        view->flipAnimation = figureAnimation_.get();
        figure_ = view;
    }
    figureParams_ = std::make_unique<VisualParams>(rows[static_cast<std::size_t>(index)], soldier);
    view->UpdateUI(figureParams_.get(), CharaAnimType::Idle);
}

void StandInUniqueSoldierRecordUI::Hide() {
    *shown_ = false;
    timer_.Cancel();
    Withdraw();
}

engine::Task<> StandInImmortalGetUI::WaitForImmortalEffect(const UniqueSoldierData& soldier) {
    engine::Log::InfoF("ImmortalGetUI: id {} is immortal", soldier.UniqueId());
    co_return;
}

// --- the party change ---

StandInUniqueSoldierPartyChangeUI::~StandInUniqueSoldierPartyChangeUI() = default;

void StandInUniqueSoldierPartyChangeUI::Setup(std::function<void(bool, UniqueSoldierData*)> onHide,
                                              std::function<void(int32_t)> onDetail,
                                              std::function<void()> onSort) {
    (void)onDetail;
    onHide_ = std::move(onHide);
    onSort_ = std::move(onSort);
}

void StandInUniqueSoldierPartyChangeUI::ApplyContents(UniqueSoldierData* before,
                                                      const std::vector<Entry>& candidates) {
    beforeId_ = before ? before->UniqueId() : -1;
    chosen_ = -1;
    candidates_ = candidates;
}

void StandInUniqueSoldierPartyChangeUI::UpdateContents(const std::vector<Entry>& candidates) {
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
        if (!candidates_[i]) continue;
        const int32_t id = candidates_[i]->UniqueId();
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
        buttons.push_back({"party_change_pick_" + std::to_string(i), "", [this, id] {
                               chosen_ = id;
                               Draw();
                           }});
    }
    engine::Log::InfoF("UniqueSoldierPartyChangeUI: before {}, chosen {}, candidates {}", beforeId_,
                       chosen_, ids);
    const auto answer = [this](bool save) {
        if (!onHide_) return;
        UniqueSoldierData* soldier = nullptr;
        if (save && chosen_ != -1) {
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
        const Item item = items_[i];
        if (!item.row) continue;
        engine::Log::Info("InheritanceItemListUI: " + RewardLine(item.row, item.held));
        rows.push_back(ShownName(item.row, item.held));
        buttons.push_back({"present_item_" + std::to_string(i), "", [this, item] {
                               if (onClick_) onClick_(*item.row, item.held);
                           }});
    }
    buttons.push_back({"present_close", "standin-close", [this] {
                           if (onClose_) onClose_();
                           Hide();
                       }});
    Present("standin-present-title", rows, std::move(buttons));
}

StandInPresentConfirmUI::~StandInPresentConfirmUI() = default;

void StandInPresentConfirmUI::UpdateUI(const RewardBase& row, int64_t held, bool canPresent,
                                       const UniqueSoldierData& soldier) {
    row_ = &row;
    held_ = held;
    canPresent_ = canPresent;
    soldierName_ = soldier.Name();
}

void StandInPresentConfirmUI::Show() {
    std::vector<Button> buttons;
    if (canPresent_)
        buttons.push_back({"present_one", "standin-confirm-ok", [this] {
                               if (onPresent_ && row_) onPresent_(*row_, 1);
                           }});
    buttons.push_back({"present_cancel", "standin-confirm-cancel", [this] { Hide(); }});
    Present("standin-present-title", {soldierName_, ShownName(row_, held_)}, std::move(buttons));
}

void StandInPresentConfirmUI::Hide() {
    Withdraw();
}

}  // namespace solvane
