/*
 * Draws the small icons for attributes, parameters, statuses, ranks and types, and opens the
 * shared tooltip for the one clicked. DetailIconBase::Setup wires the button once; at the click
 * the virtual ShowDetail passes the member's current value, its anchor and its button to the
 * tooltip. A new value therefore needs only an update, not another Setup. Sprites come from the
 * resource manager by key or from the define manager, and either manager may be absent.
 */
#include "ui/DetailIcons.h"

#include <string>

#include "app/DefineManager.h"
#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "foundation/Mgr.h"
#include "ui/ParameterDetailUI.h"

namespace solvane {

namespace {

engine::SpritePtr LoadSprite(const std::string& key) {
    ResourceManager* res = Mgr::ResOrNull();
    return res ? res->Load<engine::Sprite>(key) : nullptr;
}

void SetActiveIfDiffers(engine::Component* c, bool active) {
    if (c && c->gameObject()->activeSelf() != active) c->gameObject()->SetActive(active);
}

constexpr const char* kHealSprite = "status/heal";
constexpr const char* kAttackSprite = "status/attack";

}  // namespace

// ---------------------------------------------------------------------------------------------
// the family's pattern

void DetailIconBase::Setup(ParameterDetailUI* detailUI) {
    if (!btn) return;
    // Setup may run again, for instance with another tooltip; without this the click would still
    // open the earlier one too.
    btn->onClick.RemoveAllListeners();
    // The button keeps the listener, so weak references let the icon or the tooltip be destroyed
    // first; the click then does nothing.
    engine::WeakRef<DetailIconBase> self = this;
    engine::WeakRef<ParameterDetailUI> detail = detailUI;
    btn->onClick.AddListener([self, detail] {
        DetailIconBase* owner = self.get();
        ParameterDetailUI* tip = detail.get();
        if (owner && tip) owner->ShowDetail(*tip);
    });
}

void DetailIconBase::SetIcon(engine::SpritePtr sprite) {
    if (icon) icon->SetSprite(std::move(sprite));
}

void DetailIconBase::SetIconActive(bool active) {
    SetActiveIfDiffers(icon, active);
}

// ---------------------------------------------------------------------------------------------
// the members

void AttrCellUI::UpdateUI(AttrType type) {
    attrType = type;
    SetIcon(LoadSprite(AttrTypeExtensions::IconKey(type)));
}
void AttrCellUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, attrType, isSelf, isDispAbility, btn);
}

// The panel's own button is wired first, then those of its cells. The base returns early when the
// panel has no button, but the cells are still wired.
void AttrStatusPanel::Setup(ParameterDetailUI* detailUI) {
    DetailIconBase::Setup(detailUI);
    for (AttrCellUI* cell : cells)
        if (cell) cell->Setup(detailUI);
}

// Cell 0 takes the main type and cell 1 the flight type, shown only if it really is one; cells
// from 2 on are hidden. A null cell is skipped but keeps its place in the count.
void AttrStatusPanel::UpdateUIAsSelf(AttrType type, AttrType flightType) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        AttrCellUI* cell = cells[i];
        if (!cell) continue;
        if (i == 0) {
            cell->UpdateUI(type);
        } else if (i == 1) {
            cell->UpdateUI(flightType);
            SetActiveIfDiffers(cell, AttrTypeExtensions::IsFlight(flightType));
        } else {
            SetActiveIfDiffers(cell, false);
        }
    }
}

void AttrStatusPanel::UpdateUIAsAttack(const std::vector<AttrType>& types) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        AttrCellUI* cell = cells[i];
        if (!cell) continue;
        // The size test must come first, as it guards the read of types[i]. With three cells and
        // two types, the second of them None, only cell 0 is shown: cell 1 has no type and cell 2
        // lies past the list. Types beyond the last cell are ignored.
        const bool shown = i < types.size() && types[i] != AttrType::None;
        if (shown) cell->UpdateUI(types[i]);
        SetActiveIfDiffers(cell, shown);
    }
}

void AttrStatusPanel::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, parameterType, btn);
}

void ParameterIconUI::UpdateUI(ParameterType parameterType) {
    type = parameterType;
    SetIcon(LoadSprite(ParameterTypeExtensions::GetParameterSpriteKey(parameterType)));
}
void ParameterIconUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, type, btn);
}

// Every damage type other than Heal gets the attack icon. The tooltip is not affected, as it goes
// by parameterType.
void StatusPanel::UpdateIcon(DamageType damageType) {
    SetIcon(LoadSprite(damageType == DamageType::Heal ? kHealSprite : kAttackSprite));
}
void StatusPanel::UpdateText(const std::string& value) {
    if (valueText) valueText->SetText(value);
}
void StatusPanel::UpdateTextColor(engine::Color colour) {
    if (valueText) valueText->SetColor(colour);
}
void StatusPanel::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, parameterType, btn);
}

void BattleStatusIconUI::UpdateUI(BattleStatusType type) {
    statusType = type;
    const DefineManager* define = Mgr::DefineOrNull();
    // Without the define manager the sprite becomes null, so the icon of the previous status does
    // not stay under the new one.
    SetIcon(define ? define->GetBattleStatusSprite(type) : nullptr);
}
void BattleStatusIconUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, statusType, btn);
}

void EvalRankIconUI::UpdateUI(EvalRankType shown) {
    // Stored before the null check, so the rank is right even without an icon.
    rank = shown;
    if (!icon) return;
    // None has no picture: the icon is hidden, and the next real rank switches it on again.
    if (rank == EvalRankType::None) {
        SetActiveIfDiffers(icon, false);
        return;
    }
    const DefineManager* define = Mgr::DefineOrNull();
    icon->SetSprite(define ? define->GetEvalRankType(rank) : nullptr);
    SetActiveIfDiffers(icon, true);
}

void BattleStatusRankUI::UpdateUI(BattleStatusType type, EvalRankType rank) {
    // UpdateEmpty also resets the rank icon to None, so it must run before the real rank is set;
    // the other way round would wipe the rank.
    UpdateEmpty(type);
    if (rankIcon) rankIcon->UpdateUI(rank);
}
void BattleStatusRankUI::UpdateEmpty(BattleStatusType type) {
    statusType = type;
    const DefineManager* define = Mgr::DefineOrNull();
    SetIcon(define ? define->GetBattleStatusSprite(type) : nullptr);
    if (rankIcon) rankIcon->UpdateUI(EvalRankType::None);
}
void BattleStatusRankUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, statusType, btn);
}

void FighterIconUI::UpdateUI(FighterType type) {
    fighterType = type;
    const DefineManager* define = Mgr::DefineOrNull();
    SetIcon(define ? define->GetFighterType(type) : nullptr);
}
void FighterIconUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, fighterType, btn);
}

void HumanTypeIconUI::UpdateUI(RecruitHumanType type) {
    humanType = type;
    // Relies on the order of the enum: types before OldSoldier have no icon. A value added ahead
    // of it would be hidden as well.
    if (static_cast<int>(type) < static_cast<int>(RecruitHumanType::OldSoldier)) {
        SetIconActive(false);
        return;
    }
    const DefineManager* define = Mgr::DefineOrNull();
    // The raw enum value is the index, so a type of value 5 reads entry 5 and needs a list of at
    // least 6 sprites, the hidden types included.
    const auto index = static_cast<std::size_t>(type);
    if (define && index < define->humanType2Sprites.size())
        SetIcon(define->humanType2Sprites[index]);
    SetIconActive(true);
}
void HumanTypeIconUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, humanType, btn);
}

// The parameter is fixed, so this icon needs only Setup and no update before its tooltip works.
void ImmortalIconUI::ShowDetail(ParameterDetailUI& detailUI) {
    detailUI.UpdateUI(detailParent, ParameterType::Immortal, btn);
}

}  // namespace solvane
