/*
 * Shows the player's ability bonuses in a scrolling list of foldable sections read from a JSON
 * list. BuildItemEffectUI turns each section into a header, a body, ability elements and value
 * rows, and files the elements into one of six groups. On opening, OnBeforeShown unfolds the
 * sections and UpdateUI passes each group's fighter type down through the elements to the rows,
 * which fetch a value and format it with its unit. Folding changes the height of the list, so
 * headers call back to RefreshSizeFitter, but only once Setup has given them that callback.
 */
#include "screens/units/ItemEffectUI.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "growth/AbilityManager.h"
#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"
#include "masterdata/types/AbilityCategoryType.h"
#include "masterdata/types/EnumInfo.h"
#include "masterdata/types/RarityType.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
using A = AbilityType;

constexpr int kItemEffectSortingOrder = 82;
// Shared by the lines and the nodes, and equal to the width of the ItemEffectContent row in the
// layout.
constexpr float kItemEffectWidth = 600;
constexpr float kItemEffectHeaderHeight = 70;
constexpr float kItemEffectLineHeight = 44;

constexpr engine::Color kEffectShade{0, 0, 0, 0.6f};
constexpr engine::Color kEffectBody{0.14f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kEffectHeader{0.3f, 0.27f, 0.42f, 1};
constexpr engine::Color kEffectWhite{1, 1, 1, 1};
constexpr engine::Color kEffectGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kEffectGrey{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kEffectNone{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kItemEffectLayout = {
    // name                parent           part      anchor        position    size         colour
    {"ItemEffectUI",       "",              P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kEffectShade},
    {"ItemEffectArea",     "ItemEffectUI",  P::Panel, {0.5f, 0.5f}, {0, 0},     {660, 1080}, kEffectBody},
    {"ItemEffectTitle",    "ItemEffectArea", P::Text, {0.5f, 1},    {0, -24},   {600, 60},   kEffectGold},
    {"ItemEffectList",     "ItemEffectArea", P::Group, {0.5f, 1},   {0, -100},  {620, 840},  kEffectNone},
    {"ItemEffectContent",  "ItemEffectList", P::Group, {0.5f, 1},   {0, 0},     {600, 0},    kEffectNone},
    {"ItemEffectClose",    "ItemEffectArea", P::Panel, {0.5f, 0},   {0, 30},    {260, 90},   kEffectGrey},
    {"ItemEffectCloseText", "ItemEffectClose", P::Text, {0.5f, 0.5f}, {0, 0},   {250, 80},   kEffectWhite},
};
// clang-format on

// The ability types whose values are written in each unit.
// clang-format off
const A kRateUpTypes[] = {
    A::AtkUp, A::HpUp, A::AtkPerSecUp, A::AttackRangeUp, A::WalkSpdUp, A::DoubleAttack, A::GuardUp,
    A::TapAtkUp, A::TapAtkUpSolder, A::AtkUp2, A::HpUp2, A::AtkUpCook, A::HpUpCook, A::CriticalUp,
    A::CriticalDamageUp, A::TapCriticalUp, A::TapCriticalDamageUp, A::PlayerAtkUp, A::PlayerHpUp,
    A::AtkUp3, A::HpUp3, A::WeightUp, A::TapAtkUp2, A::PlayerAtkUpDemon, A::AdditionalAF,
    A::IllusionAFUp, A::GodAFUp, A::AdditionalMaterial1, A::AdditionalMaterial2,
    A::AdditionalMaterial3, A::AdditionalMaterial4, A::AdditionalMaterial5, A::AdditionalFoods,
    A::AdditionalFoods2, A::EpicTreasureUp, A::ReturnGemUp, A::ReturnEmeraldUp, A::AdsDia,
    A::LegendSolderUp, A::IllusionSolderUp, A::GodSolderUp, A::RareMonsterUp, A::LoginBonusUp,
    A::LogoutCoinUp, A::TimeAttack, A::HardTimeAttack, A::TapAtkUpUnique,
};
// Skill cooldown abilities have the same unit but are not listed here, as UnitKey recognises them
// by category.
const A kRateDownTypes[] = {
    A::MonsterAtkDown, A::MonsterHpDown, A::MonsterAtkDown2, A::MonsterHpDown2, A::MonsterHpDown3,
    A::SolderCostDown, A::SolderRebirthTime,
};
// clang-format on

bool EffectTypeIn(A type, const A* begin, const A* end) {
    // The end is exclusive, as std::end gives it.
    for (const A* t = begin; t != end; ++t)
        if (*t == type) return true;
    return false;
}

// The type's category; a type without a row is an ordinary one (quietly: most of the listed types
// have none).
AbilityCategoryType EffectCategory(A type) {
    const IMasterLookup* lookup = MasterLookup::Get();
    // Without a lookup the type also counts as Normal, so its unit is then decided by the lists
    // alone.
    const AbilityTypeMaster* row = lookup ? lookup->FindAbilityType(type) : nullptr;
    return row ? row->categoryType : AbilityCategoryType::Normal;
}

// Both ends are included and the comparison is by enum number. A type numbered between two ends
// used in UnitKey therefore takes on that range's unit without being named there.
bool InRange(A type, int32_t low, int32_t high) {
    return ToInt(type) >= low && ToInt(type) <= high;
}

// The list may give an enum as its number or as its name. Anything else, including an undefined
// number or a fraction such as 3.0, gives no value, and the caller decides whether to report it.
template <class E>
std::optional<E> EffectEnumFromJson(const engine::Json& value) {
    if (value.is_number_integer()) {
        // Read at 64 bits so that the check sees the number before it is narrowed to the enum.
        const int64_t v = value.get<int64_t>();
        if (IsDefined<E>(v)) return static_cast<E>(v);
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    const std::string name = value.get<std::string>();
    // The name must match exactly, including case: "all" is not "All".
    for (const EnumMember& m : EnumInfo<E>::members)
        if (m.name == name) return static_cast<E>(m.value);
    return std::nullopt;
}

// Makes one line of text with a fixed preferred height. The height is set both on the rect and on
// the layout element, so it holds for a line placed by a stack as well as for one placed by its
// anchors.
engine::Text* EffectLine(engine::Transform* parent, const std::string& name, float height,
                         engine::Color colour, engine::TextAnchor anchor) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kItemEffectWidth, height});
    auto* text = go->AddComponent<engine::Text>();
    text->SetColor(colour);
    text->SetAlignment(anchor);
    // Lets taps and drags go through the text to the header button or the list behind it.
    text->SetRaycastTarget(false);
    auto* element = go->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(height);
    return text;
}

// A vertical stack that grows with what it holds.
engine::ContentSizeFitter* EffectStack(engine::GameObject* go, float spacing) {
    // The stack sizes its children from their preferred heights and the fitter then takes the sum
    // as its own height, so nested stacks add up: rows make an element, elements a section,
    // sections the content.
    auto* stack = go->AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(spacing);
    stack->SetChildControlWidth(true);
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandWidth(true);
    // Spare height is not shared out among the children, so lines keep their own height.
    stack->SetChildForceExpandHeight(false);
    auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return fitter;
}

// Starts with no height of its own; the caller adds a stack or a layout element to provide one.
engine::GameObject* EffectNode(engine::Transform* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({kItemEffectWidth, 0});
    return go;
}

}  // namespace

// --- a row ---

void ItemEffectRowUI::UpdateTitle() {
    hud::SetText(titleText, hud::Localized(ItemEffectExtensions::ToLocalKey(itemEffectType)));
}

// The same attack or HP ability is stored under separate types depending on where the bonus comes
// from. For AtkUp, a ShopAF row reads AtkUp2 and a Cooking row reads AtkUpCook, while other rows
// keep AtkUp. Abilities other than AtkUp and HpUp pass unchanged.
AbilityType ItemEffectRowUI::ChangeAbilityTypeToItemEffect(AbilityType abilityType) const {
    if (itemEffectType == ItemEffectType::ShopAF) {
        if (abilityType == A::AtkUp) return A::AtkUp2;
        if (abilityType == A::HpUp) return A::HpUp2;
    } else if (itemEffectType == ItemEffectType::Cooking) {
        if (abilityType == A::AtkUp) return A::AtkUpCook;
        if (abilityType == A::HpUp) return A::HpUpCook;
    }
    return abilityType;
}

// Picks the source of the number in order: the fighter's total for the soldier kinds, the plain
// total when there is no target, the total of one rarity, then a skill value. Combinations that
// fit none of these give 0. The type is expected to have been converted already, as UpdateUI does.
int64_t ItemEffectRowUI::Value(FighterType fighterType, AbilityType type, int32_t targetIndex) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    if (!ability) return 0;
    // Before a run's mode exists the totals show unadjusted.
    const bool inMode = ability->currentMode() != nullptr;
    switch (fighterType) {
        case FighterType::Soldier:
        case FighterType::Archer:
        case FighterType::Sorcerer:
        case FighterType::AllSoldier:
            // For these kinds the target index plays no part.
            return inMode ? ability->GetInMode(fighterType, type) : ability->Get(fighterType, type);
        case FighterType::None:
            // None means the ability is not tied to a fighter kind, so the choice goes on below
            // with the target index.
            break;
        default:
            return 0;
    }
    // An index of -1 stands for no target.
    if (targetIndex == -1) return ability->Get(type);
    // For these two types the index is a rarity. This comes before the mode check, so the totals
    // can be shown without a mode.
    if (type == A::RareSolderUp || type == A::SuperRareSolderUp)
        return ability->Get(static_cast<RarityType>(targetIndex), type);
    // Skill values are read from the mode, so before there is one they show as 0.
    if (!inMode) return 0;
    // Here the same index selects a skill, and the category says which of its values is meant.
    switch (EffectCategory(type)) {
        case AbilityCategoryType::SkillUp:
            return ability->GetInModeSkill(targetIndex);
        case AbilityCategoryType::SkillCoolTime:
            return ability->GetInModeSkillCoolTime(targetIndex);
        case AbilityCategoryType::SkillFxTime:
            return ability->GetInModeSkillFxTime(targetIndex);
        default:
            return 0;
    }
}

// Chooses the text key for a value's unit, or nothing for a type that has none. The category is
// tested before the lists, so a skill category wins even if the type is also listed.
std::optional<std::string> ItemEffectRowUI::UnitKey(AbilityType type) {
    // The skill abilities are told apart by their category.
    switch (EffectCategory(type)) {
        case AbilityCategoryType::SkillUp:
            return "item-effect-rate-up-unit";
        case AbilityCategoryType::SkillCoolTime:
            return "item-effect-rate-down-unit";
        case AbilityCategoryType::SkillFxTime:
            return "item-effect-sec-unit";
        default:
            break;
    }
    // The coin types and the rare soldier types are taken as ranges of enum numbers instead of
    // being listed one by one.
    if (EffectTypeIn(type, std::begin(kRateUpTypes), std::end(kRateUpTypes)) ||
        InRange(type, ToInt(A::CoinUp), ToInt(A::DefeatCoinUpSecret)) ||
        InRange(type, ToInt(A::RareSolderUp), ToInt(A::SuperRareSolderHpUp)))
        return "item-effect-rate-up-unit";
    if (EffectTypeIn(type, std::begin(kRateDownTypes), std::end(kRateDownTypes)))
        return "item-effect-rate-down-unit";
    if (type == A::Guard) return "item-effect-num-unit";
    if (type == A::SummonUp || type == A::SolderMaxEmployment) return "item-effect-employee-unit";
    if (type == A::SolderLevel) return "item-effect-level-unit";
    if (type == A::ReturnAF) return "item-effect-unit";
    return std::nullopt;
}

void ItemEffectRowUI::UpdateUI(FighterType fighterType, AbilityType abilityType,
                               int32_t targetIndex) {
    // Converted first, so that the unit and the value belong to the same type.
    const AbilityType type = ChangeAbilityTypeToItemEffect(abilityType);
    const std::optional<std::string> unit = UnitKey(type);
    // A type without a unit leaves the text alone; the builder put "-" there, so that is what
    // stays visible.
    if (!unit) return;
    hud::SetText(valueText, MasterText::Format(*unit, {Value(fighterType, type, targetIndex)}));
}

// --- an ability element ---

std::string ItemEffectAbilityUI::TitleKey(AbilityType type, int32_t index) {
    // A rarity-bound ability gets a title for its rarity: the base key, a dash and the rarity's
    // enum name. With index -1 the base key is used alone, and other abilities ignore the index.
    std::string key = AbilityExtensions::ToNameLocalKey(type);
    if ((type == A::RareSolderUp || type == A::SuperRareSolderUp) && index != -1)
        key += "-" + EnumName(static_cast<RarityType>(index));
    return key;
}

void ItemEffectAbilityUI::UpdateTitle() {
    hud::SetText(titleText, hud::Localized(TitleKey(abilityType, targetIndex)));
}

// The fighter type comes from the group, while the ability and the target belong to the element,
// so its rows differ only by effect type.
void ItemEffectAbilityUI::UpdateUI(FighterType fighterType) {
    for (ItemEffectRowUI* row : rows)
        if (row) row->UpdateUI(fighterType, abilityType, targetIndex);
}

// --- a foldable header ---

void ItemEffectHeaderUI::Setup(std::function<void()> refresh) {
    refreshSizeFitter = std::move(refresh);
}

// Switches the section between open and shut. The sign shows what a tap will do: minus while open,
// plus while shut. Without a resource manager the section still folds and the sign keeps its
// sprite.
void ItemEffectHeaderUI::OnClickButton() {
    // Thrown before anything is changed, so the open state stays as it was.
    if (!content) throw std::logic_error("an item-effect header has no section");
    ResourceManager* res = Mgr::ResOrNull();
    if (isShow) {
        content->SetActive(false);
        if (headerBtnImage && res)
            headerBtnImage->SetSprite(res->Load<engine::Sprite>("common/plus"));
    } else {
        content->SetActive(true);
        if (headerBtnImage && res)
            headerBtnImage->SetSprite(res->Load<engine::Sprite>("common/minus"));
    }
    isShow = !isShow;
    engine::Log::InfoF("ItemEffectHeaderUI: {} {}", gameObject()->name(), isShow ? "open" : "shut");
    // Must come after the body has been switched, since the heights depend on which objects are
    // active.
    if (refreshSizeFitter) refreshSizeFitter();
}

// Goes through the click path only when shut, so calling it on an open section changes nothing,
// and opening this way also updates the sign and the layout.
void ItemEffectHeaderUI::Show() {
    if (!isShow) OnClickButton();
}

// --- the screen ---

void ItemEffectUI::Setup() {
    // Headers exist only after the builder has run, so calling this earlier would connect none.
    // The callback holds a bare pointer to this screen.
    for (ItemEffectHeaderUI* header : headers)
        if (header) header->Setup([this] { RefreshSizeFitter(); });
}

void ItemEffectUI::UpdateUI() {
    // The three soldier kinds read their own fighter totals. The groups marked None take the other
    // path in ItemEffectRowUI::Value, where the element's target index decides.
    const std::pair<const std::vector<ItemEffectAbilityUI*>*, FighterType> groups[] = {
        {&solderAbilities, FighterType::Soldier},      {&sorcererAbilities, FighterType::Sorcerer},
        {&archerAbilities, FighterType::Archer},       {&bigSolderAbilities, FighterType::None},
        {&superBigSolderAbilities, FighterType::None}, {&coinUpAbilities, FighterType::None},
    };
    for (const auto& [elements, fighter] : groups)
        for (ItemEffectAbilityUI* element : *elements)
            if (element) element->UpdateUI(fighter);
}

// Refits the list after a section has been folded or opened. The canvases are brought up to date
// first, then each kept fitter is switched off and on again, and last the layout is marked for
// another pass.
void ItemEffectUI::RefreshSizeFitter() {
    engine::Canvas::ForceUpdateCanvases();
    for (engine::ContentSizeFitter* fitter : contents) {
        if (!fitter) continue;
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
    engine::Canvas::MarkLayoutDirty();
}

// Prepares the list on each opening: unfold, write the values, offer the buttons to scripts, then
// log. The log reads the label texts, so it must come after UpdateUI.
void ItemEffectUI::OnBeforeShown() {
    for (ItemEffectHeaderUI* header : headers)
        if (header) header->Show();
    UpdateUI();
    // Offers from an earlier opening go first, otherwise the same names would be offered twice.
    ScriptButtons::WithdrawIfPlaying(this);
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // Held weakly, so an offer pressed after its header is gone does nothing. The script name
        // follows the position in the headers vector, the first being "item_effect_header_0".
        engine::WeakRef<ItemEffectHeaderUI> header = headers[i];
        ScriptButtons::OfferIfPlaying(
            "item_effect_header_" + std::to_string(i),
            [header] {
                if (ItemEffectHeaderUI* h = header.get()) PressIfShown(h->headerBtn);
            },
            this);
    }
    // This offer captures the screen itself, so it has to be withdrawn before the screen goes,
    // which OnDestroy does.
    ScriptButtons::OfferIfPlaying(
        "item_effect_close", [this] { PressIfShown(closeButton); }, this);
    // What a run's log keeps of the screen: each element's rows as shown.
    const std::vector<ItemEffectAbilityUI*>* groups[] = {
        &solderAbilities,    &sorcererAbilities,       &archerAbilities,
        &bigSolderAbilities, &superBigSolderAbilities, &coinUpAbilities};
    for (const auto* elements : groups)
        for (const ItemEffectAbilityUI* element : *elements) {
            // One line per element: its ability, then each row's effect name and value. The
            // ability is the element's own, so a Cooking row of AtkUp is logged under AtkUp
            // although its value comes from AtkUpCook.
            std::string line = "ItemEffectUI: " + EnumName(element->abilityType);
            for (const ItemEffectRowUI* row : element->rows)
                line += " " + EnumName(row->itemEffectType) + " " +
                        (row->valueText ? row->valueText->text() : std::string());
            engine::Log::Info(line);
        }
}

void ItemEffectUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void ItemEffectUI::OnDestroy() {
    // Covers a screen destroyed without having been hidden.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IItemEffectUI>(this);
}

// Creates the fixed frame from the table, then the sections from the JSON list under listKey. Bad
// entries are skipped, so a faulty list still gives a screen with a title and a close button. The
// caller has to run Setup for folding to refit the list.
ItemEffectUI* BuildItemEffectUI(engine::Transform* parent, const std::string& listKey) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kItemEffectLayout, parent);
    engine::GameObject* root = objects.at("ItemEffectUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kItemEffectSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<ItemEffectUI>();
    for (const auto& [name, key] : {std::pair{"ItemEffectTitle", "item-effect-title"},
                                    std::pair{"ItemEffectCloseText", "item-detail-close"}}) {
        auto* label = objects.at(name)->GetComponent<engine::Text>();
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The label keeps the key, not a fixed text, so it can follow the language.
        label->gameObject()->AddComponent<LocalizedText>()->key = key;
    }
    engine::GameObject* list = objects.at("ItemEffectList");
    engine::GameObject* contentObject = objects.at("ItemEffectContent");
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    // The list is its own viewport: 840 high, with the taller content moving behind its mask.
    scroll->SetViewport(list->GetComponent<engine::RectTransform>());
    scroll->SetContent(contentObject->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    // Gives the mask a graphic and drags something to land on between the lines; at an alpha of
    // 0.01 it is practically invisible.
    auto* backing = list->AddComponent<engine::Image>();
    backing->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    // The content has height 0 in the layout and gets its real height from this stack.
    screen->contents.push_back(EffectStack(contentObject, 8));
    engine::Transform* content = contentObject->transform();

    // Parallel to kGroupNames: the position of a name there selects the vector here, so both must
    // keep the same order.
    std::vector<ItemEffectAbilityUI*>* arrays[] = {
        &screen->solderAbilities,    &screen->sorcererAbilities,       &screen->archerAbilities,
        &screen->bigSolderAbilities, &screen->superBigSolderAbilities, &screen->coinUpAbilities};
    constexpr std::string_view kGroupNames[] = {"solder",    "sorcerer",       "archer",
                                                "bigSolder", "superBigSolder", "coinUp"};
    // Kept in a local for the whole build, because sections points into this document.
    const engine::JsonPtr listData = engine::Assets::TryLoadData(listKey);
    const engine::Json* sections =
        listData && listData->is_object() && listData->contains("sections")
            ? &listData->at("sections")
            : nullptr;
    // A missing document, one without the key and a value that is not an array all end here, and
    // the list stays empty.
    if (!sections || !sections->is_array()) {
        engine::Log::ErrorF("the item-effect list \"{}\" has no sections", listKey);
        sections = nullptr;
    }
    // Counts the accepted sections, so a skipped one leaves no gap in the object names.
    std::size_t sectionIndex = 0;
    if (sections)
        for (const engine::Json& section : *sections) {
            const std::string prefix = "ItemEffectSection" + std::to_string(sectionIndex);
            std::vector<ItemEffectAbilityUI*>* target = nullptr;
            // Anything that is not an object with a text group gives an empty string, which
            // matches no group name. Past the check below, the section is therefore known to be an
            // object, and the later key lookups rely on that.
            const std::string group =
                section.is_object() && section.contains("group") && section["group"].is_string()
                    ? section["group"].get<std::string>()
                    : std::string();
            // Several sections may name the same group; their elements are then collected in one
            // vector.
            for (std::size_t g = 0; g < std::size(kGroupNames); ++g)
                if (kGroupNames[g] == group) target = arrays[g];
            if (!target) {
                engine::Log::ErrorF("the item-effect list's section {} names no known group",
                                    sectionIndex);
                continue;
            }
            // Raised after the prefix was formed, which is why the message about a bad element
            // further down subtracts 1.
            ++sectionIndex;
            // The header with its fold sign.
            engine::GameObject* headerObject = EffectNode(content, prefix + "Header");
            auto* headerImage = headerObject->AddComponent<engine::Image>();
            headerImage->SetColor(kEffectHeader);
            headerObject->AddComponent<engine::LayoutElement>()->SetPreferredHeight(
                kItemEffectHeaderHeight);
            auto* headerText =
                EffectLine(headerObject->transform(), prefix + "HeaderText",
                           kItemEffectHeaderHeight, kEffectGold, engine::TextAnchor::MiddleCenter);
            // Stretched over the whole header, with a size delta of zero, so the centred text
            // follows the header's width.
            headerText->gameObject()->GetComponent<engine::RectTransform>()->SetAnchorMin({0, 0});
            headerText->gameObject()->GetComponent<engine::RectTransform>()->SetAnchorMax({1, 1});
            headerText->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
            if (section.contains("header") && section["header"].is_string())
                headerText->gameObject()->AddComponent<LocalizedText>()->key =
                    section["header"].get<std::string>();
            auto* sign =
                engine::GameObject::Create(prefix + "HeaderSign", headerObject->transform());
            auto* signRect = sign->AddComponent<engine::RectTransform>();
            // Anchor and pivot are both at the middle of the right edge, so the 40 wide sign
            // covers the span from 56 to 16 units inside that edge.
            signRect->SetAnchorMin({1, 0.5f});
            signRect->SetAnchorMax({1, 0.5f});
            signRect->SetPivot({1, 0.5f});
            signRect->SetAnchoredPosition({-16, 0});
            signRect->SetSizeDelta({40, 40});
            auto* signImage = sign->AddComponent<engine::Image>();
            signImage->SetRaycastTarget(false);
            // A new section has its body active, so its sign starts as minus.
            if (ResourceManager* res = Mgr::ResOrNull())
                signImage->SetSprite(res->Load<engine::Sprite>("common/minus"));
            auto* header = headerObject->AddComponent<ItemEffectHeaderUI>();
            header->headerBtnImage = signImage;
            header->headerBtn = MakeImageButton(headerObject);
            header->headerBtn->onClick.AddListener([header] { header->OnClickButton(); });
            // The section it folds.
            engine::GameObject* body = EffectNode(content, prefix + "Content");
            // Section stacks are recorded with the content's, so RefreshSizeFitter reaches them
            // too.
            screen->contents.push_back(EffectStack(body, 4));
            // The body is a sibling of the header, not its child, so folding it away leaves the
            // header to be tapped again. Being created second, it follows the header in the stack.
            header->content = body;
            screen->headers.push_back(header);
            // A section without elements keeps its header and an empty body.
            if (!section.contains("elements") || !section["elements"].is_array()) continue;
            std::size_t elementIndex = 0;
            for (const engine::Json& entry : section["elements"]) {
                const std::optional<A> type = entry.is_object() && entry.contains("ability")
                                                  ? EffectEnumFromJson<A>(entry["ability"])
                                                  : std::nullopt;
                // One bad element is reported and left out; the rest of the section is still
                // built.
                if (!type) {
                    engine::Log::ErrorF(
                        "the item-effect list's section {} has an element "
                        "without a known ability",
                        sectionIndex - 1);
                    continue;
                }
                // The index rises only for accepted elements, giving names such as
                // "ItemEffectSection0Element1".
                const std::string elementName = prefix + "Element" + std::to_string(elementIndex++);
                engine::GameObject* elementObject = EffectNode(body->transform(), elementName);
                EffectStack(elementObject, 0);
                auto* element = elementObject->AddComponent<ItemEffectAbilityUI>();
                element->abilityType = *type;
                // Without a whole number here the element keeps its default target.
                if (entry.contains("targetIndex") && entry["targetIndex"].is_number_integer())
                    element->targetIndex = entry["targetIndex"].get<int32_t>();
                element->titleText =
                    EffectLine(elementObject->transform(), elementName + "Title",
                               kItemEffectLineHeight, kEffectWhite, engine::TextAnchor::MiddleLeft);
                // Read after the ability and the target are set, since the key depends on both.
                element->titleText->gameObject()->AddComponent<LocalizedText>()->key =
                    ItemEffectAbilityUI::TitleKey(element->abilityType, element->targetIndex);
                // An element without a row list gets the single row "All", while an empty list
                // gives a title with no rows.
                const engine::Json rows = entry.contains("rows") && entry["rows"].is_array()
                                              ? entry["rows"]
                                              : engine::Json::array({"All"});
                std::size_t rowIndex = 0;
                for (const engine::Json& rowName : rows) {
                    const std::optional<ItemEffectType> effect =
                        EffectEnumFromJson<ItemEffectType>(rowName);
                    // An unknown row name is dropped without a message and takes up no index.
                    if (!effect) continue;
                    const std::string name = elementName + "Row" + std::to_string(rowIndex++);
                    engine::GameObject* rowObject = EffectNode(elementObject->transform(), name);
                    // The row has no stack of its own, so it must state its height for the
                    // element's stack to count it.
                    rowObject->AddComponent<engine::LayoutElement>()->SetPreferredHeight(
                        kItemEffectLineHeight);
                    auto* row = rowObject->AddComponent<ItemEffectRowUI>();
                    row->itemEffectType = *effect;
                    row->titleText =
                        EffectLine(rowObject->transform(), name + "Title", kItemEffectLineHeight,
                                   kEffectWhite, engine::TextAnchor::MiddleLeft);
                    row->valueText =
                        EffectLine(rowObject->transform(), name + "Value", kItemEffectLineHeight,
                                   kEffectGold, engine::TextAnchor::MiddleRight);
                    // Title and value share the full line, one aligned left and the other right.
                    // The -60 makes both 60 narrower than the row: 540 in a row 600 wide.
                    for (engine::Text* t : {row->titleText, row->valueText}) {
                        auto* rect = t->gameObject()->GetComponent<engine::RectTransform>();
                        rect->SetAnchorMin({0, 0});
                        rect->SetAnchorMax({1, 1});
                        rect->SetSizeDelta({-60, 0});
                    }
                    // Shown until UpdateUI writes a value, and kept by abilities that have no
                    // unit.
                    row->valueText->SetText("-");
                    row->titleText->gameObject()->AddComponent<LocalizedText>()->key =
                        ItemEffectExtensions::ToLocalKey(*effect);
                    element->rows.push_back(row);
                }
                // Filing the element under its group is what lets UpdateUI and the log find it;
                // the group also decides its fighter type.
                target->push_back(element);
            }
        }
    screen->closeButton = MakeImageButton(objects.at("ItemEffectClose"));
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    // Hidden once complete, and registered after that, so the screen is found only when it is
    // fully built.
    root->SetActive(false);
    Screens::Set<IItemEffectUI>(screen);
    return screen;
}

}  // namespace solvane
