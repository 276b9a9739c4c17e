/*
 * Builds the soldier panel's list and keeps its rows in step with the run. The rows come in two
 * blocks: one for each soldier type of the master table, then one for each forming slot, so a
 * slot's row index is typeRows_ plus the slot. BuildSoldierMenuStandIns creates the list and its
 * gacha button, and Setup must size the rows before levels are pushed in. Prices and slots are
 * read from the world's current mode at each call. Presses leave through callbacks the owner has
 * set.
 */
#include "ui/standins/SoldierMenuStandIns.h"

#include <cstddef>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/RewardBase.h"
#include "modes/IGameMode.h"
#include "save/CharaData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/HudCommon.h"
#include "ui/standins/StandInSlot.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// Null while there is no master manager. The pointer leads into the table itself, so callers fetch
// it anew in each method and check it.
const std::vector<PlayerParamMaster>* SoldierRows() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->playerTable.rows : nullptr;
}

// How many levels one purchase buys from this level, following the player's config. It is 1 while
// there is no save or no config record.
int32_t SoldierBatch(int32_t level) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::config)) return 1;
    return save->Get<ConfigData>(SaveRecordSlot::config).CalcLevelUpNum(level);
}

UpgradeRowCallbacks RowCallbacks(std::function<void(int32_t)> down, std::function<void(int32_t)> up,
                                 std::function<void(int32_t)> click) {
    UpgradeRowCallbacks callbacks;
    callbacks.onPointerDown = std::move(down);
    callbacks.onPointerUp = std::move(up);
    callbacks.onClick = std::move(click);
    return callbacks;
}

constexpr float kRowStep = 58;

// Searches depth first: a child is tested, then everything below it, then its next sibling. The
// first match wins, so the name should be unique under the root, and the starting transform itself
// is not tested.
engine::GameObject* FindUnderRoot(engine::Transform* parent, std::string_view name) {
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindUnderRoot(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The world's mode of the moment: a run's end replaces it before the list is set up again.
IGameMode* PlayerListStandIn::CurrentMode() const {
    return World::Exists() ? World::Instance()->currentMode : nullptr;
}

// --- PlayerListStandIn --------------------------------------------------------------------

void PlayerListStandIn::Setup(IGameMode* mode, PlayerListCallbacks callbacks) {
    (void)mode;
    const std::vector<PlayerParamMaster>* masters = SoldierRows();
    const std::size_t n = masters ? masters->size() : 0;
    // Level 0 means not hired, so each type row stays hidden until UpdateUI brings a level above
    // 0. The forming slots are likewise hidden until UpdateUniqueRowUI has drawn them.
    levels_.assign(n, 0);
    typeRows_ = static_cast<int32_t>(n);
    uniqueDrawn_.assign(SolvaneConst::MaxFormingSoldierNum, false);
    // Focus targets of the previous run are dropped and their buttons hidden. On the first Setup
    // focus_ is still empty and the loop does nothing.
    for (std::size_t i = 0; i < focus_.size(); ++i) {
        focus_[i] = {};
        if (engine::GameObject* button = FocusButton(static_cast<int32_t>(i)))
            SetActiveIfDiffers(button, false);
    }
    // The unique rows level up through their type's rows: their cost button only explains that.
    const int32_t types = typeRows_;
    // The callbacks are moved into locals so that the row closures own copies and do not refer to
    // the parameter, which ends with this call.
    auto down = std::move(callbacks.onPointerDown);
    auto up = std::move(callbacks.onPointerUp);
    auto click = std::move(callbacks.onClick);
    auto uniqueCost = std::move(callbacks.onClickUniqueCost);
    // With 4 types, row 3 is the last type and row 5 is forming slot 1. Pointer down and up are
    // dropped for slot rows, and a click there runs the explanation instead of a purchase.
    EnsureRows(types + SolvaneConst::MaxFormingSoldierNum,
               RowCallbacks(
                   [types, down](int32_t i) {
                       if (i < types && down) down(i);
                   },
                   [types, up](int32_t i) {
                       if (i < types && up) up(i);
                   },
                   [types, click, uniqueCost](int32_t i) {
                       if (i < types) {
                           if (click) click(i);
                       } else if (uniqueCost) {
                           uniqueCost();
                       }
                   }));
    // Icons read this member when tapped, so icons that already exist from an earlier Setup use
    // the new callback as well.
    onIconClick_ = std::move(callbacks.onIconClick);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // Type rows can index the master table directly, since types equals its size. A null table
        // gives 0 types, so this branch is never entered then.
        if (index < types) {
            SetText(rows[i].nameText, (*masters)[i].name());
            AddIcon(rows[i], index, false);
            // A cost level of 0 writes the level text but leaves the cost button alone.
            ShowLevel(index, 0, 0);
        } else {
            SetText(rows[i].nameText, std::string());
            AddIcon(rows[i], index - types, true);
        }
    }
    // Comes last because it reads the levels and drawn flags reset above.
    UpdateVisibleIndex();
}

// The row's icon: a tap opens the type's ability screen (or its gacha view), or the unique
// soldier's detail.
void PlayerListStandIn::AddIcon(MenuRowUI& r, int32_t index, bool unique) {
    // The child's name serves as the mark that the icon was already built, so calling Setup again
    // adds no second icon or listener.
    const std::string name = r.root->name() + "Icon";
    for (engine::Transform* child : r.root->transform()->children())
        if (child->gameObject()->name() == name) return;
    auto* go = engine::GameObject::Create(name, r.root->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors and pivot sit at the middle of the row's left edge, so the position is the distance
    // from that edge: the icon covers 290 to 334.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({44, 44});
    rt->SetAnchoredPosition({290, 0});
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(unique ? engine::Color{0.85f, 0.7f, 0.35f, 1}
                           : engine::Color{0.55f, 0.6f, 0.8f, 1});
    auto* button = go->AddComponent<MyButton>();
    button->SetTargetGraphic(image);
    // The index counts within its own block, not over all rows: with 4 types, the icon of row 5
    // reports index 1 and unique as true.
    button->onClick.AddListener([this, index, unique] {
        if (onIconClick_) onIconClick_(index, unique);
    });
}

// Returns the row's focus button, building it on first use and finding it by name afterwards. It
// starts inactive, and SetTargetFighter shows it once there is a fighter to point at. A missing
// row gives null.
engine::GameObject* PlayerListStandIn::FocusButton(int32_t rowIndex) {
    MenuRowUI* r = row(rowIndex);
    if (!r || !r->root) return nullptr;
    const std::string name = r->root->name() + "Focus";
    for (engine::Transform* child : r->root->transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    auto* go = engine::GameObject::Create(name, r->root->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({36, 36});
    rt->SetAnchoredPosition({244, 0});
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor({0.45f, 0.75f, 0.55f, 1});
    auto* button = go->AddComponent<MyButton>();
    button->SetTargetGraphic(image);
    // The row index is split into block and index once, when the button is built, so typeRows_
    // must already be set by then.
    const bool unique = rowIndex >= typeRows_;
    const int32_t index = unique ? rowIndex - typeRows_ : rowIndex;
    button->onClick.AddListener([this, index, unique] { PressFocus(index, unique); });
    go->SetActive(false);
    return go;
}

void PlayerListStandIn::SetTargetFighter(int32_t index, bool unique, PlayerViewHandle target,
                                         std::function<void(PlayerView&)> onFocus) {
    // Without this check a bad slot would land on another row: with 4 types, slot -1 would give
    // row 3, which belongs to a type.
    if (unique && (index < 0 || index >= SolvaneConst::MaxFormingSoldierNum)) return;
    const int32_t rowIndex = unique ? typeRows_ + index : index;
    engine::GameObject* button = FocusButton(rowIndex);
    if (!button) return;
    // Grown to the row count before the write below, since focus_ starts out empty. Existing
    // targets keep their places.
    if (focus_.size() < rows.size()) focus_.resize(rows.size());
    // An empty handle unbinds the row: the callback is dropped and the button hidden.
    const bool bound = static_cast<bool>(target);
    focus_[static_cast<std::size_t>(rowIndex)] = {target, bound ? std::move(onFocus) : nullptr};
    SetActiveIfDiffers(button, bound);
}

// Returns true only when the focus callback ran. The indices are those of SetTargetFighter, turned
// into a row index the same way.
bool PlayerListStandIn::PressFocus(int32_t index, bool unique) {
    const int32_t rowIndex = unique ? typeRows_ + index : index;
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= focus_.size()) return false;
    FocusTarget& target = focus_[static_cast<std::size_t>(rowIndex)];
    // The handle is resolved at the press and not at binding, because the fighter can go in
    // between.
    PlayerView* view = target.view.get();
    if (!view || !target.onFocus) {
        // The fighter left the lane (its view may serve another one now): nothing to point at.
        target = {};
        if (engine::GameObject* button = FocusButton(rowIndex)) SetActiveIfDiffers(button, false);
        return false;
    }
    target.onFocus(*view);
    return true;
}

// Checks the slot range before adding typeRows_, so a slot index can't reach a type's row.
MenuRowUI* PlayerListStandIn::UniqueRow(int32_t formingIndex) {
    if (formingIndex < 0 || formingIndex >= SolvaneConst::MaxFormingSoldierNum) return nullptr;
    return row(typeRows_ + formingIndex);
}

bool PlayerListStandIn::SlotHoldsSoldier(int32_t formingIndex) const {
    IGameMode* mode = CurrentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (!one || formingIndex < 0 ||
        static_cast<std::size_t>(formingIndex) >= one->chara.uniquePlayers.size())
        return false;
    const auto& slot = one->chara.uniquePlayers[static_cast<std::size_t>(formingIndex)];
    // A slot can be empty or hold an entry that doesn't exist; both count as no soldier.
    return slot && slot->isExist();
}

void PlayerListStandIn::UpdateUniqueRowUI(int32_t formingIndex, const UniquePlayerParams& params) {
    MenuRowUI* r = UniqueRow(formingIndex);
    if (!r) return;
    SetText(r->nameText, params.name());
    IGameMode* mode = CurrentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    // The level and coins come from the run's own data, while the name comes from the params.
    // Without a run or a filled slot only the name is set.
    if (one && static_cast<std::size_t>(formingIndex) < one->chara.uniquePlayers.size())
        if (const auto& slot = one->chara.uniquePlayers[static_cast<std::size_t>(formingIndex)])
            UpdateUniqueCost(formingIndex, slot->level, slot->unUsedCoin);
    // A slot row needs both this flag and a soldier in the slot to be visible, so the flag is set
    // before visibility is worked out.
    uniqueDrawn_[static_cast<std::size_t>(formingIndex)] = true;
    UpdateVisibleIndex();
}

void PlayerListStandIn::UpdateUniqueCost(int32_t formingIndex, int32_t level,
                                         const BigInteger& unUsedCoin) {
    MenuRowUI* r = UniqueRow(formingIndex);
    if (!r) return;
    // Takes a slot index, not a row index. The passed coins go on the cost button, where a type's
    // row has its price.
    r->level = level;
    SetText(r->levelText, hud::LocalizedFormat("level-unit", {level}));
    // The coins passed on and not yet turned into levels.
    r->costButton->UpdateUI(CurrencyType::Coin, unUsedCoin);
    // Both flags are passed as true whatever the coins are: a slot row has no price to compare
    // with the purse.
    ShowRowState(typeRows_ + formingIndex, true, true);
}

// Shows one level and prices another: level goes into the text, and costLevel is the level the
// next purchase starts from. UpdateUI passes the same value for both.
void PlayerListStandIn::ShowLevel(int32_t index, int32_t level, int32_t costLevel) {
    MenuRowUI* r = row(index);
    const std::vector<PlayerParamMaster>* masters = SoldierRows();
    if (!r || !masters || static_cast<std::size_t>(index) >= masters->size()) return;
    r->level = level;
    SetText(r->levelText, hud::LocalizedFormat("level-unit", {level}));
    if (CurrentMode() && costLevel > 0) {
        // The price covers the whole batch. If the config gives 10 levels at costLevel 5, the mode
        // is asked for the cost of 10 levels from level 5.
        const LevelCost cost = CurrentMode()->CalcSoldierCost(
            (*masters)[static_cast<std::size_t>(index)], costLevel, SoldierBatch(costLevel));
        r->costButton->UpdateUI(cost.currency, cost.amount);
    }
}

void PlayerListStandIn::UpdateUI(int32_t index, int32_t level) {
    // Stored before the visibility update below, which reads it: going from 0 to 1 is what makes a
    // type's row appear.
    if (index >= 0 && static_cast<std::size_t>(index) < levels_.size())
        levels_[static_cast<std::size_t>(index)] = level;
    ShowLevel(index, level, level);
    UpdateVisibleIndex();
}

void PlayerListStandIn::UpdateLevelUpUI(int32_t index, int32_t newLevel, const PlayerParams& params,
                                        const PlayerParams* summonParams) {
    (void)params;
    (void)summonParams;
    // Only the text changes here. The stored level, the price and the visible rows change in
    // UpdateUI.
    MenuRowUI* r = row(index);
    if (r) SetText(r->levelText, hud::LocalizedFormat("level-unit", {newLevel}));
}

void PlayerListStandIn::CheckRow(int32_t index) {
    UpdateCanReinforce(index);
}

void PlayerListStandIn::UpdateCanReinforce(int32_t index) {
    MenuRowUI* r = row(index);
    const std::vector<PlayerParamMaster>* masters = SoldierRows();
    // Slot rows lie past the end of the master table and leave here, which lets
    // OnItemOrCurrencyChanged pass each row index without sorting them first.
    if (!r || !masters || !CurrentMode() || static_cast<std::size_t>(index) >= masters->size() ||
        static_cast<std::size_t>(index) >= levels_.size())
        return;
    const int32_t level = levels_[static_cast<std::size_t>(index)];
    bool buyable = false;
    // A type at level 0 is not priced and stays not buyable.
    if (level > 0) {
        const LevelCost cost = CurrentMode()->CalcSoldierCost(
            (*masters)[static_cast<std::size_t>(index)], level, SoldierBatch(level));
        // A cost of 0 counts as not buyable, although any purse would cover it.
        buyable = cost.amount.Value() != 0.0 &&
                  Utils::CheckIfIsEnough(CurrentMode(), cost.currency, cost.amount);
    }
    ShowRowState(index, true, buyable);
}

void PlayerListStandIn::PlayCostVfx(int32_t index) {
    if (MenuRowUI* r = row(index)) r->costButton->PlayVfx();
}

// The hired soldier types, the hero's row left out; the gacha button under them.
void PlayerListStandIn::UpdateVisibleIndex() {
    const std::vector<PlayerParamMaster>* masters = SoldierRows();
    int32_t shown = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Negative for type rows, the slot index otherwise: with 4 types, row 2 gives -2 and row 5
        // gives 1. A type's row shows when its master is not unique and its level is above 0; a
        // slot's row shows when it was drawn and still holds a soldier.
        const auto f = static_cast<int32_t>(i) - typeRows_;
        const bool visible = f >= 0 ? static_cast<std::size_t>(f) < uniqueDrawn_.size() &&
                                          uniqueDrawn_[static_cast<std::size_t>(f)] &&
                                          SlotHoldsSoldier(f)
                                    : masters && i < masters->size() && !(*masters)[i].unique &&
                                          i < levels_.size() && levels_[i] > 0;
        SetActiveIfDiffers(rows[i].root, visible);
        // Counts the visible rows only, because the gacha button follows them and not the full row
        // list.
        shown += visible ? 1 : 0;
    }
    LayOutRows();
    // The button sits just under the visible rows: with 3 of them it goes to -8 - 58 * 3 = -182.
    if (gachaButton)
        if (auto* rt = gachaButton->gameObject()->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, -8 - kRowStep * static_cast<float>(shown)});
}

engine::RectTransform* PlayerListStandIn::CostButtonRect(int32_t index) {
    // Slot rows give null, as their cost button buys nothing.
    MenuRowUI* r = index < typeRows_ ? row(index) : nullptr;
    return r && r->costButton ? r->costButton->gameObject()->GetComponent<engine::RectTransform>()
                              : nullptr;
}

void PlayerListStandIn::OnItemOrCurrencyChanged() {
    // The purse affects every type's price at once, so all rows are checked again.
    for (std::size_t i = 0; i < rows.size(); ++i) UpdateCanReinforce(static_cast<int32_t>(i));
}

void PlayerListStandIn::UpdateGachaButton(bool enabled, const BigInteger& cost, int32_t total,
                                          bool atCap, CurrencyType currency) {
    (void)currency;
    if (!gachaButton) return;
    // At the cap the button is disabled even if the caller passes enabled, and the text then gives
    // the total without a cost.
    gachaButton->UpdateEnableUI(enabled && !atCap);
    SetText(gachaText,
            atCap ? hud::LocalizedFormat("gacha-button-max", {total})
                  : hud::LocalizedFormat("gacha-button", {cost.ToReadableString(), total}));
}

void PlayerListStandIn::SetOnGachaClick(std::function<void()> onClick) {
    onGachaClick_ = std::move(onClick);
}

void PlayerListStandIn::SetOnGachaIconClick(std::function<void()> onClick) {
    onGachaIconClick_ = std::move(onClick);
}

void PlayerListStandIn::SetGachaButtonActive(bool active) {
    if (gachaButton) hud::SetActiveIfDiffers(gachaButton, active);
}

void PlayerListStandIn::ClickGachaIcon() {
    // The callback is optional: a tap before it is set does nothing.
    if (onGachaIconClick_) onGachaIconClick_();
}

void PlayerListStandIn::ClickGacha() {
    if (onGachaClick_) onGachaClick_();
}

void PlayerListStandIn::OnDestroy() {
    // Takes back the registration made when the list was built, passing this list as the one to
    // clear.
    Screens::Clear<IPlayerListUI>(this);
}

// --- building -----------------------------------------------------------------------------

void BuildSoldierMenuStandIns(Main* main) {
    // Without the main object or its UI root nothing is built. The same goes for a root with no
    // "SoldierPanel" below it, and then no list is registered either.
    if (!main || !main->uiObject) return;
    engine::GameObject* soldier = FindUnderRoot(main->uiObject->transform(), "SoldierPanel");
    if (soldier) {
        auto* list = soldier->AddComponent<PlayerListStandIn>();
        list->rowPrefix = "SoldierRow";
        // The gacha button: a cost button under the rows.
        auto* go = engine::GameObject::Create("GachaButton", soldier->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({680, 52});
        // The same place UpdateVisibleIndex works out for 0 visible rows; it moves the button down
        // as rows appear.
        rt->SetAnchoredPosition({0, -8});
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor({0.3f, 0.2f, 0.4f, 1});
        auto* button = go->AddComponent<MyButton>();
        button->SetTargetGraphic(image);
        auto* textObject = engine::GameObject::Create("GachaButtonText", go->transform());
        auto* textRect = textObject->AddComponent<engine::RectTransform>();
        textRect->SetSizeDelta({660, 40});
        auto* text = textObject->AddComponent<engine::Text>();
        text->SetFontSize(24);
        text->SetColor({1, 1, 1, 1});
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The label lies over the button and must not catch the press meant for it.
        text->SetRaycastTarget(false);
        // The list enables, moves and relabels the button through these two pointers, so they are
        // set before anyone can reach the list through Screens.
        list->gachaButton = button;
        list->gachaText = text;
        // The listener holds a plain pointer to the list. The button is a child of the panel that
        // carries the list, so the two belong to one object tree.
        button->onClick.AddListener([list] { list->ClickGacha(); });
        // Its rate icon, at the button's left end.
        auto* iconObject = engine::GameObject::Create("GachaRateButton", go->transform());
        auto* iconRect = iconObject->AddComponent<engine::RectTransform>();
        iconRect->SetAnchorMin({0, 0.5f});
        iconRect->SetAnchorMax({0, 0.5f});
        // Placed from the left end of the gacha button, so it moves along when the button is
        // shifted under the rows.
        iconRect->SetPivot({0, 0.5f});
        iconRect->SetSizeDelta({40, 40});
        iconRect->SetAnchoredPosition({6, 0});
        auto* iconImage = iconObject->AddComponent<engine::Image>();
        iconImage->SetColor({0.85f, 0.75f, 0.95f, 1});
        auto* iconButton = iconObject->AddComponent<MyButton>();
        iconButton->SetTargetGraphic(iconImage);
        // The icon has its own button, with a callback separate from the gacha's.
        iconButton->onClick.AddListener([list] { list->ClickGachaIcon(); });
        // The list starts hidden and is registered last, when its button, text and listeners are
        // in place.
        list->HideInstantly();
        Screens::Set<IPlayerListUI>(list);
    }
}

}  // namespace solvane
