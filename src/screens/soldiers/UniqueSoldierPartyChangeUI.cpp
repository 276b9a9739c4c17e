/*
 * Builds the change screen from a table of rows and then runs it. Candidates enter through
 * ApplyContents or UpdateContents, SetUpGrid turns them into lines of three, and ProvideData binds
 * the pooled cells; a tap comes back through OnClickItem and ends in ApplySoldiers. The choice has
 * no field of its own: Before and After read it from the two row views, and the caption, the log
 * and the save button all go by them. Setup belongs before the grid is filled, because ProvideData
 * looks at onShowDetail while it binds each cell.
 */
#include "screens/soldiers/UniqueSoldierPartyChangeUI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/ObjectPool.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "screens/soldiers/UniqueSoldierListUI.h"
#include "screens/soldiers/UniqueSoldierPartyUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/HudCommon.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the party screen (79) it replaces, under the soldier detail (81) its cells open.
constexpr int kChangeSortingOrder = 80;
constexpr engine::Color kChangeShade{0, 0, 0, 0.8f};
constexpr engine::Color kChangeBody{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kChangeClear{0, 0, 0, 0};
constexpr engine::Color kChangeWhite{1, 1, 1, 1};
constexpr engine::Color kChangeTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kChangeButton{0.25f, 0.45f, 0.75f, 1};
constexpr engine::Color kChangeSave{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kChangeGrey{0.4f, 0.4f, 0.45f, 1};

// The grid: three cells a line, as the soldier list's.
constexpr float kChangeCellPitchX = 226;
// Serves both as the height of a built line and as the scroll view's rowHeight; if the two
// differed, lines would overlap or leave gaps.
constexpr float kChangeLinePitch = 292;
constexpr int32_t kChangePoolLines = 4;

// clang-format off
const std::vector<SoldierScreenRow> kChangeRows = {
    // name                        parent                        part      anchor        position     size         colour
    {"UniqueSoldierPartyChangeUI", "",                           P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kChangeShade},
    {"PartyChangeBody",            "UniqueSoldierPartyChangeUI", P::Panel, {0.5f, 0.5f}, {0, 0},      {700, 1240}, kChangeBody},
    {"PartyChangeTitle",           "PartyChangeBody",            P::Text,  {0.5f, 1},    {0, -14},    {660, 56},   kChangeTitle},
    {"PartyChangeArrow",           "PartyChangeBody",            P::Text,  {0.5f, 1},    {0, -160},   {120, 60},   kChangeTitle},
    {"PartyChangeRadarBefore",     "PartyChangeBody",            P::Group, {0, 1},       {10, -300},  {340, 300},  kChangeClear},
    {"PartyChangeRadarAfter",      "PartyChangeBody",            P::Group, {1, 1},       {-10, -300}, {340, 300},  kChangeClear},
    {"PartyChangeGrid",            "PartyChangeBody",            P::Group, {0.5f, 0},    {0, 200},    {700, 440},  kChangeClear},
    {"PartyChangeGridContent",     "PartyChangeGrid",            P::Group, {0.5f, 1},    {0, 0},      {700, 440},  kChangeClear},
    // the buttons stand clear of the after-death footer, the one place the party is edited
    {"PartyChangeSort",            "PartyChangeBody",            P::Panel, {0.5f, 0},    {-230, 110}, {210, 70},   kChangeButton},
    {"PartyChangeSortText",        "PartyChangeSort",            P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   kChangeWhite},
    {"PartyChangeCancel",          "PartyChangeBody",            P::Panel, {0.5f, 0},    {0, 110},    {210, 70},   kChangeGrey},
    {"PartyChangeCancelText",      "PartyChangeCancel",          P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   kChangeWhite},
    {"PartyChangeSave",            "PartyChangeBody",            P::Panel, {0.5f, 0},    {230, 110},  {210, 70},   kChangeSave},
    {"PartyChangeSaveText",        "PartyChangeSave",            P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   kChangeWhite},
};
// clang-format on

void ChangeRebind(MyButton* button, std::function<void()> action) {
    // Old listeners go first, so a second Setup replaces the handlers instead of stacking them and
    // a press answers once. An empty action leaves a button that does nothing.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

// The pool's template: one row of kColumns cells, which start at x 12, 238 and 464 inside the 700
// wide line. The cells carry no soldier until ProvideData fills them.
UniqueSoldierGridLine* BuildChangeGridLine() {
    auto* line = engine::GameObject::Create("UniqueSoldierGridLine");
    hud::AnchoredRect(line, {0.5f, 1}, {0, 0}, {700, kChangeLinePitch});
    auto* grid = line->AddComponent<UniqueSoldierGridLine>();
    for (int32_t c = 0; c < UniqueSoldierPartyChangeUI::kColumns; ++c)
        grid->cells.push_back(
            BuildUniqueSoldierItemUI(line->transform(), "UniqueSoldierCell" + std::to_string(c),
                                     {12 + static_cast<float>(c) * kChangeCellPitchX, -6}));
    return grid;
}

// HasRecord is asked before Get, so a save without the soldier index gives null here, the same as
// no save manager at all, and the caller has a single case to test.
UniqueSoldierIndexData* SoldierIndexOrNull() {
    SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::uniqueSoldierIndex)
               ? &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
               : nullptr;
}

}  // namespace

// Stores the party's handlers and wires the three buttons. The two answers differ by the flag as
// well as the soldier: (true, null) is a save with nobody chosen, (false, null) is a cancel, so
// the receiver must not go by the pointer alone.
void UniqueSoldierPartyChangeUI::Setup(std::function<void(bool, UniqueSoldierData*)> onHide,
                                       std::function<void(int32_t)> onDetail,
                                       std::function<void()> onSort) {
    onHide_ = std::move(onHide);
    // The button listeners hold a weak reference, so a press that arrives after the screen is gone
    // finds null and stops.
    engine::WeakRef<UniqueSoldierPartyChangeUI> self = this;
    const auto answer = [self](bool save) {
        UniqueSoldierPartyChangeUI* screen = self.get();
        if (!screen) return;
        // A copy is called, not the member: the handler may call Setup again, which would replace
        // onHide_ while it is still running.
        std::function<void(bool, UniqueSoldierData*)> hide = screen->onHide_;
        if (hide) hide(save, save ? screen->After() : nullptr);
        // Looked up afresh because the handler may have destroyed the screen, or hidden it
        // already; Hide runs only if it is still there and shown.
        if ((screen = self.get()) && screen->IsShown()) screen->Hide();
    };
    ChangeRebind(cancelButton, [answer] { answer(false); });
    ChangeRebind(saveButton, [answer] { answer(true); });
    if (statusRadarBefore) statusRadarBefore->Setup();
    if (statusRadarAfter) statusRadarAfter->Setup();
    // An empty onDetail must leave this empty too. Wrapping it regardless would give a function
    // that tests as set, so cells would offer a detail button whose press calls nothing and
    // throws.
    onShowDetail = nullptr;
    if (onDetail)
        onShowDetail = [onDetail = std::move(onDetail)](const Entry& e) {
            if (e) onDetail(e->UniqueId());
        };
    ChangeRebind(sortButton, std::move(onSort));
}

void UniqueSoldierPartyChangeUI::ApplyContents(UniqueSoldierData* before,
                                               const std::vector<Entry>& candidates,
                                               const std::array<int32_t, 12>& formingUniqueIds) {
    // Passing nobody for the after side drops the choice left from an earlier opening, so a save
    // without a tap cannot hand over that soldier.
    ApplySoldiers(before, nullptr);
    uniqueSoldierContentsList = candidates;
    currentFormingUniqueIds = formingUniqueIds;
    SetUpGrid();
}

// Takes a new order or party without touching the two sides, so a choice already made survives a
// sort.
void UniqueSoldierPartyChangeUI::UpdateContents(const std::vector<Entry>& candidates,
                                                const std::array<int32_t, 12>& formingUniqueIds) {
    uniqueSoldierContentsList = candidates;
    currentFormingUniqueIds = formingUniqueIds;
    SetUpGrid();
    if (loopScrollUI) loopScrollUI->ReDraw();
    // The script buttons are named by place in the list, so a new order needs new offers. A hidden
    // screen skips this, as Show does both.
    if (IsShown()) {
        Log();
        OfferScriptButtons();
    }
}

void UniqueSoldierPartyChangeUI::SetUpGrid() {
    rows.clear();
    if (!loopScrollUI) return;
    // Rounds up so that a partly filled last line counts: 7 candidates give (7 + 2) / 3 = 3 lines,
    // 6 give 2, none gives 0.
    const auto lines =
        static_cast<int32_t>((uniqueSoldierContentsList.size() + kColumns - 1) / kColumns);
    loopScrollUI->SetUp(
        lines, [this](engine::Transform* line, int32_t index) { ProvideData(line, index); });
}

void UniqueSoldierPartyChangeUI::UpdateSortText(const std::string& text) {
    hud::SetText(sortButtonText, text);
}

// The one way either side changes. Both sides are drawn each time, so a caller changing only one
// must pass the other back, as OnClickItem does with Before(). Row and radar may each be absent.
void UniqueSoldierPartyChangeUI::ApplySoldiers(UniqueSoldierData* before,
                                               UniqueSoldierData* after) {
    const auto side = [](UniqueSoldierPartyRowUI* row, StatusRadarUI* radar,
                         UniqueSoldierData* soldier) {
        if (soldier) {
            if (row) row->InitAsUniqueSoldier(*soldier, nullptr, true);
            if (radar) radar->UpdateUI(*soldier);
        } else {
            if (row) row->InitAsEmpty(nullptr, false);
            if (radar) radar->UpdateEmpty();
        }
    };
    side(uniqueSoldierBefore, statusRadarBefore, before);
    side(uniqueSoldierAfter, statusRadarAfter, after);
    // Saving with nobody chosen empties the place, and the caption says so.
    hud::SetText(saveButtonText,
                 hud::Localized(after ? "unique-chara-change-ok" : "unique-chara-change-empty"));
}

UniqueSoldierData* UniqueSoldierPartyChangeUI::Before() const {
    return uniqueSoldierBefore ? uniqueSoldierBefore->UniqueSoldierData_ : nullptr;
}

// Read from the row view each time, so save hands over what the after side holds at the press.
// Null means nobody is chosen.
UniqueSoldierData* UniqueSoldierPartyChangeUI::After() const {
    return uniqueSoldierAfter ? uniqueSoldierAfter->UniqueSoldierData_ : nullptr;
}

// Grid entries are only index records, so the full soldier is loaded by id here. The entry is
// tested before its id is read, and every failure returns before ApplySoldiers, leaving the
// earlier choice in place.
void UniqueSoldierPartyChangeUI::OnClickItem(const Entry& entry) {
    UniqueSoldierIndexData* index = SoldierIndexOrNull();
    UniqueSoldierData* soldier = nullptr;
    if (!entry || !index || !index->TryLoadSoldierData(entry->UniqueId(), soldier) || !soldier)
        return;
    ApplySoldiers(Before(), soldier);
    if (IsShown()) Log();
}

// Lines are recycled, so everything a cell showed or called for its previous soldier is set again
// here. A line without a UniqueSoldierGridLine is left alone.
void UniqueSoldierPartyChangeUI::ProvideData(engine::Transform* line, int32_t lineIndex) {
    auto* grid = line ? line->gameObject()->GetComponent<UniqueSoldierGridLine>() : nullptr;
    if (!grid) return;
    line->gameObject()->SetName("UniqueSoldierLine" + std::to_string(lineIndex));
    engine::WeakRef<UniqueSoldierPartyChangeUI> self = this;
    for (int32_t column = 0; column < static_cast<int32_t>(grid->cells.size()); ++column) {
        UniqueSoldierItemUI* cell = grid->cells[static_cast<std::size_t>(column)];
        const auto at = static_cast<std::size_t>(lineIndex * kColumns + column);
        const bool shown = at < uniqueSoldierContentsList.size() && uniqueSoldierContentsList[at];
        // Cells past the end are switched off because the line may have been full before. They
        // keep their old soldier and may still be in rows, which is why FindRow also asks whether
        // a cell is active.
        hud::SetActiveIfDiffers(cell->gameObject(), shown);
        if (!shown) continue;
        const Entry& entry = uniqueSoldierContentsList[at];
        const bool forming =
            std::find(currentFormingUniqueIds.begin(), currentFormingUniqueIds.end(),
                      entry->UniqueId()) != currentFormingUniqueIds.end();
        // Only the party mark varies here: select mode and the tick stay off, and the cell is
        // passed as selectable even for a soldier already in the party.
        cell->UpdateUI(entry, forming, false, false, true);
        cell->UpdateDarkUI(false);
        // The figure sorts one above the screen's own order, the same step OnAfterShown gives the
        // two rows.
        if (cell->uniqueSoldierViewUI)
            cell->uniqueSoldierViewUI->SetSortingOrder(SortingOrder() + 1);
        // Stays empty when no detail handler was given, which is what makes the cell hide its
        // detail button.
        std::function<void(const Entry&)> detail = nullptr;
        if (onShowDetail)
            detail = [self](const Entry& e) {
                UniqueSoldierPartyChangeUI* screen = self.get();
                if (!screen) return;
                std::function<void(const Entry&)> show = screen->onShowDetail;
                if (show) show(e);
            };
        cell->Setup(
            [self](const Entry& e) {
                if (UniqueSoldierPartyChangeUI* screen = self.get()) screen->OnClickItem(e);
            },
            std::move(detail));
        // A set, so a cell refilled while scrolling is still held once.
        rows.insert(cell);
    }
}

UniqueSoldierItemUI* UniqueSoldierPartyChangeUI::FindRow(int32_t rowIndex) const {
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= uniqueSoldierContentsList.size())
        return nullptr;
    const Entry& wanted = uniqueSoldierContentsList[static_cast<std::size_t>(rowIndex)];
    // Entries are matched by pointer, not by id, so a cell filled from an earlier list matches
    // only if the new list shares the same entry objects.
    for (UniqueSoldierItemUI* cell : rows)
        if (cell && cell->gameObject()->activeInHierarchy() && wanted &&
            cell->currentSoldierData == wanted)
            return cell;
    return nullptr;
}

void UniqueSoldierPartyChangeUI::UpdateStatusUI(UniqueSoldierPartyStatusDifUI& row,
                                                BattleStatusType status,
                                                const UniqueSoldierData* before,
                                                const UniqueSoldierData* after) {
    // An empty place counts as level 0: a newcomer with level 5 gives the row 0 and 5.
    const float oldValue = before ? before->uniqueStatus.GetTotalLevel(status) : 0.0f;
    const float newValue = after ? after->uniqueStatus.GetTotalLevel(status) : 0.0f;
    row.UpdateUI(status, oldValue, newValue);
}

// The base goes first because OfferScriptButtons offers nothing until IsShown is true.
void UniqueSoldierPartyChangeUI::Show() {
    OverlayUI::Show();
    Log();
    OfferScriptButtons();
}

// Candidates are written in grid order and nobody is -1, as in "before 12, chosen -1, candidates 3
// 12 7".
void UniqueSoldierPartyChangeUI::Log() const {
    std::string ids;
    for (const Entry& e : uniqueSoldierContentsList)
        if (e) ids += (ids.empty() ? "" : " ") + std::to_string(e->UniqueId());
    const UniqueSoldierData* before = Before();
    const UniqueSoldierData* after = After();
    engine::Log::InfoF("UniqueSoldierPartyChangeUI: before {}, chosen {}, candidates {}",
                       before ? before->UniqueId() : -1, after ? after->UniqueId() : -1, ids);
}

void UniqueSoldierPartyChangeUI::OfferScriptButtons() {
    if (engine::Service<ScriptButtons>::Find() == nullptr) return;  // no script plays
    // Withdrawn before the shown test, so offers from an earlier order go even if the screen is
    // hidden by now.
    ScriptButtons::WithdrawIfPlaying(this);
    if (!IsShown()) return;
    // A candidate by its place in the grid's order, as a finger would after scrolling to it.
    for (std::size_t i = 0; i < uniqueSoldierContentsList.size(); ++i) {
        // Each offer keeps its own copy of the entry, so it does not depend on the list staying as
        // it is. An empty entry is skipped without renumbering: the name still carries the place
        // in the list.
        Entry entry = uniqueSoldierContentsList[i];
        if (!entry) continue;
        ScriptButtons::OfferIfPlaying(
            "party_change_pick_" + std::to_string(i), [this, entry] { OnClickItem(entry); }, this);
    }
    ScriptButtons::OfferIfPlaying(
        "party_change_ok", [this] { PressIfShown(saveButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "party_change_cancel", [this] { PressIfShown(cancelButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "party_change_sort", [this] { PressIfShown(sortButton); }, this);
}

// Runs at every show, so captions follow a language changed since the last one, and the mask
// ranges follow the screen's current sorting order.
void UniqueSoldierPartyChangeUI::OnBeforeShown() {
    SetGridSpriteMaskRanges({upperMask, footerMask}, SortingOrder());
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    // The caption follows the after side in the language now chosen.
    hud::SetText(saveButtonText,
                 hud::Localized(After() ? "unique-chara-change-ok" : "unique-chara-change-empty"));
}

void UniqueSoldierPartyChangeUI::OnAfterShown() {
    const int order = SortingOrder();
    // ApplyContents sets the grid up without redrawing it, so the cells are brought up to date
    // here, once the screen is on.
    if (loopScrollUI) {
        loopScrollUI->Refresh();
        loopScrollUI->ReDraw();
    }
    if (uniqueSoldierBefore) uniqueSoldierBefore->SetOrder(order + 1);
    if (uniqueSoldierAfter) uniqueSoldierAfter->SetOrder(order + 1);
}

void UniqueSoldierPartyChangeUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// Withdraws again in case the screen goes without being hidden first, since the offers hold a
// plain this, then takes the screen out of the registry.
void UniqueSoldierPartyChangeUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierPartyChangeUI>(this);
}

UniqueSoldierPartyChangeUI* BuildUniqueSoldierPartyChangeUI(engine::Transform* parent) {
    // Parts are fetched by name below, so a renamed row in the table must be renamed here too.
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kChangeRows, parent);
    const auto part = [&](std::string_view name) { return objects.at(name); };
    const auto text = [&](std::string_view name) {
        return part(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = part("UniqueSoldierPartyChangeUI");
    // The root fills the 720 by 1280 layout, so as a raycast target it keeps taps from reaching
    // the screens beneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A nested canvas uses its own sorting order only when it overrides its parent's.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kChangeSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierPartyChangeUI>();
    const std::pair<const char*, const char*> labelled[] = {
        {"PartyChangeTitle", "unique-party-change-title"}, {"PartyChangeCancelText", "cancel"}};
    for (const auto& [name, key] : labelled) {
        engine::Text* label = text(name);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Only the key is kept; OnBeforeShown fills in the words. The save and sort captions are
        // left out of this list because they change with the choice and the sort order.
        screen->labels.emplace_back(label, key);
    }
    engine::Text* arrow = text("PartyChangeArrow");
    arrow->SetAlignment(engine::TextAnchor::MiddleCenter);
    arrow->SetFontSize(40);
    hud::SetText(arrow, ">");
    screen->saveButtonText = text("PartyChangeSaveText");
    screen->saveButtonText->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->sortButtonText = text("PartyChangeSortText");
    screen->sortButtonText->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->saveButton = MakeImageButton(part("PartyChangeSave"));
    screen->cancelButton = MakeImageButton(part("PartyChangeCancel"));
    screen->sortButton = MakeImageButton(part("PartyChangeSort"));

    engine::Transform* body = part("PartyChangeBody")->transform();
    screen->uniqueSoldierBefore =
        BuildUniqueSoldierPartyRowUI(body, "PartyChangeBefore", {0, 1}, {70, -80});
    screen->uniqueSoldierAfter =
        BuildUniqueSoldierPartyRowUI(body, "PartyChangeAfter", {1, 1}, {-70, -80});
    screen->statusRadarBefore = BuildStatusRadarUI(part("PartyChangeRadarBefore")->transform());
    screen->statusRadarAfter = BuildStatusRadarUI(part("PartyChangeRadarAfter")->transform());

    // The grid: a scroll view over pooled lines of cells, clipped at its edges.
    engine::GameObject* list = part("PartyChangeGrid");
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(list->GetComponent<engine::RectTransform>());
    scroll->SetContent(part("PartyChangeGridContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    // The mask clips to a graphic on its own object, so the grid needs an image; it is almost
    // clear so as not to be seen.
    auto* backing = list->AddComponent<engine::Image>();
    backing->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    auto* loop = list->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kChangeLinePitch;
    auto* poolGo = engine::GameObject::Create("PartyChangeGridPool", root->transform());
    // The pool's object stays inactive until its size and template are set, so that it does not
    // start up half configured.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kChangePoolLines;
    pool->dynamicScale = true;
    pool->template_ = engine::Template("UniqueSoldierGridLine",
                                       [] { return BuildChangeGridLine()->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = list->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    screen->loopScrollUI = loopUI;
    // The mask above clips UI graphics; the cells' battle figures are sprites and need these two
    // at the upper and lower edges.
    const GridSpriteMasks masks = BuildGridSpriteMasks(list, "PartyChangeGrid");
    screen->upperMask = masks.upper;
    screen->footerMask = masks.footer;

    // Needs the rows, radars and save caption made above. It puts both sides in the empty look and
    // gives the caption its first text before the screen is registered and hidden.
    screen->ApplySoldiers(nullptr, nullptr);
    Screens::Set<IUniqueSoldierPartyChangeUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane
