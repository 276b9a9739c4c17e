/*
 * Edits a party of soldiers on a screen and stores it in the save data, with a second screen that
 * picks the soldier for one slot. Show selects the forming of an event or the main one and copies
 * its ids into currentFormingUniqueIds, where -1 is an empty slot. The buttons change this working
 * copy and redraw it; the saved forming changes only in OnSaveForming. A tap on an unlocked slot
 * opens the change list, whose answer comes back through a callback into the copy. Setup has to
 * run before Show, because it gives each screen its button handlers.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "app/usecases/UseCase_ViewUniqueSoldierList.h"
#include "app/usecases/UseCase_ViewUniqueSoldierParty.h"
#include "app/usecases/UseCase_ViewUniqueSoldierPartyChange.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierIndexDataIndex.h"

namespace solvane {

namespace {

UniqueSoldierIndexData& PartyIndex() {
    return Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}
const std::vector<bool>& PartyUnlocked() {
    return Mgr::Save().Get<BarData>(SaveRecordSlot::bar).isUnlockForming;
}
// A slot past the end of the flags counts as locked, and so does a negative one. With flags {true,
// false}, slot 0 is unlocked while slots 1 and 2 are locked.
bool IsPartySlotUnlocked(int32_t slot) {
    const auto& flags = PartyUnlocked();
    return slot >= 0 && static_cast<std::size_t>(slot) < flags.size() &&
           flags[static_cast<std::size_t>(slot)];
}

}  // namespace

// --- the party ---

void UseCase_ViewUniqueSoldierParty::Setup(Main* mainRoot) {
    main = mainRoot;
    bar = main ? main->bar : nullptr;
    viewBar = bar ? bar->GetUseCase<UseCase_ViewBar>() : nullptr;
    currentFormingUniqueIds.fill(-1);
    if (auto* ui = Screens::Find<IUniqueSoldierPartyUI>())
        ui->Setup([this] { OnSaveForming(); }, [this] { OnSetStrongestForming(); },
                  [this] { OnRemovalForming(); });
}

void UseCase_ViewUniqueSoldierParty::Show(int32_t eventId) {
    const GameEventMaster* event = nullptr;
    // An event id found in the table brings its own size limit and forming; another id falls back
    // to the main party and the full slot count. The chosen pointer is kept until the next Show,
    // and OnSaveForming writes through it.
    if (Mgr::Master().gameEventTable.TryGet(eventId, event) && event) {
        maxShownCount = event->maxFormingSize;
        currentFormingData = &PartyIndex().GetEventFormingData(eventId);
    } else {
        maxShownCount = MaxFormingSoldierNum;
        currentFormingData = &PartyIndex().GetMainFormingData();
    }
    LoadForming();
    Redraw();
    if (auto* ui = Screens::Find<IUniqueSoldierPartyUI>()) ui->Show();
}

// A locked slot loads as -1 whatever the forming holds for it, and so does every slot while no
// forming is chosen.
void UseCase_ViewUniqueSoldierParty::LoadForming() {
    for (int32_t s = 0; s < MaxFormingSoldierNum; ++s)
        currentFormingUniqueIds[static_cast<std::size_t>(s)] =
            IsPartySlotUnlocked(s) && currentFormingData ? (*currentFormingData)[s] : -1;
}

void UseCase_ViewUniqueSoldierParty::Redraw() {
    if (auto* ui = Screens::Find<IUniqueSoldierPartyUI>())
        ui->ApplyForming(maxShownCount, currentFormingUniqueIds,
                         [this](int32_t index) { OnUniqueSoldierChanged(index); });
}

void UseCase_ViewUniqueSoldierParty::OnSaveForming() {
    if (!currentFormingData) return;
    // Slots past the end of the forming are left out, and locked slots are stored as -1. The
    // record is saved after the last Set, so that it is written with the whole party.
    const int32_t slots = std::min(currentFormingData->Count(), MaxFormingSoldierNum);
    for (int32_t s = 0; s < slots; ++s)
        currentFormingData->Set(
            s, IsPartySlotUnlocked(s) ? currentFormingUniqueIds[static_cast<std::size_t>(s)] : -1);
    PartyIndex().Save(false);
    if (bar) bar->UpdatePlayerView();
    std::string ids;
    for (int32_t s = 0; s < slots; ++s)
        ids += (s ? " " : "") + std::to_string((*currentFormingData)[s]);
    engine::Log::Info("UniqueSoldierParty: saved " + ids);
}

// Places soldiers by cached total level, highest first, with ties in index order because the sort
// is stable. The counter i moves only when a slot is filled, so a locked slot costs no soldier.
// With levels 50, 80 and 65, a limit of 6 and slot 1 locked, slot 0 gets 80, slot 2 gets 65 and
// slot 3 gets 50. The result stays in the working copy until it is saved.
void UseCase_ViewUniqueSoldierParty::OnSetStrongestForming() {
    currentFormingUniqueIds.fill(-1);
    std::vector<UniqueSoldierIndexData::Entry> entries = PartyIndex().GetIndexes();
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a->TotalStatusLevelCache > b->TotalStatusLevelCache;
    });
    std::size_t i = 0;
    for (int32_t slot = 0; slot < MaxFormingSoldierNum && static_cast<int32_t>(i) < maxShownCount &&
                           i < entries.size();
         ++slot) {
        if (!IsPartySlotUnlocked(slot)) continue;
        currentFormingUniqueIds[static_cast<std::size_t>(slot)] = entries[i++]->UniqueId();
    }
    Redraw();
}

void UseCase_ViewUniqueSoldierParty::OnRemovalForming() {
    currentFormingUniqueIds.fill(-1);
    Redraw();
}

void UseCase_ViewUniqueSoldierParty::OnUniqueSoldierChanged(int32_t index) {
    const auto& flags = PartyUnlocked();
    // Both limits are needed: the flags may be shorter or longer than the working copy, and the
    // index is used on both.
    if (index < 0 || static_cast<std::size_t>(index) >= flags.size() ||
        index >= MaxFormingSoldierNum) {
        engine::Log::Error("OnUniqueSoldierChangedで不正なindexを検知: " + std::to_string(index));
        return;
    }
    if (flags[static_cast<std::size_t>(index)]) {
        auto* ui = Screens::Find<IUniqueSoldierPartyUI>();
        if (ui) ui->Hide();
        if (!main || !main->useCase) return;
        main->useCase->viewUniqueSoldierPartyChange.Show(
            currentFormingData, currentFormingUniqueIds[static_cast<std::size_t>(index)],
            currentFormingUniqueIds, [this, index](bool save, UniqueSoldierData* soldier) {
                if (save) {
                    const int32_t id = soldier ? soldier->UniqueId() : -1;
                    // A soldier holds one slot at a time, so its id is cleared elsewhere before it
                    // is written here. With ids 7, 4, -1 and soldier 7 chosen for slot 2, the copy
                    // becomes -1, 4, 7. A null soldier with save set empties the slot.
                    if (soldier)
                        for (int32_t& other : currentFormingUniqueIds)
                            if (other == id) other = -1;
                    currentFormingUniqueIds[static_cast<std::size_t>(index)] = id;
                    Redraw();
                }
                // The party screen was hidden before the list opened, so it comes back whether or
                // not a choice was made.
                if (auto* shown = Screens::Find<IUniqueSoldierPartyUI>()) shown->Show();
            });
        return;
    }
    const auto& table = Mgr::Master().unlockFormingTable;
    // A locked slot finds its unlock rule in the row with the same index; without such a row the
    // tap does nothing.
    if (index >= table.Count()) return;
    const UnlockFormingMaster& row = table[index];
    switch (row.unlockType) {
        case LockFormingType::LockedByPack:
            return;
        case LockFormingType::LockedByDia:
            UnlockByDia(index).Forget();
            return;
        case LockFormingType::LockedByBarLevel:
            ShowToast(
                MasterText::Format("unlock-forming-bar", {static_cast<int64_t>(row.unlockValue)}),
                2.0f);
            return;
        default:
            engine::Log::Error("OnUniqueSoldierChangedで不正なLockFormingIndexTypeを検知: " +
                               EnumName(row.unlockType));
    }
}

// The tap handler starts this without waiting for it, so the redraw belongs here, after the
// awaited purchase step has ended. It also runs when that step was skipped for want of a bar or a
// table row.
engine::Task<> UseCase_ViewUniqueSoldierParty::UnlockByDia(int32_t index) {
    const auto& table = Mgr::Master().unlockFormingTable;
    if (viewBar && index >= 0 && index < table.Count())
        co_await viewBar->OnClickExpandFormingAsync(&table[index]);
    Redraw();
}

// --- the change list ---

void UseCase_ViewUniqueSoldierPartyChange::Setup(Main* mainRoot) {
    main = mainRoot;
    currentUniqueSoldierSortTypeIndex = 0;
    if (auto* ui = Screens::Find<IUniqueSoldierPartyChangeUI>())
        ui->Setup(
            [this](bool save, UniqueSoldierData* soldier) {
                if (auto* shown = Screens::Find<IUniqueSoldierPartyChangeUI>()) shown->Hide();
                // The handler is called through a copy, because it may lead to a new Show, which
                // replaces onHide while the old one is still running. The list is hidden first, so
                // that the party screen returns after it has gone.
                OnHide answer = onHide;
                if (answer) answer(save, soldier);
            },
            [this](int32_t uniqueId) {
                if (main && main->useCase)
                    main->useCase->viewUniqueSoldierDetail.OpenAbilityUI(uniqueId, -1, nullptr);
            },
            [this] { ChangeSortNext(); });
}

// Builds the list for the current sort type from the whole soldier index. With party ids 12, -1, 9
// and outsiders 20 (key 5) and 21 (key 8), the order is 21, 20, 12, 9.
std::vector<UseCase_ViewUniqueSoldierPartyChange::Entry>
UseCase_ViewUniqueSoldierPartyChange::OrderedCandidates() const {
    std::vector<Entry> entries = PartyIndex().GetIndexes();
    const UniqueSoldierSortType type =
        UniqueSoldierSortTypeExtensions::All()[static_cast<std::size_t>(
            currentUniqueSoldierSortTypeIndex)];
    const auto position = [this](const Entry& e) {
        const auto at = std::find(formingUniqueIds.begin(), formingUniqueIds.end(), e->UniqueId());
        return at == formingUniqueIds.end() ? -1
                                            : static_cast<int32_t>(at - formingUniqueIds.begin());
    };
    // Each entry carries its slot position and its negated sort key, so that an ascending
    // comparison puts the highest key first: -8 comes before -5. Equal keys keep their index
    // order.
    std::vector<std::pair<std::pair<int32_t, double>, Entry>> keyed;
    for (Entry& e : entries)
        keyed.push_back({{position(e), -UniqueSoldierSortTypeExtensions::Key(type, *e)}, e});
    // Outsiders (-1) first; members in slot order; within outsiders the sort key, highest first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const bool aIn = a.first.first >= 0, bIn = b.first.first >= 0;
        if (aIn != bIn) return !aIn;
        if (a.first.first != b.first.first) return a.first.first < b.first.first;
        return a.first.second < b.first.second;
    });
    std::vector<Entry> ordered;
    for (auto& k : keyed) ordered.push_back(std::move(k.second));
    return ordered;
}

void UseCase_ViewUniqueSoldierPartyChange::Show(const UniqueSoldierFormingData* formingData,
                                                int32_t beforeUniqueId,
                                                const std::array<int32_t, 12>& ids, OnHide answer) {
    (void)formingData;
    onHide = std::move(answer);
    // The ids must be stored before OrderedCandidates runs, since it reads them to tell members
    // from outsiders. The sort type is left alone, so the last choice lasts from one opening to
    // the next until Setup resets it.
    formingUniqueIds = ids;
    UniqueSoldierData* before = nullptr;
    // An empty slot (-1) and a soldier that can't be loaded both reach the screen as null.
    if (beforeUniqueId != -1 && !PartyIndex().TryLoadSoldierData(beforeUniqueId, before))
        before = nullptr;
    auto* ui = Screens::Find<IUniqueSoldierPartyChangeUI>();
    if (!ui) return;
    ui->ApplyContents(before, OrderedCandidates(), formingUniqueIds);
    UpdateSortTextUI();
    ui->Show();
}

void UseCase_ViewUniqueSoldierPartyChange::ChangeSortNext() {
    // The index runs from 0 to 5 and wraps from 5 to 0. It is used directly as a position in
    // All(), so the 6 must not exceed the number of sort types there.
    currentUniqueSoldierSortTypeIndex = (currentUniqueSoldierSortTypeIndex + 1) % 6;
    if (auto* ui = Screens::Find<IUniqueSoldierPartyChangeUI>())
        ui->UpdateContents(OrderedCandidates(), formingUniqueIds);
    UpdateSortTextUI();
}

void UseCase_ViewUniqueSoldierPartyChange::UpdateSortTextUI() {
    if (auto* ui = Screens::Find<IUniqueSoldierPartyChangeUI>())
        ui->UpdateSortText(UniqueSoldierSortTypeExtensions::ToLocalizeString(
            UniqueSoldierSortTypeExtensions::All()[static_cast<std::size_t>(
                currentUniqueSoldierSortTypeIndex)]));
}

}  // namespace solvane
