/*
 * Holds the shared steps of a run's end: counting the UI locks, recovering from a failure and
 * working the run's results into the player's records. The lock count is process-wide, which lets
 * the failure path release locks taken in another step. Order matters for experience:
 * ShowExpGainUIAsync writes the player's ticket choice into the rewards, and ApplyRunExperience
 * reads it from there. Soldiers are reached by formation slot through RunPartyIds and LoadSoldier,
 * where an empty slot or a soldier that cannot be loaded is passed over.
 */
#include "run/RunEnd.h"

#include <algorithm>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/LevelLogic.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

void RunEndUiLocks::Take() {
    if (UIManager* ui = Mgr::UIOrNull()) ui->Lock();
    // Counted even without a UI manager, so that Take and Release stay paired when running
    // headless.
    ++held_;
}

void RunEndUiLocks::Release() {
    if (UIManager* ui = Mgr::UIOrNull()) ui->Unlock();
    // The after-death sequence releases one more than it takes (the rebirth processing's); the
    // count never goes below what was taken.
    if (held_ > 0) --held_;
}

void RunEndUiLocks::ReleaseAll() {
    while (held_ > 0) Release();
}

RunEndUiLocks& RunEndUiLocks::Get() {
    if (RunEndUiLocks* locks = engine::Service<RunEndUiLocks>::Find()) return *locks;
    static RunEndUiLocks store;
    // The static object outlives the service registration, so its count is reset to 0 before it is
    // registered again; otherwise locks from before the services were emptied would still count as
    // held.
    store = RunEndUiLocks();
    engine::Service<RunEndUiLocks>::Set(&store);
    return store;
}

RunEndUiLock::RunEndUiLock(Main* main) {
    (void)main;
    RunEndUiLocks::Get().Take();
}

RunEndUiLock::~RunEndUiLock() {
    RunEndUiLocks::Get().Release();
}

void RunEndFailed(Main* main, std::exception_ptr failure, const std::string& where) {
    std::string what = "unknown error";
    try {
        // `failure` must hold an exception, as rethrowing a null pointer is undefined. Something
        // thrown that is not a std::exception keeps the text "unknown error".
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    engine::Log::Error("run end failed in the " + where + ": " + what);
    // Released before the dialog is shown, so that it does not come up under input locks the run
    // end still holds.
    RunEndUiLocks::Get().ReleaseAll();
    Screens::Get<IErrorWithInquiryUI>().Show("run-end-error-title", "run-end-error-msg", "");
    // The records go back to what was saved before the failure, so the next start resumes the
    // run end from there instead of keeping a half-done one.
    if (SaveManager* save = Mgr::SaveOrNull()) save->DropUnsavedChanges();
    if (main) main->ReloadScene().Forget();
}

engine::Task<> StartAfterDeadGuarded(Main* main, GameModeType prevMode, bool skipStory,
                                     bool instantStart) {
    if (!main || !main->useCase) co_return;
    std::exception_ptr failure;
    try {
        co_await main->useCase->afterDead.StartAfterDeadAsync(prevMode, skipStory, instantStart);
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled sequence ends quietly, with no dialog and no reload. Other exceptions are
    // handled here and do not reach the caller.
    if (failure && !engine::detail::IsCancellation(failure))
        RunEndFailed(main, failure, "after-death sequence");
}

void FoldSummonsIntoSummoners(OnePlayData& one) {
    const PlayerParamTable* table = MasterTables::playerTable();
    if (!table) return;
    auto& attacked = one.chara.charaAttacked;
    auto& damages = one.chara.charaDamages;
    // The shorter list sets the limit, so an index below `n` is valid in both.
    const int n = static_cast<int>(std::min(attacked.size(), damages.size()));
    for (int i = 0; i < table->Count() && i < n; ++i) {
        const int s = (*table)[i].summonIndex;
        // A soldier naming itself as its summon must be skipped, because the steps below would end
        // by zeroing its own figures.
        if (s < 0 || s >= n || s == i) continue;
        attacked[static_cast<size_t>(i)] =
            attacked[static_cast<size_t>(i)] + attacked[static_cast<size_t>(s)];
        damages[static_cast<size_t>(i)] =
            damages[static_cast<size_t>(i)] + damages[static_cast<size_t>(s)];
        // Attacks of 30 and a summon's 12 become 42 and 0. Zeroing keeps the total unchanged, and
        // a second summoner naming the same summon adds 0 instead of counting it twice.
        attacked[static_cast<size_t>(s)] = 0;
        damages[static_cast<size_t>(s)] = BigInteger(0);
    }
}

std::vector<int32_t> RunPartyIds(const OnePlayData& one) {
    // The position in the list is the formation slot, so empty slots stay as -1 instead of being
    // left out; ApplyRunExperience looks ids up by that position.
    std::vector<int32_t> ids(static_cast<size_t>(SolvaneConst::MaxFormingSoldierNum), -1);
    for (size_t k = 0; k < ids.size() && k < one.chara.uniquePlayers.size(); ++k)
        if (const auto& slot = one.chara.uniquePlayers[k]; slot && slot->isExist())
            ids[k] = slot->uniqueId;
    return ids;
}

namespace {

// Null stands for an empty slot, a missing save or index record, a soldier off the roster and a
// failed load alike, so callers must check the result but need not tell the cases apart.
UniqueSoldierData* LoadSoldier(int32_t id) {
    if (id < 0) return nullptr;
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::uniqueSoldierIndex)) return nullptr;
    UniqueSoldierData* data = nullptr;
    auto& index = save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    // A soldier buried at this run's end has left the roster: nothing to load, nothing to warn.
    UniqueSoldierIndexData::Entry entry;
    if (!index.TryGetUniqueSoldierIndexDataIndex(id, entry)) return nullptr;
    return index.TryLoadSoldierData(id, data) ? data : nullptr;
}

}  // namespace

std::vector<UniqueSoldierData*> LoadRunParty(OnePlayData& one) {
    std::vector<UniqueSoldierData*> party;
    for (int32_t id : RunPartyIds(one)) party.push_back(LoadSoldier(id));
    return party;
}

void GrantRunRewards(Main* main, const RebirthRewards& rewards) {
    if (!main) return;
    for (const auto& [id, amount] : rewards.rewardIds)
        if (amount > 0) main->ReceiveReward(id, amount, false);
}

void ApplyRunExperience(OnePlayData& one, PlayData& play, RebirthRewards& rewards) {
    // Without the training flag the method leaves before the payment, so neither a ticket nor
    // diamonds are spent.
    if (play.flag.IsFalse(FlagType::TrainingSoldier)) return;
    if (rewards.useTicket) {
        const ShopMaster* shop =
            MasterManager::Current().GetShopMaster(SolvaneConst::shopIdSoldierExpTicket);
        if (rewards.payByDia) {
            if (shop)
                Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(shop->price), &one.stats, -1);
        } else {
            play.soldierExpTicket = play.soldierExpTicket - 1;
        }
        // The rows are replaced inside `rewards` itself, so later readers see the multiplied
        // figures. A second call with the same rewards would charge and multiply again, so call it
        // once per run end.
        for (SoldierResultInfo& row : rewards.charaResultList)
            row = LevelLogic::ApplyMultipleExp(one, row);
    }
    const std::vector<int32_t> ids = RunPartyIds(one);
    for (const SoldierResultInfo& row : rewards.charaResultList) {
        if (row.Index < 0) continue;
        if (row.IsUnique) {
            // For a unique soldier the row's index is a formation slot, not an id. A slot beyond
            // the list becomes -1, for which LoadSoldier returns null, and the row is skipped.
            const int32_t id = static_cast<size_t>(row.Index) < ids.size()
                                   ? ids[static_cast<size_t>(row.Index)]
                                   : -1;
            if (UniqueSoldierData* soldier = LoadSoldier(id)) soldier->ApplySoldierExp(row);
        } else {
            play.ApplySoldierExp(row);
        }
    }
}

void CountEventClear(PlayData& play, const SessionData& session) {
    const int index = session.currentEventIndex;
    const GameEventMaster* event = MasterManager::Current().gameEventTable.Find(index);
    // Nothing is counted unless the index has both an event row and an entry in the player's event
    // data.
    if (!event || index < 0 || static_cast<size_t>(index) >= play.eventId2data.size()) return;
    play.eventId2data[static_cast<size_t>(index)].IncrementClearCount(*event);
}

void KeepRunPartyAlive(UniqueSoldierIndexData& index, const IGameMode& mode,
                       const std::vector<int32_t>& partyIds) {
    for (int32_t id : partyIds) {
        UniqueSoldierData* soldier = LoadSoldier(id);
        if (!soldier) continue;
        // Revival has to come before the check below, so that a soldier revived here is also saved
        // in the same pass. One who stays fallen is not saved here.
        if (mode.IsImmortal(soldier) && !soldier->Alive()) soldier->SetAlive(true);
        if (soldier->Alive()) index.SaveSoldier(id, true);
    }
}

engine::Task<> GameModeUtil::ShowExpGainUIAsync(IGameMode& gameMode, IExpGainUI& expGainUI,
                                                RebirthRewards& rewards) {
    expGainUI.Clear();
    for (const SoldierResultInfo& row : rewards.charaResultList) expGainUI.AddRow(row);
    const SoldierResultInfo tap = LevelLogic::CalcTapResult(gameMode);
    // The tap row goes to the screen only and is not added to `charaResultList`, so
    // ApplyRunExperience does not see it.
    if (tap.Contribution > 0) expGainUI.AddRow(tap);
    expGainUI.Show();
    OnePlayData* one = gameMode.one();
    if (one) co_await expGainUI.UpdateUIAsync(*one);
    // Read only after the awaited update has finished, when the player's choice is known. Without
    // run data there is no wait, and the buttons are read straight after Show.
    rewards.useTicket = expGainUI.IsTicketButtonPressed();
    rewards.payByDia = expGainUI.IsPayByDia();
}

}  // namespace solvane
