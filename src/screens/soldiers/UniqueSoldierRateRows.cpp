/*
 * Shows one rarity as a row: its name and stars, then an icon with name and drop rate for each
 * candidate. InstantiateIconsAndUpdateUI has to run before UpdateRateUI, which only writes to
 * icons that exist and matches them by position, so both need the same candidates in the same
 * order. Icons are kept and reused between fills. A tap goes from the icon to its row and on to
 * the callback held in the row's parentUI.
 */
#include "screens/soldiers/UniqueSoldierRateRows.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "soldiers/UniqueRecruitLogic.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr engine::Color kRecruitRateBack{0.2f, 0.18f, 0.27f, 1};
constexpr engine::Color kRecruitRateGold{1, 0.85f, 0.4f, 1};
constexpr engine::Color kRecruitRateWhite{1, 1, 1, 1};
constexpr engine::Color kRecruitRateNone{0, 0, 0, 0};
// Icons are 106 wide, which leaves a gap of 4. Four of them end at 3 * 110 + 106 = 436 of the
// group's 450; a fifth starts at 440 and runs past its edge.
constexpr float kRecruitIconPitch = 110;

// clang-format off
const std::vector<SoldierScreenRow> kRecruitRateRow = {
    // name                 parent  part      anchor     position    size        colour
    {"RecruitRateBack",     "",     P::Panel, {0.5f, 0.5f}, {0, 0},  {680, 170}, kRecruitRateBack},
    {"RecruitRateRarity",   "",     P::Text,  {0, 1},    {12, -8},   {200, 40},  kRecruitRateGold},
    {"RecruitRateStars",    "",     P::Group, {0, 1},    {12, -56},  {200, 30},  kRecruitRateNone},
    {"RecruitRateIcons",    "",     P::Group, {0, 1},    {220, -8},  {450, 154}, kRecruitRateNone},
};
// The outlines are 98 wide against the icon's 90 and sit 4 higher, which leaves a border of 4
// around the icon.
const std::vector<SoldierScreenRow> kRecruitRateIcon = {
    {"RecruitRateIllusion", "",     P::Panel, {0.5f, 1}, {0, 4},     {98, 98},   {0.33f, 0.3f, 1, 1}},
    {"RecruitRateGod",      "",     P::Panel, {0.5f, 1}, {0, 4},     {98, 98},   {1, 0.8f, 0.27f, 1}},
    {"RecruitRateIcon",     "",     P::Panel, {0.5f, 1}, {0, 0},     {90, 90},   kRecruitRateWhite},
    {"RecruitRateName",     "",     P::Text,  {0.5f, 1}, {0, -94},   {106, 28},  kRecruitRateWhite},
    {"RecruitRateValue",    "",     P::Text,  {0.5f, 1}, {0, -122},  {106, 28},  kRecruitRateGold},
};
// clang-format on

}  // namespace

// --- UniqueSoldierRateRowIconUI ---

void UniqueSoldierRateRowIconUI::Setup(UniqueSoldierRateRowUI* parent) {
    parentUI = parent;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // Reads master at the tap, so an icon reused for another candidate needs no new listener.
    // Before the first UpdateUI it is null and OnClick ignores the tap.
    button->onClick.AddListener([this] { OnClick(master); });
}

void UniqueSoldierRateRowIconUI::UpdateUI(const UniquePlayerParamMaster& kind) {
    // Only the address is kept for later taps, so the entry has to outlive the icon's use of it.
    master = &kind;
    if (iconImage) iconImage->SetSprite(SpriteLoader::Load(kind.iconKey()));
    // Both outlines are set on each call, because a reused icon may still show the one of its last
    // candidate. Other rarities get neither.
    hud::SetActiveIfDiffers(outlineGod, kind.rarity == RarityType::God);
    hud::SetActiveIfDiffers(outlineIllusion, kind.rarity == RarityType::Illusion);
    hud::SetText(nameText, kind.name());
}

void UniqueSoldierRateRowIconUI::UpdateDropRate(float dropRate) {
    // Not-a-number stands for a soldier already acquired. It has to be caught before the
    // formatting, which would print it as a number.
    if (std::isnan(dropRate)) {
        hud::SetText(rateText, hud::Localized("msg-acquired"));
        return;
    }
    char shown[32];
    // The rate is a fraction: 0.015 is shown as "1.50%".
    std::snprintf(shown, sizeof shown, "%.2f%%", static_cast<double>(dropRate) * 100.0);
    hud::SetText(rateText, shown);
}

void UniqueSoldierRateRowIconUI::OnClick(const UniquePlayerParamMaster* kind) {
    if (kind && parentUI) parentUI->OnDetailClick(*kind);
}

// --- UniqueSoldierRateRowUI ---

void UniqueSoldierRateRowUI::InstantiateIconsAndUpdateUI(
    const std::vector<const UniquePlayerParamMaster*>& candidates, RarityType rarity) {
    hud::SetText(rarityValueTextUI, hud::Localized(RarityTypeExtensions::LocalizeKey(rarity)));
    if (rarityStarUI) rarityStarUI->Setup(rarity);
    // Hides the icons of the last fill first. After five candidates, a fill with three shows icons
    // 0 to 2 again and leaves 3 and 4 hidden.
    for (UniqueSoldierRateRowIconUI* icon : icons)
        hud::SetActiveIfDiffers(icon->gameObject(), false);
    std::size_t k = 0;
    for (const UniquePlayerParamMaster* candidate : candidates) {
        if (!candidate) continue;
        // Null candidates do not advance k, so A, null, B use icons 0 and 1. As k grows by one and
        // MakeIcon appends, a new icon lands exactly at index k.
        UniqueSoldierRateRowIconUI* icon = k < icons.size() ? icons[k] : MakeIcon(k);
        ++k;
        icon->UpdateUI(*candidate);
        hud::SetActiveIfDiffers(icon->gameObject(), true);
    }
    InstantiatedIcons = true;
}

void UniqueSoldierRateRowUI::UpdateRateUI(
    const std::vector<const UniquePlayerParamMaster*>& candidates, RarityType rarity) {
    // One rate is fetched for the rarity and written to each candidate's icon; it is not divided
    // among them here.
    const float rate = UniqueRecruitLogic::GetRateByRarity(rarity);
    std::size_t k = 0;
    for (const UniquePlayerParamMaster* candidate : candidates) {
        if (!candidate) continue;
        // Counts as the fill does, skipping nulls, or rates would shift to the wrong icons. A
        // candidate without an icon is passed over.
        if (k < icons.size()) icons[k]->UpdateDropRate(rate);
        ++k;
    }
}

void UniqueSoldierRateRowUI::OnDetailClick(const UniquePlayerParamMaster& kind) {
    if (parentUI) parentUI(kind);
}

int32_t UniqueSoldierRateRowUI::ShownIcons() const {
    int32_t shown = 0;
    // Looks at each icon's own active flag, so the count does not depend on whether the row itself
    // is visible.
    for (const UniqueSoldierRateRowIconUI* icon : icons)
        shown += icon->gameObject()->activeSelf() ? 1 : 0;
    return shown;
}

UniqueSoldierRateRowIconUI* UniqueSoldierRateRowUI::MakeIcon(std::size_t index) {
    auto* go = engine::GameObject::Create("RecruitRateIcon" + std::to_string(index),
                                          content ? content : transform());
    hud::AnchoredRect(go, {0, 1}, {kRecruitIconPitch * static_cast<float>(index), 0}, {106, 154});
    const SoldierScreenObjects built = BuildSoldierScreenRows(kRecruitRateIcon, go->transform());
    auto* icon = go->AddComponent<UniqueSoldierRateRowIconUI>();
    icon->iconImage = built.at("RecruitRateIcon")->GetComponent<engine::Image>();
    icon->nameText = built.at("RecruitRateName")->GetComponent<engine::Text>();
    icon->rateText = built.at("RecruitRateValue")->GetComponent<engine::Text>();
    icon->nameText->SetAlignment(engine::TextAnchor::MiddleCenter);
    icon->rateText->SetAlignment(engine::TextAnchor::MiddleCenter);
    icon->outlineGod = built.at("RecruitRateGod");
    icon->outlineIllusion = built.at("RecruitRateIllusion");
    // The icon picture is the part that catches the tap for the button on its parent object.
    icon->iconImage->SetRaycastTarget(true);
    icon->button = go->AddComponent<MyButton>();
    icon->button->SetTargetGraphic(icon->iconImage);
    // Comes after the button is assigned, since Setup returns early without one and the icon would
    // not react to taps.
    icon->Setup(this);
    icons.push_back(icon);
    return icon;
}

// Returns a row without icons or a detail callback, placed at the parent's top centre; the caller
// moves it and sets parentUI.
UniqueSoldierRateRowUI* BuildUniqueSoldierRateRow(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("RecruitRateRow", parent);
    hud::AnchoredRect(go, {0.5f, 1}, {0, 0}, {680, 170});
    const SoldierScreenObjects built = BuildSoldierScreenRows(kRecruitRateRow, go->transform());
    auto* row = go->AddComponent<UniqueSoldierRateRowUI>();
    row->rarityValueTextUI = built.at("RecruitRateRarity")->GetComponent<engine::Text>();
    engine::GameObject* stars = built.at("RecruitRateStars");
    row->rarityStarUI = stars->AddComponent<RarityStarUI>();
    // Six stars at a pitch of 30 end at 5 * 30 + 26 = 176 of the group's 200.
    for (int i = 0; i < 6; ++i) {
        auto* star =
            engine::GameObject::Create("RecruitRateStar" + std::to_string(i), stars->transform());
        hud::AnchoredRect(star, {0, 0.5f}, {static_cast<float>(i) * 30.0f, 0}, {26, 26});
        auto* image = star->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        row->rarityStarUI->starImages.push_back(image);
    }
    row->content = built.at("RecruitRateIcons")->transform();
    return row;
}

}  // namespace solvane
