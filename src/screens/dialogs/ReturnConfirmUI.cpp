/*
 * Shows what a return would pay and passes the player's choice on through two stored callbacks.
 * Setup stores the callbacks, UpdateUI computes the content and fills the widgets, and Show puts
 * the screen up, offers the script buttons and starts the wait for an absent player. UpdateUI has
 * to come before Show, which logs the content last computed. Confirming hides the screen and then
 * runs the callback, while closing or being left unanswered just hides it.
 */
#include "screens/dialogs/ReturnConfirmUI.h"

#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the HUD and its panels, under the loading screens.
constexpr int kReturnConfirmSortingOrder = 84;

// clang-format off
const std::vector<SoldierScreenRow> kReturnConfirmRows = {
    // name                       parent               part      anchor        position    size         colour
    {"ReturnConfirmUI",           "",                  P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"ReturnConfirmArea",         "ReturnConfirmUI",   P::Panel, {0.5f, 0.5f}, {0, 0},     {620, 640},  rp::kBody},
    {"ReturnConfirmTitle",        "ReturnConfirmArea", P::Text,  {0.5f, 1},    {0, -30},   {560, 70},   rp::kWhite},
    {"ReturnConfirmRewards",      "ReturnConfirmArea", P::Group, {0.5f, 1},    {0, -120},  {560, 110},  rp::kClear},
    {"ReturnConfirmBonus",        "ReturnConfirmArea", P::Text,  {0.5f, 1},    {0, -250},  {560, 100},  rp::kWhite},
    {"ReturnConfirmAds",          "ReturnConfirmArea", P::Panel, {0.5f, 0},    {0, 150},   {360, 80},   rp::kAds},
    {"ReturnConfirmAdsText",      "ReturnConfirmAds",  P::Text,  {0.5f, 0.5f}, {0, 0},     {350, 70},   rp::kWhite},
    {"ReturnConfirmOk",           "ReturnConfirmArea", P::Panel, {0.5f, 0},    {140, 40},  {240, 80},   rp::kOk},
    {"ReturnConfirmOkText",       "ReturnConfirmOk",   P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 70},   rp::kWhite},
    {"ReturnConfirmClose",        "ReturnConfirmArea", P::Panel, {0.5f, 0},    {-140, 40}, {240, 80},   rp::kGrey},
    {"ReturnConfirmCloseText",    "ReturnConfirmClose", P::Text, {0.5f, 0.5f}, {0, 0},     {230, 70},   rp::kWhite},
};
// clang-format on

}  // namespace

void ReturnConfirmUI::Setup(std::function<void()> onOkAction,
                            std::function<engine::Task<>()> playAdsAction) {
    onOk = std::move(onOkAction);
    playAds = std::move(playAdsAction);
}

// Can be called again for the same return: once `isAds` is true the ad button is hidden and the
// bonus text gains the ad line.
void ReturnConfirmUI::UpdateUI(const RebirthRewards& rebirthRewards, bool isAds,
                               bool isFirstReturn) {
    content = ReturnConfirmContent::Make(rebirthRewards, isAds, isFirstReturn);
    if (horizontalRewardsUI) horizontalRewardsUI->UpdateUI(content.rewards);
    if (adsButton) {
        hud::SetActiveIfDiffers(adsButton->gameObject(), content.showAdsButton);
        if (content.showAdsButton) {
            adsButton->UpdateAdsUI(false);
            adsButton->UpdateText(hud::Localized("btn-return-ads"));
            adsButton->SetOnClick([this] { OnPlayAdsPressed(); });
        }
    }
    hud::SetText(firstBonusTextUI, content.bonusText);
    if (engine::Canvas* own = canvas()) own->SetEnabled(true);
}

void ReturnConfirmUI::Show() {
    OverlayUI::Show();
    engine::Log::Info("ReturnConfirmUI: bonus \"" + content.bonusText + "\"" +
                      (content.showAdsButton ? ", ad offered" : ""));
    // Offers from an earlier showing are withdrawn first, so showing the screen twice does not
    // leave two sets under the same names.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "return_confirm", [this] { OnOkPressed(); }, this);
    ScriptButtons::OfferIfPlaying(
        "return_ads", [this] { OnPlayAdsPressed(); }, this);
    ScriptButtons::OfferIfPlaying(
        "return_close", [this] { Hide(); }, this);
    // The wait ends in Hide and not in OnOkPressed, so a screen nobody answers does not start the
    // return.
    answer_.Start([this] { return IsShown(); }, [this] { Hide(); }, false);
}

// The close button, the script's "return_close", OnOkPressed and the unanswered wait all end here.
// The wait and the script offers are dropped before the overlay starts to hide, so neither can act
// on a closing screen.
void ReturnConfirmUI::Hide() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    OverlayUI::Hide();
}

void ReturnConfirmUI::OnOkPressed() {
    // The return may replace what this screen holds: it runs on its own copy.
    auto action = onOk;
    // Hidden before the action runs, so the return starts with this screen's wait and script
    // offers already gone.
    Hide();
    if (action) action();
}

// Starts the ad flow without waiting for it and leaves the screen open.
void ReturnConfirmUI::OnPlayAdsPressed() {
    if (playAds) playAds().Forget();
}

void ReturnConfirmUI::OnBeforeShown() {
    hud::SetText(titleText, hud::Localized("return-confirm-title"));
    hud::SetText(okText, hud::Localized("return-confirm-ok"));
    hud::SetText(closeText, hud::Localized("cancel"));
}

// Repeats the clean-up of Hide for a hide that reaches the overlay by another path; OnDestroy does
// the same, because both the wait and the offers hold callbacks that capture `this`.
void ReturnConfirmUI::OnHidden() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void ReturnConfirmUI::OnDestroy() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IReturnConfirmUI>(this);
}

ReturnConfirmUI* BuildReturnConfirmUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kReturnConfirmRows, parent);
    engine::GameObject* root = rp::Object(objects, "ReturnConfirmUI");
    // The shade takes the presses that miss the buttons, so they do not fall through to the HUD
    // behind it.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kReturnConfirmSortingOrder);
    auto* ui = root->AddComponent<ReturnConfirmUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->titleText = rp::CentredText(objects, "ReturnConfirmTitle");
    // Five icons of 100 at a pitch of 110 span 4 * 110 + 100 = 540, which fits the row's width of
    // 560. A larger slot count or pitch needs a wider row.
    ui->horizontalRewardsUI =
        rp::RewardStrip(objects, "ReturnConfirmRewards", ReturnConfirmUI::kRewardSlots, 100, 110);
    ui->firstBonusTextUI = rp::CentredText(objects, "ReturnConfirmBonus");
    engine::GameObject* ads = rp::Object(objects, "ReturnConfirmAds");
    ui->adsButton = ads->AddComponent<AdsButton>();
    ui->adsButton->btn = rp::Button(objects, "ReturnConfirmAds");
    ui->adsButton->receiveTextUI = rp::CentredText(objects, "ReturnConfirmAdsText");
    ui->okButton = rp::Button(objects, "ReturnConfirmOk");
    ui->okButton->onClick.AddListener([ui] { ui->OnOkPressed(); });
    ui->okText = rp::CentredText(objects, "ReturnConfirmOkText");
    ui->closeButton = rp::Button(objects, "ReturnConfirmClose");
    ui->closeButton->onClick.AddListener([ui] { ui->Hide(); });
    ui->closeText = rp::CentredText(objects, "ReturnConfirmCloseText");
    // The base is named explicitly because this class's own Setup, which takes the two callbacks,
    // hides the overlay's.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IReturnConfirmUI>(ui);
    return ui;
}

}  // namespace solvane
