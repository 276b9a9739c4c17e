/*
 * Shows which random abilities a soldier type can draw and at what rate. The caller first hands
 * over the rate function through Setup, then the type and its draw through UpdateAbilityList, and
 * then calls Show. Refresh works out which rarities occur and tells the scrolling list how many
 * rows there are; the list calls ProvideData back for a row that comes into view. The screen holds
 * pointers into the master tables and copies none of their rows.
 */
#include "screens/units/PlayerAbilityRateUI.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/ObjectPool.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/SoldierAbilityTable.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/units/PlayerAbilityRateRows.h"
#include "ui/HudCommon.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

namespace rp = result_parts;
using P = SoldierScreenPart;

constexpr int kAbilityRateSortingOrder = 86;
constexpr float kAbilityRateRowPitch = 160;
// The list is 700 high and the pitch 160, so up to six rows can be partly in view at once, for
// example 40 + 4 * 160 + 20.
constexpr int kAbilityRatePoolRows = 6;

// clang-format off
const std::vector<SoldierScreenRow> kAbilityRateLayout = {
    // name                parent               part      anchor        position    size         colour
    {"PlayerAbilityRateUI", "",                 P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"AbilityRateArea",    "PlayerAbilityRateUI", P::Panel, {0.5f, 0.5f}, {0, 0},   {700, 1080}, rp::kBody},
    {"AbilityRateTitle",   "AbilityRateArea",   P::Text,  {0.5f, 1},    {0, -24},   {640, 60},   rp::kWhite},
    {"AbilityRateList",    "AbilityRateArea",   P::Group, {0.5f, 1},    {0, -100},  {690, 700},  rp::kClear},
    {"AbilityRateListContent", "AbilityRateList", P::Group, {0.5f, 1},  {0, 0},     {690, 700},  rp::kClear},
    {"AbilityRateNote",    "AbilityRateArea",   P::Text,  {0.5f, 0},    {0, 150},   {640, 110},  rp::kWhite},
    {"AbilityRateOk",      "AbilityRateArea",   P::Panel, {0.5f, 0},    {0, 40},    {240, 90},   rp::kOk},
    {"AbilityRateOkText",  "AbilityRateOk",     P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 80},   rp::kWhite},
};
// clang-format on

}  // namespace

// Clears the registration here as well as in OnDestroy, so no pointer to this screen stays
// registered whichever of the two comes about.
PlayerAbilityRateUI::~PlayerAbilityRateUI() {
    Screens::Clear<IPlayerAbilityRateUI>(this);
}

void PlayerAbilityRateUI::UpdateAbilityList(int32_t playerIndex, const RandomAbilityMaster* draw) {
    MasterManager* master = Mgr::MasterOrNull();
    const EachSoldierAbilityTable* each =
        master ? master->soldierAbilityTable.GetEachTable(playerIndex) : nullptr;
    if (!each) {
        // Returns before any member is changed, so the list and the draw shown earlier still
        // belong together.
        engine::Log::WarningF("PlayerAbilityRateUI: no ability table for type {}", playerIndex);
        return;
    }
    // These point into the master table, which must stay in place while the screen uses them.
    masters = &each->rows;
    randomMasters = &each->randomRows;
    randomAbilityMaster = draw;
    Refresh();
}

void PlayerAbilityRateUI::Refresh() {
    // All three come from UpdateAbilityList. Before its first success, or when it was given no
    // draw, there is nothing to show and the screen keeps its state.
    if (!masters || !randomMasters || !randomAbilityMaster) return;
    std::vector<int> counts(static_cast<std::size_t>(SolvaneConst::RarityNumber), 0);
    for (const SoldierAbilityMaster& ability : *randomMasters) {
        const auto rarity = static_cast<std::size_t>(ability.rarityType);
        // The cast turns a negative rarity into a huge number, so this one comparison drops values
        // on both sides of the valid range.
        if (rarity < counts.size()) ++counts[rarity];
    }
    existRarity.clear();
    // Collected in ascending order; ProvideData reads the list from its end to put the highest
    // rarity on top.
    for (std::size_t rarity = 0; rarity < counts.size(); ++rarity)
        if (counts[rarity] > 0) existRarity.push_back(static_cast<RarityType>(rarity));
    if (loopScrollUI) {
        // The row count is given to the list before the redraw. With no random abilities it is 0
        // and ProvideData turns every index away.
        loopScrollUI->SetUp(
            static_cast<int32_t>(existRarity.size()),
            [this](engine::Transform* content, int32_t idx) { ProvideData(content, idx); });
        loopScrollUI->ReDraw();
    }
    UpdateText(*randomAbilityMaster);
}

void PlayerAbilityRateUI::UpdateText(const RandomAbilityMaster& draw) {
    // The format takes the price as both of its arguments.
    hud::SetText(annotationText, hud::LocalizedFormat("ability-rate-annotation",
                                                      {int64_t{draw.price}, int64_t{draw.price}}));
}

// Fills one pooled row. The same row object can come back for another index, so everything that
// depends on the index is set again here.
void PlayerAbilityRateUI::ProvideData(engine::Transform* content, int32_t idx) {
    if (!content || !randomMasters) return;
    const auto count = static_cast<int32_t>(existRarity.size());
    if (idx < 0 || idx >= count) return;
    auto* row = content->gameObject()->GetComponent<PlayerAbilityRateRowUI>();
    if (!row) return;
    // Has to precede UpdateUI, which reads the rate function while it fills the icons.
    row->getDropRate = getDropRate;
    // Turns the order round: with three rarities present, index 0 reads entry 2, the highest, and
    // index 2 reads entry 0.
    row->UpdateUI(*randomMasters, existRarity[static_cast<std::size_t>(count - 1 - idx)]);
    row->Setup([this](PlayerAbilityRateRowUI& cell) { OnClicked(cell); });
}

void PlayerAbilityRateUI::OnClicked(PlayerAbilityRateRowUI& row) {
    if (onClicked) onClicked(row);
}

void PlayerAbilityRateUI::LogShown() const {
    std::string line = "PlayerAbilityRateUI:";
    // Without abilities or a rate function the line is still logged, with just the screen name.
    if (randomMasters && getDropRate)
        for (const SoldierAbilityMaster& row : *randomMasters) {
            char rate[32];
            std::snprintf(rate, sizeof rate, "%.3f", static_cast<double>(getDropRate(row)));
            line += " " + row.key + " " + rate;
        }
    engine::Log::Info(line);
}

void PlayerAbilityRateUI::OnBeforeShown() {
    // Resolved at every showing rather than at build time, so the labels follow the language in
    // use now. The texts are held by weak references because the list does not own them.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    if (loopScrollUI && !loopScrollUI->HasContents()) loopScrollUI->ReDraw();
    Refresh();
    LogShown();
    // Removes an offer that is still standing before making a new one, so a repeated showing does
    // not leave two.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "ability_rate_ok", [this] { PressIfShown(okButton); }, this);
}

// A second attempt for the case where the list could not make its rows while the screen was still
// being shown. When the rows are there already, nothing is done.
void PlayerAbilityRateUI::OnAfterShown() {
    if (loopScrollUI && !loopScrollUI->HasContents()) {
        Refresh();
        loopScrollUI->ReDraw();
    }
}

void PlayerAbilityRateUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Runs after the script button is withdrawn, so a handler that opens another screen no longer
    // finds this one's button on offer.
    if (onExit) onExit();
}

void PlayerAbilityRateUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IPlayerAbilityRateUI>(this);
}

PlayerAbilityRateUI* BuildPlayerAbilityRateUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAbilityRateLayout, parent);
    engine::GameObject* root = rp::Object(objects, "PlayerAbilityRateUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kAbilityRateSortingOrder);
    auto* screen = root->AddComponent<PlayerAbilityRateUI>();
    // The screen is wired by the names in the layout table, so a renamed table row needs the same
    // change here.
    screen->annotationText = rp::CentredText(objects, "AbilityRateNote");
    screen->okButton = rp::Button(objects, "AbilityRateOk");
    screen->okButton->onClick.AddListener([screen] { screen->Hide(); });
    screen->labels.emplace_back(rp::CentredText(objects, "AbilityRateTitle"), "ability-rate-title");
    screen->labels.emplace_back(rp::CentredText(objects, "AbilityRateOkText"), "btn-ok");

    // The rows: a scroll view over pooled rows, clipped at its edges.
    engine::GameObject* list = rp::Object(objects, "AbilityRateList");
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(list->GetComponent<engine::RectTransform>());
    scroll->SetContent(
        rp::Object(objects, "AbilityRateListContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    // Gives the mask below a graphic to clip by. An alpha of 0.01 keeps it practically invisible.
    list->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    auto* loop = list->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kAbilityRateRowPitch;
    auto* poolGo = engine::GameObject::Create("AbilityRatePool", root->transform());
    // The pool is inactive while its size and template are filled in and is switched on
    // afterwards, so anything it does on activation finds them set.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kAbilityRatePoolRows;
    pool->dynamicScale = true;
    // Rows are built without a parent; the list places them when it takes them from the pool.
    pool->template_ = engine::Template(
        "AbilityRateRow", [] { return BuildPlayerAbilityRateRow(nullptr)->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = list->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    screen->loopScrollUI = loopUI;

    // The class's own Setup takes the rate function and hides the inherited one, so the base
    // version has to be named explicitly.
    screen->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IPlayerAbilityRateUI>(screen);
    return screen;
}

}  // namespace solvane
