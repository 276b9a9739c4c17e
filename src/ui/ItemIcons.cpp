/*
 * Turns reward rows into icons, strips of icons and reward buttons, and leads a tap on an icon to
 * the detail screen for that kind of reward. The id and big-number forms of Setup look up or
 * format their input and end in the row-based Setup, which picks sprites, toggles parts and wires
 * the button. Strips fill their slots first and lay them out afterwards, because the layout reads
 * which icons are active. A tap runs OnClickIcon, which asks ItemIconClickTargetOf for the target
 * and fills the screen it finds. Managers and screens are looked up at each use and may be null,
 * in which case that step is skipped.
 */
#include "ui/ItemIcons.h"

#include <algorithm>

#include "app/DefineManager.h"
#include "app/ResourceManager.h"
#include "app/screens/ItemDetailScreens.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/SoldierMenuScreens.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/CurrencyUI.h"
#include "ui/LayoutHelpers.h"

namespace solvane {

namespace {

// Currency kinds fill the block 100 to 199. RewardButton::UpdateUI relies on that block when it
// subtracts 100 to get the CurrencyType, so kind 103 becomes currency 3.
bool IsCurrencyKind(RewardType type) {
    const int32_t v = ToInt(type);
    return v >= 100 && v <= 199;
}

// These kinds take their sprite from shopIconKey instead of iconKey, and Setup hides their stars.
bool IsShopKind(RewardType type) {
    return type == RewardType::QuestAuto || type == RewardType::SkillRecovery ||
           type == RewardType::MagicKey || type == RewardType::Roulette;
}

// The rarity's number is the index into the list, so the sprites must be in enum order. A number
// outside the list gives null instead of a read past the end.
engine::SpritePtr SpriteOf(const std::vector<engine::SpritePtr>& sprites, RarityType rarity) {
    const int32_t index = ToInt(rarity);
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

engine::SpritePtr LoadSprite(const std::string& key) {
    ResourceManager* res = Mgr::ResOrNull();
    return res ? res->Load<engine::Sprite>(key) : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Null when master data is not there or has no such row. Setup ignores a null row, so callers pass
// the result on unchecked.
const RewardBase* FindReward(int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? master->FindRewardById(rewardId) : nullptr;
}

// Pairs as parallel arrays.
std::pair<std::vector<int32_t>, std::vector<int32_t>> Split(
    const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    // Both arrays get one entry per pair in the same order, so index i names the same reward in
    // each, as FillSlot expects.
    std::pair<std::vector<int32_t>, std::vector<int32_t>> out;
    for (const auto& [id, value] : rewards) {
        out.first.push_back(id);
        out.second.push_back(value);
    }
    return out;
}

// Slot i of a strip: hidden past the ids or for id -1, else the id's row with the value.
void FillSlot(ItemIconUI* icon, std::size_t i, const std::vector<int32_t>& ids,
              const std::vector<int32_t>& values) {
    if (!icon) return;
    // The size test has to come first, since ids[i] may only be read for a slot that has an id.
    if (i >= ids.size() || ids[i] == -1) {
        icon->gameObject()->SetActive(false);
        return;
    }
    icon->gameObject()->SetActive(true);
    // A missing value counts as 0 and is still printed: ids {5, 7} with values {3} show 3 in slot
    // 0 and 0 in slot 1. Every filled slot is clickable.
    icon->Setup(ids[i], i < values.size() ? values[i] : 0, true, false, false, std::nullopt);
}

// Null icons are dropped, so the result can be shorter than the input. Inactive icons stay in,
// because the layout skips them itself and they may be shown again later.
std::vector<engine::RectTransform*> RectsOf(const std::vector<ItemIconUI*>& icons) {
    std::vector<engine::RectTransform*> rects;
    for (ItemIconUI* icon : icons)
        if (icon) rects.push_back(icon->gameObject()->GetComponent<engine::RectTransform>());
    return rects;
}

// The first matching row wins. The result points into the master table and is valid only as long
// as its rows are not moved; null means the type has no row.
const RandomAbilityMaster* RandomRowOf(const MasterManager& master, int32_t playerIndex) {
    for (const RandomAbilityMaster& row : master.randomAbilityTable.rows)
        if (row.PlayerIndex() == playerIndex) return &row;
    return nullptr;
}

}  // namespace

void ShowRarityStars(const std::vector<engine::Image*>& stars, RarityType rarity, bool hidden) {
    const DefineManager* define = Mgr::DefineOrNull();
    // Rarities count from 0, stars from 1: rarity 2 gives a count of 3 and lights stars 0, 1 and
    // 2. A count above the number of stars just lights them all.
    const int32_t count = ToInt(rarity) + 1;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i];
        if (!star) continue;
        const bool shown = !hidden && static_cast<int32_t>(i) < count;
        star->gameObject()->SetActive(shown);
        // All lit stars share one sprite, chosen by the rarity and not by the star's position.
        // Hidden stars keep their old sprite, which is replaced when they are next lit.
        if (shown && define) star->SetSprite(SpriteOf(define->starSprites, rarity));
    }
}

// Decides from the row alone and opens nothing; OnClickIcon acts on the answer. A kind that is not
// listed here falls to the default, so a new reward kind has no tap action until it gets a case.
ItemIconClickTarget ItemIconClickTargetOf(const RewardBase& row) {
    switch (row.rewardType) {
        case RewardType::Coin:
        case RewardType::Gem:
        case RewardType::Diamond:
        case RewardType::EventGem:
        case RewardType::EventTicket:
        case RewardType::Emerald:
        case RewardType::SoldierEXP:
        case RewardType::SoldierAP:
        case RewardType::SoldierExpTicket:
        case RewardType::SecretBossTicket:
        case RewardType::ImmortalPotion:
        case RewardType::UniqueSoldierInheritanceStatus:
        case RewardType::UniqueSoldierInheritanceAbility:
        case RewardType::QuestAuto:
        case RewardType::MonsterLongTap:
        case RewardType::SkillRecovery:
        case RewardType::MagicKey:
        case RewardType::Roulette:
        case RewardType::RemoveAds:
        case RewardType::GameSpeedUp:
        case RewardType::ExpandLodging:
        case RewardType::UnlockForming:
        case RewardType::BarExp:
            return ItemIconClickTarget::ItemDetail;
        case RewardType::Artifact:
            return ItemIconClickTarget::ArtifactDetail;
        case RewardType::SoldierAbility:
        case RewardType::UniqueSoldierAbility: {
            // The ability type exists on EquipMaster only, so the row is cast down at run time. A
            // row of another class gives null and goes to ArtifactDetail, as does every
            // UniqueSoldierAbility.
            const auto* equip = dynamic_cast<const EquipMaster*>(&row);
            return equip && row.rewardType == RewardType::SoldierAbility &&
                           equip->abilityType == AbilityType::PlayerEliteUp
                       ? ItemIconClickTarget::EliteDetail
                       : ItemIconClickTarget::ArtifactDetail;
        }
        case RewardType::Chest:
            return ItemIconClickTarget::ChestDetail;
        case RewardType::RandomAbility:
            return ItemIconClickTarget::AbilityRate;
        case RewardType::CharacterUnlock:
        case RewardType::CharacterLock:
        case RewardType::NewCharacter:
            return ItemIconClickTarget::CharaInfo;
        default:
            return ItemIconClickTarget::Nothing;
    }
}

// --- ItemIconUI --------------------------------------------------------------------------------

void ItemIconUI::Setup(const RewardBase* row, const std::string& value, bool isClick, bool disable,
                       bool isHideStar, std::optional<RarityType> overrideViewRarity,
                       int32_t generalValue1) {
    // Without a row the icon keeps its previous look, button action and stored reward.
    if (!row) return;
    reward = row;
    const RarityType viewRarity = overrideViewRarity.value_or(row->rarityType);
    SetActive(outlineGod, viewRarity == RarityType::God);
    SetActive(outlineIllusion, viewRarity == RarityType::Illusion);

    const RewardType kind = row->rewardType;
    if (iconImage) {
        engine::RectTransform* rect =
            iconImage->gameObject()->GetComponent<engine::RectTransform>();
        // Both branches set the offsets because icons are reused: a slot that held a chest must
        // get its inset back for the next reward. With the stretched anchors of a 100 unit
        // template, a chest is drawn 140 units wide (100 + 2 * 20) and anything else 70 (100 - 2 *
        // 15).
        if (kind == RewardType::Chest) {
            if (rect) {
                rect->SetOffsetMin({-kChestIconOutset, -kChestIconOutset});
                rect->SetOffsetMax({kChestIconOutset, kChestIconOutset});
            }
            iconImage->SetSprite(row->iconSprite());
        } else {
            if (rect) {
                rect->SetOffsetMin({kIconInset, kIconInset});
                rect->SetOffsetMax({-kIconInset, -kIconInset});
            }
            iconImage->SetSprite(
                LoadSprite(IsShopKind(kind) ? row->shopIconKey() : row->iconKey()));
        }
    }

    const DefineManager* define = Mgr::DefineOrNull();
    // Stars follow the row's own rarity even when overrideViewRarity changes the frame and
    // outlines. Shop and currency kinds show none, whatever isHideStar says.
    ShowRarityStars(starImages, row->rarityType,
                    IsShopKind(kind) || IsCurrencyKind(kind) || isHideStar);
    if (frameImage && define) frameImage->SetSprite(SpriteOf(define->itemIconFrames, viewRarity));

    if (!value.empty()) {
        // The amount passes through the "unit-item" text pattern here, while SetValueText writes
        // its text without it.
        if (valueText) valueText->SetText(MasterText::Format("unit-item", {value}));
        SetActive(valueObj, true);
    } else {
        SetActive(valueObj, false);
    }

    if (isClick && myButton) {
        // Icons are filled again and again, so the old listener goes first; otherwise one tap
        // would run the action of each row the icon had been given as clickable.
        myButton->onClick.RemoveAllListeners();
        // The listener holds the row's pointer, not a copy, so the row must outlive it.
        // generalValue1 is copied and reaches OnClickIcon unchanged.
        myButton->onClick.AddListener([row, generalValue1] { OnClickIcon(*row, generalValue1); });
    }
    SetActive(disableUI, disable);

    if (metaIconImage) {
        const RewardMetaType meta = row->rewardMetaType();
        if (meta == RewardMetaType::None) {
            metaIconImage->gameObject()->SetActive(false);
        } else {
            metaIconImage->gameObject()->SetActive(true);
            // The key is built from the enum value's name, so renaming a meta type also changes
            // which sprite is loaded.
            metaIconImage->SetSprite(LoadSprite("ui/meta/" + EnumNameLower(meta)));
        }
    }
}

// The amount always becomes a non-empty string, so 0 is shown as an amount and does not hide the
// plate. generalValue1 cannot be given here and stays at -1.
void ItemIconUI::Setup(int32_t rewardId, int32_t value, bool isClick, bool disable, bool isHideStar,
                       std::optional<RarityType> overrideViewRarity) {
    Setup(FindReward(rewardId), std::to_string(value), isClick, disable, isHideStar,
          overrideViewRarity);
}

// The empty value hides the amount plate. The type of the second argument picks the overload:
// Setup(7, 1) shows the amount 1, while Setup(7, true) is a clickable icon without an amount.
void ItemIconUI::Setup(int32_t rewardId, bool isClick, bool disable, bool isHideStar) {
    Setup(FindReward(rewardId), "", isClick, disable, isHideStar);
}

void ItemIconUI::Setup(const RewardBase* row, const BigInteger& value, bool isClick, bool disable,
                       bool isHideStar) {
    Setup(row, value.ToReadableString(), isClick, disable, isHideStar);
}

void ItemIconUI::SetValueText(const std::string& newText) {
    if (newText.empty()) {
        SetActive(valueObj, false);
        return;
    }
    if (valueText) valueText->SetText(newText);
    SetActive(valueObj, true);
}

void ItemIconUI::SetDisableUI(bool visible) {
    SetActive(disableUI, visible);
}

// Each screen is looked up at the moment of the tap, and if it is not found the tap does nothing.
// Detail screens are updated before Show, so that they open with this row's content and not that
// of the last one.
void ItemIconUI::OnClickIcon(const RewardBase& row, int32_t generalValue1) {
    switch (ItemIconClickTargetOf(row)) {
        case ItemIconClickTarget::ItemDetail:
            if (auto* screen = Screens::Find<IItemDetailUI>()) {
                screen->UpdateUI(row.rewardId);
                screen->Show();
            }
            return;
        case ItemIconClickTarget::ArtifactDetail:
            if (auto* screen = Screens::Find<IArtifactDetailUI>()) {
                const bool ability = row.rewardType == RewardType::SoldierAbility ||
                                     row.rewardType == RewardType::UniqueSoldierAbility;
                // Only ability kinds hand generalValue1 on. The others pass no value at all, which
                // the screen can tell apart from the default -1.
                screen->UpdateUI(row.rewardId,
                                 ability ? std::optional<int32_t>(generalValue1) : std::nullopt);
                screen->Show();
            }
            return;
        case ItemIconClickTarget::EliteDetail:
            if (auto* screen = Screens::Find<IEliteDetailUI>()) {
                screen->UpdateUI(row);
                screen->Show();
            }
            return;
        case ItemIconClickTarget::ChestDetail:
            if (auto* screen = Screens::Find<IItemChestDetailUI>()) {
                screen->UpdateUI(row.rewardId);
                screen->Show();
            }
            return;
        case ItemIconClickTarget::AbilityRate:
            // Shown without an update, since this target carries no soldier type; OpenCharaInfo is
            // what sets this screen's list.
            if (auto* screen = Screens::Find<IPlayerAbilityRateUI>()) screen->Show();
            return;
        case ItemIconClickTarget::CharaInfo:
            // A NewCharacter row names the soldier type by its own index, while the unlock and
            // lock kinds depend on the generalValue1 given to Setup.
            OpenCharaInfo(row.rewardType == RewardType::NewCharacter ? row.Index() : generalValue1);
            return;
        case ItemIconClickTarget::Nothing:
            return;
    }
}

void ItemIconUI::OpenCharaInfo(int32_t index) {
    // The record is asked for with HasRecord before Get, so play stays null when there is no save
    // manager or no play record, and the draw screen is used below.
    SaveManager* save = Mgr::SaveOrNull();
    PlayData* play = save && save->HasRecord(SaveRecordSlot::play)
                         ? &save->Get<PlayData>(SaveRecordSlot::play)
                         : nullptr;
    World* world = World::Instance();
    const IGameMode* mode = world ? world->currentMode : nullptr;
    // The count comes from the mode being played; with no world, mode or one-play data it is 0.
    const int32_t number = mode && mode->one() ? mode->one()->chara.GetPlayerSize(index) : 0;
    SoldierData* data = nullptr;
    const MasterManager* master = Mgr::MasterOrNull();
    // Guards the rows[] access below. A negative index or one past the player table counts as
    // unknown and ends at the draw screen.
    const bool known =
        master && index >= 0 && static_cast<std::size_t>(index) < master->playerTable.rows.size();
    // The order matters: play and known must hold before the lookup, and the lookup must fill data
    // before data is tested and dereferenced.
    if (play && known && play->flag.IsTrue(FlagType::TrainingSoldier) &&
        play->TryGetSoldierData(index, data) && data) {
        if (auto* ability = Screens::Find<IPlayerAbilityUI>()) {
            ability->UpdateUI(master->playerTable.rows[static_cast<std::size_t>(index)], *data,
                              number, false);
            ability->UpdateAbilityList(index);
            ability->Show();
        }
        // The rate screen is given this soldier's list but not shown, so it holds the matching
        // content if it is opened next. The random ability row may be null here.
        if (auto* rate = Screens::Find<IPlayerAbilityRateUI>())
            rate->UpdateAbilityList(index, RandomRowOf(*master, index));
        return;
    }
    if (auto* gacha = Screens::Find<IGachaUI>()) {
        gacha->UpdateUI(index, number, false, false, RarityType::Useful, GachaCallbacks{});
        gacha->Show();
    }
}

// The builder keeps its own copy of size, because it can run after this function has returned.
engine::Template ItemIconTemplate(float size) {
    return engine::Template("ItemIcon", [size]() -> engine::GameObject* {
        auto* root = engine::GameObject::Create("ItemIcon");
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({size, size});
        auto* icon = root->AddComponent<ItemIconUI>();
        // Each part is stretched between its anchors with zero offsets, so it scales with the
        // icon. Anchors {0, 0} to {1, 1} cover it whole.
        const auto child = [&](const std::string& name, engine::Vector2 min, engine::Vector2 max) {
            auto* go = engine::GameObject::Create(name, root->transform());
            auto* r = go->AddComponent<engine::RectTransform>();
            r->SetAnchorMin(min);
            r->SetAnchorMax(max);
            r->SetOffsetMin({0, 0});
            r->SetOffsetMax({0, 0});
            return go;
        };
        icon->frameImage = child("Frame", {0, 0}, {1, 1})->AddComponent<engine::Image>();
        icon->myButton = icon->frameImage->gameObject()->AddComponent<MyButton>();
        // What draws over the frame takes no touch, so a finger on it reaches the frame's
        // button (the tap opens the detail, also of a God, Illusion or disabled-looking icon).
        icon->outlineIllusion = child("OutlineIllusion", {0, 0}, {1, 1});
        auto* illusion = icon->outlineIllusion->AddComponent<engine::Image>();
        illusion->SetSprite(LoadSprite("ui/outline-illusion"));
        illusion->SetRaycastTarget(false);
        icon->outlineGod = child("OutlineGod", {0, 0}, {1, 1});
        auto* god = icon->outlineGod->AddComponent<engine::Image>();
        god->SetSprite(LoadSprite("ui/outline-god"));
        god->SetRaycastTarget(false);
        icon->iconImage = child("Icon", {0, 0}, {1, 1})->AddComponent<engine::Image>();
        icon->iconImage->SetRaycastTarget(false);
        for (int i = 0; i < 6; ++i) {
            // Stars sit side by side, each 0.13 of the width: star 0 spans 0.10 to 0.23 and star 5
            // spans 0.75 to 0.88.
            const float x = (0.1f + 0.13f * static_cast<float>(i));
            icon->starImages.push_back(
                child("Star" + std::to_string(i), {x, 0.82f}, {x + 0.13f, 0.97f})
                    ->AddComponent<engine::Image>());
            icon->starImages.back()->SetRaycastTarget(false);
        }
        // The plate is the lowest 30% of the icon. The text sits on the same object, so switching
        // valueObj hides both.
        icon->valueObj = child("Value", {0, 0}, {1, 0.3f});
        icon->valueText = icon->valueObj->AddComponent<engine::Text>();
        icon->valueText->SetAlignment(engine::TextAnchor::MiddleRight);
        icon->valueText->SetRaycastTarget(false);
        icon->metaIconImage = child("Meta", {0.7f, 0.7f}, {1, 1})->AddComponent<engine::Image>();
        icon->metaIconImage->SetRaycastTarget(false);
        icon->disableUI = child("Disable", {0, 0}, {1, 1});
        auto* cover = icon->disableUI->AddComponent<engine::Image>();
        cover->SetColor({0, 0, 0, 0.5f});
        cover->SetRaycastTarget(false);
        // Starts uncovered, so an icon that has not been set up does not look disabled.
        icon->disableUI->SetActive(false);
        return root;
    });
}

// --- the strips ----------------------------------------------------------------------------------

void HorizontalRewardsUI::UpdateUI(const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    const auto [ids, values] = Split(rewards);
    UpdateUI(ids, values);
}

void HorizontalRewardsUI::UpdateUI(const std::vector<int32_t>& rewardIds,
                                   const std::vector<int32_t>& values) {
    // The loop runs over the slots and not the ids, so slots left over from a longer earlier list
    // get hidden. With ids {4, -1, 9}, slots 0 and 2 show, and the layout then closes the gap
    // between them.
    for (std::size_t i = 0; i < rewardIcons.size(); ++i)
        FillSlot(rewardIcons[i], i, rewardIds, values);
    if (layout) layout->UpdateLayout();
}

void HorizontalRewardsUI::UpdateUI(const std::vector<std::pair<int32_t, BigInteger>>& rewards) {
    for (std::size_t i = 0; i < rewardIcons.size(); ++i) {
        ItemIconUI* icon = rewardIcons[i];
        if (!icon) continue;
        // The same hiding rule as in FillSlot, repeated because these amounts are BigInteger; a
        // change to one belongs in the other too.
        if (i >= rewards.size() || rewards[i].first == -1) {
            icon->gameObject()->SetActive(false);
            continue;
        }
        icon->gameObject()->SetActive(true);
        icon->Setup(FindReward(rewards[i].first), rewards[i].second, true, false, false);
    }
    if (layout) layout->UpdateLayout();
}

void ScrollableHorizontalRewardsUI::UpdateUI(const std::map<int32_t, int32_t>& rewards) {
    // A map iterates by ascending key, so the icons appear in order of reward id.
    UpdateUI(std::vector<std::pair<int32_t, int32_t>>(rewards.begin(), rewards.end()));
}

void ScrollableHorizontalRewardsUI::UpdateUI(
    const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    const auto [ids, values] = Split(rewards);
    UpdateUI(ids, values);
}

void ScrollableHorizontalRewardsUI::UpdateUI(const std::vector<int32_t>& rewardIds,
                                             const std::vector<int32_t>& values) {
    // The larger count covers both directions: 8 ids on 5 icons clone icons 5 to 7, while 2 ids on
    // 5 icons run on to hide slots 2 to 4.
    const std::size_t n = std::max(rewardIds.size(), rewardIcons.size());
    engine::RectTransform* content = rewardsScrollRect ? rewardsScrollRect->content() : nullptr;
    bool added = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= rewardIcons.size()) {
            ItemIconUI* pattern = rewardIcons.empty() ? nullptr : rewardIcons.front();
            ItemIconUI* clone = pattern ? engine::Object::Instantiate(
                                              pattern, content ? content->transform() : nullptr)
                                        : nullptr;
            if (!clone) break;  // nothing to clone from: the strip shows what it has
            rewardIcons.push_back(clone);
            added = true;
        }
        FillSlot(rewardIcons[i], i, rewardIds, values);
    }
    if (layout) {
        // The layout keeps its own list of children, so after cloning it needs the full new list
        // or the clones would not be placed.
        if (added)
            layout->UpdateLayout(RectsOf(rewardIcons));
        else
            layout->UpdateLayout();
    }
    engine::RectTransform* viewport = rewardsScrollRect ? rewardsScrollRect->viewport() : nullptr;
    if (!content || !viewport) return;
    // Counted after the slots are filled, so hidden ones take up no scroll width.
    int active = 0;
    for (ItemIconUI* icon : rewardIcons)
        if (icon && icon->gameObject()->activeSelf()) ++active;
    const float viewportWidth = viewport->rect().width;
    const float interval = layout ? layout->GetInterval() : 0;
    // At least as wide as the viewport: with an interval of 110 and a viewport of 600, 8 icons
    // need 880 and 3 icons (330) still get 600.
    const float width = std::max(viewportWidth, interval * static_cast<float>(active));
    // The rect's width is sizeDelta plus what the anchors span, so that span is taken off first.
    // If the anchors already give 600 and sizeDelta is 0, a width of 880 needs a sizeDelta of 280.
    content->SetSizeDelta(
        {width - (content->rect().width - content->sizeDelta().x), content->sizeDelta().y});
    rewardsScrollRect->SetMovementType(viewportWidth < width
                                           ? engine::ScrollRect::MovementType::Elastic
                                           : engine::ScrollRect::MovementType::Clamped);
}

// The reduced icon: it uses iconKey for every kind, and the frame follows the row's own rarity
// with no override.
void SmallRewardUI::UpdateUI(const RewardBase& row) {
    if (iconImage) iconImage->SetSprite(LoadSprite(row.iconKey()));
    const DefineManager* define = Mgr::DefineOrNull();
    if (frameImage && define)
        frameImage->SetSprite(SpriteOf(define->itemIconFrames, row.rarityType));
}

// --- RewardButton --------------------------------------------------------------------------------

void RewardButton::UpdateUI(int32_t rewardId, const BigInteger& value) {
    const RewardType kind = RewardTypeExtensions::ToRewardType(rewardId);
    if (IsCurrencyKind(kind)) {
        UpdateCurrencyUI(static_cast<CurrencyType>(ToInt(kind) - 100), value);
        return;
    }
    engine::Log::Info("UnknownRewardType: " + EnumName(kind));
}

// Sets all four parts, as UpdateChestUI does the other way round, so one button can switch between
// the two looks. Without a currency row the parts still switch, but the currency display is not
// updated.
void RewardButton::UpdateCurrencyUI(CurrencyType type, const BigInteger& val) {
    if (headerText) headerText->gameObject()->SetActive(true);
    if (currencyUI) currencyUI->gameObject()->SetActive(true);
    if (chestImage) chestImage->gameObject()->SetActive(false);
    if (chestText) chestText->gameObject()->SetActive(false);
    const MasterManager* master = Mgr::MasterOrNull();
    const CurrencyMaster* row = master ? master->FindCurrencyById(type, -1) : nullptr;
    if (currencyUI && row) currencyUI->UpdateUI(*row, val);
}

void RewardButton::UpdateChestUI() {
    if (headerText) headerText->gameObject()->SetActive(false);
    if (currencyUI) currencyUI->gameObject()->SetActive(false);
    if (chestImage) chestImage->gameObject()->SetActive(true);
    if (chestText) {
        chestText->gameObject()->SetActive(true);
        chestText->SetText("x1");
    }
}

void RewardButton::UpdateNotReceivedUI() {
    SetActive(notReceived, true);
    SetActive(received, false);
}

void RewardButton::UpdateReceivedUI() {
    SetActive(notReceived, false);
    SetActive(received, true);
}

// Independent of the received marks: it changes only the marker and the tint, and btn itself is
// not touched.
void RewardButton::UpdateCanReceive(bool canReceive) {
    SetActive(canReceiveImage, canReceive);
    if (btnImage) btnImage->SetColor(canReceive ? NormalColor : DisableColor);
}

}  // namespace solvane
