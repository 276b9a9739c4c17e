/*
 * Builds and drives the purchase dialog, which is made once, stays hidden and is refilled for each
 * use. A caller registers the toggle callback with Setup, wires the buttons with SetOnClick, fills
 * the texts with one of the UpdateUI overloads and then calls Show, which logs whatever those
 * calls left in the name and price. Listeners reach the dialog through a weak reference, so a tap
 * that arrives after its destruction does nothing. Both buttons end in Hide; buying first runs the
 * caller's callback, cancelling first goes through OnClickCancel.
 */
#include "screens/dialogs/ShopConfirmUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "app/usecases/UseCase_Purchase.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "platform/VendorManagers.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// SimpleConfirmUI.cpp uses the same value for its dialogs, so this number alone puts neither kind
// above the other.
constexpr int kShopConfirmSortingOrder = 120;
// Sizes both the icon's row in the table and the template instantiated into it; sharing the
// constant keeps the two equal. The description row sits 140 units below the icon row (-90 to
// -230), which limits how far this can grow.
constexpr float kShopConfirmIconSize = 120;
constexpr engine::Color kShopConfirmBuy{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kShopConfirmCaution{1, 0.45f, 0.4f, 1};
constexpr engine::Color kShopConfirmToggle{0.2f, 0.22f, 0.3f, 1};
constexpr engine::Color kShopConfirmTick{0.3f, 0.75f, 0.4f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kShopConfirmRows = {
    // name                   parent              part      anchor        position     size         colour
    {"ShopConfirmUI",         "",                 P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"ShopConfirmBody",       "ShopConfirmUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {620, 700},  result_parts::kBody},
    {"ShopConfirmName",       "ShopConfirmBody",  P::Text,  {0.5f, 1},    {0, -20},    {580, 50},   result_parts::kWhite},
    {"ShopConfirmIcon",       "ShopConfirmBody",  P::Group, {0.5f, 1},    {0, -90},    {kShopConfirmIconSize, kShopConfirmIconSize}, result_parts::kClear},
    {"ShopConfirmDesc",       "ShopConfirmBody",  P::Text,  {0.5f, 1},    {0, -230},   {560, 140},  result_parts::kWhite},
    {"ShopConfirmCaution",    "ShopConfirmBody",  P::Text,  {0.5f, 1},    {0, -380},   {560, 70},   kShopConfirmCaution},
    {"ShopConfirmToggle",     "ShopConfirmBody",  P::Panel, {0.5f, 0},    {0, 140},    {420, 56},   kShopConfirmToggle},
    {"ShopConfirmToggleOff",  "ShopConfirmToggle", P::Panel, {0, 0.5f},   {12, 0},     {36, 36},    result_parts::kWhite},
    {"ShopConfirmToggleOn",   "ShopConfirmToggleOff", P::Panel, {0.5f, 0.5f}, {0, 0},  {24, 24},    kShopConfirmTick},
    {"ShopConfirmToggleText", "ShopConfirmToggle", P::Text, {1, 0.5f},    {-12, 0},    {350, 48},   result_parts::kWhite},
    {"ShopConfirmBuy",        "ShopConfirmBody",  P::Panel, {0.5f, 0},    {140, 36},   {240, 80},   kShopConfirmBuy},
    {"ShopConfirmCurrency",   "ShopConfirmBuy",   P::Panel, {0, 0.5f},    {14, 0},     {48, 48},    result_parts::kWhite},
    {"ShopConfirmPrice",      "ShopConfirmBuy",   P::Text,  {1, 0.5f},    {-12, 0},    {160, 70},   result_parts::kWhite},
    {"ShopConfirmCancel",     "ShopConfirmBody",  P::Panel, {0.5f, 0},    {-140, 36},  {240, 80},   result_parts::kGrey},
    {"ShopConfirmCancelText", "ShopConfirmCancel", P::Text, {0.5f, 0.5f}, {0, 0},      {230, 70},   result_parts::kWhite},
};
// clang-format on

}  // namespace

// OnDestroy deregisters as well, so the registry entry goes with whichever of the two runs first.
ShopConfirmUI::~ShopConfirmUI() {
    Screens::Clear<IShopConfirmUI>(this);
}

// Replaces the callback of the previous use. SetOnClick does not touch it, so it stays until the
// next Setup; an empty function is allowed, since both places that call it check first.
void ShopConfirmUI::Setup(std::function<void(bool)> onChange) {
    onChangeConfirmOption = std::move(onChange);
}

// Takes the flag from the same entry that UpdateUI uses to show or hide the toggle, so the cancel
// rule matches what the player sees.
void ShopConfirmUI::SetOnClick(const ShopMaster& master, std::function<void()> onPurchaseClicked) {
    SetOnClick(std::move(onPurchaseClicked), master.hasConfirmation);
}

// Rewires the toggle, cancel and purchase controls for one use. The buttons' old listeners are
// removed first, because the dialog is reused and a leftover listener would run an earlier
// purchase again on the next tap.
void ShopConfirmUI::SetOnClick(std::function<void()> onPurchaseClicked, bool hasConfirmation) {
    engine::WeakRef<ShopConfirmUI> self = this;
    if (optionDialogToggle) {
        optionDialogToggle->Setup(
            [self](bool isOn) {
                // The callback is read from the dialog at the moment of the tap, so Setup may run
                // before or after SetOnClick.
                ShopConfirmUI* ui = self.get();
                if (ui && ui->onChangeConfirmOption) ui->onChangeConfirmOption(isOn);
            },
            false);
    }
    if (cancelButton) {
        cancelButton->onClick.RemoveAllListeners();
        // The flag is captured by value here: a later UpdateUI with another flag changes the
        // toggle's visibility but not what cancelling reports.
        cancelButton->onClick.AddListener([self, hasConfirmation] {
            if (ShopConfirmUI* ui = self.get()) ui->OnClickCancel(hasConfirmation);
        });
    }
    if (purchaseButton) {
        purchaseButton->onClick.RemoveAllListeners();
        purchaseButton->onClick.AddListener(
            [self, onPurchaseClicked = std::move(onPurchaseClicked)] {
                // Run from a copy: the purchase may open this dialog again with new listeners.
                if (std::function<void()> purchase = onPurchaseClicked) purchase();
                if (ShopConfirmUI* ui = self.get()) ui->Hide();
            });
    }
    SetToggleOffSilently();
}

// Fills the whole dialog for a shop entry, price included. Run it before SetCautionText, because
// it hides the caution line, and before Show, which logs the name kept here.
void ShopConfirmUI::UpdateUI(const ShopMaster& master, const UseCase_Purchase& purchase) {
    auto [name, desc] = master.GetNameAndDesc();
    // The coin entry's description is a format string whose amount comes from the purchase use
    // case, so the plain text from GetNameAndDesc is replaced.
    if (master.shopId == SolvaneConst::shopIdBuyCoin)
        desc = MasterText::Format(master.descKey(), {purchase.currentCoinValue.ToReadableString()});
    shownName_ = name;
    hud::SetText(nameText, name);
    hud::SetText(descText, desc);
    hud::SetActiveIfDiffers(cautionText, false);
    if (itemIconUI) itemIconUI->Setup(master.rewardId, /*isClick=*/false);
    // A money price is the store's own text, looked up by item id; other currencies show a number
    // worked out from the master data, with an icon.
    if (master.priceType == CurrencyType::Money)
        UpdateMoneyPriceUI(master.purchaseItemId.value_or(""));
    else
        UpdatePriceUI(master.priceType, master.CalcPrice(), master.eventId);
    hud::SetActiveIfDiffers(optionDialogToggle, master.hasConfirmation);
}

// Fills the dialog from a reward instead of a shop entry. The price is not touched, so the caller
// has to set it with UpdatePriceUI, or the price and icon of the previous use stay visible.
void ShopConfirmUI::UpdateUI(const RewardBase& rewardMaster, bool hasConfirmation) {
    shownName_ = rewardMaster.name();
    hud::SetText(nameText, rewardMaster.name());
    hud::SetText(descText, rewardMaster.desc());
    if (itemIconUI) itemIconUI->Setup(&rewardMaster, "", /*isClick=*/false);
    hud::SetActiveIfDiffers(cautionText, false);
    hud::SetActiveIfDiffers(optionDialogToggle, hasConfirmation);
}

// Without a purchase manager the price reads "Connecting..." and the dialog can still be shown.
void ShopConfirmUI::UpdateMoneyPriceUI(const std::string& iapItemId) {
    const IAPManager* iap = Mgr::IAPOrNull();
    hud::SetText(priceTextUI, iap ? iap->GetLocalizedPrice(iapItemId) : "Connecting...");
    // A store price is its own text: no currency icon beside it.
    hud::SetActiveIfDiffers(currencyIcon, false);
}

void ShopConfirmUI::UpdatePriceUI(CurrencyType priceType, const BigInteger& price,
                                  int32_t eventId) {
    // Leaves the price text and the icon as they are, so a money price already written is not
    // overwritten by a number.
    if (priceType == CurrencyType::Money) return;
    MasterManager* masters = Mgr::MasterOrNull();
    // The lookup takes the event id along with the type. When the master data or the currency is
    // missing, the icon is hidden instead of keeping the last currency's sprite, and the amount is
    // still written.
    const CurrencyMaster* currency =
        masters ? masters->FindCurrencyById(priceType, eventId) : nullptr;
    if (currencyIcon && currency) currencyIcon->SetSprite(currency->iconSprite());
    hud::SetActiveIfDiffers(currencyIcon, currency != nullptr);
    hud::SetText(priceTextUI, price.ToReadableString());
}

// Call it after UpdateUI, which hides this line again. The line is switched on whatever the text
// is.
void ShopConfirmUI::SetCautionText(const std::string& text) {
    hud::SetText(cautionText, text);
    hud::SetActiveIfDiffers(cautionText, true);
}

void ShopConfirmUI::OnClickCancel(bool hasConfirmation) {
    // A toggle turned on and then cancelled is taken back: only a purchase keeps the choice.
    if (hasConfirmation && onChangeConfirmOption) onChangeConfirmOption(false);
    Hide();
}

void ShopConfirmUI::Show() {
    // The price is read back from the text on screen, so the log holds what the player sees: name
    // "Potion" with price text "300" gives "ShopConfirmUI: Potion for 300".
    engine::Log::Info("ShopConfirmUI: " + shownName_ + " for " +
                      (priceTextUI ? priceTextUI->text() : std::string()));
    OverlayUI::Show();
}

void ShopConfirmUI::SetToggleOffSilently() {
    if (optionDialogToggle) optionDialogToggle->UpdateToggle(false);
}

void ShopConfirmUI::OnAfterShown() {
    // Offers from an earlier showing are withdrawn first, so showing the dialog twice does not
    // leave two sets of script buttons.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "shop_confirm_buy", [this] { result_parts::Press(purchaseButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "shop_confirm_close", [this] { result_parts::Press(cancelButton); }, this);
}

// Runs however the dialog was closed, so the script buttons and a ticked toggle do not outlast the
// showing.
void ShopConfirmUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    SetToggleOffSilently();
}

void ShopConfirmUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IShopConfirmUI>(this);
}

// Creates the objects from the row table, attaches the component and connects its fields by row
// name. Renaming a row therefore means changing the matching lookup here.
ShopConfirmUI* BuildShopConfirmUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kShopConfirmRows, parent);
    engine::GameObject* root = result_parts::Object(objects, "ShopConfirmUI");
    // The root is the full-screen shade; as a raycast target it catches taps beside the body
    // before they reach the screens below.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kShopConfirmSortingOrder);
    auto* dialog = root->AddComponent<ShopConfirmUI>();
    dialog->nameText = result_parts::CentredText(objects, "ShopConfirmName");
    dialog->nameText->SetFontSize(34);
    dialog->descText = result_parts::CentredText(objects, "ShopConfirmDesc");
    dialog->descText->SetFontSize(24);
    dialog->cautionText = result_parts::CentredText(objects, "ShopConfirmCaution");
    dialog->cautionText->SetFontSize(22);
    hud::SetActiveIfDiffers(dialog->cautionText, false);
    dialog->itemIconUI = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kShopConfirmIconSize),
        result_parts::Object(objects, "ShopConfirmIcon")->transform());
    dialog->purchaseButton = result_parts::Button(objects, "ShopConfirmBuy");
    dialog->currencyIcon =
        result_parts::Object(objects, "ShopConfirmCurrency")->GetComponent<engine::Image>();
    dialog->priceTextUI = result_parts::CentredText(objects, "ShopConfirmPrice");
    dialog->cancelButton = result_parts::Button(objects, "ShopConfirmCancel");
    // Fixed labels follow the language of the moment: the texts are not loaded while the scene
    // is built.
    result_parts::CentredText(objects, "ShopConfirmCancelText")
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "cancel";
    engine::GameObject* toggleObject = result_parts::Object(objects, "ShopConfirmToggle");
    auto* toggle = toggleObject->AddComponent<MyToggleButton>();
    toggle->button = MakeImageButton(toggleObject);
    // The tick shows while on; the box is the off look.
    toggle->onImg =
        result_parts::Object(objects, "ShopConfirmToggleOn")->GetComponent<engine::Image>();
    // The label keeps its colour; only the tick shows the state.
    auto* label =
        result_parts::Object(objects, "ShopConfirmToggleText")->GetComponent<engine::Text>();
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->gameObject()->AddComponent<LocalizedText>()->key = "shop-confirm-hide";
    dialog->optionDialogToggle = toggle;
    dialog->canBack = true;
    // The qualified call is needed: this class's own Setup overloads hide the base one, and a
    // plain Setup(nullptr) would only store an empty toggle callback.
    dialog->OverlayUI::Setup(nullptr);
    // Gives the buttons working listeners before the first real use: with an empty purchase
    // function, both simply close the dialog.
    dialog->SetOnClick(nullptr, false);
    root->SetActive(false);
    Screens::SetUnlessFaked<IShopConfirmUI>(dialog);
    return dialog;
}

}  // namespace solvane
