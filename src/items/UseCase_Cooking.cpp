// Cooking: the recipe checks, the payment, the bonus dishes and the progress they count for.
#include "app/usecases/UseCase_Cooking.h"

#include <cstddef>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/SoldierMenuScreens.h"
#include "app/usecases/UseCase_PowerUp.h"
#include "app/usecases/UseCase_TapUnit.h"
#include "app/usecases/UseCase_UseSkill.h"
#include "app/usecases/UseCase_ViewPlayerList.h"
#include "battle/World.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/CookingTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"

namespace solvane {

namespace {

// Each ability is rolled separately for one extra dish, so one cooking yields between one and
// four.
constexpr AbilityType kBonusDishes[3] = {
    AbilityType::AdditionalFoods, AbilityType::AdditionalFoods2, AbilityType::AdditionalFoods3};

std::string DishName(const CookingMaster& master) {
    const RewardBase* reward = master.reward();
    return reward ? reward->name() : std::string();
}

}  // namespace

// Both pointers may end up null, and the methods that use them check for that. The recipe index
// used throughout this class is the position in these rows.
void UseCase_Cooking::Setup(Main* mainRoot) {
    main = mainRoot;
    listUI = Screens::Find<ICookingListUI>();
    MasterManager* master = Mgr::MasterOrNull();
    cookingMasters = master ? &master->cookingTable.rows : nullptr;
}

// Looked up at each call instead of being stored, so the item, cooking and stats accessors follow
// the world when its mode changes. Null when there is no main, world or mode.
IGameMode* UseCase_Cooking::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

ItemData* UseCase_Cooking::item() const {
    IGameMode* m = currentMode();
    return m && m->one() ? &m->one()->item : nullptr;
}

CookingData* UseCase_Cooking::cooking() const {
    IGameMode* m = currentMode();
    return m && m->one() ? &m->one()->cooking : nullptr;
}

StatsData* UseCase_Cooking::stats() const {
    IGameMode* m = currentMode();
    return m && m->one() ? &m->one()->stats : nullptr;
}

// Counts dishes made in this run, bonus dishes included, and is the input to the recipe's price.
// The list grows only when a dish is completed, so an index past its end means never cooked and
// gives 0.
int32_t UseCase_Cooking::Total(int32_t index) const {
    const CookingData* c = cooking();
    if (!c || index < 0 || static_cast<std::size_t>(index) >= c->cookingIndex2total.size())
        return 0;
    return c->cookingIndex2total[static_cast<std::size_t>(index)];
}

int32_t UseCase_Cooking::Held(const CookingMaster& master) const {
    const ItemData* items = item();
    return items ? items->GetSize(master.rewardId) : 0;
}

void UseCase_Cooking::SetupNewMode(World* world) {
    if (!listUI) return;
    CookingRowCallbacks callbacks;
    // The callbacks capture this object by pointer, so it must live as long as the list can call
    // them.
    callbacks.onPointerDown = [this](int32_t i) { OnPointerDown(i); };
    callbacks.onPointerUp = [this](int32_t i) { OnPointerUp(i); };
    callbacks.onClick = [this](int32_t i) { OnClick(i); };
    listUI->Setup(world, std::move(callbacks));
}

void UseCase_Cooking::Reload() {
    UpdateAllLvAndCosts();
}

void UseCase_Cooking::OnItemOrCurrencyChanged() {
    UpdateAllLvAndCosts();
    if (listUI) listUI->OnItemOrCurrencyChanged();
}

void UseCase_Cooking::UpdateAllLvAndCosts() {
    if (!cookingMasters) return;
    for (std::size_t i = 0; i < cookingMasters->size(); ++i)
        UpdateLvAndCosts(static_cast<int32_t>(i));
}

// Does nothing for a bad index or while no run is available, which leaves the row as it was last
// drawn.
void UseCase_Cooking::UpdateLvAndCosts(int32_t index) {
    if (!listUI || !cookingMasters || index < 0 ||
        static_cast<std::size_t>(index) >= cookingMasters->size())
        return;
    const ItemData* items = item();
    const StatsData* s = stats();
    const CookingData* c = cooking();
    if (!items || !s || !c) return;
    const CookingMaster& master = (*cookingMasters)[static_cast<std::size_t>(index)];
    const int32_t held = Held(master);
    // A recipe that has no entry yet counts as not running.
    const bool running = static_cast<std::size_t>(index) < c->cookingIndex2running.size() &&
                         c->cookingIndex2running[static_cast<std::size_t>(index)];
    const bool atMax = held >= master.maxLevel;
    // Mirrors the conditions that OnClick checks again before paying, and adds the running flag.
    const bool enabled =
        !running && !atMax && master.IsSatisfiedCost(*items) && master.IsSatisfiedCurrency(*s, *c);
    listUI->UpdateRow(index, held, Total(index), master.Price(Total(index)), enabled, running,
                      atMax);
}

void UseCase_Cooking::OnPointerDown(int32_t index) {
    if (!listUI || !cookingMasters || index < 0 ||
        static_cast<std::size_t>(index) >= cookingMasters->size())
        return;
    listUI->UpdateLevelUpUI(index);
}

// Redraws the row from current data after the press feedback that OnPointerDown asked for.
void UseCase_Cooking::OnPointerUp(int32_t index) {
    UpdateLvAndCosts(index);
}

// Checks everything before taking anything, so a refused click costs nothing. The order decides
// the message: maximum first, then coins, then materials. Someone short of both coins and
// materials sees the coin toast.
void UseCase_Cooking::OnClick(int32_t index) {
    if (!cookingMasters || index < 0 || static_cast<std::size_t>(index) >= cookingMasters->size())
        return;
    ItemData* items = item();
    StatsData* s = stats();
    CookingData* c = cooking();
    IGameMode* m = currentMode();
    if (!items || !s || !c || !m) return;
    const CookingMaster& master = (*cookingMasters)[static_cast<std::size_t>(index)];
    if (Held(master) >= master.maxLevel) {
        ShowToast(MasterText::Format("toast-ins-maxlevel", {DishName(master)}));
        return;
    }
    if (!master.IsSatisfiedCurrency(*s, *c)) {
        ShowToast(MasterText::Get("toast-ins-coin"));
        return;
    }
    if (!master.IsSatisfiedCost(*items)) {
        ShowToast(MasterText::Get("toast-ins-material"));
        return;
    }
    // At most two cost slots are paid. An id of -1 marks an empty slot, and a slot without a
    // matching value costs 0.
    for (std::size_t slot = 0; slot < master.costIds.size() && slot < 2; ++slot) {
        if (master.costIds[slot] == -1) continue;
        const int32_t amount = slot < master.costValues.size() ? master.costValues[slot] : 0;
        items->AddItem(master.costIds[slot], -amount);
    }
    // The price has to be taken before OnCookinggCompleted raises the total. With a total of 7
    // this click pays Price(7); if it yields 2 dishes, the next one pays Price(9).
    s->coin -= master.Price(Total(index));
    m->OnCurrencyChanged(CurrencyType::Coin);
    if (!master.cookingSound.empty()) PlaySE(master.cookingSound);
    UpdateAllLvAndCosts();
    if (listUI) listUI->OnItemOrCurrencyChanged();
    // Completion runs within the same click, so payment and dish are applied together with no
    // waiting time between them.
    OnCookinggCompleted(index);
}

// Grants the dish and takes no payment. It does not check the index against the recipe rows, so a
// caller must do that first, as OnClick does.
void UseCase_Cooking::OnCookinggCompleted(int32_t index) {
    ItemData* items = item();
    CookingData* c = cooking();
    IGameMode* m = currentMode();
    if (!items || !c || !m || !cookingMasters) return;
    const CookingMaster& master = (*cookingMasters)[static_cast<std::size_t>(index)];
    int32_t dishes = 1;
    AbilityManager* ability = Mgr::AbilityOrNull();
    for (AbilityType bonus : kBonusDishes) {
        // The ability value is a chance in percent: 25 adds a dish about one time in four, 100 or
        // more adds it without a roll, and 0 or less adds none. No random number is used in the
        // last two cases.
        const float p = ability ? static_cast<float>(ability->Get(bonus)) : 0.0f;
        if (p >= 100) {
            ++dishes;
        } else if (p > 0 && engine::Random::Range(0.0f, 100.0f) < p) {
            ++dishes;
        }
    }
    const int32_t held = items->AddItem(master.rewardId, dishes);
    const auto at = static_cast<std::size_t>(index);
    // Both lists grow on demand. Completing index 4 with two entries present extends them to five,
    // with the new ones at zero and false.
    if (c->cookingIndex2total.size() <= at) c->cookingIndex2total.resize(at + 1, CryptoInt(0));
    if (c->cookingIndex2running.size() <= at) c->cookingIndex2running.resize(at + 1, false);
    c->cookingIndex2total[at] = static_cast<int32_t>(c->cookingIndex2total[at]) + dishes;
    c->cookingIndex2running[at] = false;

    // The daily and lifetime missions count one per cooking, however many dishes came out, while
    // the run statistic below counts the dishes. Cooking 3 dishes adds 1, 1 and 3.
    if (CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache))
        cached->dailyMission.cooking = static_cast<int32_t>(cached->dailyMission.cooking) + 1;
    if (PlayData* play = SavedRecordOrNull<PlayData>(SaveRecordSlot::play))
        play->mission.IncrementValue(MissionCategory::Cooking, 1);
    m->one()->statistics.IncreaseValue(OnePlayStatsCategory::CookingNum, dishes);

    const RewardBase* reward = master.reward();
    if (reward && reward->rewardType == RewardType::Equipment) {
        // Equipment can change the player's strength, so the ability cache is refreshed from the
        // items, which already include the new dish, before the characters are updated. Setting
        // skipReflect leaves out these two steps only; the skill and tap refreshes below still
        // run.
        if (!skipReflect) {
            if (ability) ability->UpdateCookingCache(items);
            if (CharaManager* charas = Mgr::CharaOrNull()) charas->UpdateAll();
        }
        if (main && main->useCase) {
            main->useCase->useSkill.UpdateSkillParam();
            main->useCase->tapUnit.Reload();
        }
    }
    PlaySE("se/crafting-completed");
    // Needed again after the refresh in OnClick, because the held count, the total and with it the
    // price have changed since.
    UpdateAllLvAndCosts();
    if (listUI) listUI->OnItemOrCurrencyChanged();
    m->OnCurrencyChanged(CurrencyType::Gem);
    if (main && main->useCase) {
        main->useCase->viewPlayerList.Reload();
        main->useCase->tapUnit.Reload();
        main->useCase->powerUp.Reload();
    }
    // Shows the number that AddItem returned, not the number of dishes just made.
    ShowToast(
        MasterText::Format("toast-cooking-comp", {DishName(master), static_cast<int64_t>(held)}));
}

}  // namespace solvane
