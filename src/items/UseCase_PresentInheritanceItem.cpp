/*
 * Lets the player present held items to a unique soldier: a list of items leads to a confirm
 * popup, which applies the chosen item's effect and pays for it. The soldier given to
 * ShowItemListAysnc is remembered in currentUniqueSoldierdata, and the later steps do nothing
 * without it. Effects are first applied to the soldier in memory; FinishPresent then deducts the
 * item and saves soldier and store in one transaction. Refused presents never reach FinishPresent,
 * so they cost nothing.
 */
#include "app/usecases/UseCase_PresentInheritanceItem.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/types/InheritanceType.h"
#include "modes/IGameMode.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniqueAbilityLogic.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {

namespace {

ConsumeData& PresentConsume() {
    return Mgr::Save().Get<ConsumeData>(SaveRecordSlot::consume);
}

}  // namespace

// Connects the screens to this use case. The callbacks capture this, so the object has to live as
// long as the screens may call them. Without a bar viewBar stays null and is checked before use.
void UseCase_PresentInheritanceItem::Setup(Main* mainRoot) {
    main = mainRoot;
    viewBar = main && main->bar ? main->bar->GetUseCase<UseCase_ViewBar>() : nullptr;
    if (auto* list = Screens::Find<IInheritanceItemListUI>())
        list->Setup([this](const RewardBase& row, int64_t held) { ShowConfirmPopup(row, held); },
                    [this](int32_t rewardId) {
                        // Closed without a present (-1): the talk offers its menu again.
                        if (main && main->useCase)
                            main->useCase->talkUniqueSoldier.FinishPresentAsync(rewardId).Forget();
                    });
    if (auto* confirm = Screens::Find<IPresentConfirmUI>())
        confirm->Setup(
            [this](const RewardBase& row, int32_t n) { PresentInheritanceItem(row, n); });
}

void UseCase_PresentInheritanceItem::HideList() {
    if (auto* list = Screens::Find<IInheritanceItemListUI>()) list->Hide();
}

// Fills and shows the list, then completes once it is no longer shown. Only a pointer to the
// soldier is kept, so the soldier must stay alive while a present can still be confirmed.
engine::Task<> UseCase_PresentInheritanceItem::ShowItemListAysnc(UniqueSoldierData& soldier) {
    const std::weak_ptr<int> life = life_;
    currentUniqueSoldierdata = &soldier;
    const MasterManager& master = Mgr::Master();
    const UniquePlayerParamMaster* soldierRow = soldier.Master();
    // A soldier without a master row is treated as single target.
    const bool single = !soldierRow || soldierRow->attackTargetType == AttackTargetType::Single;
    std::vector<IInheritanceItemListUI::Item> items;
    for (const auto& [rewardId, count] : PresentConsume().inheritanceItem) {
        if (const auto* status =
                master.uniqueSoldierInheritanceStatus.Find(static_cast<int32_t>(rewardId))) {
            // Range items are left out for soldiers that attack a single target.
            if (status->type == InheritanceType::MultipleRange && single) continue;
            // Entries are added whatever their count, so an item with 0 held is listed too. Ids
            // found in neither inheritance table are dropped.
            items.push_back({status, static_cast<int32_t>(count)});
        } else if (const auto* ability = master.uniqueSoldierInheritanceAbility.Find(
                       static_cast<int32_t>(rewardId))) {
            items.push_back({ability, static_cast<int32_t>(count)});
        }
    }
    // The potion is not part of the inheritanceItem map, so it is added separately, after the
    // other items and even when none is held.
    if (const RewardBase* potion = master.FindRewardById(ImmortalPotionId))
        items.push_back({potion, static_cast<int32_t>(PresentConsume().immortalPotion)});
    auto* list = Screens::Find<IInheritanceItemListUI>();
    if (!list) co_return;
    list->UpdateUI(items);
    list->Show();
    // Captures the weak life token instead of this, because the condition may be polled after the
    // use case is destroyed; an expired token ends the wait.
    const std::function<bool()> shown = [life] {
        if (life.expired()) return false;
        auto* l = Screens::Find<IInheritanceItemListUI>();
        return l != nullptr && l->IsShown();
    };
    co_await engine::Tasks::WaitWhile(shown);
}

void UseCase_PresentInheritanceItem::ShowConfirmPopup(const RewardBase& row, int64_t held) {
    if (!currentUniqueSoldierdata) return;
    auto* confirm = Screens::Find<IPresentConfirmUI>();
    if (!confirm) return;
    // The popup starts at an amount of 1, or 0 when nothing is held. An amount of 0 is turned away
    // by PresentInheritanceItem.
    confirm->UpdateUI(row, held, held > 0 ? 1 : 0, *currentUniqueSoldierdata);
    confirm->Show();
}

// Picks the effect by the row's dynamic type: ability item, status item, and everything else is
// handled as the immortal potion. An amount of 0 or less returns early and leaves the popup open;
// every other outcome for a set soldier hides it.
void UseCase_PresentInheritanceItem::PresentInheritanceItem(const RewardBase& row, int32_t n) {
    UniqueSoldierData* s = currentUniqueSoldierdata;
    if (!s || n <= 0) return;
    if (const auto* ability = dynamic_cast<const UniqueSoldierInheritanceAbilityMaster*>(&row)) {
        // An ability can be acquired once. A known one is refused before anything changes, so the
        // item is not used up.
        const bool known =
            std::any_of(s->acquiredAbilityIds.begin(), s->acquiredAbilityIds.end(),
                        [&](const CryptoInt& id) { return id == ability->targetAbilityId; });
        if (known) {
            ShowMiddleToast(MasterText::Format("acquire-inheritance-item-ability-failed",
                                               {s->Name(), ability->TargetAbilityName()}),
                            2.0f);
        } else {
            UniqueAbilityLogic::AddAbility(ability->targetAbilityId, *s, 1, s->acquiredAbilityIds);
            s->AddInheritanceItemNum(row.rewardId, n, 1);
            FinishPresent(row, n);
        }
    } else if (const auto* status =
                   dynamic_cast<const UniqueSoldierInheritanceStatusMaster*>(&row)) {
        const int32_t max = UniqueLevelLogic::MaxInheritanceStatusItemNum;
        // When the check reports the item's limit for this soldier as reached, nothing is applied
        // or paid and the popup simply closes.
        if (!s->CheckMaxInheritanceItem(row.rewardId, max)) {
            bool give = true;
            switch (status->type) {
                case InheritanceType::LifeSpan:
                    if (s->IsImmortal()) {
                        ShowMiddleToast(MasterText::Format("toast-already-immortal", {s->Name()}),
                                        2.0f);
                        give = false;
                    } else {
                        // Each item adds 10 to the life span, so 3 items add 30.
                        s->lifeSpan += n * 10;
                    }
                    break;
                case InheritanceType::StatusPoint:
                    s->uniqueStatus.AddPoint(n);
                    break;
                case InheritanceType::Ap:
                    s->soldierData.SetAp(s->soldierData.Ap() + n);
                    break;
                default:
                    // Types 1 to 11 without a case of their own raise a battle status. Any other
                    // type clears give, so an item without an effect is not consumed.
                    if (static_cast<int32_t>(status->type) >= 1 &&
                        static_cast<int32_t>(status->type) <= 11)
                        StatusUp(InheritanceTypeExtensions::ToBattleStatusType(status->type), n);
                    else
                        give = false;
            }
            // Counting and paying come after the effect, and only if one was applied.
            if (give) {
                s->AddInheritanceItemNum(row.rewardId, n, max);
                FinishPresent(row, n);
            }
        }
    } else if (s->IsImmortal()) {
        ShowMiddleToast(MasterText::Format("toast-already-immortal", {s->Name()}), 2.0f);
    } else {
        s->SetIsImmortal(true);
        // Immortality is a flag that a second potion could not raise further, so one potion is
        // paid whatever n is.
        FinishPresent(row, 1);
    }
    if (auto* confirm = Screens::Find<IPresentConfirmUI>()) confirm->Hide();
}

// Raises one battle status, plays the banner and refreshes the soldier's entry in the player list
// if a run is active.
void UseCase_PresentInheritanceItem::StatusUp(BattleStatusType type, int32_t n) {
    UniqueSoldierData* s = currentUniqueSoldierdata;
    if (!s) return;
    // Has to be read before the level up; afterwards the old value for the banner would be lost.
    const float before = s->uniqueStatus.GetTotalLevel(type);
    s->uniqueStatus.LevelUpByInheritanceItem(type, n);
    const float after = s->uniqueStatus.GetTotalLevel(type);
    if (auto* banner = Screens::Find<IBattleStatusUpUI>())
        banner->ShowAndPlay(type, UniqueLevelLogic::CalcBasicStatusValue(type, before),
                            UniqueLevelLogic::CalcBasicStatusValue(type, after));
    IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    // A non-null run implies that main is set, so main can be dereferenced here.
    if (!one || !main->useCase) return;
    const auto& slots = one->chara.uniquePlayers;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->uniqueId == s->UniqueId())
            main->useCase->viewPlayerList.ReloadUniqueSoldierAndUpdateUI(static_cast<int32_t>(i));
}

// Pays for a present and saves it. Call it once per present and only after the effect has been
// applied, since the soldier is saved here as it stands.
void UseCase_PresentInheritanceItem::FinishPresent(const RewardBase& row, int32_t n) {
    UniqueSoldierData* s = currentUniqueSoldierdata;
    if (!s) return;
    ConsumeData& consume = PresentConsume();
    SaveManager& save = Mgr::Save();
    {
        // The soldier and the store it was paid from land together or not at all.
        auto transaction = save.Transaction();
        // Potions are counted in a field of their own; all other items are counted per reward id
        // in the map.
        if (row.rewardType == RewardType::ImmortalPotion) {
            consume.immortalPotion = consume.immortalPotion - n;
        } else {
            CryptoInt& held = consume.inheritanceItem[CryptoInt(row.rewardId)];
            held = held - n;
        }
        // Runs after the effect and before SaveSoldier, so the cache is set from the new levels by
        // the time the soldier is saved.
        s->SetStatusLevelCache();
        save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
            .SaveSoldier(s->UniqueId(), false);
        consume.Save(false);
        transaction.Commit();
    }
    // Comes after the deduction, so the bar shows the count that is left.
    if (row.rewardType == RewardType::ImmortalPotion && viewBar)
        viewBar->UpdateBarListImmortalPotionNum();
    engine::Log::InfoF("PresentInheritanceItem: {} x{} to id {}", row.rewardId, n, s->UniqueId());
    // The soldier answers the present and offers the menu again; the list closes.
    if (main && main->useCase)
        main->useCase->talkUniqueSoldier.FinishPresentAsync(row.rewardId).Forget();
    // Hiding the list also ends the wait in ShowItemListAysnc.
    HideList();
}

}  // namespace solvane
