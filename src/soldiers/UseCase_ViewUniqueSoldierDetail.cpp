/*
 * Runs the detail popup of one unique soldier: raising its statuses with points, resetting them
 * for dia, and training abilities with AP. Both OpenAbilityUI overloads end in Open, which stores
 * the target, fills in missing ability levels and hands the popup its callbacks. Those callbacks
 * work on currentTargetData, which stays set from Open until OnHidden, and they return early when
 * it is null. currentIsCandidate marks a soldier passed in directly instead of loaded from the
 * roster index; it keeps status raises and closing from writing that soldier to the index.
 */
#include "app/usecases/UseCase_ViewUniqueSoldierDetail.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/types/AbilityAcquireType.h"
#include "masterdata/types/CurrencyType.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/SoldierAbilityLogic.h"
#include "soldiers/UniqueLevelLogic.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

namespace {

UniqueSoldierIndexData& DetailIndex() {
    return Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}

}  // namespace

// Null when there is no main or no world, so callers have to test the result before using the
// mode.
IGameMode* UseCase_ViewUniqueSoldierDetail::currentMode() const {
    return main && main->world ? main->world->currentMode : nullptr;
}

// Roster entry point. When the id cannot be loaded, the method returns before touching any state,
// so an earlier target stays and onExit is dropped without being called. An index of -1 means the
// soldier has no place in the running party.
void UseCase_ViewUniqueSoldierDetail::OpenAbilityUI(int32_t uniqueId, int32_t index,
                                                    std::function<void()> onExit) {
    UniqueSoldierData* data = nullptr;
    if (!DetailIndex().TryLoadSoldierData(uniqueId, data) || data == nullptr) return;
    // Set before Open, which reads it to look up the running party's figures.
    currentTargetFormingIndex = index;
    Open(*data, false, std::move(onExit));
}

// Candidate entry point. The raw pointer is kept as the target until the popup is hidden, so the
// caller's soldier has to stay alive that long.
void UseCase_ViewUniqueSoldierDetail::OpenAbilityUI(UniqueSoldierData* data, int32_t toggleNo,
                                                    std::function<void()> onExit) {
    if (data == nullptr) return;
    Open(*data, true, std::move(onExit));
    // Open is what assigns currentPopup, so the tab can be chosen only after it, and only if a
    // popup was found.
    if (currentPopup) currentPopup->SelectTab(toggleNo);
}

// The target is set and its abilities are validated even when no popup is found; in that case
// onExit is never registered. With a popup, Setup comes first, so the callbacks are in place
// before the contents are filled and shown.
void UseCase_ViewUniqueSoldierDetail::Open(UniqueSoldierData& data, bool candidate,
                                           std::function<void()> onExit) {
    currentTargetData = &data;
    currentIsCandidate = candidate;
    ValidateAbility(data);
    currentPopup = Screens::Find<IUniqueSoldierDetailUI>();
    engine::Log::InfoF("UniqueSoldierDetail: id {} opened", data.UniqueId());
    if (!currentPopup) return;
    IUniqueSoldierDetailUI::Callbacks c;
    c.onStatusReinforce = [this](BattleStatusType t) { OnClickStatusReinforce(t); };
    c.onStatusReset = [this](const RewardBase& r) { OnClickStatusReset(r); };
    c.onAbilityTrain = [this](const RewardBase& r) { OnClickAbilityTrain(r); };
    c.onFavorite = [this](bool on) { OnFavorite(on); };
    c.onHidden = [this] { OnHidden(); };
    currentPopup->Setup(std::move(c));
    // The computed figures of the running party's place, for a roster soldier opened with one.
    UniquePlayerParams* params = nullptr;
    // params stays null for a candidate, for index -1 and while there is no CharaManager, so
    // UpdateUI can receive null.
    if (!candidate && currentTargetFormingIndex >= 0)
        if (const CharaManager* chara = Mgr::CharaOrNull())
            chara->TryGetUniquePlayerParam(currentTargetFormingIndex, params);
    currentPopup->UpdateUI(data, params, candidate, Mgr::Master().FindRewardById(StatusResetId),
                           StatusResetPrice);
    currentPopup->Show();
    if (onExit) currentPopup->AddOnExit(std::move(onExit));
}

// Repairs a soldier whose acquired ability ids have no entry in the level map, by passing those
// ids to CheckFound. Ids already in the map are skipped, so running it at each opening leaves them
// alone. An id whose reward is missing or is not a unique soldier ability is passed over.
void UseCase_ViewUniqueSoldierDetail::ValidateAbility(UniqueSoldierData& data) {
    const UniquePlayerParamMaster* master = data.Master();
    if (!master) return;
    auto& levels = data.soldierData.AbilityId2Level();
    for (const CryptoInt& id : data.acquiredAbilityIds) {
        if (levels.contains(id)) continue;
        const auto* row =
            dynamic_cast<const UniqueSoldierAbilityMaster*>(Mgr::Master().FindRewardById(id));
        if (!row) continue;
        SoldierAbilityLogic::CheckFound(*row, *master, data.soldierData,
                                        data.soldierData.GetAbilityLevelInt(id));
    }
}

// Decides whether an ability counts towards the badge. Level 0 is the undiscovered state, which
// OnClickAbilityTrain refuses too, and a cost of 0 means the ability cannot be bought, not that it
// is free. Abilities acquired at random never count, however much AP the soldier has.
bool UseCase_ViewUniqueSoldierDetail::CanAbilityLevelUp(const UniqueSoldierAbilityMaster& master,
                                                        SoldierData& soldierData) {
    if (soldierData.IsAbilityMaxLevel(master)) return false;
    if (soldierData.GetAbilityLevelInt(master.rewardId) == 0) return false;
    if (master.acquireType == AbilityAcquireType::Random) return false;
    return master.baseCostExp != 0 && soldierData.CheckIfApIsEnough(master.baseCostExp);
}

// One spendable status point is enough for the badge; the abilities are looked at only when there
// is none.
bool UseCase_ViewUniqueSoldierDetail::GetHasBadge(UniqueSoldierData& data) const {
    if (data.uniqueStatus.CanConsumePoint()) return true;
    for (const UniqueSoldierAbilityMaster* row : data.GetCapableAbilities())
        if (row && CanAbilityLevelUp(*row, data.soldierData)) return true;
    return false;
}

void UseCase_ViewUniqueSoldierDetail::ReloadRunSlot() {
    // -1 means no run slot, so there is nothing in the player list to refresh.
    if (currentTargetFormingIndex != -1 && main && main->useCase)
        main->useCase->viewPlayerList.ReloadUniqueSoldierAndUpdateUI(currentTargetFormingIndex);
}

// Spends points to raise one status. Points are checked before the cap, so a soldier who is both
// short of points and at the maximum gets the points message. The cost depends on the current
// level, while the cap is compared with the total level.
void UseCase_ViewUniqueSoldierDetail::OnClickStatusReinforce(BattleStatusType type) {
    UniqueSoldierData* data = currentTargetData;
    if (!data) return;
    UniqueStatusData& status = data->uniqueStatus;
    // Read before AddLevel, because the cap check, the log line and the banner all need the old
    // total.
    const float before = status.GetTotalLevel(type);
    const float initial = status.GetInitialLevel(type);
    const float current = status.GetCurrentLevel(type);
    const int32_t cost = UniqueLevelLogic::CalcBasicStatusCost(type, current);
    if (status.GetPoint() < cost) {
        ShowToast(MasterText::Get("toast-ins-StatusPoint"), 2.0f);
        return;
    }
    const float max = UniqueLevelLogic::GetMaxBasicStatusLevel(type);
    if (before >= max) {
        ShowToast(MasterText::Get("toast-max-status-level"), 2.0f);
        return;
    }
    const float gain = UniqueLevelLogic::CalcBasicStatusLevelUp(type, initial, current);
    // The gain is cut so the total never passes the cap: with a total of 98.5, a cap of 100 and a
    // gain of 2, only 1.5 is added. The full cost is still consumed.
    status.AddLevel(type, std::min(gain, max - before));
    status.ConsumePoint(cost);
    // Refreshed after the level changes and before the save, so the cached figure matches the
    // levels when the soldier is written.
    data->SetStatusLevelCache();
    if (!currentIsCandidate) DetailIndex().SaveSoldier(data->UniqueId(), false);
    const float after = status.GetTotalLevel(type);
    engine::Log::InfoF("UniqueSoldierDetail: id {} {} {:.1f} -> {:.1f}, {} points left",
                       data->UniqueId(), EnumName(type), before, after, status.GetPoint());
    if (currentPopup) {
        currentPopup->UpdateStatusRow(type);
        currentPopup->UpdateStatusPoint(status.GetPoint());
    }
    ReloadRunSlot();
    if (auto* banner = Screens::Find<IBattleStatusUpUI>())
        banner->ShowAndPlay(type, UniqueLevelLogic::CalcBasicStatusValue(type, before),
                            UniqueLevelLogic::CalcBasicStatusValue(type, after));
}

// Asks for confirmation through the shop screen, or resets at once if that screen is not found.
// The balance is not checked here but in ResetStatus, when the player has agreed.
void UseCase_ViewUniqueSoldierDetail::OnClickStatusReset(const RewardBase& rewardBase) {
    if (!currentTargetData) return;
    auto* confirm = Screens::Find<IShopConfirmUI>();
    if (!confirm) {
        ResetStatus();
        return;
    }
    // The target is not captured. ResetStatus reads it again, so if the detail popup was hidden in
    // the meantime it finds null and charges nothing.
    confirm->SetOnClick([this] { ResetStatus(); }, false);
    confirm->UpdateUI(rewardBase, false);
    confirm->UpdatePriceUI(CurrencyType::Dia, StatusResetPrice, -1);
    confirm->Show();
}

void UseCase_ViewUniqueSoldierDetail::ResetStatus() {
    UniqueSoldierData* data = currentTargetData;
    if (!data) return;
    SaveManager& save = Mgr::Save();
    PlayData& play = save.Get<PlayData>(SaveRecordSlot::play);
    if (play.dia < BigInteger(StatusResetPrice)) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), 2.0f);
        return;
    }
    PlaySE("se/lvup-ability");
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    {
        // The dia and the soldier they reset land together or not at all.
        auto transaction = save.Transaction();
        // The run's stats are passed along when a mode with play data is active, and null
        // otherwise.
        Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(StatusResetPrice),
                               one ? &one->stats : nullptr, -1);
        const int32_t n = data->GetInheritanceItemNum(StatusPointItemId);
        data->uniqueStatus.ResetStatus();
        // Points are worked out afresh from the soldier's level and its count of status point
        // items, not by adding the spent ones back. The count goes in as n, so points granted by
        // items survive the reset.
        data->uniqueStatus.ResetPoint(data->Level(), n);
        data->SetStatusLevelCache();
        play.Save(true);
        DetailIndex().SaveSoldier(data->UniqueId(), true);
        transaction.Commit();
    }
    // Called after the commit, so listeners read the reduced balance.
    if (main && main->useCase) main->useCase->receiveReward.OnCurrencyChanged(CurrencyType::Dia);
    engine::Log::InfoF("UniqueSoldierDetail: id {} statuses reset, {} points", data->UniqueId(),
                       data->uniqueStatus.GetPoint());
    if (currentPopup) {
        currentPopup->Refresh();
        currentPopup->UpdateStatusPoint(data->uniqueStatus.GetPoint());
    }
    ReloadRunSlot();
    ShowToast(MasterText::Get("toast-reset-special-status"), 2.0f);
}

// Handles two kinds of row from the same list, told apart by their dynamic type: an ability to
// train, or the reset item, which is handed to resetAbility. There is no save call here; for a
// roster soldier OnHidden writes the result.
void UseCase_ViewUniqueSoldierDetail::OnClickAbilityTrain(const RewardBase& row) {
    UniqueSoldierData* data = currentTargetData;
    if (!data) return;
    if (const auto* ability = dynamic_cast<const UniqueSoldierAbilityMaster*>(&row)) {
        const int32_t lv = data->soldierData.GetAbilityLevelInt(ability->rewardId);
        if (lv == 0) {
            engine::Log::Error("未発見アビリティは習得できない.");
            return;
        }
        const int32_t cost = ability->baseCostExp;
        if (cost == 0 || !data->soldierData.CheckIfApIsEnough(cost)) {
            ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::SoldierAP),
                      2.0f);
            return;
        }
        // Levels below 0 are found but not yet learned, so they count as 0: a level of -1 trains
        // from 0 to 1, a level of 3 from 3 to 4.
        const int32_t from = std::max(lv, 0);
        if (!SoldierAbilityLogic::TryLevelUp(*ability, cost, from, from + 1, data->soldierData))
            return;
        if (auto* popup = Screens::Find<IGeneralLvUpUI>())
            popup->ShowAndPlay(*ability, from, from + 1);
        // Without a running mode the cache step is skipped, but the battle side is still notified
        // and the popup still redrawn.
        if (IGameMode* mode = currentMode()) {
            if (AbilityManager* abilities = Mgr::AbilityOrNull())
                abilities->UpdateUniqueSoldierAbilityCache(*mode);
        }
        if (main && main->useCase) main->useCase->battleUnique.OnReflectUniqueAbility();
        UpdateAbilityUI(data->soldierData.Ap());
    } else if (const auto* reset = dynamic_cast<const ResetAbilityMaster*>(&row)) {
        if (main && main->useCase)
            main->useCase->resetAbility.OnClickResetBtn(*reset, currentMode(), data);
    } else {
        engine::Log::Error("未知のリワード: " + EnumName(row.rewardType));
    }
}

void UseCase_ViewUniqueSoldierDetail::UpdateAbilityUI(int32_t newAp) {
    if (!currentPopup) return;
    currentPopup->UpdateAbilityPoint(newAp);
    currentPopup->Refresh();
}

// Changes the soldier in memory; for a roster soldier the write follows in OnHidden.
void UseCase_ViewUniqueSoldierDetail::OnFavorite(bool on) {
    if (!currentTargetData) return;
    currentTargetData->SetIsFavorite(on);
    PlaySE(on ? "se/system/toggle_on" : "se/system/toggle_off");
}

// The save and the list reload have to come before the pointers are cleared, since the id is read
// from the target. Clearing them turns late callbacks and OnUpdate into no-ops.
void UseCase_ViewUniqueSoldierDetail::OnHidden() {
    if (currentTargetData && !currentIsCandidate) {
        DetailIndex().SaveSoldier(currentTargetData->UniqueId(), false);
        if (main && main->useCase) {
            main->useCase->viewPlayerList.Reload();
            main->useCase->viewPlayerList.SetIconBadges();
        }
    }
    currentTargetData = nullptr;
    currentPopup = nullptr;
}

void UseCase_ViewUniqueSoldierDetail::OnUpdate() {
    if (currentPopup) currentPopup->OnUpdate();
}

}  // namespace solvane
