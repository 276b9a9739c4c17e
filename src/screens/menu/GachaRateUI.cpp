/*
 * Builds and drives an overlay that lists, per rarity, a weight, its weight-up factor, the
 * resulting weight and the share. The builder makes one row per rarity up front, leaves the
 * overlay inactive and registers it as the IGachaRateUI screen. Setup only stores a callback; the
 * figures are fetched when the overlay is about to be shown, written into the existing rows and
 * logged. While it is open, the close button, a script button and the pending answer can each
 * close it, and hiding or destroying it withdraws the last two.
 */
#include "screens/menu/GachaRateUI.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/types/RarityType.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the menu panels, under the popups.
constexpr int kGachaRateSortingOrder = 86;
// Slots sit 25 apart and are 22 wide, so the sixth spans 125 to 147 and just fits the 150-wide
// star strip.
constexpr int kStarSlots = 6;
// Rows are 88 high, which leaves a gap of 8. Six rows would end at 5 * 96 + 88 = 568, inside the
// 580-high table.
constexpr float kRowPitch = 96;

constexpr engine::Color kRowBack{0.18f, 0.19f, 0.27f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kGachaRateRows = {
    // name              parent          part      anchor        position    size         colour
    {"GachaRateUI",      "",             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"GachaRateArea",    "GachaRateUI",  P::Panel, {0.5f, 0.5f}, {0, 0},     {660, 820},  rp::kBody},
    {"GachaRateTitle",   "GachaRateArea", P::Text, {0.5f, 1},    {0, -24},   {600, 60},   rp::kWhite},
    {"GachaRateTable",   "GachaRateArea", P::Group, {0.5f, 1},   {0, -100},  {620, 580},  rp::kClear},
    {"GachaRateOk",      "GachaRateArea", P::Panel, {0.5f, 0},   {0, 30},    {240, 80},   rp::kOk},
    {"GachaRateOkText",  "GachaRateOk",  P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 70},   rp::kWhite},
};
// clang-format on

std::string Fixed(const char* pattern, double value) {
    // The pattern must consume exactly one double. snprintf cuts text that is too long for the
    // buffer instead of overrunning it.
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

engine::Text* RowText(engine::Transform* row, const std::string& name, float x, float width,
                      engine::TextAnchor alignment) {
    auto* go = engine::GameObject::Create(name, row);
    hud::AnchoredRect(go, {0, 0.5f}, {x, 0}, {width, 40});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(24);
    text->SetColor(rp::kWhite);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// One rarity's row: stars over the rarity's name at the left, then the four figures.
GachaRateRowUI* BuildRow(engine::Transform* table, int rarity, int place) {
    const std::string name = "GachaRateRow" + std::to_string(rarity);
    auto* go = engine::GameObject::Create(name, table);
    // The anchor is the table's top edge, so lower rows need a negative y: place 2 sits at -192.
    hud::AnchoredRect(go, {0.5f, 1}, {0, -kRowPitch * static_cast<float>(place)}, {620, 88});
    auto* back = go->AddComponent<engine::Image>();
    back->SetColor(kRowBack);
    back->SetRaycastTarget(false);
    auto* row = go->AddComponent<GachaRateRowUI>();
    auto* stars = engine::GameObject::Create(name + "Stars", go->transform());
    hud::AnchoredRect(stars, {0, 1}, {10, -8}, {150, 24});
    row->rarityStarUI = stars->AddComponent<RarityStarUI>();
    for (int i = 0; i < kStarSlots; ++i) {
        auto* star =
            engine::GameObject::Create(name + "Star" + std::to_string(i), stars->transform());
        hud::AnchoredRect(star, {0, 0.5f}, {static_cast<float>(i) * 25, 0}, {22, 22});
        auto* image = star->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        row->rarityStarUI->starImages.push_back(image);
    }
    row->rarityValueTextUI =
        RowText(go->transform(), name + "Rarity", 10, 150, engine::TextAnchor::MiddleLeft);
    // RowText centres every text vertically; this one moves down 16 to clear the stars that share
    // the row's left end.
    if (auto* rect = row->rarityValueTextUI->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({10, -16});
    row->weightTextUI =
        RowText(go->transform(), name + "Weight", 170, 110, engine::TextAnchor::MiddleRight);
    row->valueUpTextUI =
        RowText(go->transform(), name + "Up", 290, 90, engine::TextAnchor::MiddleCenter);
    row->weightResultTextUI =
        RowText(go->transform(), name + "Result", 390, 110, engine::TextAnchor::MiddleRight);
    row->probabilityTextUI =
        RowText(go->transform(), name + "Share", 510, 100, engine::TextAnchor::MiddleRight);
    return row;
}

}  // namespace

// Units differ: up is a percentage to add, while prob is a fraction, so 0.035 reads "3.5%". The
// result is shown as passed in, not worked out from weight and up.
void GachaRateRowUI::UpdateUI(float weight, float up, float result, float prob, RarityType rarity) {
    hud::SetText(weightTextUI, Fixed("%.1f", static_cast<double>(weight)));
    // An up of 50 gives 1.50 and an up of 0 gives 1.00, the neutral factor.
    const float factor = (up + 100.0f) / 100.0f;
    // Only a weight-up worth showing turns green: 1.01 and under stays plain.
    hud::SetText(valueUpTextUI,
                 factor > 1.01f ? Fixed("<color=green>%.2f</color>", static_cast<double>(factor))
                                : Fixed("%.2f", static_cast<double>(factor)));
    hud::SetText(weightResultTextUI, Fixed("%.1f", static_cast<double>(result)));
    hud::SetText(probabilityTextUI, Fixed("%.1f%%", static_cast<double>(prob * 100.0f)));
    hud::SetText(rarityValueTextUI, hud::Localized(RarityTypeExtensions::LocalizeKey(rarity)));
    if (rarityStarUI) rarityStarUI->Setup(rarity);
}

GachaRateUI::~GachaRateUI() {
    Screens::Clear<IGachaRateUI>(this);
}

// Whatever the callback captures must stay valid for as long as the overlay can be shown, since it
// is called again on each showing.
void GachaRateUI::Setup(std::function<std::vector<GachaRateRow>()> rates) {
    rates_ = std::move(rates);
}

void GachaRateUI::UpdateUI() {
    hud::SetText(titleText, hud::Localized("gacha-rate-header"));
}

void GachaRateUI::Show() {
    OverlayUI::Show();
    // Withdrawing first keeps a repeated Show from offering the button on top of an earlier offer.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "gacha_rate_ok", [this] { PressIfShown(okButton); }, this);
    // The answer's callbacks hold a weak reference, so once the overlay is gone the first reports
    // false and the second does nothing.
    engine::WeakRef<GachaRateUI> self = this;
    answer_.Start(
        [self] {
            const GachaRateUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (GachaRateUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

// Without a callback the list is empty: the rows keep the text they had and only the log prefix is
// written. A rarity absent from the list likewise keeps its earlier figures, and for a duplicate
// the last entry stays on screen.
void GachaRateUI::OnBeforeShown() {
    hud::SetText(okText, hud::Localized("btn-close"));
    const std::vector<GachaRateRow> rows = rates_ ? rates_() : std::vector<GachaRateRow>{};
    std::string line = "GachaRateUI:";
    for (const GachaRateRow& row : rows) {
        const int r = static_cast<int>(row.rarity);
        // The rarity indexes the row array below, so a value outside it is skipped and not logged
        // either.
        if (r < 0 || r >= kRarities) continue;
        if (GachaRateRowUI* ui = gachaRateRowUI[static_cast<std::size_t>(r)])
            ui->UpdateUI(row.weight, row.up, row.result, row.share, row.rarity);
        // Rarity 3 with weight 10, up 50, result 15 and share 0.125 adds " 3 10.0 x1.50 15.0
        // 12.5%".
        char text[96];
        std::snprintf(text, sizeof text, " %d %.1f x%.2f %.1f %.1f%%", r,
                      static_cast<double>(row.weight),
                      static_cast<double>((row.up + 100.0f) / 100.0f),
                      static_cast<double>(row.result), static_cast<double>(row.share * 100.0f));
        line += text;
    }
    engine::Log::Info(line);
}

void GachaRateUI::OnHidden() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the cleanup of OnHidden because the overlay may be destroyed while still open, and the
// script button's callback holds a plain this.
void GachaRateUI::OnDestroy() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IGachaRateUI>(this);
}

GachaRateUI* BuildGachaRateUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kGachaRateRows, parent);
    engine::GameObject* root = rp::Object(objects, "GachaRateUI");
    // The full-size root takes the taps that miss the button, so they don't reach the menu
    // underneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kGachaRateSortingOrder);
    auto* ui = root->AddComponent<GachaRateUI>();
    ui->showAnimationSecs = 0.15f;
    // It closes at once, so what it covered can be pressed straight away.
    ui->hideAnimationSecs = 0;
    ui->titleText = rp::CentredText(objects, "GachaRateTitle");
    ui->titleText->SetFontSize(34);
    // The rarest at the top.
    engine::Transform* table = rp::Object(objects, "GachaRateTable")->transform();
    // The array is indexed by rarity but the places run the other way: rarity kRarities - 1 gets
    // place 0 and rarity 0 the last place.
    for (int r = 0; r < GachaRateUI::kRarities; ++r)
        ui->gachaRateRowUI[static_cast<std::size_t>(r)] =
            BuildRow(table, r, GachaRateUI::kRarities - 1 - r);
    ui->okButton = rp::Button(objects, "GachaRateOk");
    ui->okButton->onClick.AddListener([ui] { ui->Hide(); });
    ui->okText = rp::CentredText(objects, "GachaRateOkText");
    ui->UpdateUI();
    // The base class must be named here: the class's own Setup hides the inherited one, and a
    // plain Setup(nullptr) would just store an empty rates callback.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<IGachaRateUI>(ui);
    return ui;
}

}  // namespace solvane
