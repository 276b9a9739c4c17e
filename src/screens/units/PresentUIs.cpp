/*
 * Builds and runs two overlays for giving a held item to a unique soldier: a scrolling list of
 * items, and a confirmation with a count and a before/after preview. A builder makes the objects
 * from a layout table, wires the widgets, hides the root and registers the screen in Screens under
 * its interface. The list copies the items it is given, fills recycled cells from them, and
 * reports a tapped item with its held count through a callback. The confirmation keeps pointers to
 * the reward and the soldier, and every count reported by the number input goes through
 * OnChangePresentNum, which sets the button, the limit message and the after value. Callbacks
 * therefore have to be set before data arrives, and the reward and soldier must outlive their use
 * by the screens.
 */
#include "screens/units/PresentUIs.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/DefineManager.h"
#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/ObjectPool.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/ParameterType.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "soldiers/UniqueLevelLogic.h"
#include "ui/CurrencyUI.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/ItemIcons.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"
#include "ui/ParameterDetailUI.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// The confirmation sorts one step above the list, so it draws over the list when both are open.
constexpr int kPresentListSortingOrder = 82;
constexpr int kPresentConfirmSortingOrder = 83;
// Distance from one row's top to the next. Cells are 120 high, so 130 leaves a gap of 10.
constexpr float kPresentCellPitch = 130;
// The list window is 740 high; with a pitch of 130 at most 7 rows can touch it at once, so 8
// pooled cells cover any scroll position. A taller window or a smaller pitch needs this number
// worked out again.
constexpr int32_t kPresentCellPool = 8;

constexpr engine::Color kPresentShade{0, 0, 0, 0.6f};
constexpr engine::Color kPresentBody{0.14f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kPresentCell{1, 1, 1, 0.08f};
constexpr engine::Color kPresentWhite{1, 1, 1, 1};
constexpr engine::Color kPresentGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kPresentWarn{1, 0.45f, 0.4f, 1};
constexpr engine::Color kPresentGive{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kPresentGrey{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kPresentField{0, 0, 0, 0.45f};
constexpr engine::Color kPresentFill{0.45f, 0.75f, 1, 1};
// Fully transparent. Besides the groups, the currency icon's text uses it in a 1 by 1 box:
// CurrencyUI is handed a value text, but only its icon is meant to be seen here.
constexpr engine::Color kPresentNone{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kPresentListLayout = {
    // name                  parent                  part      anchor        position     size         colour
    {"InheritanceItemListUI", "",                    P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kPresentShade},
    {"PresentListArea",      "InheritanceItemListUI", P::Panel, {0.5f, 0.5f}, {0, 0},     {640, 980},  kPresentBody},
    {"PresentListTitle",     "PresentListArea",      P::Text,  {0.5f, 1},    {0, -24},    {600, 60},   kPresentGold},
    {"PresentList",          "PresentListArea",      P::Group, {0.5f, 1},    {0, -100},   {600, 740},  kPresentNone},
    {"PresentListContent",   "PresentList",          P::Group, {0.5f, 1},    {0, 0},      {600, 0},    kPresentNone},
    {"PresentListClose",     "PresentListArea",      P::Panel, {0.5f, 0},    {0, 30},     {260, 90},   kPresentGrey},
    {"PresentListCloseText", "PresentListClose",     P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   kPresentWhite},
};

// An empty parent name puts the row directly under the transform given to the row builder.
// BuildInheritanceItemCell finds the parts by these names, so a name changed here has to change
// there as well.
const std::vector<SoldierScreenRow> kPresentCellLayout = {
    {"InheritanceItemCell",  "",                     P::Panel, {0.5f, 1},    {0, 0},      {600, 120},  kPresentCell},
    {"PresentCellIcon",      "InheritanceItemCell",  P::Group, {0, 0.5f},    {20, 0},     {100, 100},  kPresentNone},
    {"PresentCellName",      "InheritanceItemCell",  P::Text,  {0, 0.5f},    {140, 0},    {360, 60},   kPresentWhite},
    {"PresentCellStatus",    "InheritanceItemCell",  P::Panel, {1, 0.5f},    {-24, 0},    {56, 56},    kPresentWhite},
};

// PresentMsg shares its area with PresentDiff, because UpdateUI shows either the message or the
// before/after line with the count input. The status, currency and parameter icons also share one
// position; UpdateIconObj is called with at most one of them on. Showing two together would draw
// them over each other.
const std::vector<SoldierScreenRow> kPresentConfirmLayout = {
    {"PresentConfirmUI",     "",                     P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kPresentShade},
    {"PresentArea",          "PresentConfirmUI",     P::Panel, {0.5f, 0.5f}, {0, 0},      {640, 820},  kPresentBody},
    {"PresentTitle",         "PresentArea",          P::Text,  {0.5f, 1},    {0, -24},    {600, 60},   kPresentGold},
    {"PresentItemIcon",      "PresentArea",          P::Group, {0, 1},       {40, -100},  {140, 140},  kPresentNone},
    {"PresentItemName",      "PresentArea",          P::Text,  {0, 1},       {200, -110}, {400, 50},   kPresentWhite},
    {"PresentHeld",          "PresentArea",          P::Group, {0, 1},       {200, -170}, {300, 56},   kPresentNone},
    {"PresentHeldIcon",      "PresentHeld",          P::Panel, {0, 0.5f},    {0, 0},      {48, 48},    kPresentWhite},
    {"PresentHeldText",      "PresentHeld",          P::Text,  {0, 0.5f},    {60, 0},     {220, 50},   kPresentWhite},
    {"PresentMsg",           "PresentArea",          P::Text,  {0.5f, 1},    {0, -290},   {580, 200},  kPresentWhite},
    {"PresentDiff",          "PresentArea",          P::Group, {0.5f, 1},    {0, -280},   {600, 90},   kPresentNone},
    {"PresentStatusIcon",    "PresentDiff",          P::Panel, {0, 0.5f},    {10, 0},     {64, 64},    kPresentWhite},
    {"PresentCurrencyIcon",  "PresentDiff",          P::Panel, {0, 0.5f},    {10, 0},     {64, 64},    kPresentWhite},
    {"PresentCurrencyText",  "PresentCurrencyIcon",  P::Text,  {0.5f, 0.5f}, {0, 0},      {1, 1},      kPresentNone},
    {"PresentParameterIcon", "PresentDiff",          P::Panel, {0, 0.5f},    {10, 0},     {64, 64},    kPresentWhite},
    {"PresentBeforeRank",    "PresentDiff",          P::Panel, {0, 0.5f},    {90, 0},     {56, 56},    kPresentWhite},
    {"PresentBeforeText",    "PresentDiff",          P::Text,  {0, 0.5f},    {150, 0},    {130, 60},   kPresentWhite},
    {"PresentArrow",         "PresentDiff",          P::Text,  {0, 0.5f},    {290, 0},    {50, 60},    kPresentGold},
    {"PresentAfterRank",     "PresentDiff",          P::Panel, {0, 0.5f},    {350, 0},    {56, 56},    kPresentWhite},
    // The after text moves within its place: beside the after rank, or nearer the icon alone.
    {"PresentAfterPlace",    "PresentDiff",          P::Group, {0, 0.5f},    {210, 0},    {390, 90},   kPresentNone},
    {"PresentAfterText",     "PresentAfterPlace",    P::Text,  {0, 0.5f},    {200, 0},    {190, 60},   kPresentGold},
    {"PresentInput",         "PresentArea",          P::Group, {0.5f, 1},    {0, -400},   {600, 140},  kPresentNone},
    {"PresentMinus",         "PresentInput",         P::Panel, {0, 1},       {20, 0},     {80, 70},    kPresentGrey},
    {"PresentMinusText",     "PresentMinus",         P::Text,  {0.5f, 0.5f}, {0, 0},      {70, 60},    kPresentWhite},
    {"PresentField",         "PresentInput",         P::Panel, {0.5f, 1},    {0, 0},      {200, 70},   kPresentField},
    {"PresentFieldText",     "PresentField",         P::Text,  {0.5f, 0.5f}, {0, 0},      {190, 60},   kPresentWhite},
    {"PresentPlus",          "PresentInput",         P::Panel, {1, 1},       {-20, 0},    {80, 70},    kPresentGrey},
    {"PresentPlusText",      "PresentPlus",          P::Text,  {0.5f, 0.5f}, {0, 0},      {70, 60},    kPresentWhite},
    {"PresentSlider",        "PresentInput",         P::Panel, {0.5f, 0},    {0, 10},     {520, 28},   kPresentField},
    {"PresentAnnotation",    "PresentArea",          P::Text,  {0.5f, 0},    {0, 150},    {580, 70},   kPresentWarn},
    {"PresentCancel",        "PresentArea",          P::Panel, {0.5f, 0},    {-150, 40},  {260, 90},   kPresentGrey},
    {"PresentCancelText",    "PresentCancel",        P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   kPresentWhite},
    {"PresentButton",        "PresentArea",          P::Panel, {0.5f, 0},    {150, 40},   {260, 90},   kPresentGive},
    {"PresentButtonText",    "PresentButton",        P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 80},   kPresentWhite},
};
// clang-format on

engine::SpritePtr PresentSprite(const std::string& key) {
    // Without a resource manager the answer is a null sprite, so callers need no check of their
    // own before asking.
    ResourceManager* res = Mgr::ResOrNull();
    return res ? res->Load<engine::Sprite>(key) : nullptr;
}

// Acts on the component's whole game object, not on the component alone. A null widget is skipped,
// and an object already in the wanted state is left alone, so repeated updates don't toggle it
// again.
void PresentSetActive(engine::Component* c, bool active) {
    if (c && c->gameObject()->activeSelf() != active) c->gameObject()->SetActive(active);
}
void PresentSetActive(engine::GameObject* go, bool active) {
    // Compares the object's own flag, not whether it is visible: under a hidden parent the flag is
    // still set correctly for the time the parent is shown.
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// Relies on the enum's order: everything from Hp to GrowSpeed counts as a battle status and is
// passed to ToBattleStatusType. A value added between the two would be taken for one as well.
bool IsBasicStatus(InheritanceType type) {
    const int32_t v = static_cast<int32_t>(type);
    return v >= static_cast<int32_t>(InheritanceType::Hp) &&
           v <= static_cast<int32_t>(InheritanceType::GrowSpeed);
}

// Takes a level, not a finished value: the level is turned into the status's value and then into
// text. The before and after texts both come through here, so they are formatted alike.
std::string StatusValueText(BattleStatusType status, float level) {
    return UniqueLevelLogic::GetStatusString(
        status,
        BigInteger(static_cast<double>(UniqueLevelLogic::CalcBasicStatusValue(status, level))));
}

// The name must be a row of the table these objects were built from.
engine::Text* PresentText(const SoldierScreenObjects& objects, std::string_view name) {
    return objects.at(name)->GetComponent<engine::Text>();
}

void PresentLabel(const SoldierScreenObjects& objects, std::string_view name,
                  const std::string& key) {
    // The wording is not set here: the LocalizedText added below carries the key. Plain signs such
    // as the minus and plus are written with hud::SetText instead.
    engine::Text* text = PresentText(objects, name);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
}

// The sorting canvas every overlay of the root UI gets.
void MakePresentOverlayRoot(engine::GameObject* root, int order) {
    // The root shade takes the touches, so they don't fall through to the screens behind the
    // overlay.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Without the override a nested canvas keeps its parent's sorting and the order on the next
    // line has no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    root->AddComponent<engine::CanvasGroup>();
}

// Makes one pooled list cell with no parent; the pool's template calls it. The row builder needs a
// transform to build under, so a throwaway holder serves as the parent for the time of building.
engine::GameObject* BuildInheritanceItemCell() {
    auto* holder = engine::GameObject::Create("InheritanceItemCellHolder");
    const SoldierScreenObjects objects =
        BuildSoldierScreenRows(kPresentCellLayout, holder->transform());
    engine::GameObject* cell = objects.at("InheritanceItemCell");
    // Has to come before the holder is destroyed, since destroying an object takes its children
    // along. Passing false keeps the cell's local placement from the layout table.
    cell->transform()->SetParent(nullptr, false);
    engine::Object::DestroyImmediate(holder);
    auto* ui = cell->AddComponent<InheritanceItemUI>();
    // The icon template's size of 100 matches the 100 by 100 slot in the cell layout.
    ui->iconUI = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(100), objects.at("PresentCellIcon")->transform());
    ui->statusIconImg = objects.at("PresentCellStatus")->GetComponent<engine::Image>();
    ui->nameText = PresentText(objects, "PresentCellName");
    ui->nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
    ui->button = MakeImageButton(cell);
    // The listener is added once per cell and asks the component for its current reward at the
    // click, so a recycled cell needs no new listener when it shows another item.
    ui->button->onClick.AddListener([ui] { ui->OnClickInheritanceItemBtn(); });
    return cell;
}

}  // namespace

// --- the cell ---

void InheritanceItemUI::Setup(std::function<void(const RewardBase&, int64_t)> onClick) {
    onClickItem = std::move(onClick);
}

// Fills the cell for one item and keeps a pointer to the reward, which must stay valid while the
// cell can be clicked. The small status icon is for status items alone; its sprite comes from the
// currency table, the parameter sprites or the battle status sprites, depending on the status
// type.
void InheritanceItemUI::UpdateUI(const RewardBase& reward, int64_t held) {
    rewardBase = &reward;
    value = held;
    if (iconUI) iconUI->Setup(&reward, BigInteger(held).ToReadableString(), false);
    hud::SetText(nameText, reward.name());
    const auto* status = dynamic_cast<const UniqueSoldierInheritanceStatusMaster*>(&reward);
    if (!statusIconImg) return;
    if (!status) {
        // Cells are recycled, so an icon left on by an earlier status item has to be switched off
        // for other rewards.
        PresentSetActive(statusIconImg, false);
        return;
    }
    engine::SpritePtr sprite;
    const MasterManager* masters = Mgr::MasterOrNull();
    // These two types are currencies, so their picture is that of the currency's master row.
    if (status->type == InheritanceType::Ap || status->type == InheritanceType::StatusPoint) {
        const CurrencyMaster* row =
            masters ? masters->FindCurrencyById(
                          InheritanceTypeExtensions::ToCurrencyType(status->type), -1)
                    : nullptr;
        sprite = row ? row->iconSprite() : nullptr;
    } else if (status->type == InheritanceType::LifeSpan) {
        // Life span is neither a currency nor a battle status; its picture is found by the
        // parameter's sprite key.
        sprite =
            PresentSprite(ParameterTypeExtensions::GetParameterSpriteKey(ParameterType::LifeSpan));
    } else if (IsBasicStatus(status->type)) {
        const DefineManager* define = Mgr::DefineOrNull();
        sprite = define ? define->GetBattleStatusSprite(
                              InheritanceTypeExtensions::ToBattleStatusType(status->type))
                        : nullptr;
    }
    statusIconImg->SetSprite(sprite);
    // Switched on again because the same cell may have shown an item without a status before.
    PresentSetActive(statusIconImg, true);
}

void InheritanceItemUI::OnClickInheritanceItemBtn() {
    // Hands over the whole held count, not an amount to give; the amount is picked in the
    // confirmation. Before the first UpdateUI there is no reward and a click does nothing.
    if (onClickItem && rewardBase) onClickItem(*rewardBase, value);
}

// --- the list ---

void InheritanceItemListUI::Setup(std::function<void(const RewardBase&, int64_t)> onClick,
                                  std::function<void(int32_t)> onClose) {
    // ProvideData copies this callback into a cell each time it fills one, so Setup belongs before
    // UpdateUI. Cells filled earlier keep the callback they were given until they are filled
    // again.
    onClickItem = std::move(onClick);
    onClickClose = std::move(onClose);
}

// Replaces the shown items. The vector is copied but its row pointers are borrowed, so the master
// rows must stay alive.
void InheritanceItemListUI::UpdateUI(const std::vector<Item>& items) {
    inheritanceItem = items;
    if (loopScrollUI) {
        // The fill callback reads inheritanceItem at the moment a cell is needed, so the new
        // vector is already stored by the time the count is given to the list.
        loopScrollUI->SetUp(
            static_cast<int32_t>(inheritanceItem.size()),
            [this](engine::Transform* cell, int32_t index) { ProvideData(cell, index); });
        loopScrollUI->ReDraw();
    }
    // While the screen is hidden nothing is offered; OnBeforeShown does it when the screen opens.
    if (IsShown()) OfferScriptButtons();
}

// Fills one recycled cell for a list index. An index outside the items is ignored and leaves the
// cell as it is.
void InheritanceItemListUI::ProvideData(engine::Transform* cell, int32_t index) {
    if (!cell || index < 0 || index >= static_cast<int32_t>(inheritanceItem.size())) return;
    const Item& item = inheritanceItem[static_cast<std::size_t>(index)];
    // An item with nothing held or without a row is hidden, not removed: it still counts in the
    // size given to the list, so the indices of the other items don't shift.
    if (item.held < 1 || !item.row) {
        cell->gameObject()->SetActive(false);
        return;
    }
    // The cell may have been hidden for an unusable item just before, so it has to be switched on
    // for a good one.
    cell->gameObject()->SetActive(true);
    auto* ui = cell->gameObject()->GetComponent<InheritanceItemUI>();
    if (!ui) return;
    ui->UpdateUI(*item.row, item.held);
    ui->Setup(onClickItem);
}

// Closing reports -1 in place of a result, and does so before hiding, so the callback runs while
// the list is still shown.
void InheritanceItemListUI::OnClickClose() {
    // Nothing was given; the talk goes on by itself.
    if (onClickClose) onClickClose(-1);
    Hide();
}

void InheritanceItemListUI::OnBeforeShown() {
    OfferScriptButtons();
}

// The root is built inactive and UpdateUI may have filled the list in that state, so the rows are
// refreshed and redrawn once the screen is up.
void InheritanceItemListUI::OnAfterShown() {
    if (!loopScrollUI) return;
    loopScrollUI->Refresh();
    loopScrollUI->ReDraw();
}

// Offers a scripted press for each usable item and for the close button. Everything offered
// earlier is withdrawn first: going from five items to three would otherwise leave present_item_3
// and present_item_4 behind, still acting on old items.
void InheritanceItemListUI::OfferScriptButtons() {
    ScriptButtons::WithdrawIfPlaying(this);
    for (std::size_t i = 0; i < inheritanceItem.size(); ++i) {
        // A copy, since the callback below captures it by value and must not depend on the vector,
        // which a later UpdateUI replaces.
        const Item item = inheritanceItem[i];
        // Skipped items leave holes in the names: if item 1 has nothing held, present_item_0 and
        // present_item_2 are offered, matching the list indices.
        if (!item.row || item.held < 1) continue;
        engine::Log::InfoF("InheritanceItemListUI: {} x{}", item.row->rewardId, item.held);
        ScriptButtons::OfferIfPlaying(
            "present_item_" + std::to_string(i),
            [this, item] {
                // Calls the item callback directly and not through a cell's button, because a row
                // scrolled out of view has no cell to press. The shown check stands in for the
                // button being reachable.
                if (IsShown() && onClickItem) onClickItem(*item.row, item.held);
            },
            this);
    }
    ScriptButtons::OfferIfPlaying(
        "present_close", [this] { PressIfShown(closeButton); }, this);
}

void InheritanceItemListUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// The offered callbacks hold this object's pointer and Screens holds the screen itself, so both
// are given up before the object goes away.
void InheritanceItemListUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IInheritanceItemListUI>(this);
}

// Builds the list hidden under the given parent and registers it. Setup and UpdateUI are expected
// before it is shown; without them it has no items and its clicks lead nowhere.
InheritanceItemListUI* BuildInheritanceItemListUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kPresentListLayout, parent);
    engine::GameObject* root = objects.at("InheritanceItemListUI");
    MakePresentOverlayRoot(root, kPresentListSortingOrder);
    auto* screen = root->AddComponent<InheritanceItemListUI>();
    PresentLabel(objects, "PresentListTitle", "present-list-title");
    PresentLabel(objects, "PresentListCloseText", "standin-close");
    // The list: a scroll view over pooled cells.
    engine::GameObject* list = objects.at("PresentList");
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    // The list object is its own viewport: scroll view, mask and viewport share one rectangle of
    // 600 by 740.
    scroll->SetViewport(list->GetComponent<engine::RectTransform>());
    scroll->SetContent(objects.at("PresentListContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    auto* backing = list->AddComponent<engine::Image>();
    // The mask needs a graphic on the same object to cut the rows to; an alpha of 0.01 keeps that
    // graphic practically invisible.
    backing->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    auto* loop = list->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kPresentCellPitch;
    auto* poolGo = engine::GameObject::Create("InheritanceItemCellPool", root->transform());
    // Switched off while it is set up, so that the pool component doesn't wake on being added,
    // before it has its size and template. Switching it on below lets it start with both in place.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kPresentCellPool;
    pool->template_ =
        engine::Template("InheritanceItemCell", [] { return BuildInheritanceItemCell(); });
    poolGo->SetActive(true);
    auto* loopUI = list->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    screen->loopScrollUI = loopUI;
    screen->closeButton = MakeImageButton(objects.at("PresentListClose"));
    screen->closeButton->onClick.AddListener([screen] { screen->OnClickClose(); });
    // Hidden only after everything is wired, so opening the screen later needs no further
    // building.
    root->SetActive(false);
    Screens::Set<IInheritanceItemListUI>(screen);
    return screen;
}

// --- the confirmation ---

void PresentConfirmUI::SetAction(std::function<void(const RewardBase&, int32_t)> onPresent) {
    onClickPresent = std::move(onPresent);
    // The after text is written only by way of OnChangePresentNum, so this has to be connected
    // before UpdateUI sets up the count; otherwise the preview keeps its old content.
    if (numberInputUI) numberInputUI->SetAction([this](int num) { OnChangePresentNum(num); });
}

// Shows one reward for one soldier. Status items get the count input and a before/after line;
// ability items get a message naming the soldier and the ability, and other rewards show their
// description. Both references are kept as pointers for later count changes, so they must stay
// valid while the screen is in use.
void PresentConfirmUI::UpdateUI(const RewardBase& reward, int64_t held, int32_t initialCount,
                                UniqueSoldierData& soldier) {
    currentUniqueSoldierData = &soldier;
    currentRewardBase = &reward;
    // Reset before the kind is known, since only status items set them again. An ability shown
    // after a status item would otherwise have its count worked out against the earlier status.
    // Here -1 means that no battle status is involved.
    currentBattleStatusType = -1;
    currentInheritanceType = InheritanceType::None;
    PresentSetActive(anotationText, false);
    if (itemNumUI) itemNumUI->UpdateUI(reward, BigInteger(held));
    hud::SetText(itemNameText, reward.name());
    if (presentButton) presentButton->SetInteractable(true);
    const MasterManager* masters = Mgr::MasterOrNull();
    // The cast result serves as a flag: only a status item can be given in a chosen number, so it
    // alone shows the input and the before/after line.
    const bool showInput = dynamic_cast<const UniqueSoldierInheritanceStatusMaster*>(&reward);
    PresentSetActive(msgText, !showInput);
    PresentSetActive(numberInputUI, showInput);
    PresentSetActive(statusDiffObj, showInput);
    if (const auto* ability = dynamic_cast<const UniqueSoldierInheritanceAbilityMaster*>(&reward)) {
        const UniqueSoldierAbilityMaster* taught =
            masters ? masters->uniqueSoldierAbilityTable.Find(ability->targetAbilityId) : nullptr;
        // Shows the ability that is taught in place of the item that teaches it, and falls back to
        // the item's own icon when the ability isn't found.
        if (itemIconUI)
            itemIconUI->Setup(taught ? static_cast<const RewardBase*>(taught) : &reward, "", true);
        hud::SetText(msgText, MasterText::Format("acquire-inheritance-item-ability",
                                                 {soldier.Name(), ability->TargetAbilityName()}));
    } else if (const auto* status =
                   dynamic_cast<const UniqueSoldierInheritanceStatusMaster*>(&reward)) {
        if (itemIconUI) itemIconUI->Setup(&reward, "", true);
        currentInheritanceType = status->type;
        if (status->type == InheritanceType::Ap || status->type == InheritanceType::StatusPoint) {
            UpdateIconObj(false, true, false);
            UpdateBeforeAfterObj(true);
            const CurrencyType currency = InheritanceTypeExtensions::ToCurrencyType(status->type);
            if (currencyIconUI) {
                currencyIconUI->Setup(nullptr, currency);
                currencyIconUI->UpdateCurrency(currency);
            }
            // The two balances live in different places: Ap in the soldier's data, status points
            // in its unique status. Both branches are widened to 64 bits so that they have one
            // type.
            const int64_t before = status->type == InheritanceType::Ap
                                       ? int64_t{soldier.soldierData.Ap()}
                                       : int64_t{soldier.uniqueStatus.GetPoint()};
            hud::SetText(beforeStatusNumText, std::to_string(before));
        } else if (status->type == InheritanceType::LifeSpan) {
            UpdateIconObj(false, false, true);
            // Life span shows only what is gained, so the before value and the arrow are hidden
            // and the after text moves over.
            UpdateBeforeAfterObj(false);
            if (parameterIconUI) parameterIconUI->UpdateUI(ParameterType::LifeSpan);
        } else if (IsBasicStatus(status->type)) {
            const BattleStatusType type =
                InheritanceTypeExtensions::ToBattleStatusType(status->type);
            currentBattleStatusType = static_cast<int32_t>(type);
            UpdateIconObj(true, false, false);
            UpdateBeforeAfterObj(true);
            if (battleStatusIconUI) {
                battleStatusIconUI->Setup(nullptr);
                battleStatusIconUI->UpdateUI(type);
            }
            if (beforeRankUI) beforeRankUI->UpdateUI(soldier.uniqueStatus.GetRank(type));
            // The before value is based on the total level, the same base UpdateAfterStatus adds
            // to, so with a count of 0 both texts agree.
            hud::SetText(beforeStatusNumText,
                         StatusValueText(type, soldier.uniqueStatus.GetTotalLevel(type)));
        } else {
            // A type outside the statuses shows its icons but no after value.
            UpdateIconObj(false, false, false);
            UpdateBeforeAfterObj(false);
        }
    } else {
        if (itemIconUI) itemIconUI->Setup(&reward, "", false);
        hud::SetText(msgText, reward.desc());
    }
    // Comes last, so a count reported by the input finds the reward, the soldier and the status
    // type already set. It also runs for abilities, whose input is hidden, because OnClickPresent
    // still reads the count from it.
    if (numberInputUI) {
        const int32_t limit = UniqueLevelLogic::MaxInheritanceStatusItemNum;
        // The smaller number is taken in 64 bits and narrowed afterwards. Narrowing first would
        // wrap: 5,000,000,000 held items would become 705,032,704.
        const int32_t most = static_cast<int32_t>(std::min<int64_t>(held, limit));
        numberInputUI->Setup(initialCount, most, limit);
    }
}

// Checks a new count against two limits: how many of this item the soldier may receive in all, and
// the highest level of the status. It then sets the button and the message and passes the gained
// levels on to the after text.
void PresentConfirmUI::OnChangePresentNum(int32_t num) {
    UniqueSoldierData* soldier = currentUniqueSoldierData;
    if (!soldier || !currentRewardBase) return;
    const int32_t received = soldier->GetInheritanceItemNum(currentRewardBase->rewardId);
    const int32_t limit = UniqueLevelLogic::MaxInheritanceStatusItemNum;
    // Outside the battle statuses an item counts as one step, so the count itself is the gain.
    // Battle statuses replace this with the sum worked out below.
    float addLevel = static_cast<float>(num);
    int32_t fitting = -1;  // the first step that passes the status's maximum level
    if (currentBattleStatusType != -1) {
        const auto type = static_cast<BattleStatusType>(currentBattleStatusType);
        const float initial = soldier->uniqueStatus.GetInitialLevel(type);
        const float inheritance = soldier->uniqueStatus.GetInheritanceLevel(type);
        const float total = soldier->uniqueStatus.GetTotalLevel(type);
        const float max = UniqueLevelLogic::GetMaxBasicStatusLevel(type);
        addLevel = 0;
        // The gain of an item depends on the inheritance level reached so far, so the items are
        // added one at a time; multiplying one gain by the count would be wrong. The loop runs on
        // past the maximum, so the preview shows the full sum for the chosen count.
        for (int32_t step = 0; step < num; ++step) {
            addLevel += UniqueLevelLogic::CalcBasicStatusLevelUpByInheritance(
                type, initial, inheritance + addLevel);
            // The index of the first item too many equals the number of items that fit. With a
            // total of 10, a maximum of 12 and a gain of 1 each, steps 0 and 1 reach 11 and 12,
            // step 2 reaches 13, and fitting becomes 2. Reaching the maximum exactly is allowed.
            if (fitting < 0 && total + addLevel > max) fitting = step;
        }
    }
    // Zero can't be given, but it breaks no limit either, so the button is disabled without a
    // message.
    if (num == 0) {
        if (presentButton) presentButton->SetInteractable(false);
        PresentSetActive(anotationText, false);
    } else {
        // With a limit of 10 and 8 already received, a count of 2 passes, since 2 < 2 is false,
        // and a count of 3 is over.
        const bool over = limit - received < num || received == limit;
        const bool overLevel = fitting >= 0;
        if (!over && !overLevel) {
            if (presentButton) presentButton->SetInteractable(true);
            PresentSetActive(anotationText, false);
        } else {
            if (presentButton) presentButton->SetInteractable(false);
            const int32_t left = std::max(0, limit - received);
            // Names the largest count that would be accepted. When both limits are broken the
            // tighter one wins: 2 left and 4 fitting gives 2. The minimum can't be taken every
            // time, because fitting is -1 when the level limit holds.
            const int32_t most = over && overLevel ? std::min(fitting, left)
                                 : over            ? left
                                                   : fitting;
            hud::SetText(anotationText,
                         MasterText::Format("max-inheritance-item-msg",
                                            {currentRewardBase->name(), int64_t{most}}));
            PresentSetActive(anotationText, true);
        }
    }
    // Runs for refused counts as well, so the preview follows the input even while the button is
    // disabled.
    UpdateAfterStatus(addLevel);
}

void PresentConfirmUI::OnClickPresent() {
    if (onClickPresent && currentRewardBase)
        onClickPresent(*currentRewardBase, numberInputUI ? numberInputUI->GetValue() : 0);
}

// The two rank icons go with the battle status icon, as only battle statuses have a rank. With all
// three flags false, no icon is left on.
void PresentConfirmUI::UpdateIconObj(bool isShow, bool isCurrency, bool isParameter) {
    PresentSetActive(beforeRankUI, isShow);
    PresentSetActive(afterRankUI, isShow);
    PresentSetActive(battleStatusIconUI, isShow);
    PresentSetActive(currencyIconUI, isCurrency);
    PresentSetActive(parameterIconUI, isParameter);
}

// Shows or hides the arrow and the before value together. The after text stays on in both cases
// and only moves.
void PresentConfirmUI::UpdateBeforeAfterObj(bool isShow) {
    PresentSetActive(arrowObj, isShow);
    PresentSetActive(beforeStatusNumText, isShow);
    if (afterStatusNumText)
        if (auto* rect = afterStatusNumText->gameObject()->GetComponent<engine::RectTransform>()) {
            // Only x is changed; the height set by the layout table is kept.
            engine::Vector2 at = rect->anchoredPosition();
            at.x = isShow ? kAfterTextXWithBefore : kAfterTextXAlone;
            rect->SetAnchoredPosition(at);
        }
}

// Writes the value the soldier would have after the gift; nothing on the soldier is changed here.
// For battle statuses the argument is a gain in levels, for the other types the number of items.
void PresentConfirmUI::UpdateAfterStatus(float addLevel) {
    UniqueSoldierData* soldier = currentUniqueSoldierData;
    if (!soldier) return;
    const InheritanceType type = currentInheritanceType;
    if (IsBasicStatus(type)) {
        const BattleStatusType status = InheritanceTypeExtensions::ToBattleStatusType(type);
        // The rank is asked for at the raised level, so a gift that crosses a rank's border shows
        // the new rank at once.
        if (afterRankUI) afterRankUI->UpdateUI(soldier->uniqueStatus.GetRank(status, addLevel));
        hud::SetText(
            afterStatusNumText,
            StatusValueText(status, soldier->uniqueStatus.GetTotalLevel(status) + addLevel));
    } else if (type == InheritanceType::Ap) {
        hud::SetText(afterStatusNumText,
                     ToText(static_cast<float>(int64_t{soldier->soldierData.Ap()}) + addLevel));
    } else if (type == InheritanceType::StatusPoint) {
        hud::SetText(afterStatusNumText,
                     ToText(static_cast<float>(soldier->uniqueStatus.GetPoint()) + addLevel));
    } else if (type == InheritanceType::LifeSpan) {
        // Each item adds ten to the shown life span: a count of 3 is written as 30.
        hud::SetText(afterStatusNumText,
                     MasterText::Format("inheritance-lifespan-up", {addLevel * 10.0f}));
    }
}

void PresentConfirmUI::OnBeforeShown() {
    // The screen can be opened again for another reward, so earlier offers are dropped before new
    // ones are made.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "present_one", [this] { PressIfShown(presentButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "present_plus",
        [this] {
            // The number input has no shown check of its own in this path, so it is asked here;
            // the present and cancel buttons go through PressIfShown for the same reason.
            if (numberInputUI && IsShown()) numberInputUI->OnClickPlusBtn();
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "present_minus",
        [this] {
            if (numberInputUI && IsShown()) numberInputUI->OnClickMinusBtn();
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "present_cancel", [this] { PressIfShown(cancelButton); }, this);
    // Reads the reward and count set by UpdateUI, so the line is useful only if UpdateUI ran
    // before the screen was shown; without a reward it logs 0.
    engine::Log::InfoF("PresentConfirmUI: {} count {}",
                       currentRewardBase ? currentRewardBase->rewardId : 0,
                       numberInputUI ? numberInputUI->GetValue() : 0);
}

void PresentConfirmUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // The shared tooltip belongs to whatever icon opened it here.
    if (ParameterDetailUI* detail = engine::Object::FindObjectOfType<ParameterDetailUI>())
        detail->Hide();
}

// Gives up the scripted buttons and the registration, which both refer to this object.
void PresentConfirmUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IPresentConfirmUI>(this);
}

// Builds the confirmation hidden under the given parent and registers it. Widgets are found by
// their names in the layout table and handed to the component classes that drive them. SetAction
// and UpdateUI still have to be called before it is of use.
PresentConfirmUI* BuildPresentConfirmUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kPresentConfirmLayout, parent);
    engine::GameObject* root = objects.at("PresentConfirmUI");
    MakePresentOverlayRoot(root, kPresentConfirmSortingOrder);
    auto* screen = root->AddComponent<PresentConfirmUI>();
    const auto image = [&](std::string_view name) {
        return objects.at(name)->GetComponent<engine::Image>();
    };
    PresentLabel(objects, "PresentTitle", "present-confirm-title");
    PresentLabel(objects, "PresentButtonText", "present-confirm-btn");
    PresentLabel(objects, "PresentCancelText", "standin-confirm-cancel");
    hud::SetText(PresentText(objects, "PresentMinusText"), "-");
    hud::SetText(PresentText(objects, "PresentPlusText"), "+");
    hud::SetText(PresentText(objects, "PresentArrow"), ">");
    for (const char* name : {"PresentMinusText", "PresentPlusText", "PresentArrow",
                             "PresentFieldText", "PresentMsg", "PresentAnnotation"})
        PresentText(objects, name)->SetAlignment(engine::TextAnchor::MiddleCenter);
    PresentText(objects, "PresentItemName")->SetAlignment(engine::TextAnchor::MiddleLeft);
    PresentText(objects, "PresentBeforeText")->SetAlignment(engine::TextAnchor::MiddleRight);
    PresentText(objects, "PresentAfterText")->SetAlignment(engine::TextAnchor::MiddleLeft);

    screen->itemIconUI = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(140), objects.at("PresentItemIcon")->transform());
    auto* held = objects.at("PresentHeld")->AddComponent<InheritanceItemNumUI>();
    held->iconImage = image("PresentHeldIcon");
    held->valueText = PresentText(objects, "PresentHeldText");
    screen->itemNumUI = held;
    screen->msgText = PresentText(objects, "PresentMsg");
    screen->itemNameText = PresentText(objects, "PresentItemName");
    screen->statusDiffObj = objects.at("PresentDiff");
    auto* status = objects.at("PresentStatusIcon")->AddComponent<BattleStatusIconUI>();
    status->icon = image("PresentStatusIcon");
    status->btn = MakeImageButton(objects.at("PresentStatusIcon"));
    // The icon itself is the parent for its detail popup; the currency and parameter icons below
    // are set up the same way.
    status->detailParent = status->transform();
    screen->battleStatusIconUI = status;
    auto* currency = objects.at("PresentCurrencyIcon")->AddComponent<CurrencyUI>();
    currency->iconImage = image("PresentCurrencyIcon");
    currency->valueText = PresentText(objects, "PresentCurrencyText");
    currency->btn = MakeImageButton(objects.at("PresentCurrencyIcon"));
    currency->detailParent = currency->transform();
    screen->currencyIconUI = currency;
    auto* parameter = objects.at("PresentParameterIcon")->AddComponent<ParameterIconUI>();
    parameter->icon = image("PresentParameterIcon");
    parameter->btn = MakeImageButton(objects.at("PresentParameterIcon"));
    parameter->detailParent = parameter->transform();
    screen->parameterIconUI = parameter;
    // Pairs each layout name with the address of the screen's field, so one loop body builds the
    // before and the after rank alike.
    for (auto [name, slot] : {std::pair{"PresentBeforeRank", &screen->beforeRankUI},
                              std::pair{"PresentAfterRank", &screen->afterRankUI}}) {
        auto* rank = objects.at(name)->AddComponent<EvalRankIconUI>();
        rank->icon = image(name);
        *slot = rank;
    }
    screen->beforeStatusNumText = PresentText(objects, "PresentBeforeText");
    screen->afterStatusNumText = PresentText(objects, "PresentAfterText");
    screen->arrowObj = objects.at("PresentArrow");
    screen->anotationText = PresentText(objects, "PresentAnnotation");

    // The count: a field between minus and plus over a slider.
    auto* input = objects.at("PresentInput")->AddComponent<NumberInputUI>();
    engine::GameObject* fieldObject = objects.at("PresentField");
    fieldObject->GetComponent<engine::Image>()->SetRaycastTarget(true);
    input->inpNumField = fieldObject->AddComponent<engine::InputField>();
    auto* fieldText = PresentText(objects, "PresentFieldText");
    // The text lies over the field, so it must not take touches itself; they have to reach the
    // input field behind it.
    fieldText->SetRaycastTarget(false);
    input->inpNumField->SetTextComponent(fieldText);
    // Three characters, so a typed count can't go past 999.
    input->inpNumField->SetCharacterLimit(3);
    engine::GameObject* track = objects.at("PresentSlider");
    track->GetComponent<engine::Image>()->SetRaycastTarget(true);
    input->slider = track->AddComponent<engine::Slider>();
    auto* fill = engine::GameObject::Create("PresentSliderFill", track->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    // Both anchors sit at x 0 and span the full height, which with a size of zero makes a bar of
    // no width at the track's left edge. The slider stretches it from there as the value grows.
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({0, 1});
    fillRect->SetSizeDelta({0, 0});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(kPresentFill);
    // The fill lies over the track, which has to receive the drag.
    fillImage->SetRaycastTarget(false);
    input->slider->SetFillRect(fillRect);
    input->BindEvents();
    MakeImageButton(objects.at("PresentMinus"))->onClick.AddListener([input] {
        input->OnClickMinusBtn();
    });
    MakeImageButton(objects.at("PresentPlus"))->onClick.AddListener([input] {
        input->OnClickPlusBtn();
    });
    screen->numberInputUI = input;

    screen->presentButton = MakeImageButton(objects.at("PresentButton"));
    screen->presentButton->onClick.AddListener([screen] { screen->OnClickPresent(); });
    screen->cancelButton = MakeImageButton(objects.at("PresentCancel"));
    screen->cancelButton->onClick.AddListener([screen] { screen->OnClickCancel(); });
    // The limit message starts hidden; OnChangePresentNum brings it up when a count is refused.
    screen->anotationText->gameObject()->SetActive(false);
    root->SetActive(false);
    Screens::Set<IPresentConfirmUI>(screen);
    return screen;
}

}  // namespace solvane
