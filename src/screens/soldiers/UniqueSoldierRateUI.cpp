/*
 * Builds the recruit-rate overlay from a table of scene rows and runs it from set-up to closing.
 * Setup sorts the master table's kinds into candidate lists by rarity and drops old rows; the next
 * UpdateUI makes one row per entry of existRarity, and later ones refresh those. A tap on an icon
 * goes from its row through OnDetailClick to the callback given to Setup. Show offers the script
 * button and starts the unwatched wait, and both OnHidden and OnDestroy take these back.
 */
#include "screens/soldiers/UniqueSoldierRateUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/UniqueSoldierRateRows.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the bar tab and the recruit screen (75, its front 77), under the kind detail it opens (80).
constexpr int kUniqueRateSortingOrder = 78;
// Row i hangs at -180 * i, so four rows sit at 0, -180, -360 and -540 and fill the 720 units of
// UniqueRateContents exactly; a fifth rarity would need a taller group or a smaller pitch.
constexpr float kRowPitch = 180;

// clang-format off
const std::vector<SoldierScreenRow> kUniqueRateRows = {
    // name                   parent               part      anchor        position    size         colour
    {"UniqueSoldierRateUI",   "",                  P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"UniqueRateArea",        "UniqueSoldierRateUI", P::Panel, {0.5f, 0.5f}, {0, 0},   {700, 1040}, rp::kBody},
    {"UniqueRateTitle",       "UniqueRateArea",    P::Text,  {0.5f, 1},    {0, -20},   {640, 60},   rp::kWhite},
    {"UniqueRateAnnotation",  "UniqueRateArea",    P::Text,  {0.5f, 1},    {0, -80},   {640, 50},   rp::kWhite},
    {"UniqueRateContents",    "UniqueRateArea",    P::Group, {0.5f, 1},    {0, -140},  {680, 720},  rp::kClear},
    {"UniqueSoldierRateOk",   "UniqueRateArea",    P::Panel, {0.5f, 0},    {0, 30},    {240, 80},   rp::kOk},
    {"UniqueSoldierRateOkText", "UniqueSoldierRateOk", P::Text, {0.5f, 0.5f}, {0, 0},  {230, 70},   rp::kWhite},
};
// clang-format on

}  // namespace

UniqueSoldierRateUI::~UniqueSoldierRateUI() {
    Screens::Clear<IUniqueSoldierRateUI>(this);
}

void UniqueSoldierRateUI::Setup(
    std::function<void(const UniquePlayerParamMaster&)> onDetailClicked) {
    // Setup may run more than once, so the old listener goes first; otherwise one press would call
    // Hide once per set-up.
    if (okButton) {
        okButton->onClick.RemoveAllListeners();
        engine::WeakRef<UniqueSoldierRateUI> self = this;
        okButton->onClick.AddListener([self] {
            if (UniqueSoldierRateUI* ui = self.get()) ui->Hide();
        });
    }
    onDetailClicked_ = std::move(onDetailClicked);
    // The lists hold pointers into the master table's own rows, so they are good only while that
    // vector is neither replaced nor resized; Setup has to run again after such a change. Without
    // master data the map stays empty and the rows get empty lists.
    rarity2candidates.clear();
    if (const MasterManager* master = Mgr::MasterOrNull())
        for (const UniquePlayerParamMaster& row : master->uniquePlayerTable.rows)
            rarity2candidates[static_cast<int>(row.rarity)].push_back(&row);
    // Recruiting brings nothing plainer than Rare.
    existRarity = {RarityType::Rare, RarityType::Legend, RarityType::Illusion, RarityType::God};
    // Rows made for an earlier set-up go with it.
    for (UniqueSoldierRateRowUI* row : rows) engine::Object::Destroy(row->gameObject());
    rows.clear();
    // Lets the next UpdateUI build rows again; were it left true, rows would stay empty and
    // nothing would be drawn in it.
    instantiated = false;
}

void UniqueSoldierRateUI::InstantiateRowIfNonExists() {
    if (instantiated) return;
    rows.clear();
    engine::WeakRef<UniqueSoldierRateUI> self = this;
    for (std::size_t i = 0; i < existRarity.size(); ++i) {
        UniqueSoldierRateRowUI* row =
            BuildUniqueSoldierRateRow(scrollContents ? scrollContents : transform());
        if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -kRowPitch * static_cast<float>(i)});
        // The row outlives no promise about the screen, so the callback holds a weak reference and
        // a tap after the screen is gone does nothing.
        row->Setup([self](const UniquePlayerParamMaster& master) {
            if (UniqueSoldierRateUI* ui = self.get()) ui->OnDetailClick(master);
        });
        rows.push_back(row);
    }
    instantiated = true;
}

void UniqueSoldierRateUI::UpdateUI() {
    InstantiateRowIfNonExists();
    hud::SetText(titleText, hud::Localized("unique-rate-title"));
    hud::SetText(annotationText, hud::Localized("unique-rate-annotation"));
    static const std::vector<const UniquePlayerParamMaster*> kNone;
    for (std::size_t i = 0; i < rows.size() && i < existRarity.size(); ++i) {
        // existRarity runs from plain to rare while the rows run from the top, so the index is
        // mirrored: with four entries row 0 takes entry 3 (God) and row 3 takes entry 0 (Rare).
        const RarityType rarity = existRarity[existRarity.size() - 1 - i];
        const auto found = rarity2candidates.find(static_cast<int>(rarity));
        // Both branches are lasting objects, so this binds without copying a list; kNone is static
        // for that reason and stands in for a rarity that has no kinds.
        const std::vector<const UniquePlayerParamMaster*>& candidates =
            found != rarity2candidates.end() ? found->second : kNone;
        UniqueSoldierRateRowUI* row = rows[i];
        if (!row->InstantiatedIcons) row->InstantiateIconsAndUpdateUI(candidates, rarity);
        row->UpdateRateUI(candidates, rarity);
    }
}

void UniqueSoldierRateUI::Show() {
    OverlayUI::Show();
    hud::SetText(okText, hud::Localized("btn-close"));
    ScriptButtons::WithdrawIfPlaying(this);
    // The press captures a plain `this`, so the offer must not outlast the screen; that is why it
    // is withdrawn on hiding and on destruction.
    ScriptButtons::OfferIfPlaying(
        "unique_rate_ok", [this] { PressIfShown(okButton); }, this);
    engine::WeakRef<UniqueSoldierRateUI> self = this;
    // With scriptAnswers false the wait also runs under a script, which therefore need not press
    // the button. If the button closes the screen first, the IsShown check ends the wait.
    answer_.Start(
        [self] {
            const UniqueSoldierRateUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (UniqueSoldierRateUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

void UniqueSoldierRateUI::OnDetailClick(const UniquePlayerParamMaster& master) {
    // Calls a copy, so a callback that runs Setup again, and so replaces onDetailClicked_, does
    // not destroy the function being run. An empty callback is skipped.
    if (std::function<void(const UniquePlayerParamMaster&)> detail = onDetailClicked_)
        detail(master);
}

void UniqueSoldierRateUI::OnHidden() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    // Comes last, after the wait and the offer are gone, so onExit may show the screen again
    // without its new wait being cancelled here.
    if (std::function<void()> exit = onExit) exit();
}

void UniqueSoldierRateUI::OnDestroy() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierRateUI>(this);
}

UniqueSoldierRateUI* BuildUniqueSoldierRateUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kUniqueRateRows, parent);
    engine::GameObject* root = rp::Object(objects, "UniqueSoldierRateUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kUniqueRateSortingOrder);
    auto* ui = root->AddComponent<UniqueSoldierRateUI>();
    ui->showAnimationSecs = 0.15f;
    // It closes at once, so what it covered can be pressed straight away.
    ui->hideAnimationSecs = 0;
    ui->titleText = rp::CentredText(objects, "UniqueRateTitle");
    ui->titleText->SetFontSize(34);
    ui->annotationText = rp::CentredText(objects, "UniqueRateAnnotation");
    ui->annotationText->SetFontSize(22);
    ui->scrollContents = rp::Object(objects, "UniqueRateContents")->transform();
    ui->okButton = rp::Button(objects, "UniqueSoldierRateOk");
    ui->okText = rp::CentredText(objects, "UniqueSoldierRateOkText");
    // Has to follow the okButton assignment, since Setup wires the button only if it is there. The
    // null callback leaves taps on icons without effect until a caller sets up a real one.
    ui->Setup(nullptr);
    // Qualified because the Setup of this class hides the base one by name.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<IUniqueSoldierRateUI>(ui);
    return ui;
}

}  // namespace solvane
