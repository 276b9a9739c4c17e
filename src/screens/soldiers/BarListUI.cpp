/*
 * Builds the bar's panel and passes data and presses between its rows and whoever drives it. The
 * builder creates the objects from a table, adds the cost buttons, icons and texts in code, wires
 * the row components into one list component, registers it and leaves it inactive. Setup then
 * hands over the callbacks, which the rows reach through small closures that look them up at the
 * press. Update calls flow the other way, from the list to the row concerned, and do nothing when
 * that row is absent. Script presses go through the same buttons as a finger.
 */
#include "screens/soldiers/BarListUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/Utils.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterText.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/FillBars.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kPanel{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kRow{0.2f, 0.22f, 0.32f, 1};
constexpr engine::Color kTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kFree{0.45f, 1, 0.5f, 1};
constexpr engine::Color kGaugeBack{0.06f, 0.07f, 0.1f, 1};
constexpr engine::Color kGauge{0.95f, 0.75f, 0.25f, 1};
// Black at 0.55 alpha leaves 45 percent of what lies beneath: a white channel of 1 shows as 0.45.
// It covers the locked party row and serves as the cost buttons' dark look.
constexpr engine::Color kDim{0, 0, 0, 0.55f};
constexpr engine::Color kSoldOut{0.85f, 0.3f, 0.3f, 1};
constexpr engine::Color kOpen{0.25f, 0.45f, 0.75f, 1};

// Over the HUD and its footer, under the recruit screen (75), the stand-in screens (80), the
// bar's screen (85) with its white cover, and the toasts.
constexpr int kSortingOrder = 70;

// clang-format off
// The panel sits where the bar's figures are not: the party stands below it, the counter above.
const std::vector<SoldierScreenRow> kBarList = {
    // name                  parent               part      anchor        position     size        colour
    {"BarListUI",            "",                  P::Panel, {0.5f, 0.5f}, {0, 60},     {640, 560}, kPanel},
    {"BarListTitle",         "BarListUI",         P::Text,  {0.5f, 1},    {0, -14},    {600, 56},  kTitle},
    // the recruit row
    {"BarConvocationRow",    "BarListUI",         P::Panel, {0.5f, 1},    {0, -76},    {612, 132}, kRow},
    {"BarLevelLabel",        "BarConvocationRow", P::Text,  {0, 1},       {14, -8},    {70, 36},   kWhite},
    {"BarLevelText",         "BarConvocationRow", P::Text,  {0, 1},       {84, -8},    {60, 36},   kTitle},
    {"BarLevelGauge",        "BarConvocationRow", P::Panel, {0, 1},       {150, -16},  {220, 20},  kGaugeBack},
    {"BarLevelFill",         "BarLevelGauge",     P::Panel, {0, 0.5f},    {0, 0},      {220, 20},  kGauge},
    {"BarLevelProgress",     "BarConvocationRow", P::Text,  {0, 1},       {378, -8},   {100, 36},  kWhite},
    {"BarTotalText",         "BarConvocationRow", P::Text,  {0, 0},       {14, 12},    {300, 40},  kWhite},
    {"BarConvocationIcon",   "BarConvocationRow", P::Panel, {1, 1},       {-10, -8},   {110, 56},  kOpen},
    {"BarConvocationIconText","BarConvocationIcon",P::Text, {0.5f, 0.5f}, {0, 0},      {106, 50},  kWhite},
    {"BarFreeToDraw",        "BarConvocationRow", P::Text,  {1, 0},       {-220, 14},  {100, 40},  kFree},
    // the two rows that open a screen
    {"BarSoldierListRow",    "BarListUI",         P::Panel, {0, 1},       {14, -220},  {302, 70},  kOpen},
    {"BarSoldierListText",   "BarSoldierListRow", P::Text,  {0.5f, 0.5f}, {0, 0},      {290, 60},  kWhite},
    {"BarPartyRow",          "BarListUI",         P::Panel, {1, 1},       {-14, -220}, {302, 70},  kOpen},
    {"BarPartyText",         "BarPartyRow",       P::Text,  {0.5f, 0.5f}, {0, 0},      {290, 60},  kWhite},
    {"BarPartyDim",          "BarPartyRow",       P::Panel, {0.5f, 0.5f}, {0, 0},      {302, 70},  kDim},
    {"BarPartyLock",         "BarPartyRow",       P::Panel, {1, 0.5f},    {-12, 0},    {36, 36},   kWhite},
    // the purchase rows
    {"BarExpandLodgingRow",  "BarListUI",         P::Panel, {0.5f, 1},    {0, -302},   {612, 76},  kRow},
    {"BarExpandFormingRow",  "BarListUI",         P::Panel, {0.5f, 1},    {0, -384},   {612, 76},  kRow},
    {"BarImmortalPotionRow", "BarListUI",         P::Panel, {0.5f, 1},    {0, -466},   {612, 76},  kRow},
};
// clang-format on

// Per purchase row: its object, the name of the texts under it, the localized label.
struct ItemRowNames {
    // Also the prefix for the children made in code: "BarExpandLodgingRow" yields
    // "BarExpandLodgingRowLabel", "BarExpandLodgingRowTotal", "BarExpandLodgingRowCost" and
    // "BarExpandLodgingRowSoldOut".
    const char* row;
    // A localization key, not the wording itself; OnEnable looks it up.
    const char* label;
};
// The order is fixed: BuildBarListUI assigns the finished rows to the list's fields by index 0, 1
// and 2.
constexpr ItemRowNames kItemRows[] = {
    {"BarExpandLodgingRow", "bar-row-expand-lodging"},
    {"BarExpandFormingRow", "bar-row-expand-forming"},
    {"BarImmortalPotionRow", "bar-row-immortal-potion"},
};

// Null means either that the name is unknown or that the object carries no Text. The builder uses
// most results unchecked, so a name changed in kBarList must be changed there as well.
engine::Text* TextOf(const SoldierScreenObjects& objects, std::string_view name) {
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second->GetComponent<engine::Text>();
}
engine::GameObject* ObjectOf(const SoldierScreenObjects& objects, std::string_view name) {
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}

// Creates a child text in the one style the code-made texts share. It takes no touches, so a text
// lying on a button leaves the press to that button.
engine::Text* AddText(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                      engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align,
                      engine::Color colour = kWhite) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(22);
    text->SetColor(colour);
    text->SetAlignment(align);
    text->SetRaycastTarget(false);
    return text;
}

// A cost button of the list rows' kind (its three looks, its text over a currency icon, a badge).
CostButton* MakeCostButton(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                           bool withCurrency = true) {
    // Without a currency the button gets no CurrencyUI, so code that hides the icon has to check
    // for that, as BarItemRowUI::UpdateEnableUI does.
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(kWhite);
    auto* cost = CostButton::AddTo(go, image);
    // The text moves 14 to the right to make room for the currency icon at the left edge. A button
    // of 190 by 56 gets a text area of 150 by 48.
    cost->text = AddText(go, name + "Text", {0.5f, 0.5f}, {withCurrency ? 14.0f : 0.0f, 0},
                         {size.x - 40, size.y - 8}, engine::TextAnchor::MiddleCenter);
    if (withCurrency) {
        cost->currencyUI = go->AddComponent<CurrencyUI>();
        // The currency display writes into the button's own text, so the price and the label are
        // one object and hiding the text hides the price.
        cost->currencyUI->valueText = cost->text;
        auto* icon = engine::GameObject::Create(name + "Currency", go->transform());
        hud::AnchoredRect(icon, {0, 0.5f}, {8, 0}, {28, 28});
        cost->currencyUI->iconImage = icon->AddComponent<engine::Image>();
        cost->currencyUI->iconImage->SetRaycastTarget(false);
    }
    // Created after the text and the icon so that it draws over both, at the full size of the
    // button. It starts inactive.
    auto* dark = engine::GameObject::Create(name + "Dark", go->transform());
    hud::AnchoredRect(dark, {0.5f, 0.5f}, {0, 0}, size);
    cost->button->dark = dark->AddComponent<engine::Image>();
    cost->button->dark->SetColor(kDim);
    cost->button->dark->SetRaycastTarget(false);
    dark->SetActive(false);
    auto* badge = engine::GameObject::Create(name + "Badge", go->transform());
    hud::AnchoredRect(badge, {1, 1}, {8, 8}, {26, 26});
    auto* badgeImage = badge->AddComponent<engine::Image>();
    badgeImage->SetRaycastTarget(false);
    auto* switcher = badge->AddComponent<BadgeSwitcher>();
    switcher->icon = badgeImage;
    switcher->badgeSprs = {SpriteLoader::Load("ui/badge-new"), SpriteLoader::Load("ui/badge-info"),
                           SpriteLoader::Load("ui/badge-ok")};
    cost->badge = badge;
    cost->badgeSwitcher = switcher;
    // Hidden until a badge is asked for; in this panel that is done by
    // ConvocationRowUI::UpdateCost.
    badge->SetActive(false);
    return cost;
}

// What a finger on the button does: its click, unless it takes none.
void PressButton(MyButton* button) {
    // Checking IsInteractable keeps a script from pressing a button that a finger could not. A
    // null button is ignored.
    if (button && button->IsInteractable()) button->onClick.Invoke();
}

}  // namespace

// --- AdsCoolTimeBarUI ---

void AdsCoolTimeBarUI::UpdateLeftTime(int32_t leftMsecs) {
    // Redraws only when the whole second changes: after 12900, a value of 12100 is still second 12
    // and is dropped, while 11999 is second 11 and is drawn. A negative time leaves the last text
    // standing.
    if (leftMsecs < 0 || prevUpdateTime / 1000 == leftMsecs / 1000) return;
    hud::SetText(leftTimeTextUI, Utils::GetLeftTimeStr(leftMsecs));
    prevUpdateTime = leftMsecs;
    // Counts the texts actually written, not the calls.
    ++redraws_;
}

// --- BarRowUI ---

void BarRowUI::Setup(std::function<void()> onClick, std::string lockMessageKey) {
    // Only stores the values. The button's listener is added once by the builder, so repeated
    // calls do not make one press fire twice.
    onClickBtn = std::move(onClick);
    lockMsgKey = std::move(lockMessageKey);
}

// Keeps the flag that OnClickBtn tests in step with the two images that show it. Either image may
// be unset, as on the soldier list row.
void BarRowUI::UpdateLock(bool locked) {
    isLock = locked;
    hud::SetActiveIfDiffers(denableBlack, locked);
    hud::SetActiveIfDiffers(lockImage, locked);
}

void BarRowUI::OnClickBtn() {
    // The lock holds back a press only if there is a message to show; with an empty key the
    // callback runs even while locked.
    if (isLock && !lockMsgKey.empty()) {
        // With no toast manager the locked press is still swallowed, just without a message.
        if (ToastManager* toast = Mgr::ToastOrNull())
            toast->ShowMsg(hud::Localized(lockMsgKey), 2.0f);
        return;
    }
    // The press may replace the callback (a screen it opens sets the bar up again): run a copy.
    std::function<void()> press = onClickBtn;
    if (press) press();
}

// --- BarItemRowUI ---

void BarItemRowUI::Setup(std::function<void()> onClick) {
    onClickBtn = std::move(onClick);
    // The button calls back into this row rather than holding the callback, so a press uses
    // whatever onClickBtn holds at that moment.
    if (costButton) costButton->onClick([this] { OnClickBtn(); });
}

void BarItemRowUI::OnClickBtn() {
    // Runs a copy because the callback may lead to Setup, which would replace onClickBtn while it
    // is still executing.
    std::function<void()> press = onClickBtn;
    if (press) press();
}

// Changes the icon and the price only. Whether the row looks sold out is left as UpdateEnableUI
// last set it.
void BarItemRowUI::UpdateUI(int32_t rewardId, int32_t price) {
    if (itemIcon) itemIcon->Setup(rewardId, false, false, true);
    UpdateCost(price);
}

void BarItemRowUI::UpdateCost(int32_t price) {
    if (costButton) costButton->UpdateUI(CurrencyType::Dia, BigInteger(price));
}

// The key names a localized pattern into which the count is put, so each row can word its total
// differently.
void BarItemRowUI::UpdateTotal(const std::string& key, int64_t count) {
    hud::SetText(totalText, hud::LocalizedFormat(key, {count}));
}

// Swaps the price for the sold-out text: false hides the amount and the currency icon and shows
// soldout, true does the reverse.
void BarItemRowUI::UpdateEnableUI(bool enabled) {
    enabled_ = enabled;
    if (costButton) {
        hud::SetActiveIfDiffers(costButton->text, enabled);
        hud::SetActiveIfDiffers(
            costButton->currencyUI ? costButton->currencyUI->iconImage : nullptr, enabled);
        costButton->UpdateEnableUI(enabled);
    }
    // Outside the check above, so the sold-out text follows the state even on a row without a cost
    // button.
    hud::SetActiveIfDiffers(soldout, !enabled);
}

// --- ConvocationRowUI ---

void ConvocationRowUI::Setup(std::function<void()> onClickCostBtn,
                             std::function<void()> onIconClicked) {
    if (button) button->onClick(std::move(onClickCostBtn));
    if (iconButton) {
        // Setup may run more than once. Without this, a second call would leave two listeners and
        // one press would run the callback twice.
        iconButton->onClick.RemoveAllListeners();
        iconButton->onClick.AddListener([f = std::move(onIconClicked)] {
            if (f) f();
        });
    }
}

void ConvocationRowUI::UpdateTotal(const std::string& key, int32_t total) {
    hud::SetText(currentTotal, hud::LocalizedFormat(key, {total}));
}

void ConvocationRowUI::UpdateBarLevel(int32_t level, int32_t current, int32_t next) {
    if (fillLevelBarUI) fillLevelBarUI->UpdateUI(level, current, next);
}

// Free takes precedence over an ad: with both flags set the row shows the free text and the normal
// badge.
void ConvocationRowUI::UpdateCost(int32_t price, bool isAds, bool isFree) {
    (void)price;  // the row shows how the next draw is paid, not its price
    if (!button) return;
    if (isFree) {
        button->ShowBadge(BadgeSwitcher::BadgeType::Normal);
        // The free text stands beside the button, so the button's own label is hidden while it
        // shows.
        hud::SetActiveIfDiffers(button->text, false);
        hud::SetActiveIfDiffers(freeToDrawText, true);
        return;
    }
    if (isAds)
        button->ShowBadge(BadgeSwitcher::BadgeType::Ad);
    else
        button->HideBadge();
    // Undoes the free branch. Without these two lines a row that was once free would keep its
    // label hidden and the free text on.
    hud::SetActiveIfDiffers(button->text, true);
    hud::SetActiveIfDiffers(freeToDrawText, false);
}

// --- BarListUI ---

void BarListUI::Label(engine::Text* text, std::string key) {
    // Remembers the text weakly along with its key but writes nothing yet. A label added while the
    // panel is active gets its wording at the next OnEnable.
    if (text) labels_.emplace_back(text, std::move(key));
}

void BarListUI::OnEnable() {
    // The texts are loaded after the scene is built; a language chosen since shows too.
    for (auto& [text, key] : labels_) hud::SetText(text.get(), hud::Localized(key));
}

// Turning the object on also runs OnEnable, which is what fills in the labels.
void BarListUI::SetPanelShown(bool shown) {
    hud::SetActiveIfDiffers(gameObject(), shown);
}

void BarListUI::Setup(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Builds a closure that holds the member pointer, not the function: call(&Callbacks::onParty)
    // reads callbacks_.onParty at each press. An unset callback makes the press do nothing.
    const auto call = [this](std::function<void()> Callbacks::*field) {
        return [this, field] {
            // A copy again, since the press may call Setup and overwrite callbacks_ under the
            // running function.
            std::function<void()> press = callbacks_.*field;
            if (press) press();
        };
    };
    if (convocationRowUI)
        convocationRowUI->Setup(call(&Callbacks::onConvocation),
                                call(&Callbacks::onConvocationIcon));
    // The empty key means that no lock message exists for this row; the builder gives it no lock
    // images either.
    if (uniqueSoldierListRow) uniqueSoldierListRow->Setup(call(&Callbacks::onSoldierList), "");
    if (uniqueSoldierPartyRow)
        uniqueSoldierPartyRow->Setup(call(&Callbacks::onParty), "toast-unique-party-lock");
    if (expandRowUI) expandRowUI->Setup(call(&Callbacks::onExpandLodging));
    if (expandFormingRowUI) expandFormingRowUI->Setup(call(&Callbacks::onExpandForming));
    if (buyImmortalPotionRowUI)
        buyImmortalPotionRowUI->Setup(call(&Callbacks::onBuyImmortalPotion));
    OfferScriptButtons();
}

void BarListUI::OfferScriptButtons() {
    // Setup comes here each time it runs, so the earlier offers go first and each name is offered
    // once.
    ScriptButtons::WithdrawIfPlaying(this);
    // A script's press is the row's own press, lock and toast included.
    const auto offer = [this](const char* name, std::function<void()> press) {
        // Passing this as the owner is what lets the withdrawals above and in OnDestroy find these
        // offers.
        ScriptButtons::OfferIfPlaying(name, std::move(press), this);
    };
    // Looks the button up at the press, whereas the rows below are captured now. Those fields must
    // therefore be set before Setup is called, which the builder sees to.
    offer("bar_recruit", [this] { PressButton(ConvocationRowBtn()); });
    const auto item = [](BarItemRowUI* row) {
        return [row] {
            if (row && row->costButton) PressButton(row->costButton->button);
        };
    };
    offer("bar_expand_lodging", item(expandRowUI));
    offer("bar_expand_forming", item(expandFormingRowUI));
    offer("bar_immortal_potion", item(buyImmortalPotionRowUI));
    // Pressing btn runs its listener, BarRowUI::OnClickBtn, and so passes the lock check; calling
    // the callback directly would skip it.
    const auto nav = [](BarRowUI* row) {
        return [row] {
            if (row) PressButton(row->btn);
        };
    };
    offer("bar_soldier_list", nav(uniqueSoldierListRow));
    offer("bar_party", nav(uniqueSoldierPartyRow));
}

// The first call always logs, as there is nothing to compare with. A price of 300 with both flags
// false logs "recruit for 300 dia", and repeating the same call logs nothing.
void BarListUI::UpdateConvocationPrice(int32_t price, bool isAds, bool isFree) {
    // A headless run's record of how the next draw is paid (a change only).
    if (!loggedPrice_ || price != lastPrice_ || isAds != lastAds_ || isFree != lastFree_)
        engine::Log::InfoF("BarListUI: recruit for {}", isFree  ? std::string("free")
                                                        : isAds ? std::string("an ad")
                                                                : std::to_string(price) + " dia");
    loggedPrice_ = true;
    lastPrice_ = price;
    lastAds_ = isAds;
    lastFree_ = isFree;
    // Runs on every call, changed or not; only the logging is limited to changes.
    if (convocationRowUI) convocationRowUI->UpdateCost(price, isAds, isFree);
}

void BarListUI::UpdateTotal(int32_t soldierCount) {
    if (convocationRowUI) convocationRowUI->UpdateTotal("total-soldier-num", soldierCount);
}

void BarListUI::UpdateExpandLodgingRow(int32_t rewardId, int32_t price) {
    if (expandRowUI) expandRowUI->UpdateUI(rewardId, price);
}

// The count and the buying state travel together here, while icon and price come through
// UpdateExpandLodgingRow. Passing false for enabled shows the row as sold out with its count still
// visible.
void BarListUI::UpdateLodgingNum(int32_t lodgingMax, bool enabled) {
    if (!expandRowUI) return;
    expandRowUI->UpdateTotal("total-lodging-num", lodgingMax);
    expandRowUI->UpdateEnableUI(enabled);
}

void BarListUI::UpdateExpandFormingRow(int32_t rewardId, int32_t price) {
    if (!expandFormingRowUI) return;
    // A negative price means that nothing is left to buy. For -1 the icon is still set so the row
    // stays recognisable, the price is left alone and the sold-out text appears.
    if (price < 0) {
        if (expandFormingRowUI->itemIcon)
            expandFormingRowUI->itemIcon->Setup(rewardId, false, false, true);
        expandFormingRowUI->UpdateEnableUI(false);
        return;
    }
    // An earlier negative price may have hidden the amount and the currency icon, so they are
    // brought back before the new price is set.
    expandFormingRowUI->UpdateEnableUI(true);
    expandFormingRowUI->UpdateUI(rewardId, price);
}

void BarListUI::UpdateBuyImmortalPotionRow(int32_t rewardId, int32_t price) {
    if (buyImmortalPotionRowUI) buyImmortalPotionRowUI->UpdateUI(rewardId, price);
}

void BarListUI::UpdateImmortalPotionNum(int64_t held) {
    if (buyImmortalPotionRowUI) buyImmortalPotionRowUI->UpdateTotal("unit-held-num", held);
}

// Acts on the whole row object, label and icon included. The rows have fixed positions, so hiding
// this one moves no other.
void BarListUI::SetImmortalPotionRowShown(bool shown) {
    if (buyImmortalPotionRowUI)
        hud::SetActiveIfDiffers(buyImmortalPotionRowUI->gameObject(), shown);
}

// Takes the experience gained within the current level and that level's span, not running totals.
void BarListUI::UpdateBarLevel(int32_t level, int32_t expInLevel, int32_t levelSpan) {
    if (convocationRowUI) convocationRowUI->UpdateBarLevel(level, expInLevel, levelSpan);
}

void BarListUI::UpdatePartyLock(bool locked) {
    if (uniqueSoldierPartyRow) uniqueSoldierPartyRow->UpdateLock(locked);
}

// Null when either the row or its cost button is missing; PressButton accepts that.
MyButton* BarListUI::ConvocationRowBtn() const {
    return convocationRowUI && convocationRowUI->button ? convocationRowUI->button->button
                                                        : nullptr;
}
MyButton* BarListUI::uniqueSoldierListRowBtn() const {
    return uniqueSoldierListRow ? uniqueSoldierListRow->btn : nullptr;
}
MyButton* BarListUI::uniqueSoldierPartyRowBtn() const {
    return uniqueSoldierPartyRow ? uniqueSoldierPartyRow->btn : nullptr;
}

// Only the first three rows can be reached by index: 0 is recruiting, 1 the soldier list, 2 the
// party. Any other index, the purchase rows included, gives null.
MyButton* BarListUI::RowButton(int32_t rowIndex) const {
    switch (rowIndex) {
        case 0:
            return ConvocationRowBtn();
        case 1:
            return uniqueSoldierListRowBtn();
        case 2:
            return uniqueSoldierPartyRowBtn();
        default:
            return nullptr;
    }
}

// Withdraws the offers because their closures hold this list and its rows, and clears the
// registration made at the end of the build.
void BarListUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IBarListUI>(this);
}

// Returns null if the table yields no root. The order matters: rows are wired into the list before
// it is registered, and the root is switched off last.
BarListUI* BuildBarListUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kBarList, parent);
    engine::GameObject* root = ObjectOf(objects, "BarListUI");
    if (!root) return nullptr;
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    // The panel stops a touch meant for the lane; the bar's figures lie outside it.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* list = root->AddComponent<BarListUI>();
    list->Label(TextOf(objects, "BarListTitle"), "bar-list-title");
    TextOf(objects, "BarListTitle")->SetAlignment(engine::TextAnchor::MiddleCenter);
    TextOf(objects, "BarListTitle")->SetFontSize(40);

    // The recruit row.
    engine::GameObject* recruit = ObjectOf(objects, "BarConvocationRow");
    auto* row = recruit->AddComponent<ConvocationRowUI>();
    // Made without a currency because the label is a fixed localized text; the price handed to the
    // row is not displayed on it.
    row->button = MakeCostButton(recruit, "BarConvocationBtn", {1, 0}, {-10, 10}, {200, 56}, false);
    list->Label(row->button->text, "bar-recruit-button");
    row->freeToDrawText = ObjectOf(objects, "BarFreeToDraw");
    list->Label(TextOf(objects, "BarFreeToDraw"), "bar-free-to-draw");
    // Matches the state of a draw that is not free until the first UpdateCost decides.
    row->freeToDrawText->SetActive(false);
    row->currentTotal = TextOf(objects, "BarTotalText");
    row->iconButton = MakeImageButton(ObjectOf(objects, "BarConvocationIcon"));
    list->Label(TextOf(objects, "BarConvocationIconText"), "bar-recruit-rates");
    TextOf(objects, "BarConvocationIconText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    list->Label(TextOf(objects, "BarLevelLabel"), "bar-level-label");
    auto* level = recruit->AddComponent<FillLevelBarUI>();
    level->levelTextUI = TextOf(objects, "BarLevelText");
    level->progressTextUI = TextOf(objects, "BarLevelProgress");
    level->fillImage = ObjectOf(objects, "BarLevelFill")->GetComponent<engine::Image>();
    // As a horizontally filled image the gauge is cut off at its fill amount, so the rect keeps
    // its 220 width at every level.
    level->fillImage->SetType(engine::Image::Type::Filled);
    level->fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    row->fillLevelBarUI = level;
    list->convocationRowUI = row;

    // The rows that open a screen.
    const auto navRow = [&](const char* name, const char* textName, const char* key) {
        engine::GameObject* go = ObjectOf(objects, name);
        auto* bar = go->AddComponent<BarRowUI>();
        bar->btn = MakeImageButton(go);
        // The only listener on this button. It captures the component, so it works before Setup,
        // when the callback is still empty.
        bar->btn->onClick.AddListener([bar] { bar->OnClickBtn(); });
        list->Label(TextOf(objects, textName), key);
        TextOf(objects, textName)->SetAlignment(engine::TextAnchor::MiddleCenter);
        return bar;
    };
    list->uniqueSoldierListRow =
        navRow("BarSoldierListRow", "BarSoldierListText", "bar-row-soldier-list");
    list->uniqueSoldierPartyRow = navRow("BarPartyRow", "BarPartyText", "bar-row-party");
    list->uniqueSoldierPartyRow->denableBlack = ObjectOf(objects, "BarPartyDim");
    list->uniqueSoldierPartyRow->lockImage = ObjectOf(objects, "BarPartyLock");
    list->uniqueSoldierPartyRow->lockImage->GetComponent<engine::Image>()->SetSprite(
        SpriteLoader::Load("ui/lock"));
    // The table creates the dim cover and the lock as visible panels, so the row has to be
    // unlocked explicitly to hide both.
    list->uniqueSoldierPartyRow->UpdateLock(false);

    // The purchase rows.
    BarItemRowUI* items[3] = {};
    for (int i = 0; i < 3; ++i) {
        const ItemRowNames& names = kItemRows[i];
        engine::GameObject* go = ObjectOf(objects, names.row);
        auto* item = go->AddComponent<BarItemRowUI>();
        auto* icon = engine::Object::Instantiate(ItemIconTemplate(64), go->transform());
        // Moves anchors and pivot to the middle of the left edge, so that the icon starts 8 in
        // from the row's left side. The texts begin at 84 to leave it room.
        if (auto* rect = icon->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0, 0.5f});
            rect->SetAnchorMax({0, 0.5f});
            rect->SetPivot({0, 0.5f});
            rect->SetAnchoredPosition({8, 0});
        }
        item->itemIcon = icon->GetComponent<ItemIconUI>();
        const std::string base = names.row;
        list->Label(AddText(go, base + "Label", {0, 0.5f}, {84, 12}, {300, 32},
                            engine::TextAnchor::MiddleLeft),
                    names.label);
        // Sits 16 below the row's middle while the label sits 12 above it, so the two read as two
        // lines.
        item->totalText = AddText(go, base + "Total", {0, 0.5f}, {84, -16}, {300, 28},
                                  engine::TextAnchor::MiddleLeft);
        item->costButton = MakeCostButton(go, base + "Cost", {1, 0.5f}, {-10, 0}, {190, 56});
        // Has the same anchor, offset and size as the cost button, so the sold-out text appears
        // exactly where the price was.
        auto* soldout = AddText(go, base + "SoldOut", {1, 0.5f}, {-10, 0}, {190, 56},
                                engine::TextAnchor::MiddleCenter, kSoldOut);
        list->Label(soldout, "bar-sold-out");
        item->soldout = soldout->gameObject();
        item->soldout->SetActive(false);
        items[i] = item;
    }
    list->expandRowUI = items[0];
    list->expandFormingRowUI = items[1];
    list->buyImmortalPotionRowUI = items[2];
    // The potion row stays hidden until SetImmortalPotionRowShown(true) is called, even if its
    // price and count have already been set.
    list->SetImmortalPotionRowShown(false);

    Screens::Set<IBarListUI>(list);
    // Switching the root off at the end means that the first SetPanelShown(true) is a real change
    // and triggers OnEnable with every label already registered.
    root->SetActive(false);
    return list;
}

}  // namespace solvane
