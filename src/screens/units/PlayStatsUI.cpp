/*
 * Builds the lifetime statistics screen and keeps its rows filled from the save. BuildPlayStatsUI
 * lays out the scene, hands the screen a function that makes rows, runs Setup once and registers
 * the hidden screen. Setup creates the rows and files them in two maps, one keyed by category and
 * one by ad type; the combined size of the maps decides where the next row goes. Later updates
 * look a row up in its map, read the current value from the play or analytics record and write it
 * again, with 0 standing in for a missing record.
 */
#include "screens/units/PlayStatsUI.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/DeveloperSwitches.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/MasterText.h"
#include "save/AnalyticsData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kStatsSortingOrder = 86;
constexpr float kStatsRowTop = -110;
constexpr float kStatsRowPitch = 58;

constexpr engine::Color kStatsShade{0, 0, 0, 0.6f};
constexpr engine::Color kStatsBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kStatsWhite{1, 1, 1, 1};
constexpr engine::Color kStatsGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kStatsBand{1, 1, 1, 0.06f};
constexpr engine::Color kStatsClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kStatsClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kStatsLayout = {
    // name             parent         part      anchor        position   size         colour
    {"PlayStatsUI",     "",            P::Panel, {0.5f, 0.5f}, {0, 0},    {720, 1280}, kStatsShade},
    {"PlayStatsArea",   "PlayStatsUI", P::Panel, {0.5f, 0.5f}, {0, 0},    {640, 1100}, kStatsBody},
    {"PlayStatsTitle",  "PlayStatsArea", P::Text, {0.5f, 1},   {0, -24},  {580, 60},   kStatsGold},
    {"PlayStatsRows",   "PlayStatsArea", P::Group, {0.5f, 1},  {0, 0},    {640, 1100}, kStatsClear},
    {"PlayStatsClose",  "PlayStatsArea", P::Panel, {0.5f, 0},  {0, 30},   {220, 80},   kStatsClose},
    {"PlayStatsCloseText", "PlayStatsClose", P::Text, {0.5f, 0.5f}, {0, 0}, {210, 70}, kStatsWhite},
};
// clang-format on

constexpr PlayStatsCategory kStandardRows[] = {
    PlayStatsCategory::PlayTime,    PlayStatsCategory::MaxDepth,    PlayStatsCategory::Rebirth,
    PlayStatsCategory::TotalDamage, PlayStatsCategory::MonsterKill, PlayStatsCategory::PlayerDead,
    PlayStatsCategory::MonsterTap,
};
// The order here is the order on screen. An ad type missing from this list gets no row, even with
// the debug rows switched on.
constexpr AdsType kAdsRows[] = {
    AdsType::Skill,       AdsType::Quest, AdsType::ShopRoulette, AdsType::ShopDia,
    AdsType::ReturnBonus, AdsType::Gacha, AdsType::Treasure,
};

// The text behind the key supplies the unit and its position around the number, so languages can
// place it differently.
std::string WithUnit(const char* key, double num) {
    return MasterText::Format(key, {num});
}

// Builds the row's objects under names that carry the index, then finds the two texts again by
// those names. The index is used for the names and the height only; what the row shows is decided
// later by UpdateUI or UpdateAdsUI.
PlayStatsRowUI* MakeStatsRow(engine::Transform* parent, int32_t index) {
    const std::string name = "PlayStatsRow" + std::to_string(index);
    const std::string title = name + "Title", value = name + "Value";
    // Counts downwards from the top edge of the parent: row 0 sits at -110, row 1 at -168 and row
    // 6, the last standard one, at -110 - 6 * 58 = -458. Rows are 52 high, which leaves a gap of 6
    // at this pitch.
    const float y = kStatsRowTop - static_cast<float>(index) * kStatsRowPitch;
    const std::vector<SoldierScreenRow> layout = {
        {name, "", P::Panel, {0.5f, 1}, {0, y}, {580, 52}, kStatsBand},
        {title, name, P::Text, {0, 0.5f}, {16, 0}, {330, 48}, kStatsWhite},
        {value, name, P::Text, {1, 0.5f}, {-16, 0}, {230, 48}, kStatsWhite},
    };
    const SoldierScreenObjects objects = BuildSoldierScreenRows(layout, parent);
    auto* row = objects.at(name)->AddComponent<PlayStatsRowUI>();
    row->titleText = objects.at(title)->GetComponent<engine::Text>();
    row->numText = objects.at(value)->GetComponent<engine::Text>();
    row->numText->SetAlignment(engine::TextAnchor::MiddleRight);
    return row;
}

// The records, once the save has made them (the screen is built before the game starts).
PlayData* StatsPlay() {
    return hud::CurrentPlay();
}

// Gives null when there is no save manager, no analytics record yet, or a record of another type,
// for which the dynamic_cast fails. Callers show 0 in these cases.
AnalyticsData* StatsAnalytics() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::analytics)) return nullptr;
    return dynamic_cast<AnalyticsData*>(&save->Record(SaveRecordSlot::analytics));
}

}  // namespace

// --- a row ---

std::string PlayStatsRowUI::PlayTimeText(double seconds) {
    // NaN, infinities, zero and negative values all become 0, which is shown as zero minutes.
    const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0;
    // The cap comes before the cast because converting a double outside the range of int64_t is
    // undefined behaviour. Below it the whole seconds are exact in a double.
    const auto total = static_cast<int64_t>(std::min(whole, 9.0e15));
    const int64_t days = total / 86400;
    // Remainders peel off the larger units. 93784 seconds give 1 day, 26 % 24 = 2 hours and 1563 %
    // 60 = 3 minutes, with 4 seconds dropped.
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    std::string text;
    if (days >= 1) text += std::to_string(days) + hud::Localized("day");
    // Judged apart from the days, so 86460 seconds read as one day and one minute with no zero
    // hours between them.
    if (hours > 0) text += std::to_string(hours) + hud::Localized("hour");
    text += std::to_string(minutes) + hud::Localized("minute");
    return text;
}

// The result becomes the tail of a localisation key in UpdateAdsUI, so a changed name here needs
// the matching text key changed too.
std::string PlayStatsRowUI::AdsName(AdsType type) {
    switch (type) {
        case AdsType::Skill:
            return "skill";
        case AdsType::Quest:
            return "quest";
        case AdsType::ShopRoulette:
            return "shoproulette";
        case AdsType::ShopDia:
            return "shopdia";
        case AdsType::ReturnBonus:
            return "returnbonus";
        case AdsType::Gacha:
            return "gacha";
        case AdsType::Treasure:
            return "treasure";
        default:
            // A type without a name falls back to its number, which still gives a distinct key.
            return std::to_string(static_cast<int>(type));
    }
}

// The title is written for whatever category comes in, the number only for those listed in the
// switch. Any other category leaves the number text as it was.
void PlayStatsRowUI::UpdateUI(PlayStatsCategory category, double num) {
    hud::SetText(titleText, hud::Localized(PlayStatsExtensions::ToLocalKey(category)));
    switch (category) {
        case PlayStatsCategory::PlayTime:
            hud::SetText(numText, PlayTimeText(num));
            break;
        case PlayStatsCategory::MaxDepth:
            hud::SetText(numText, WithUnit("depth-unit", num));
            break;
        case PlayStatsCategory::TotalDamage:
            // Total damage can outgrow a plain number on the label, so it goes through BigInteger
            // for its readable form.
            hud::SetText(numText, BigInteger(num).ToReadableString());
            break;
        case PlayStatsCategory::MonsterKill:
            hud::SetText(numText, WithUnit("kill-unit", num));
            break;
        case PlayStatsCategory::TotalRealMoney:
            hud::SetText(numText, WithUnit("purchase-unit", num));
            break;
        case PlayStatsCategory::Rebirth:
        case PlayStatsCategory::PlayerDead:
        case PlayStatsCategory::MonsterTap:
            hud::SetText(numText, WithUnit("num-unit", num));
            break;
        default:
            break;
    }
}

// The title key joins the WatchAds category key, a hyphen and the name of the type, such as
// "-shoproulette" at the end for the roulette.
void PlayStatsRowUI::UpdateAdsUI(AdsType type, double num) {
    hud::SetText(titleText,
                 hud::Localized(PlayStatsExtensions::ToLocalKey(PlayStatsCategory::WatchAds) + "-" +
                                AdsName(type)));
    hud::SetText(numText, WithUnit("num-unit", num));
}

// --- the screen ---

PlayStatsRowUI* PlayStatsUI::MakeRow() {
    // The count is taken before the new row is stored in a map, so it equals the index of the next
    // free place. Without a row function the result is null and the callers skip the row.
    return rowUI ? rowUI(RowCount()) : nullptr;
}

// Needs rowUI and showDebugPlayStats to be set beforehand, as both are read here.
void PlayStatsUI::Setup() {
    rows.clear();
    adsRows.clear();
    for (PlayStatsCategory category : kStandardRows) CreateRow(category);
    // Either the flag given at build time or the developer switch is enough. With both off the
    // screen has 7 rows, otherwise 7 + 1 + 7 = 15.
    if (showDebugPlayStats || DeveloperSwitches::ShowDebugPlayStats()) {
        CreateRow(PlayStatsCategory::TotalRealMoney);
        for (AdsType type : kAdsRows) CreateAdsRow(type);
    }
}

void PlayStatsUI::CreateRow(PlayStatsCategory category) {
    PlayStatsRowUI* row = MakeRow();
    if (!row) return;
    PlayData* play = StatsPlay();
    row->UpdateUI(category, play ? play->playStats.GetValue(category) : 0.0);
    // Storing the row raises RowCount and so moves the next row down one place. A category must be
    // created once only: a second row for it would replace the entry without raising the count.
    rows[category] = row;
}

void PlayStatsUI::CreateAdsRow(AdsType type) {
    PlayStatsRowUI* row = MakeRow();
    if (!row) return;
    AnalyticsData* analytics = StatsAnalytics();
    row->UpdateAdsUI(type, analytics ? analytics->GetAdsValue(type) : 0);
    adsRows[type] = row;
}

void PlayStatsUI::UpdateUI(PlayStatsCategory category) {
    const auto found = rows.find(category);
    // A category without a row is ignored, so UpdateRow may be called for any number, including
    // the money category while the debug rows are absent.
    if (found == rows.end() || !found->second) return;
    PlayData* play = StatsPlay();
    found->second->UpdateUI(category, play ? play->playStats.GetValue(category) : 0.0);
}

void PlayStatsUI::UpdateAdsUI(AdsType type) {
    const auto found = adsRows.find(type);
    if (found == adsRows.end() || !found->second) return;
    AnalyticsData* analytics = StatsAnalytics();
    found->second->UpdateAdsUI(type, analytics ? analytics->GetAdsValue(type) : 0);
}

void PlayStatsUI::OnBeforeShown() {
    for (PlayStatsCategory category : kStandardRows) UpdateUI(category);
    // The switch may have been turned on after Setup. The updates then find no debug rows and do
    // nothing; no rows are created here.
    if (showDebugPlayStats || DeveloperSwitches::ShowDebugPlayStats()) {
        UpdateUI(PlayStatsCategory::TotalRealMoney);
        for (AdsType type : kAdsRows) UpdateAdsUI(type);
    }
    // Withdrawing first keeps a single offer for this screen when it is shown again without having
    // been hidden.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "playstats_close",
        [this] {
            // A scripted press obeys the same conditions as a finger: the button must be
            // interactable and visible through all its parents.
            if (closeButton && closeButton->IsInteractable() &&
                closeButton->gameObject()->activeInHierarchy())
                closeButton->onClick.Invoke();
        },
        this);
}

void PlayStatsUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void PlayStatsUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Passes this screen along with the interface, so that the registry can tell whose entry is
    // being taken out.
    Screens::Clear<IPlayStatsUI>(this);
}

PlayStatsUI* BuildPlayStatsUI(engine::Transform* parent, bool showDebugPlayStats) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kStatsLayout, parent);
    const auto text = [&](std::string_view name) {
        return objects.at(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = objects.at("PlayStatsUI");
    // The full-size shade takes the touches, which would otherwise reach whatever lies behind the
    // screen.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kStatsSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<PlayStatsUI>();
    screen->content = objects.at("PlayStatsRows")->transform();
    engine::Transform* content = screen->content;
    // Captures the content pointer by value rather than the local objects map, because the
    // function outlives this call.
    screen->rowUI = [content](int32_t index) { return MakeStatsRow(content, index); };
    text("PlayStatsTitle")->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The labels follow the language, which is set after the scene is built.
    text("PlayStatsTitle")->gameObject()->AddComponent<LocalizedText>()->key = "playstats-title";
    text("PlayStatsCloseText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    text("PlayStatsCloseText")->gameObject()->AddComponent<LocalizedText>()->key =
        "item-detail-close";
    engine::GameObject* close = objects.at("PlayStatsClose");
    auto* image = close->GetComponent<engine::Image>();
    image->SetRaycastTarget(true);
    screen->closeButton = close->AddComponent<MyButton>();
    screen->closeButton->SetTargetGraphic(image);
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    // Must be set before Setup, which decides from it whether the debug rows exist.
    screen->showDebugPlayStats = showDebugPlayStats;
    screen->Setup();
    // Hidden before it is registered, so whoever fetches the screen from the registry finds it
    // closed and ready to show.
    root->SetActive(false);
    Screens::Set<IPlayStatsUI>(screen);
    return screen;
}

}  // namespace solvane
