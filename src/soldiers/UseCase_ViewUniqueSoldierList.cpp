/*
 * Runs the roster list of unique soldiers: sorting it, moving soldiers between party and lodging,
 * and deleting a selection in exchange for rewards. ShowUniqueSoldierListUI takes a snapshot of
 * the index entries and the party data, and the other methods work on that until OnClosed drops
 * it. A click on a row moves, selects or opens the detail popup, depending on isMoveMode and
 * isDeleteMode. Deletion runs as coroutines that pass through up to two confirmations and the
 * record screen, then read the roster again. isFormingMax and isLodgingMax are cached, so they
 * must be recomputed whenever the party or the roster changes.
 */
#include "app/usecases/UseCase_ViewUniqueSoldierList.h"

#include <algorithm>
#include <functional>
#include <string>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BarScreens.h"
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
#include "masterdata/types/RarityType.h"
#include "save/BarData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "soldiers/UniqueInheritanceLogic.h"

namespace solvane {

namespace {

UniqueSoldierIndexData& RosterIndex() {
    return Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}
IUniqueSoldierListUI* RosterListUI() {
    return Screens::Find<IUniqueSoldierListUI>();
}
// The master index comes from saved data, so it is range-checked before the table is read. An
// index outside the table counts as not God.
bool IsRosterGod(const UniqueSoldierIndexDataIndex& entry) {
    const auto& rows = Mgr::Master().uniquePlayerTable;
    const int32_t m = entry.MasterIndex();
    return m >= 0 && m < rows.Count() && rows[m].rarity == RarityType::God;
}

}  // namespace

// --- the six orders ---

const std::array<UniqueSoldierSortType, 6>& UniqueSoldierSortTypeExtensions::All() {
    // This is also the order in which ChangeSortNext steps through the sorts, and its modulus of 6
    // has to match the size of this array.
    static const std::array<UniqueSoldierSortType, 6> all = {
        UniqueSoldierSortType::Id,      UniqueSoldierSortType::TotalStatus,
        UniqueSoldierSortType::Hp,      UniqueSoldierSortType::Atk,
        UniqueSoldierSortType::WalkSpd, UniqueSoldierSortType::Favorite};
    return all;
}

std::string UniqueSoldierSortTypeExtensions::ToLocalizeString(UniqueSoldierSortType type) {
    // The text key contains the enumerator's name, so a new or renamed sort type needs a master
    // text under the matching key.
    return MasterText::Get("soldier-sort-text-" + EnumName(type));
}

// Gives the number that Sort orders by, largest first. Sorting by Id therefore puts the highest
// ids at the top. A double holds any 32-bit integer exactly, so ids lose nothing in the
// conversion.
double UniqueSoldierSortTypeExtensions::Key(UniqueSoldierSortType type,
                                            UniqueSoldierIndexDataIndex& entry) {
    switch (type) {
        case UniqueSoldierSortType::Id:
            return entry.UniqueId();
        case UniqueSoldierSortType::TotalStatus:
            return entry.TotalStatusLevelCache;
        case UniqueSoldierSortType::Hp:
            return entry.GetStatusLevel(BattleStatusType::Hp);
        case UniqueSoldierSortType::Atk:
            return entry.GetStatusLevel(BattleStatusType::Atk);
        case UniqueSoldierSortType::WalkSpd:
            return entry.GetStatusLevel(BattleStatusType::WalkSpd);
        case UniqueSoldierSortType::Favorite: {
            // Favourites first, each group newest first: the others' ids wrapped into negatives.
            const auto id = static_cast<uint32_t>(entry.UniqueId());
            // Adding 2^31 flips the sign bit. A favourite with id 5 keeps key 5, while others with
            // ids 7 and 5 get -2147483641 and -2147483643, so the order is favourite 5, then 7,
            // then 5. This relies on ids not being negative.
            const uint32_t key = entry.IsFavorite() ? id : id + 2147483648u;
            return static_cast<int32_t>(key);
        }
    }
    return 0;
}

// Keys are computed once per entry before sorting, so the comparator only compares numbers. The
// sort is stable, and entries with equal keys keep the order they had on arrival, which for the
// list is that of the previous sort.
void UniqueSoldierSortTypeExtensions::Sort(UniqueSoldierSortType type,
                                           std::vector<Entry>& entries) {
    std::vector<std::pair<double, Entry>> keyed;
    keyed.reserve(entries.size());
    // A null entry gets key 0, so in the Favorite order it lands between the favourites and the
    // rest.
    for (Entry& e : entries) keyed.emplace_back(e ? Key(type, *e) : 0.0, e);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = std::move(keyed[i].second);
}

// --- the list ---

UseCase_ViewUniqueSoldierList::UseCase_ViewUniqueSoldierList() = default;
UseCase_ViewUniqueSoldierList::~UseCase_ViewUniqueSoldierList() = default;

// Each link may be missing: without a main or a bar, viewBar is null too, and later uses test for
// that. The callbacks capture this, so the object has to outlive the screen's use of them.
void UseCase_ViewUniqueSoldierList::Setup(Main* mainRoot) {
    main = mainRoot;
    bar = main ? main->bar : nullptr;
    viewBar = bar ? bar->GetUseCase<UseCase_ViewBar>() : nullptr;
    currentUniqueSoldierSortTypeIndex = 0;
    if (IUniqueSoldierListUI* ui = RosterListUI()) {
        IUniqueSoldierListUI::Callbacks c;
        c.onClickItem = [this](const Entry& e) { OnClickItem(e); };
        c.getEnable = [this](const Entry& e) { return GetEnable(e); };
        c.onMoveStart = [this] { ChangePlaceModeStart(); };
        c.onMoveEnd = [this] { ChangePlaceModeEnd(); };
        c.onDeleteStart = [this] { DeleteModeStart(); };
        c.onDeleteEnd = [this] { DeleteModeEnd(); };
        c.onApplyDelete = [this] { ApplyDelete(); };
        c.onSort = [this] { ChangeSortNext(); };
        c.onHide = [this] { OnClosed(); };
        ui->Setup(std::move(c));
    }
}

UniqueSoldierSortType UseCase_ViewUniqueSoldierList::currentUniqueSoldierSortType() const {
    return UniqueSoldierSortTypeExtensions::All()[static_cast<std::size_t>(
        currentUniqueSoldierSortTypeIndex)];
}

// Opens the list with both modes off. The entries and party data must be loaded before the two
// full checks, which count over them. With a world the party of the current run is used, otherwise
// the main one from the save.
void UseCase_ViewUniqueSoldierList::ShowUniqueSoldierListUI() {
    isMoveMode = false;
    isDeleteMode = false;
    isMoved = false;
    currentIndexes = RosterIndex().GetIndexes();
    currentFormingData = main && main->world ? main->world->GetCurrentFormingData()
                                             : &RosterIndex().GetMainFormingData();
    isFormingMax = CheckBarFull();
    isLodgingMax = CheckLodgingFull();
    UpdateUniqueSoldierListUI();
    UpdateSortTextUI();
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->Show();
}

void UseCase_ViewUniqueSoldierList::OnClosed() {
    currentIndexes.clear();
    currentFormingData = nullptr;
}

// Sorts currentIndexes itself, not a copy, then redraws the rows and counts. Call it after
// anything that can change a sort key or the set of entries.
void UseCase_ViewUniqueSoldierList::UpdateUniqueSoldierListUI() {
    UniqueSoldierSortTypeExtensions::Sort(currentUniqueSoldierSortType(), currentIndexes);
    if (IUniqueSoldierListUI* ui = RosterListUI(); ui && currentFormingData)
        ui->UpdateUI(currentIndexes, *currentFormingData);
    UpdateCount();
}

void UseCase_ViewUniqueSoldierList::UpdateSortTextUI() {
    if (IUniqueSoldierListUI* ui = RosterListUI())
        ui->UpdateSortText(
            UniqueSoldierSortTypeExtensions::ToLocalizeString(currentUniqueSoldierSortType()));
}

// Shows two fractions, such as 3/5 for the party and 12/50 for lodging. The second counts the
// whole roster, party members included. Party members are counted through the roster entries, so
// an id in the party data without an entry is not included.
void UseCase_ViewUniqueSoldierList::UpdateCount() {
    IUniqueSoldierListUI* ui = RosterListUI();
    if (!ui) return;
    int32_t inParty = 0;
    for (const Entry& e : currentIndexes)
        if (e && currentFormingData && currentFormingData->CheckForming(e->UniqueId())) ++inParty;
    const BarData& barData = Mgr::Save().Get<BarData>(SaveRecordSlot::bar);
    ui->UpdateCount(std::to_string(inParty) + "/" + std::to_string(barData.UnlockFormingCount()),
                    std::to_string(currentIndexes.size()) + "/" +
                        std::to_string(static_cast<int32_t>(barData.lodgingMax)));
}

// Full means at or above the unlocked number: with 5 places, 5 members already block a sixth.
bool UseCase_ViewUniqueSoldierList::CheckBarFull() const {
    int32_t inParty = 0;
    for (const Entry& e : currentIndexes)
        if (e && currentFormingData && currentFormingData->CheckForming(e->UniqueId())) ++inParty;
    return inParty >= Mgr::Save().Get<BarData>(SaveRecordSlot::bar).UnlockFormingCount();
}

// Compares the whole roster, party members included, with the lodging limit, the same pair of
// numbers that UpdateCount shows.
bool UseCase_ViewUniqueSoldierList::CheckLodgingFull() const {
    return static_cast<int32_t>(currentIndexes.size()) >=
           static_cast<int32_t>(Mgr::Save().Get<BarData>(SaveRecordSlot::bar).lodgingMax);
}

void UseCase_ViewUniqueSoldierList::ChangeSortNext() {
    // Wraps from 5 back to 0, keeping the index valid for the lookup in
    // currentUniqueSoldierSortType.
    currentUniqueSoldierSortTypeIndex = (currentUniqueSoldierSortTypeIndex + 1) % 6;
    UpdateUniqueSoldierListUI();
    UpdateSortTextUI();
}

void UseCase_ViewUniqueSoldierList::OnClickItem(const Entry& data) {
    // MoveAction and SelectAction dereference the entry without a test of their own, so null has
    // to stop here.
    if (!data) return;
    if (isMoveMode) {
        MoveAction(data);
    } else if (isDeleteMode) {
        SelectAction(data);
    } else if (main && main->useCase) {
        // -1 says the soldier is opened without a run slot. The exit callback sorts again, because
        // levels or the favourite mark may have changed in the popup.
        main->useCase->viewUniqueSoldierDetail.OpenAbilityUI(
            data->UniqueId(), -1, [this] { UpdateUniqueSoldierListUI(); });
    }
}

// Tells whether a row can be used, and restricts rows in move mode only. The limit tested is that
// of the destination: a full party blocks lodged soldiers, while a full lodging blocks party
// members. Delete mode has its own refusals in SelectAction.
bool UseCase_ViewUniqueSoldierList::GetEnable(const Entry& data) const {
    if (!isMoveMode || !data || !currentFormingData) return true;
    const bool inParty = currentFormingData->CheckForming(data->UniqueId());
    if (!inParty && isFormingMax) return false;
    if (inParty && isLodgingMax) return false;
    return true;
}

void UseCase_ViewUniqueSoldierList::RedrawRows() {
    std::vector<int32_t> selected;
    // Outside delete mode the list of ids stays empty, so a selection left over from a cancelled
    // deletion is not drawn.
    if (isDeleteMode)
        for (const Entry& e : selectedIndexData)
            if (e) selected.push_back(e->UniqueId());
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->RedrawRows(selected);
}

void UseCase_ViewUniqueSoldierList::ChangePlaceModeStart() {
    isMoveMode = true;
    isMoved = false;
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->StartMove();
    UpdateCount();
    RedrawRows();
}

void UseCase_ViewUniqueSoldierList::MoveAction(const Entry& data) {
    if (!currentFormingData) return;
    // Taken before the move, since the toast, the add or remove choice and the log line all depend
    // on where the soldier was.
    const bool inParty = currentFormingData->CheckForming(data->UniqueId());
    if (!GetEnable(data)) {
        ShowToast(MasterText::Get(inParty ? "move-lodging-max-msg" : "move-bar-max-msg"), 2.0f);
        return;
    }
    isMoved = true;
    if (inParty)
        currentFormingData->RemoveFormingSoldiers(data->UniqueId());
    else
        currentFormingData->AddFormingSoldiers(data->UniqueId());
    // Written after each move, so leaving move mode has nothing left to save.
    RosterIndex().Save(false);
    engine::Log::InfoF("UniqueSoldierList: id {} moved to the {}", data->UniqueId(),
                       inParty ? "lodging" : "bar");
    // Recomputed before the redraw, because GetEnable answers from these flags and one move can
    // fill or free a place.
    isFormingMax = CheckBarFull();
    isLodgingMax = CheckLodgingFull();
    RedrawRows();
    UpdateCount();
}

// The mode flag is cleared first so that GetEnable no longer disables rows during the redraw. If
// something moved, the list is sorted and rebuilt; otherwise redrawing the rows is enough.
void UseCase_ViewUniqueSoldierList::ChangePlaceModeEnd() {
    isMoveMode = false;
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->EndMove();
    if (isMoved)
        UpdateUniqueSoldierListUI();
    else
        RedrawRows();
    if (bar) bar->UpdatePlayerView();
}

void UseCase_ViewUniqueSoldierList::DeleteModeStart() {
    isDeleteMode = true;
    // DeleteModeEnd does not empty the selection, so a cancelled one is discarded here when the
    // mode starts again.
    selectedIndexData.clear();
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->StartDelete();
    RedrawRows();
}

// Toggles a soldier in the delete selection. Party members, God rarity and favourites are refused,
// and the first matching reason is the one shown: a favourite who is also in the party gets the
// party message.
void UseCase_ViewUniqueSoldierList::SelectAction(const Entry& data) {
    const char* refusal = nullptr;
    if (currentFormingData && currentFormingData->CheckForming(data->UniqueId()))
        refusal = "unique-select-refused-party";
    else if (IsRosterGod(*data))
        refusal = "unique-select-refused-god";
    else if (data->IsFavorite())
        refusal = "unique-select-refused-favorite";
    if (refusal) {
        ShowToast(MasterText::Get(refusal), 2.0f);
        return;
    }
    // Matched by unique id and not by pointer, so a second click removes the soldier even if the
    // entry object differs.
    const auto at =
        std::find_if(selectedIndexData.begin(), selectedIndexData.end(),
                     [&](const Entry& e) { return e && e->UniqueId() == data->UniqueId(); });
    if (at != selectedIndexData.end())
        selectedIndexData.erase(at);
    else
        selectedIndexData.push_back(data);
    RedrawRows();
    if (IUniqueSoldierListUI* ui = RosterListUI())
        ui->SetApplyDeleteShown(!selectedIndexData.empty());
}

void UseCase_ViewUniqueSoldierList::ApplyDelete() {
    ApplyDeleteAsync().Forget();
}

engine::Task<> UseCase_ViewUniqueSoldierList::ApplyDeleteAsync() {
    // The object may be destroyed while a dialog is open. The weak pointer is a local of the
    // coroutine, so it can be tested after each wait before any member is touched.
    const std::weak_ptr<int> life = life_;
    // One immortal soldier in the selection is enough to ask an extra question before the normal
    // confirmation. If that screen is not found, the question is skipped.
    const bool anyImmortal = std::any_of(selectedIndexData.begin(), selectedIndexData.end(),
                                         [](const Entry& e) { return e && e->IsImmortal(); });
    if (anyImmortal) {
        if (auto* confirm = Screens::Find<ISimpleConfirmUI>()) {
            std::string title = MasterText::Get("application_quit_title");
            std::string message = MasterText::Get("unique-soldier-contain-immortal");
            std::string yes = MasterText::Get("btn-yes");
            std::string no = MasterText::Get("cancel");
            const bool ok = co_await confirm->ConfirmAsync(std::move(title), std::move(message),
                                                           std::move(yes), std::move(no));
            if (life.expired() || !ok) co_return;
        }
    }
    if (!main || !main->useCase) co_return;
    // Must run before EvaluateDeleteRewards, which reads its targets from viewUniqueRecord and not
    // from the selection.
    main->useCase->viewUniqueRecord.SetTargetsAndEvaluateRecord(selectedIndexData);
    EvaluateDeleteRewards();
    std::string text = MasterText::Format("unique-soldier-delete-confirm",
                                          {static_cast<int64_t>(selectedIndexData.size())});
    auto* confirm = Screens::Find<IUniqueDeleteConfirmUI>();
    bool ok = true;
    if (confirm) ok = co_await confirm->ConfirmAsync(currentDeleteRewards, std::move(text));
    // A refusal returns without ending delete mode, so the selection is still there for another
    // try.
    if (life.expired() || !ok) co_return;
    OnDeleteClick();
}

// Builds the reward preview for the delete confirmation. The result is the member list, cleared on
// entry, so a later call overwrites what an earlier caller still refers to. Targets lacking a
// soldier or a record add nothing.
MergedRewardList& UseCase_ViewUniqueSoldierList::EvaluateDeleteRewards() {
    currentDeleteRewards.Clear();
    if (!main || !main->useCase) return currentDeleteRewards;
    for (const auto& target : main->useCase->viewUniqueRecord.targetUniqueDataList) {
        if (!target.soldier || !target.record) continue;
        // Created anew for each target from its own soldier, instead of one generator shared
        // across the loop.
        UniqueInheritanceLogic::Random random =
            UniqueInheritanceLogic::CreateRandom(*target.soldier);
        UniqueInheritanceLogic::EvaluateInheritanceStatusRewards(*target.soldier, *target.record,
                                                                 random, currentDeleteRewards);
    }
    return currentDeleteRewards;
}

void UseCase_ViewUniqueSoldierList::OnDeleteClick() {
    OnDeleteClickAsync().Forget();
}

engine::Task<> UseCase_ViewUniqueSoldierList::OnDeleteClickAsync() {
    const std::weak_ptr<int> life = life_;
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->OnApplyDelete();
    if (!main || !main->useCase) co_return;
    co_await main->useCase->viewUniqueRecord.ShowUniqueRecordUIAsync(false, false);
    if (life.expired()) co_return;
    // The old snapshot may still hold soldiers that are gone by now, so entries and party data are
    // both fetched again. This has to precede DeleteModeEnd, which counts and redraws from them.
    currentIndexes = RosterIndex().GetIndexes();
    currentFormingData =
        main->world ? main->world->GetCurrentFormingData() : &RosterIndex().GetMainFormingData();
    selectedIndexData.clear();
    if (viewBar) viewBar->UpdateBarListUI();
    DeleteModeEnd();
}

// Serves both as the screen's end-of-delete callback and as the last step of a finished deletion.
// The mode flag goes first so RedrawRows sends no selected ids, and the full flags are recomputed
// because the roster may have shrunk.
void UseCase_ViewUniqueSoldierList::DeleteModeEnd() {
    isDeleteMode = false;
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->EndDelete();
    isFormingMax = CheckBarFull();
    isLodgingMax = CheckLodgingFull();
    UpdateUniqueSoldierListUI();
    RedrawRows();
    if (bar) bar->UpdatePlayerView();
    if (IUniqueSoldierListUI* ui = RosterListUI()) ui->SetApplyDeleteShown(false);
}

}  // namespace solvane
