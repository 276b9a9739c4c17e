#include "screens/dialogs/BuyConfirmUI.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "save/ConsumeData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/CurrencyUI.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the panels and the popups (100), beside the other dialogs.
constexpr int kBuyConfirmSortingOrder = 120;
constexpr float kBuyConfirmIconSize = 120;

constexpr engine::Color kBuyConfirmPlate{0.2f, 0.22f, 0.3f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kBuyConfirmRows = {
    // name                  parent             part      anchor        position    size         colour
    {"BuyConfirmUI",         "",                P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, result_parts::kShade},
    {"BuyConfirmBody",       "BuyConfirmUI",    P::Panel, {0.5f, 0.5f}, {0, 0},     {600, 560},  result_parts::kBody},
    {"BuyConfirmHeld",       "BuyConfirmBody",  P::Panel, {1, 1},       {-24, -24}, {200, 48},   kBuyConfirmPlate},
    {"BuyConfirmHeldIcon",   "BuyConfirmHeld",  P::Panel, {0, 0.5f},    {6, 0},     {40, 40},    result_parts::kWhite},
    {"BuyConfirmHeldText",   "BuyConfirmHeld",  P::Text,  {1, 0.5f},    {-8, 0},    {140, 40},   result_parts::kWhite},
    {"BuyConfirmIcon",       "BuyConfirmBody",  P::Group, {0.5f, 1},    {0, -90},   {kBuyConfirmIconSize, kBuyConfirmIconSize}, result_parts::kClear},
    {"BuyConfirmDesc",       "BuyConfirmBody",  P::Text,  {0.5f, 1},    {0, -230},  {540, 160},  result_parts::kWhite},
    {"BuyConfirmOk",         "BuyConfirmBody",  P::Panel, {0.5f, 0},    {130, 40},  {220, 80},   result_parts::kOk},
    {"BuyConfirmOkIcon",     "BuyConfirmOk",    P::Panel, {0, 0.5f},    {16, 0},    {48, 48},    result_parts::kWhite},
    {"BuyConfirmOkText",     "BuyConfirmOk",    P::Text,  {1, 0.5f},    {-12, 0},   {140, 70},   result_parts::kWhite},
    {"BuyConfirmCancel",     "BuyConfirmBody",  P::Panel, {0.5f, 0},    {-130, 40}, {220, 80},   result_parts::kGrey},
    {"BuyConfirmCancelText", "BuyConfirmCancel", P::Text, {0.5f, 0.5f}, {0, 0},     {210, 70},   result_parts::kWhite},
};
// clang-format on

void BuyConfirmBind(MyButton* button, std::function<void()> onClick) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (onClick) button->onClick.AddListener(std::move(onClick));
}

CurrencyUI* BuyConfirmCurrency(const SoldierScreenObjects& objects, const char* plate,
                               const char* icon, const char* text) {
    auto* currency = result_parts::Object(objects, plate)->AddComponent<CurrencyUI>();
    currency->iconImage = result_parts::Object(objects, icon)->GetComponent<engine::Image>();
    currency->valueText = result_parts::Object(objects, text)->GetComponent<engine::Text>();
    currency->valueText->SetAlignment(engine::TextAnchor::MiddleRight);
    return currency;
}

}  // namespace

BuyConfirmUI::~BuyConfirmUI() {
    Screens::Clear<IBuyConfirmUI>(this);
}

void BuyConfirmUI::SetOnClickOkButton(std::function<void()> onClick) {
    BuyConfirmBind(okButton, std::move(onClick));
}

void BuyConfirmUI::SetOnClickCancelButton(std::function<void()> onClick) {
    BuyConfirmBind(cancelButton, std::move(onClick));
}

void BuyConfirmUI::SetHideOnClickCancelButton() {
    engine::WeakRef<BuyConfirmUI> self = this;
    BuyConfirmBind(cancelButton, [self] {
        if (BuyConfirmUI* ui = self.get()) ui->Hide();
    });
}

BigInteger BuyConfirmUI::HeldAmount(CurrencyType currencyType) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) return BigInteger(0);
    const auto play = [save]() -> const PlayData* {
        return save->HasRecord(SaveRecordSlot::play) ? &save->Get<PlayData>(SaveRecordSlot::play)
                                                     : nullptr;
    };
    switch (currencyType) {
        case CurrencyType::Gem:
            return play() ? play()->gem : BigInteger(0);
        case CurrencyType::Dia:
            return play() ? play()->dia : BigInteger(0);
        case CurrencyType::Emerald:
            return play() ? play()->emerald : BigInteger(0);
        case CurrencyType::SoldierExpTicket:
            return play() ? BigInteger(static_cast<int64_t>(play()->soldierExpTicket))
                          : BigInteger(0);
        case CurrencyType::SecretBossTicket:
            return play() ? BigInteger(static_cast<int64_t>(play()->secretBossTicket))
                          : BigInteger(0);
        case CurrencyType::ImmortalPotion:
            if (!save->HasRecord(SaveRecordSlot::consume)) return BigInteger(0);
            return BigInteger(static_cast<int64_t>(
                save->Get<ConsumeData>(SaveRecordSlot::consume).immortalPotion));
        default:
            return BigInteger(0);
    }
}

void BuyConfirmUI::UpdateUI(CurrencyType currencyType, int32_t price, int32_t rewardId,
                            bool isUseItem, int32_t useItemNum) {
    if (confirmButtonCurrencyUI) {
        confirmButtonCurrencyUI->UpdateCurrency(currencyType);
        confirmButtonCurrencyUI->UpdateUI(BigInteger(int64_t{isUseItem ? useItemNum : price}));
    }
    if (currencyUI) {
        currencyUI->UpdateCurrency(currencyType);
        currencyUI->UpdateUI(HeldAmount(currencyType));
    }
    if (itemIconUI) itemIconUI->Setup(rewardId, /*isClick=*/false);
}

void BuyConfirmUI::UpdateDescText(const std::string& str) {
    hud::SetText(descText, str);
}

engine::Task<> BuyConfirmUI::ShowAsync(std::string description, CurrencyType currency,
                                       int32_t price, int32_t rewardId,
                                       std::function<void()> onOk) {
    engine::Log::InfoF("BuyConfirmUI: {} ({} for {})", description, rewardId, price);
    engine::WeakRef<BuyConfirmUI> self = this;
    // Closed before the payment runs, so what the payment shows (the reward popup) comes on top.
    SetOnClickOkButton([self, onOk = std::move(onOk)] {
        BuyConfirmUI* ui = self.get();
        if (!ui || !ui->IsShown()) return;
        ui->Hide();
        if (onOk) onOk();
    });
    SetHideOnClickCancelButton();
    UpdateUI(currency, price, rewardId, false, 0);
    UpdateDescText(description);
    auto closed = OverlayUI::ShowAsync();
    co_await closed;
}

void BuyConfirmUI::OnAfterShown() {
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "buy_ok", [this] { result_parts::Press(okButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "buy_cancel", [this] { result_parts::Press(cancelButton); }, this);
    engine::WeakRef<BuyConfirmUI> self = this;
    timer_.Start(
        [self] {
            const BuyConfirmUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (BuyConfirmUI* ui = self.get()) result_parts::Press(ui->okButton);
        },
        /*scriptAnswers=*/false);
}

void BuyConfirmUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void BuyConfirmUI::OnDestroy() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IBuyConfirmUI>(this);
}

BuyConfirmUI* BuildBuyConfirmUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kBuyConfirmRows, parent);
    engine::GameObject* root = result_parts::Object(objects, "BuyConfirmUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kBuyConfirmSortingOrder);
    auto* dialog = root->AddComponent<BuyConfirmUI>();
    dialog->descText = result_parts::CentredText(objects, "BuyConfirmDesc");
    dialog->descText->SetFontSize(26);
    dialog->currencyUI =
        BuyConfirmCurrency(objects, "BuyConfirmHeld", "BuyConfirmHeldIcon", "BuyConfirmHeldText");
    dialog->okButton = result_parts::Button(objects, "BuyConfirmOk");
    dialog->confirmButtonCurrencyUI =
        BuyConfirmCurrency(objects, "BuyConfirmOk", "BuyConfirmOkIcon", "BuyConfirmOkText");
    dialog->cancelButton = result_parts::Button(objects, "BuyConfirmCancel");
    // Follows the language of the moment: the texts are not loaded while the scene is built.
    result_parts::CentredText(objects, "BuyConfirmCancelText")
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "cancel";
    dialog->itemIconUI = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kBuyConfirmIconSize),
        result_parts::Object(objects, "BuyConfirmIcon")->transform());
    dialog->canBack = true;
    dialog->Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IBuyConfirmUI>(dialog);
    return dialog;
}

}  // namespace solvane
