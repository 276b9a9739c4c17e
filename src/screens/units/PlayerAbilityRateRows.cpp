/*
 * Builds and fills the rows of the drop-rate list, one rarity to a row. A row's UpdateUI picks the
 * abilities of its rarity out of the full list and asks IconAt for one icon after another, which
 * reuses the icons it has and builds another when they run out. The rate comes from the row's
 * getDropRate, which has to be set before UpdateUI runs, and a press is handed on through
 * parentUI.
 */
#include "screens/units/PlayerAbilityRateRows.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/SoldierAbilityTable.h"
#include "screens/units/AbilityRowLooks.h"
#include "screens/units/UnitScreenParts.h"
#include "ui/HudCommon.h"

namespace solvane {

using namespace unit_parts;

namespace {

constexpr engine::Color kRateRowBack{0.2f, 0.18f, 0.27f, 1};
constexpr float kIconPitch = 110;

// The row: rarity name and stars on the left, the icons in a line after them.
const std::vector<SoldierScreenRow> kRateRows = {
    {"RateBack", "", P::Panel, Centre, {0, 0}, {680, 150}, kRateRowBack},
    {"RateRarity", "", P::Text, TopLeft, {12, -8}, {200, 40}, kGold},
    {"RateStars", "", P::Text, TopLeft, {12, -52}, {200, 36}, kGold},
    {"RateIcons", "", P::Group, TopLeft, {220, -8}, {450, 134}, kNone},
};

const std::vector<SoldierScreenRow> kRateIconRows = {
    {"RateIcon", "", P::Panel, Top, {0, 0}, {90, 90}, kWhite},
    {"RateIconText", "", P::Text, Top, {0, -94}, {100, 36}, kWhite},
};

}  // namespace

// Keeps the address of the ability, not a copy, so the table row must outlive the icon's use of
// it.
void PlayerAbilityRateRowIconUI::UpdateUI(const SoldierAbilityMaster& ability, float dropRate) {
    master = &ability;
    if (iconImage) iconImage->SetSprite(SpriteLoader::Load(ability.iconKey()));
    hud::SetText(rateText, ability_rows::PercentText(dropRate));
}

void PlayerAbilityRateRowUI::UpdateUI(const std::vector<SoldierAbilityMaster>& randomAbilityMasters,
                                      RarityType rarity) {
    master = rarity;
    hud::SetText(rarityValueTextUI, RarityTypeExtensions::LocalizedName(rarity));
    std::string stars;
    // The bound is inclusive, so the rarity with value 0 gets one star and the one with value 2
    // gets three.
    for (int i = 0; i <= static_cast<int>(rarity); ++i) stars += "\u2605";
    hud::SetText(rarityStarUI, stars);
    // A reused row may hold more icons than this rarity needs. Hiding all of them first keeps
    // leftovers of the previous rarity from showing.
    for (PlayerAbilityRateRowIconUI* icon : icons)
        hud::SetActiveIfDiffers(icon->gameObject(), false);
    std::size_t used = 0;
    for (const SoldierAbilityMaster& ability : randomAbilityMasters) {
        if (ability.rarityType != rarity) continue;
        // The counter moves on for matching abilities only, so the icons stay packed from the left
        // without gaps.
        PlayerAbilityRateRowIconUI* icon = IconAt(used++);
        hud::SetActiveIfDiffers(icon->gameObject(), true);
        icon->UpdateUI(ability, getDropRate ? getDropRate(ability) : 0.0f);
    }
}

// Expects indices to be asked for in rising order from 0, as UpdateUI does. A new icon is appended
// at the end, so its place in the vector matches the index only when the index equals the current
// size.
PlayerAbilityRateRowIconUI* PlayerAbilityRateRowUI::IconAt(std::size_t index) {
    if (index < icons.size()) return icons[index];
    auto* go = engine::GameObject::Create("RateIcon" + std::to_string(index),
                                          content ? content : transform());
    // Icons stand side by side at a pitch of 110: icon 0 at x = 0, icon 3 at x = 330.
    hud::AnchoredRect(go, TopLeft, {kIconPitch * static_cast<float>(index), 0}, {100, 134});
    const SoldierScreenObjects built = BuildSoldierScreenRows(kRateIconRows, go->transform());
    auto* icon = go->AddComponent<PlayerAbilityRateRowIconUI>();
    icon->iconImage = ImageOf(built, "RateIcon");
    icon->rateText = TextOf(built, "RateIconText");
    if (icon->rateText) icon->rateText->SetAlignment(engine::TextAnchor::MiddleCenter);
    icon->Setup(this);
    icons.push_back(icon);
    return icon;
}

void PlayerAbilityRateRowUI::OnCostClicked() {
    if (parentUI) parentUI(*this);
}

// Counts by each icon's own active flag, so the result is the same whether or not the row itself
// is visible.
int32_t PlayerAbilityRateRowUI::shownIcons() const {
    int32_t n = 0;
    for (const PlayerAbilityRateRowIconUI* icon : icons)
        n += icon->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

PlayerAbilityRateRowUI* BuildPlayerAbilityRateRow(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("AbilityRateRow", parent);
    hud::AnchoredRect(go, Top, {0, 0}, {680, 150});
    const SoldierScreenObjects built = BuildSoldierScreenRows(kRateRows, go->transform());
    auto* row = go->AddComponent<PlayerAbilityRateRowUI>();
    row->rarityValueTextUI = TextOf(built, "RateRarity");
    row->rarityStarUI = TextOf(built, "RateStars");
    row->content = built.at("RateIcons")->transform();
    return row;
}

}  // namespace solvane
