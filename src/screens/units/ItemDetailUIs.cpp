/*
 * Builds and fills two popups, one for a reward's details and one for a chest with its rarity
 * chances. Both come from one layout table: BuildDetail prefixes the names and creates the
 * objects, and FillParts connects the widgets the two screens have in common. UpdateUI looks the
 * reward up by id and rewrites the texts and the icon, while the chest version also asks the
 * open-chest use case for its probabilities. The close action is offered to scripts before showing
 * and withdrawn on hiding and on destruction.
 */
#include "screens/units/ItemDetailUIs.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_OpenChest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizedComponents.h"
#include "items/RewardSampler.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RewardType.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Above every screen whose icons open it (the reward popups at 100, the shops at 110), under
// the questions at 120.
constexpr int kDetailSortingOrder = 116;
// Matches the 150 by 150 Icon row of the layout.
constexpr float kDetailIconSize = 150;
// Rate rows are placed from the top edge of the body: row 0 at -400, row 1 at -454, row 2 at -508.
constexpr float kRateRowTop = -400;
constexpr float kRateRowPitch = 54;

constexpr engine::Color kDetailShade{0, 0, 0, 0.6f};
constexpr engine::Color kDetailBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kDetailWhite{1, 1, 1, 1};
constexpr engine::Color kDetailGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kDetailBand{1, 1, 1, 0.06f};
constexpr engine::Color kDetailClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kDetailClear{0, 0, 0, 0};

// One table for both screens; the names take the screen's prefix. The chest's body is taller
// for its rarity rows.
// clang-format off
const std::vector<SoldierScreenRow> kDetailLayout = {
    // name         parent   part      anchor        position    size         colour
    {"",            "",      P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kDetailShade},
    {"Area",        "",      P::Panel, {0.5f, 0.5f}, {0, 0},     {600, 560},  kDetailBody},
    {"Name",        "Area",  P::Text,  {0.5f, 1},    {0, -24},   {560, 50},   kDetailGold},
    {"Icon",        "Area",  P::Group, {0.5f, 1},    {0, -90},   {150, 150},  kDetailClear},
    {"Desc",        "Area",  P::Text,  {0.5f, 1},    {0, -260},  {540, 130},  kDetailWhite},
    {"Close",       "Area",  P::Panel, {0.5f, 0},    {0, 30},    {220, 80},   kDetailClose},
    {"CloseText",   "Close", P::Text,  {0.5f, 0.5f}, {0, 0},     {210, 70},   kDetailWhite},
};
// clang-format on

struct DetailParts {
    engine::GameObject* root = nullptr;
    SoldierScreenObjects objects;
    // Owns the strings that the layout rows refer to by view while the objects are built.
    std::vector<std::string> names;
};

// Copies the common table, appends the extra rows and puts the prefix before each name, so the two
// screens' objects have different names. With the prefix "ItemDetailUI" the row "Close" becomes
// "ItemDetailUIClose", and the root, whose name is empty, becomes "ItemDetailUI" itself.
DetailParts BuildDetail(engine::Transform* parent, const std::string& prefix, float height,
                        const std::vector<SoldierScreenRow>& extra) {
    DetailParts parts;
    std::vector<SoldierScreenRow> rows = kDetailLayout;
    rows.insert(rows.end(), extra.begin(), extra.end());
    // The rows keep views into these strings, so the vector must not reallocate while it is
    // filled. At most two names are added per row, which this covers.
    parts.names.reserve(rows.size() * 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SoldierScreenRow& row = rows[i];
        parts.names.push_back(prefix + std::string(row.name));
        row.name = parts.names.back();
        // The root keeps its empty parent; for the others an empty parent turns into the bare
        // prefix, which is the root's name.
        if (i > 0) {
            parts.names.push_back(prefix + std::string(row.parent));
            row.parent = parts.names.back();
        }
        // Row 1 is the body, "Area". Its place in the table matters: a row inserted before it
        // would get the height instead.
        if (i == 1) row.size.y = height;
    }
    parts.objects = BuildSoldierScreenRows(rows, parent);
    parts.root = parts.objects.at(prefix);
    parts.root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = parts.root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kDetailSortingOrder);
    parts.root->AddComponent<engine::CanvasGroup>();
    return parts;
}

// A template because the two screens declare the same member names separately, and this code needs
// just those names. The prefix must be the one given to BuildDetail, or the lookups fail.
template <class Screen>
void FillParts(Screen* screen, DetailParts& parts, const std::string& prefix) {
    const auto text = [&](const char* suffix) {
        return parts.objects.at(prefix + suffix)->template GetComponent<engine::Text>();
    };
    screen->nameText = text("Name");
    screen->descText = text("Desc");
    screen->nameText->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->descText->SetAlignment(engine::TextAnchor::UpperCenter);
    text("CloseText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label follows the language, which is set after the scene is built.
    text("CloseText")->gameObject()->template AddComponent<LocalizedText>()->key =
        "item-detail-close";
    // Each screen gets its own copy of the icon template, placed under its Icon group.
    screen->itemIcon = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kDetailIconSize), parts.objects.at(prefix + "Icon")->transform());
    engine::GameObject* close = parts.objects.at(prefix + "Close");
    auto* image = close->template GetComponent<engine::Image>();
    image->SetRaycastTarget(true);
    screen->closeButton = close->template AddComponent<MyButton>();
    screen->closeButton->SetTargetGraphic(image);
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    // A tap outside the body closes it too.
    auto* outside = parts.root->template AddComponent<MyButton>();
    // The full-screen shade serves as the button's graphic, which is why BuildDetail made it a
    // raycast target.
    outside->SetTargetGraphic(parts.root->template GetComponent<engine::Image>());
    outside->onClick.AddListener([screen] { screen->Hide(); });
}

// A missing row clears both texts, so nothing of the previous reward stays on the screen.
void FillReward(const RewardBase* row, ItemIconUI* icon, engine::Text* name, engine::Text* desc) {
    hud::SetText(name, row ? row->name() : std::string());
    hud::SetText(desc, row ? row->desc() : std::string());
    if (icon) icon->Setup(row, std::string(), false);
}

// The owner is the key under which the offer is withdrawn later, so the screens pass themselves
// both here and when withdrawing.
void OfferClose(const void* owner, const std::string& name, MyButton* close) {
    // Drops the offer of an earlier opening first, so showing the screen twice does not leave two
    // offers.
    ScriptButtons::WithdrawIfPlaying(owner);
    ScriptButtons::OfferIfPlaying(
        name,
        [close] {
            // Checked when the script presses, not when the offer is made: the button may have
            // been disabled or hidden in between.
            if (close && close->IsInteractable() && close->gameObject()->activeInHierarchy())
                close->onClick.Invoke();
        },
        owner);
}

}  // namespace

// --- a rarity row ---

std::string ArtifactRateRowUI::PercentText(float percent) {
    char buf[32];
    // Rounds to one decimal before choosing the format, so that a value that rounds to a whole
    // number loses its decimal: 12.34 gives "12.3%", 12.04 gives "12%" and 99.96 gives "100%".
    const float rounded = std::round(percent * 10.0f) / 10.0f;
    // Compared with a small tolerance because tenths are not exact in a float.
    if (std::fabs(rounded - std::round(rounded)) < 1e-4f)
        std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(rounded));
    else
        std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(rounded));
    return buf;
}

void ArtifactRateRowUI::UpdateUI(int32_t rarity, float percent) {
    // Keeps the unrounded value; only the text is rounded.
    shownPercent = percent;
    hud::SetText(nameText, hud::Localized(
                               RarityTypeExtensions::LocalizeKey(static_cast<RarityType>(rarity))));
    hud::SetText(rateText, PercentText(percent));
}

// --- the item detail ---

void ItemDetailUI::UpdateUI(int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* row = master ? master->FindRewardById(rewardId) : nullptr;
    // An unknown id is logged but still goes through FillReward, which blanks the texts.
    if (!row) engine::Log::WarningF("ItemDetailUI: no reward {}", rewardId);
    FillReward(row, itemIcon, nameText, descText);
    engine::Log::InfoF("ItemDetailUI: {} {}", rewardId, nameText ? nameText->text() : "");
}

void ItemDetailUI::OnBeforeShown() {
    OfferClose(this, "item_detail_close", closeButton);
}

void ItemDetailUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void ItemDetailUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IItemDetailUI>(this);
}

// --- the chest detail ---

void ItemChestDetailUI::UpdateUI(int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* row = master ? master->FindRewardById(rewardId) : nullptr;
    RewardSampler* sampler = nullptr;
    // Stays empty when there is no use case or no sampler for this chest; all rows then show 0%.
    std::vector<float> percents;
    if (main && main->useCase &&
        main->useCase->openChest.TryGetSampler(RewardTypeExtensions::ToIndex(rewardId), sampler) &&
        sampler)
        percents = sampler->ToPercentProbabilities();
    std::string logged;
    // Runs over the rows, not over the probabilities, so rows beyond the sampler's list are reset
    // as well. With shares 0.5, 0.25 and 0.25 and five rows, the texts are 50%, 25%, 25%, 0% and
    // 0%.
    for (std::size_t r = 0; r < artifactRateRowUI.size(); ++r) {
        // The sampler gives each rarity's share of 1; the rows show percentages.
        const float p = r < percents.size() ? percents[r] * 100.0f : 0.0f;
        if (artifactRateRowUI[r]) artifactRateRowUI[r]->UpdateUI(static_cast<int32_t>(r), p);
        logged += (logged.empty() ? "" : " ") + ArtifactRateRowUI::PercentText(p);
    }
    FillReward(row, itemIcon, nameText, descText);
    engine::Log::InfoF("ItemChestDetailUI: {} {}", rewardId, logged);
}

void ItemChestDetailUI::OnBeforeShown() {
    OfferClose(this, "chest_detail_close", closeButton);
}

// Once hidden, the screen must no longer be offered to scripts.
void ItemChestDetailUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void ItemChestDetailUI::OnDestroy() {
    // Repeated here for a screen destroyed while still shown, since the offer holds a bare pointer
    // to the close button.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IItemChestDetailUI>(this);
}

ItemDetailUI* BuildItemDetailUI(engine::Transform* parent) {
    const std::string prefix = "ItemDetailUI";
    DetailParts parts = BuildDetail(parent, prefix, 520, {});
    auto* screen = parts.root->AddComponent<ItemDetailUI>();
    FillParts(screen, parts, prefix);
    parts.root->SetActive(false);
    Screens::Set<IItemDetailUI>(screen);
    return screen;
}

// Adds three layout rows per rarity, a band with a name at its left and a value at its right, and
// later finds them again by the same names to attach the row components.
ItemChestDetailUI* BuildItemChestDetailUI(engine::Transform* parent, Main* main) {
    const std::string prefix = "ItemChestDetailUI";
    const int rarities = SolvaneConst::RarityNumber;
    std::vector<SoldierScreenRow> extra;
    std::vector<std::string> names;
    // Three names per rarity are reserved in advance because the layout rows hold views into them;
    // a reallocation would leave those views dangling. BuildDetail makes its own prefixed copies,
    // so this vector is needed only until it returns.
    names.reserve(static_cast<std::size_t>(rarities) * 3);
    for (int r = 0; r < rarities; ++r) {
        const float y = kRateRowTop - static_cast<float>(r) * kRateRowPitch;
        names.push_back("Rate" + std::to_string(r));
        const std::string_view rowName = names.back();
        extra.push_back({rowName, "Area", P::Panel, {0.5f, 1}, {0, y}, {460, 48}, kDetailBand});
        names.push_back(std::string(rowName) + "Name");
        extra.push_back(
            {names.back(), rowName, P::Text, {0, 0.5f}, {16, 0}, {260, 44}, kDetailWhite});
        names.push_back(std::string(rowName) + "Value");
        extra.push_back(
            {names.back(), rowName, P::Text, {1, 0.5f}, {-16, 0}, {160, 44}, kDetailGold});
    }
    // The body grows by 54 per rarity, the same as kRateRowPitch, so the distance between the last
    // row and the close button stays the same however many rarities there are. The two numbers
    // must change together.
    DetailParts parts = BuildDetail(parent, prefix, 560 + static_cast<float>(rarities) * 54, extra);
    auto* screen = parts.root->AddComponent<ItemChestDetailUI>();
    FillParts(screen, parts, prefix);
    // The body grew: the rows sit above the close button.
    for (int r = 0; r < rarities; ++r) {
        const std::string name = prefix + "Rate" + std::to_string(r);
        auto* row = parts.objects.at(name)->AddComponent<ArtifactRateRowUI>();
        row->nameText = parts.objects.at(name + "Name")->GetComponent<engine::Text>();
        row->rateText = parts.objects.at(name + "Value")->GetComponent<engine::Text>();
        row->rateText->SetAlignment(engine::TextAnchor::MiddleRight);
        // Pushed in rarity order, since UpdateUI takes the position in this vector as the rarity.
        screen->artifactRateRowUI.push_back(row);
    }
    // Needed before the first UpdateUI, which reaches the chest samplers through this pointer.
    screen->Setup(main);
    parts.root->SetActive(false);
    Screens::Set<IItemChestDetailUI>(screen);
    return screen;
}

}  // namespace solvane
