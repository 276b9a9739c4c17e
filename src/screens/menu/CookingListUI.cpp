/*
 * Fills the cooking list with one row per recipe of the master table, the row index being the
 * recipe index throughout. Setup creates missing rows, ties each cook button to the caller's
 * callbacks and draws starting values; UpdateRow and UpdateLevelUpUI then redraw a single row with
 * real numbers or a preview. OnItemOrCurrencyChanged works out from the run alone which buttons
 * are enabled. Held amounts come from the current mode's run data through world_, so they read as
 * zero until Setup has given a world.
 */
#include "screens/menu/CookingListUI.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "app/DefineManager.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Assets.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/Mgr.h"
#include "growth/LevelLogic.h"
#include "masterdata/CookingTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

const std::vector<CookingMaster>* Recipes() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->cookingTable.rows : nullptr;
}

// -1 marks a slot without a material, and a slot past the end of the list counts the same, so a
// recipe may list fewer ids than the row has slots.
int32_t SlotId(const CookingMaster& master, std::size_t slot) {
    return slot < master.costIds.size() ? master.costIds[slot] : -1;
}

int32_t SlotValue(const CookingMaster& master, std::size_t slot) {
    return slot < master.costValues.size() ? master.costValues[slot] : 0;
}

}  // namespace

// Holding exactly the cost counts as enough: cost 5 with 3 held reads x5(3) with the 3 in red,
// while with 5 held the 5 is white.
std::string CookingCostText(int32_t cost, int32_t current) {
    return "x" + std::to_string(cost) + "(" + (current < cost ? "<color=red>" : "<color=white>") +
           std::to_string(current) + "</color>)";
}

// --- CookingOneCost -----------------------------------------------------------------------

void CookingOneCost::UpdateUI(const RewardBase* reward, int32_t cost, int32_t current) {
    // A material without drawn art shows no icon rather than asking for a missing one.
    const bool drawn = reward && engine::Assets::Exists(reward->iconKey());
    if (costIcon) {
        SetActiveIfDiffers(costIcon, drawn);
        if (drawn) costIcon->UpdateUI(*reward);
    }
    SetText(costText, CookingCostText(cost, current));
}

// --- CookingRowUI -------------------------------------------------------------------------

void CookingRowUI::ShowNameAndLevel(const CookingMaster& master, int32_t currentLv) {
    const RewardBase* reward = master.reward();
    SetText(nameText, reward ? reward->name() : std::string());
    // A dish's held count is its level, while a material is simply counted, hence the separate
    // unit text.
    if (reward && reward->rewardType == RewardType::Material)
        SetText(lvText, hud::LocalizedFormat("unit-material", {currentLv}));
    else
        SetText(lvText, LevelText(currentLv));
}

void CookingRowUI::UpdateDescText(const CookingMaster& master, int32_t newLevel) {
    const RewardBase* reward = master.reward();
    SetText(descText, reward ? reward->GetDesc(newLevel) : std::string());
}

void CookingRowUI::ShowCosts(const CookingMaster& master, int32_t total,
                             const std::array<int32_t, 2>& currentCosts) {
    const std::array<const RewardBase*, 2>& rewards = master.costs();
    for (std::size_t k = 0; k < costs.size(); ++k) {
        // A recipe whose only cost id is in slot 0 hides slot 1, whose old text is left as it was.
        const bool used = SlotId(master, k) != -1;
        SetActiveIfDiffers(costs[k].root, used);
        if (used) costs[k].UpdateUI(rewards[k], SlotValue(master, k), currentCosts[k]);
    }
    // total is the number of cookings done, so total + 1 prices the next one: after 3 cookings the
    // button shows the price of the 4th.
    if (costButton) costButton->UpdateUI(LevelLogic::CalcCostSimple(master.cost, total + 1));
}

void CookingRowUI::UpdateUI(const CookingMaster& master, int32_t currentLv, int32_t total,
                            const std::array<int32_t, 2>& currentCosts, int64_t currentTime) {
    (void)currentTime;
    ShowNameAndLevel(master, currentLv);
    UpdateDescText(master, currentLv);
    ShowCosts(master, total, currentCosts);
}

// Puts back what UpdateLevelUpUI changed: it redraws the whole row and resets the level colour,
// which UpdateUI alone leaves untouched. Without define data the colour stays as it is.
void CookingRowUI::UpdateLvAndCosts(const CookingMaster& master, int32_t currentLv, int32_t total,
                                    const std::array<int32_t, 2>& currentCosts) {
    UpdateUI(master, currentLv, total, currentCosts, 0);
    if (const DefineManager* define = Mgr::DefineOrNull(); define && lvText)
        lvText->SetColor(define->whiteColor);
}

// Leaves the material costs and the price as they stand, so a preview differs from the row only in
// level and effect until UpdateLvAndCosts runs again.
void CookingRowUI::UpdateLevelUpUI(const CookingMaster& master, int32_t currentLv) {
    ShowNameAndLevel(master, currentLv);
    UpdateDescText(master, currentLv);
    if (const DefineManager* define = Mgr::DefineOrNull(); define && lvText)
        lvText->SetColor(define->upColor);
}

void CookingRowUI::UpdateCookingText(bool isCooking, bool isMaxLevel) {
    // The maximum level wins over cooking: when CheckMaxLevel answers true, neither cooking text
    // is written to the button.
    if (!costButton || costButton->CheckMaxLevel(isMaxLevel)) return;
    costButton->UpdateText(hud::Localized(isCooking ? "btn-in-cooking" : "btn-cooking"));
}

// --- CookingListUI ------------------------------------------------------------------------

const CookingMaster* CookingListUI::Master(int32_t index) const {
    // Needs both a row and a recipe at the index. Rows are not removed, so if Setup ran with 5
    // recipes and later with 3, rows 3 and 4 still exist but give null here.
    const std::vector<CookingMaster>* recipes = Recipes();
    if (!recipes || !ArrayExtensions::AtOrNull(rows, index)) return nullptr;
    return ArrayExtensions::AtOrNull(*recipes, index);
}

// The pointer goes into the rows vector and can dangle once EnsureRows adds rows, so it must not
// be kept across Setup. The row may also be a hidden spare.
CookingRowUI* CookingListUI::GetRow(int32_t index) {
    return ArrayExtensions::AtOrNull(rows, index);
}

IGameMode* CookingListUI::mode() const {
    return world_ ? world_->currentMode : nullptr;
}

int32_t CookingListUI::Held(const CookingMaster& master) const {
    // The run's count of the made item doubles as the recipe's level; without a run it is 0.
    IGameMode* m = mode();
    const OnePlayData* one = m ? m->one() : nullptr;
    return one ? one->item.GetSize(master.rewardId) : 0;
}

std::array<int32_t, 2> CookingListUI::HeldCosts(const CookingMaster& master) const {
    std::array<int32_t, 2> held{0, 0};
    IGameMode* m = mode();
    const OnePlayData* one = m ? m->one() : nullptr;
    if (!one) return held;
    for (std::size_t k = 0; k < held.size(); ++k)
        if (SlotId(master, k) != -1) held[k] = one->item.GetSize(SlotId(master, k));
    return held;
}

bool CookingListUI::isOpen() const {
    return gameObject()->activeInHierarchy();
}

void CookingListUI::EnsureRows(int32_t count) {
    // The list view is made on the first call only, and rows only grow: with 3 rows, a count of 5
    // adds rows 3 and 4, while a count of 2 adds nothing and Setup hides the rest.
    if (!list.content) {
        list = MakeListView(gameObject(), "CookingRow");
        scrollRects = {list.scrollRect};
    }
    for (auto i = static_cast<int32_t>(rows.size()); i < count; ++i) {
        const std::string name = "CookingRow" + std::to_string(i);
        CookingRowUI row;
        row.root = MakeListRow(name, list.content, i);
        engine::Transform* t = row.root->transform();
        row.nameText =
            ListText(name + "Name", t, {0, 1}, {12, -2}, {200, 26}, engine::TextAnchor::MiddleLeft);
        row.descText =
            ListText(name + "Desc", t, {0, 0}, {12, 2}, {200, 20}, engine::TextAnchor::MiddleLeft);
        row.lvText = ListText(name + "Level", t, {0, 0.5f}, {216, 0}, {70, 36},
                              engine::TextAnchor::MiddleLeft);
        for (std::size_t k = 0; k < row.costs.size(); ++k) {
            const std::string costName = name + "Material" + std::to_string(k);
            CookingOneCost& cost = row.costs[k];
            cost.root = engine::GameObject::Create(costName, t);
            // Slot 0 starts at 288 and slot 1 at 384; with a width of 94 that leaves a gap of 2
            // between them.
            hud::AnchoredRect(cost.root, {0, 0.5f}, {288 + 96 * static_cast<float>(k), 0},
                              {94, 36});
            auto* icon = engine::GameObject::Create(costName + "Icon", cost.root->transform());
            hud::AnchoredRect(icon, {0, 0.5f}, {0, 0}, {26, 26});
            cost.costIcon = icon->AddComponent<SmallRewardUI>();
            cost.costIcon->iconImage = icon->AddComponent<engine::Image>();
            cost.costIcon->iconImage->SetRaycastTarget(false);
            cost.costText = ListText(costName + "Text", cost.root->transform(), {0, 0.5f}, {28, 0},
                                     {66, 30}, engine::TextAnchor::MiddleLeft);
            cost.root->SetActive(false);
        }
        row.costButton = MakeRowCostButton(name + "Cost", t, {-6, 0}, {190, 44});
        // The cook button's price is always in coins.
        row.costButton->currencyUI->UpdateCurrency(CurrencyType::Coin);
        rows.push_back(std::move(row));
    }
}

void CookingListUI::Setup(World* world, CookingRowCallbacks callbacks) {
    world_ = world;
    const std::vector<CookingMaster>* recipes = Recipes();
    const auto n = static_cast<int32_t>(recipes ? recipes->size() : 0);
    EnsureRows(n);
    std::vector<engine::GameObject*> objects;
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        CookingRowUI& row = rows[static_cast<std::size_t>(i)];
        objects.push_back(row.root);
        const bool used = i < n;
        SetActiveIfDiffers(row.root, used);
        if (!used) continue;
        CostButton* cost = row.costButton;
        // The handlers capture the index and a copy of the callback, not the row, because rows can
        // move in memory when the vector grows. An empty callback is skipped.
        cost->onPointerDown = [f = callbacks.onPointerDown, i] {
            if (f) f(i);
        };
        cost->onPointerUp = [f = callbacks.onPointerUp, i] {
            if (f) f(i);
        };
        cost->onClick([f = callbacks.onClick, i] {
            if (f) f(i);
        });
        const CookingMaster& master = (*recipes)[static_cast<std::size_t>(i)];
        // Starting values of level 0 and nothing held, with the price of the first cooking;
        // UpdateRow brings the real ones. The enabled state is not touched here.
        row.UpdateUI(master, 0, 0, {0, 0}, 0);
        row.UpdateCookingText(false, false);
    }
    LayOutListRows(list.content, objects);
}

void CookingListUI::UpdateRow(int32_t index, int32_t held, int32_t total, const BigInteger& price,
                              bool enabled, bool running, bool atMaxLevel) {
    (void)price;  // the row prices the next cooking itself, from the cookings done
    const CookingMaster* master = Master(index);
    if (!master) return;
    // Master has already checked the index against rows, so the direct access stays in range.
    CookingRowUI& row = rows[static_cast<std::size_t>(index)];
    row.UpdateLvAndCosts(*master, held, total, HeldCosts(*master));
    row.costButton->UpdateEnableUI(enabled);
    row.UpdateCookingText(running, atMaxLevel);
}

void CookingListUI::UpdateLevelUpUI(int32_t index) {
    const CookingMaster* master = Master(index);
    if (!master) return;
    // With 4 held and a maximum of 10 the preview shows 5; with 10 held it stays at 10.
    rows[static_cast<std::size_t>(index)].UpdateLevelUpUI(
        *master, std::min(Held(*master) + 1, master->maxLevel));
}

bool CookingListUI::OnItemOrCurrencyChanged() {
    // Refreshes the buttons only; levels, held amounts and prices wait for UpdateRow. Without a
    // run the buttons keep their last state.
    IGameMode* m = mode();
    const OnePlayData* one = m ? m->one() : nullptr;
    if (!one) return false;
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        const CookingMaster* master = Master(i);
        if (!master) continue;
        const auto at = static_cast<std::size_t>(i);
        // The run's list can be shorter than the recipe table; a recipe past its end counts as not
        // cooking.
        const bool running =
            at < one->cooking.cookingIndex2running.size() && one->cooking.cookingIndex2running[at];
        const int32_t level = Held(*master);
        const bool enabled = master->IsSatisfiedCost(one->item) &&
                             master->IsSatisfiedCurrency(one->stats, one->cooking) && !running &&
                             level < master->maxLevel;
        CookingRowUI& row = rows[at];
        row.costButton->UpdateEnableUI(enabled);
        row.UpdateCookingText(running, level >= master->maxLevel);
    }
    return false;
}

bool CookingListUI::OnUpdate() {
    // Hidden rows are updated too; EnsureRows gave each row its button, so no null check is
    // needed.
    for (CookingRowUI& row : rows) row.costButton->OnUpdate();
    return false;
}

void CookingListUI::OnDestroy() {
    Screens::Clear<ICookingListUI>(this);
}

CookingListUI* AddCookingListUI(engine::GameObject* panel) {
    auto* list = panel->AddComponent<CookingListUI>();
    panel->SetActive(false);
    Screens::Set<ICookingListUI>(list);
    return list;
}

}  // namespace solvane
