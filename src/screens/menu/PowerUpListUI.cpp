/*
 * Builds the power-up rows, fills them from the master table and decides which can be bought.
 * `Setup` makes the missing rows, gives each used one its world and callbacks and draws it at
 * level 0; later calls address a row by the index it shares with the table. Prices come from the
 * world's current mode at the time of the call, and `CheckRow` reads levels from the run's stats.
 * It turns these into the lock, the cost button's look and a badge request.
 * `OnItemOrCurrencyChanged` checks the whole list at once, `OnUpdate` spreads the checks over
 * frames, and both feed `hasBadge`.
 */
#include "screens/menu/PowerUpListUI.h"

#include <cstddef>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/ui/Image.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PowerUpTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// Points into the master manager's own table, or is null while there is no manager, so callers
// test it before they read a row.
const std::vector<PowerUpMaster>* PowerUpMasters() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->powerUpTable.rows : nullptr;
}

// Null without a mode or when the mode holds no run data; the pointer goes straight into that run,
// so it is fetched anew for each use.
StatsData* RunStats(IGameMode* mode) {
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->stats : nullptr;
}

}  // namespace

// --- PowerUpRowUI -------------------------------------------------------------------------

void PowerUpRowUI::Setup(World* inWorld) {
    world = inWorld;
    // Forgetting the last price makes the next `UpdateCost` draw, even if the new run starts at
    // the same amount as the old one ended.
    prevCostValue.reset();
}

IGameMode* PowerUpRowUI::currentMode() const {
    return world ? world->currentMode : nullptr;
}

void PowerUpRowUI::SetupFocusUI(PowerUpType type) {
    if (!focusUI) return;
    const bool portal = type == PowerUpType::Portal;
    SetActiveIfDiffers(focusUI, portal);
    // Rows are reused by later set-ups, so the old listener goes first; otherwise one press would
    // move the camera once per set-up.
    focusUI->onClick.RemoveAllListeners();
    if (portal)
        focusUI->onClick.AddListener([] {
            // Looked up at the press, so the effects screen need not exist yet when the row is set
            // up.
            if (auto* effects = Screens::Find<UpgradeEffects>()) effects->FocusPortal();
        });
}

LevelCost PowerUpRowUI::CalcPowerUpCostInCurrentMode(const PowerUpMaster& master,
                                                     int32_t currentLv) const {
    IGameMode* mode = currentMode();
    if (!mode) return LevelCost{CurrencyType::Coin, BigInteger(0), currentLv};
    return mode->CalcPowerUpCost(master, currentLv, LevelUpNumAt(currentLv));
}

void PowerUpRowUI::UpdateCost(CurrencyType costType, const BigInteger& cost) {
    // The stored price is compared by amount; an empty one (after `Setup`) falls through and
    // draws.
    if (prevCostValue && prevCostValue->Value() == cost.Value()) return;
    if (costButton) costButton->UpdateUI(costType, cost);
    prevCostValue = cost;
}

void PowerUpRowUI::UpdateUI(const PowerUpMaster& master, int32_t currentLv) {
    UpdateLvAndDesc(master, currentLv);
    const LevelCost cost = CalcPowerUpCostInCurrentMode(master, currentLv);
    UpdateCost(cost.currency, cost.amount);
    if (!costButton) return;
    costButton->UpdateFillAmount(CostFill(currentLv));
    SetText(lockText, hud::LocalizedFormat("unlock-cond", {master.unlockDepth}));
    costButton->UpdateText(hud::Localized(CostTextKey(currentLv, costButton->hideFill)));
}

// The shown effect starts from the mode's value for the level, or the bare base value without a
// mode. With a running ability mode, tap attack is then replaced by the ability total and a skill
// is scaled by its percentage bonus.
void PowerUpRowUI::UpdateLvAndDesc(const PowerUpMaster& master, int32_t currentLv) {
    IGameMode* mode = currentMode();
    BigInteger value =
        mode ? mode->CalcPowerUpValue(master.value, master.valueUp, currentLv, master.type)
             : BigInteger(master.value);
    // The abilities are summed for a running mode only.
    AbilityManager* ability = Mgr::AbilityOrNull();
    // Dropping the pointer here switches off both ability branches below, so the mode's value
    // stands.
    if (ability && !ability->currentMode()) ability = nullptr;
    if (ability && master.type == PowerUpType::Tap) value = ability->CalcTapAtk(currentLv);
    // The bonus is in percent: 50 gives (50 + 100) / 100 = 1.5, so a value of 200 is shown as 300.
    // The sum is made a float before the division to keep the fraction.
    if (ability && master.type == PowerUpType::Skill)
        value = value *
                static_cast<double>(
                    (static_cast<float>(ability->GetInModeSkill(master.skillIndex)) + 100) / 100);
    SetText(descText, hud::LocalizedFormat(master.descKey, {value.ToReadableString()}));
    SetText(lvText, LevelText(currentLv));
}

void PowerUpRowUI::SetCanUnlock(bool canUnlock) {
    SetActiveIfDiffers(lockImage, !canUnlock);
    // The padlock and its condition stand where the level is.
    SetActiveIfDiffers(lvText, canUnlock);
}

// --- PowerUpListUI ------------------------------------------------------------------------

const PowerUpMaster* PowerUpListUI::Master(int32_t index) const {
    // Needs both a row and a table entry at the index. Callers rely on this: once the result is
    // not null they index `rows` without another check.
    const std::vector<PowerUpMaster>* masters = PowerUpMasters();
    if (!masters || !ArrayExtensions::AtOrNull(rows, index)) return nullptr;
    return ArrayExtensions::AtOrNull(*masters, index);
}

PowerUpRowUI* PowerUpListUI::Row(int32_t index) {
    // The pointer goes into the `rows` vector, which may move when `EnsureRows` adds to it, so it
    // must not be kept across a `Setup`.
    return ArrayExtensions::AtOrNull(rows, index);
}

IGameMode* PowerUpListUI::mode() const {
    return world_ ? world_->currentMode : nullptr;
}

int32_t PowerUpListUI::GetLevel(const PowerUpMaster& master) const {
    const StatsData* stats = RunStats(mode());
    // Levels are stored under the master's own `index`, not the row's position; an index outside
    // the array reads as level 0.
    if (!stats || master.index < 0 ||
        static_cast<std::size_t>(master.index) >= stats->powerUpLevels.size())
        return 0;
    return stats->powerUpLevels[static_cast<std::size_t>(master.index)];
}

bool PowerUpListUI::isOpen() const {
    return gameObject()->activeInHierarchy();
}

// Only adds rows: with 5 present and a count of 7 it makes numbers 5 and 6, and with a count of 3
// it makes none. The surplus is hidden by `Setup`.
void PowerUpListUI::EnsureRows(int32_t count) {
    // The list view is made once, at the first call; its content object marks that this has
    // happened.
    if (!list.content) {
        list = MakeListView(gameObject(), "PowerUpRow");
        scrollRects = {list.scrollRect};
    }
    for (auto i = static_cast<int32_t>(rows.size()); i < count; ++i) {
        const std::string name = "PowerUpRow" + std::to_string(i);
        PowerUpRowUI row;
        row.root = MakeListRow(name, list.content, i);
        engine::Transform* t = row.root->transform();
        row.descText = ListText(name + "Name", t, {0, 0.5f}, {12, 0}, {330, 40},
                                engine::TextAnchor::MiddleLeft);
        row.lvText = ListText(name + "Level", t, {0, 0.5f}, {350, 0}, {120, 40},
                              engine::TextAnchor::MiddleLeft);
        row.costButton = MakeRowCostButton(name + "Cost", t, {-6, 0}, {190, 44});
        row.lockImage = MakeRowLock(name + "Lock", t, {300, 0}, &row.lockText);
        auto* focus = engine::GameObject::Create(name + "Focus", t);
        hud::AnchoredRect(focus, {1, 0.5f}, {-204, 0}, {40, 40});
        auto* focusImage = focus->AddComponent<engine::Image>();
        focusImage->SetSprite(SpriteLoader::Load("ui/button"));
        row.focusUI = focus->AddComponent<MyButton>();
        row.focusUI->SetTargetGraphic(focusImage);
        // Hidden until `SetupFocusUI` finds that the row is the portal's.
        focus->SetActive(false);
        rows.push_back(row);
    }
}

void PowerUpListUI::Setup(World* world, UpgradeRowCallbacks callbacks) {
    world_ = world;
    const std::vector<PowerUpMaster>* masters = PowerUpMasters();
    // Without a master table the count is 0: the loop below then hides the existing rows and
    // leaves before it reads `masters`.
    const auto n = static_cast<int32_t>(masters ? masters->size() : 0);
    EnsureRows(n);
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        PowerUpRowUI& row = rows[static_cast<std::size_t>(i)];
        const bool used = i < n;
        SetActiveIfDiffers(row.root, used);
        if (!used) continue;
        CostButton* cost = row.costButton;
        // Each handler keeps its own copy of the callback, because `callbacks` ends with this
        // call, and the row's index rather than a pointer into `rows`.
        cost->onPointerDown = [f = callbacks.onPointerDown, i] {
            if (f) f(i);
        };
        cost->onPointerUp = [f = callbacks.onPointerUp, i] {
            if (f) f(i);
        };
        cost->onClick([f = callbacks.onClick, i] {
            if (f) f(i);
        });
        // Comes before `UpdateUI`, which prices the row through the world set here.
        row.Setup(world_);
        row.SetupFocusUI((*masters)[static_cast<std::size_t>(i)].type);
        row.UpdateUI((*masters)[static_cast<std::size_t>(i)], 0);
    }
    LayOutListRows(list.content, RowObjects());
    // The sweep starts again with the new row count, and the badge gathered by an unfinished sweep
    // is dropped with it.
    partialUpdater.emplace(n, 1);
    hasBadgeByPatrial = false;
}

std::vector<engine::GameObject*> PowerUpListUI::RowObjects() const {
    std::vector<engine::GameObject*> objects;
    objects.reserve(rows.size());
    for (const PowerUpRowUI& row : rows) objects.push_back(row.root);
    return objects;
}

void PowerUpListUI::SetRowVisible(int32_t index, bool visible) {
    if (PowerUpRowUI* row = Row(index)) SetActiveIfDiffers(row->root, visible);
    // Laid out after the change of visibility, so that the layout works from the new state.
    LayOutListRows(list.content, RowObjects());
}

void PowerUpListUI::UpdateRow(int32_t index, int32_t level) {
    const PowerUpMaster* master = Master(index);
    if (master) rows[static_cast<std::size_t>(index)].UpdateUI(*master, level);
}

void PowerUpListUI::UpdateLvAndDesc(int32_t index, int32_t level) {
    const PowerUpMaster* master = Master(index);
    if (master) rows[static_cast<std::size_t>(index)].UpdateLvAndDesc(*master, level);
}

void PowerUpListUI::SetCanUnlock(int32_t index, bool canUnlock) {
    if (PowerUpRowUI* row = Row(index)) row->SetCanUnlock(canUnlock);
}

void PowerUpListUI::SetCostEnabled(int32_t index, bool enabled) {
    if (PowerUpRowUI* row = Row(index)) row->costButton->UpdateEnableUI(enabled);
}

void PowerUpListUI::ShowMaxLevel(int32_t index, bool atMax) {
    if (PowerUpRowUI* row = Row(index)) row->costButton->CheckMaxLevel(atMax);
}

void PowerUpListUI::UpdateCost(int32_t index) {
    const PowerUpMaster* master = Master(index);
    if (!master) return;
    PowerUpRowUI& row = rows[static_cast<std::size_t>(index)];
    // Takes the level from the run itself, whereas `UpdateRow` and `UpdateLvAndDesc` show the
    // level they are handed.
    const LevelCost cost = row.CalcPowerUpCostInCurrentMode(*master, GetLevel(*master));
    row.UpdateCost(cost.currency, cost.amount);
}

void PowerUpListUI::PlayCostEffect(int32_t index) {
    if (PowerUpRowUI* row = Row(index)) row->costButton->PlayVfx();
}

// A row is buyable when it is unlocked and payable, with an extra condition for the portal and for
// skills. Lock and button state are set before the branches that return, so they are fresh
// whichever look is chosen.
bool PowerUpListUI::CheckRow(int32_t i) {
    const PowerUpMaster* master = Master(i);
    IGameMode* m = mode();
    if (!master || !m) return false;
    PowerUpRowUI& row = rows[static_cast<std::size_t>(i)];
    CostButton& cost = *row.costButton;
    const int32_t level = GetLevel(*master);
    const bool canUnlock = m->CheckIfCanUnlockPowerUp(*master);
    bool buyable = master->IsSatisfiedCost(*m, level) && canUnlock;
    if (master->type == PowerUpType::Portal) {
        // The portal also depends on the dungeon depth reached in the run; without run data it
        // cannot be bought.
        const OnePlayData* one = m->one();
        buyable = buyable && one && PowerUpMaster::IsSatisfiedPortal(one->dungeon.Depth(), level);
    }
    if (master->type == PowerUpType::Skill) {
        // With a `maxLv` of 10, level 9 can still be raised, while level 10 shows the maximum and
        // is not buyable.
        if (level >= master->maxLv) cost.CheckMaxLevel(true);
        buyable = buyable && level < master->maxLv;
    }
    row.SetCanUnlock(canUnlock);
    cost.UpdateEnableUI(buyable);

    const bool isReturn = master->type == PowerUpType::Return;
    // A first purchase within reach is highlighted. The stored badge is raised at once instead of
    // at the end of the sweep; the returned value is what keeps it up afterwards.
    if (level == 0 && buyable && !isReturn) {
        hasBadge = true;
        cost.UpdateYellow(true);
        return true;
    }
    // The return is judged without regard to its level. It is highlighted only while its row is on
    // screen and the run's ad flag is off, and it asks for the badge until the saved flag is set,
    // or when there is no save record.
    if (buyable && isReturn) {
        const StatsData* stats = RunStats(m);
        const bool adsShown = stats && stats->isShowReturnGemAds;
        cost.UpdateYellow(row.root->activeInHierarchy() && !adsShown);
        const PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
        return !play || play->flag.IsFalse(FlagType::FirstShowReturnPanel);
    }
    ApplyCostLook(cost, RowCostLook(level, buyable, false), false);
    return false;
}

bool PowerUpListUI::OnItemOrCurrencyChanged() {
    bool badge = false;
    const auto n = static_cast<int32_t>(rows.size());
    // `CheckRow` stands left of the `||` on purpose: the other way round, the first badge would
    // leave the later rows unrefreshed.
    for (int32_t i = 0; i < n; ++i) badge = CheckRow(i) || badge;
    // The row is picked by position, not by type, so the return has to stay last in the table for
    // this flag to follow it.
    if (n > 0 && CheckRow(n - 1)) {
        StatsData* stats = RunStats(mode());
        if (stats && !stats->isConfirmReturn) stats->isConfirmReturn = true;
    }
    hasBadge = badge;
    return badge;
}

bool PowerUpListUI::OnUpdate() {
    if (!partialUpdater) return hasBadge;
    // Moves the window first; the loop further down checks the rows from `firstIndex` up to, but
    // not including, `lastIndex`.
    partialUpdater->OnUpdate();
    // Holding the last row's button (the return) does not repeat.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) rows[i].costButton->OnUpdate();
    for (int32_t i = partialUpdater->firstIndex(); i < partialUpdater->lastIndex(); ++i)
        hasBadgeByPatrial = CheckRow(i) || hasBadgeByPatrial;
    // With 5 rows of which only row 1 asks, the gathered badge stays true through row 4 and is
    // then stored. Since a false result is stored only here, a half-done sweep cannot make the
    // badge flicker.
    if (partialUpdater->lastIndex() >= partialUpdater->total()) {
        hasBadge = hasBadgeByPatrial;
        hasBadgeByPatrial = false;
    }
    return hasBadge;
}

void PowerUpListUI::OnDestroy() {
    // Unregisters the panel, so that lookups through `Screens` do not reach a destroyed component.
    Screens::Clear<IPowerUpListUI>(this);
}

// The new panel has no rows; they come with the first `Setup`, and until then `OnUpdate` just
// returns the stored badge.
PowerUpListUI* AddPowerUpListUI(engine::GameObject* panel) {
    auto* list = panel->AddComponent<PowerUpListUI>();
    panel->SetActive(false);
    Screens::Set<IPowerUpListUI>(list);
    return list;
}

}  // namespace solvane
