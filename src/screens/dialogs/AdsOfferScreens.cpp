/*
 * Builds three ad dialogs from tables of rows and drives them: an offer popup, a treasure payout
 * and an offline reward. Each builder makes the objects, wires the dialog's fields by row name,
 * leaves the root inactive and registers it in its Screens slot. Setup then supplies the
 * callbacks, UpdateUI fills in an offer, and Show offers the buttons to scripts and starts
 * answer_, which Hide, OnHidden and OnDestroy cancel. The dialogs pay nothing themselves: a press
 * only calls the callback it was given. Click handlers hold weak references, so a press after the
 * dialog is gone does nothing.
 */
#include "screens/dialogs/AdsOfferScreens.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "screens/dialogs/AdsOfferLayout.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/HudHelpers.h"
#include "ui/HudRoot.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the HUD and its panels, beside the return screens, under the reward popup (100) so the
// reward a take shows comes on top.
constexpr int kAdsOfferSortingOrder = 86;

// The two bar colours serve both the popup's time bar and the offline reward's slider, so a change
// here recolours both.
constexpr engine::Color kBarBack{0.08f, 0.08f, 0.1f, 1};
constexpr engine::Color kBarFill{0.35f, 0.75f, 0.95f, 1};
constexpr engine::Color kIconFrame{0.3f, 0.28f, 0.36f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kAdsPopupRows = {
    // name                  parent              part      anchor        position     size         colour
    {"AdsPopupUI",           "",                 P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"AdsPopupArea",         "AdsPopupUI",       P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 560},  rp::kBody},
    {"AdsPopupSkillFrame",   "AdsPopupArea",     P::Panel, {0.5f, 1},    {0, -40},    {128, 128},  kIconFrame},
    {"AdsPopupSkillIcon",    "AdsPopupSkillFrame", P::Panel, {0.5f, 0.5f}, {0, 0},    {112, 112},  rp::kWhite},
    {"AdsPopupOtherIcon",    "AdsPopupArea",     P::Panel, {0.5f, 1},    {0, -40},    {128, 128},  rp::kWhite},
    {"AdsPopupMsg",          "AdsPopupArea",     P::Text,  {0.5f, 1},    {0, -190},   {540, 130},  rp::kWhite},
    {"AdsPopupTimeBar",      "AdsPopupArea",     P::Panel, {0.5f, 0},    {0, 140},    {360, 30},   kBarBack},
    {"AdsPopupTimeFill",     "AdsPopupTimeBar",  P::Panel, {0.5f, 0.5f}, {0, 0},      {354, 24},   kBarFill},
    {"AdsPopupTimeText",     "AdsPopupTimeBar",  P::Text,  {0.5f, 0.5f}, {0, 0},      {354, 26},   rp::kWhite},
    {"AdsPopupAds",          "AdsPopupArea",     P::Panel, {0.5f, 0},    {140, 40},   {260, 84},   rp::kAds},
    {"AdsPopupAdsMovie",     "AdsPopupAds",      P::Panel, {0, 0.5f},    {10, 0},     {48, 48},    rp::kWhite},
    {"AdsPopupAdsKey",       "AdsPopupAds",      P::Panel, {0, 0.5f},    {10, 0},     {48, 48},    rp::kWhite},
    {"AdsPopupAdsKeyText",   "AdsPopupAdsKey",   P::Text,  {1, 0},       {30, -6},    {56, 28},    rp::kWhite},
    {"AdsPopupAdsText",      "AdsPopupAds",      P::Text,  {1, 0.5f},    {-8, 0},     {190, 76},   rp::kWhite},
    {"AdsPopupNo",           "AdsPopupArea",     P::Panel, {0.5f, 0},    {-140, 40},  {240, 84},   rp::kGrey},
    {"AdsPopupNoText",       "AdsPopupNo",       P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 74},   rp::kWhite},
};

// Children name their parent, and each parent stands above its children. MakeAdsButton finds its
// rows by prefix plus Ads, AdsMovie, AdsKey, AdsKeyText and AdsText, so these endings have to stay
// the same in all three tables. The builders look up the other rows by their exact names.
const std::vector<SoldierScreenRow> kAdsTreasureRows = {
    {"AdsTreasureUI",        "",                 P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"AdsTreasureArea",      "AdsTreasureUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 600},  rp::kBody},
    {"AdsTreasureHeader",    "AdsTreasureArea",  P::Text,  {0.5f, 1},    {0, -30},    {560, 60},   rp::kWhite},
    {"AdsTreasureImg",       "AdsTreasureArea",  P::Panel, {0.5f, 1},    {0, -110},   {160, 160},  rp::kWhite},
    {"AdsTreasureDesc",      "AdsTreasureArea",  P::Text,  {0.5f, 1},    {0, -290},   {540, 120},  rp::kWhite},
    {"AdsTreasureAds",       "AdsTreasureArea",  P::Panel, {0.5f, 0},    {140, 40},   {260, 84},   rp::kAds},
    {"AdsTreasureAdsMovie",  "AdsTreasureAds",   P::Panel, {0, 0.5f},    {10, 0},     {48, 48},    rp::kWhite},
    {"AdsTreasureAdsKey",    "AdsTreasureAds",   P::Panel, {0, 0.5f},    {10, 0},     {48, 48},    rp::kWhite},
    {"AdsTreasureAdsKeyText", "AdsTreasureAdsKey", P::Text, {1, 0},      {30, -6},    {56, 28},    rp::kWhite},
    {"AdsTreasureAdsText",   "AdsTreasureAds",   P::Text,  {1, 0.5f},    {-8, 0},     {190, 76},   rp::kWhite},
    {"AdsTreasureOk",        "AdsTreasureArea",  P::Panel, {0.5f, 0},    {-140, 40},  {240, 84},   rp::kOk},
    {"AdsTreasureOkText",    "AdsTreasureOk",    P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 74},   rp::kWhite},
};

// LogoutRewardPiles is an empty group: its pictures are not rows, because BuildLogoutRewardUI
// creates them in a loop. The fill is 414 x 24 centred in a 420 x 30 slider, which leaves a rim of
// 3 units all round.
const std::vector<SoldierScreenRow> kLogoutRewardRows = {
    {"LogoutRewardUI",       "",                 P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"LogoutRewardArea",     "LogoutRewardUI",   P::Panel, {0.5f, 0.5f}, {0, 0},      {620, 680},  rp::kBody},
    {"LogoutRewardTitle",    "LogoutRewardArea", P::Text,  {0.5f, 1},    {0, -30},    {560, 60},   rp::kWhite},
    {"LogoutRewardPiles",    "LogoutRewardArea", P::Group, {0.5f, 1},    {0, -110},   {200, 160},  rp::kClear},
    {"LogoutRewardMsg",      "LogoutRewardArea", P::Text,  {0.5f, 1},    {0, -290},   {560, 110},  rp::kWhite},
    {"LogoutRewardSlider",   "LogoutRewardArea", P::Panel, {0.5f, 1},    {-40, -420}, {420, 30},   kBarBack},
    {"LogoutRewardFill",     "LogoutRewardSlider", P::Panel, {0.5f, 0.5f}, {0, 0},    {414, 24},   kBarFill},
    {"LogoutRewardMax",      "LogoutRewardArea", P::Text,  {0.5f, 1},    {230, -416}, {120, 38},   rp::kWhite},
    {"LogoutRewardAds",      "LogoutRewardArea", P::Panel, {0.5f, 0},    {140, 40},   {260, 84},   rp::kAds},
    {"LogoutRewardAdsMovie", "LogoutRewardAds",  P::Panel, {0, 0.5f},    {10, 0},     {48, 48},    rp::kWhite},
    {"LogoutRewardAdsKey",   "LogoutRewardAds",  P::Panel, {0, 0.5f},    {10, 0},     {48, 48},    rp::kWhite},
    {"LogoutRewardAdsKeyText", "LogoutRewardAdsKey", P::Text, {1, 0},    {30, -6},    {56, 28},    rp::kWhite},
    {"LogoutRewardAdsText",  "LogoutRewardAds",  P::Text,  {1, 0.5f},    {-8, 0},     {190, 76},   rp::kWhite},
    {"LogoutRewardOk",       "LogoutRewardArea", P::Panel, {0.5f, 0},    {-140, 40},  {240, 84},   rp::kOk},
    {"LogoutRewardOkText",   "LogoutRewardOk",   P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 74},   rp::kWhite},
};
// clang-format on

// The root of a dialog's table: catches the presses behind it and has its own layer.
engine::GameObject* DialogRoot(const SoldierScreenObjects& objects, const char* name) {
    engine::GameObject* root = rp::Object(objects, name);
    // The named row has to carry an Image, as the full-screen panel at the top of each table does.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kAdsOfferSortingOrder);
    return root;
}

engine::Image* ImageOf(const SoldierScreenObjects& objects, const char* name) {
    return rp::Object(objects, name)->GetComponent<engine::Image>();
}

// A sprite of our own art on a row's image, drawn as it is.
engine::Image* ArtImage(const SoldierScreenObjects& objects, const char* name, const char* key) {
    engine::Image* image = ImageOf(objects, name);
    image->SetSprite(SpriteLoader::Load(key));
    // The icons lie on top of a button, so they must not take the press meant for it.
    image->SetRaycastTarget(false);
    return image;
}

// The ad button of a table: "<prefix>Ads" with its movie icon, key icon, key count and label.
AdsButton* MakeAdsButton(const SoldierScreenObjects& objects, const std::string& prefix) {
    // The prefix "AdsPopup" finds AdsPopupAds, AdsPopupAdsMovie and so on. Each joined string is a
    // temporary that lives to the end of its statement, so its c_str() stays valid during the
    // call.
    auto* ads = rp::Object(objects, (prefix + "Ads").c_str())->AddComponent<AdsButton>();
    ads->btn = rp::Button(objects, (prefix + "Ads").c_str());
    ads->movieIconObj =
        ArtImage(objects, (prefix + "AdsMovie").c_str(), "ui/ads/movie")->gameObject();
    ads->magicKeyObj =
        ArtImage(objects, (prefix + "AdsKey").c_str(), "ui/ads/magic-key")->gameObject();
    ads->magicKeyText = rp::CentredText(objects, (prefix + "AdsKeyText").c_str());
    ads->magicKeyText->SetFontSize(20);
    ads->receiveTextUI = rp::CentredText(objects, (prefix + "AdsText").c_str());
    // The movie and key icons occupy the same spot in the button, so only one of them may show;
    // the key starts hidden.
    ads->magicKeyObj->SetActive(false);
    return ads;
}

engine::Image* FilledBar(const SoldierScreenObjects& objects, const char* name) {
    engine::Image* fill = ImageOf(objects, name);
    // SetFillAmount drives the bar from 0 to 1 by cutting the image, not by resizing it. It stays
    // empty until the first update.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

// The player took the ad: the offer waits for the ad, nothing answers for them meanwhile.
bool AdsRemoved() {
    const PlayData* play = hud::CurrentPlay();
    // Without play data the answer is false, so the offer is treated as one that still needs its
    // ad.
    return play && play->flag.IsAdsRemoved();
}

bool CanSpendMagicKey(const IGameMode* mode) {
    const PlayData* play = hud::CurrentPlay();
    // All four conditions must hold. A null mode, as the builder leaves it, means that no key can
    // be spent even if the player holds one.
    return mode && mode->CanUseMagicKey() && play && play->hasMagickKey();
}

int32_t ClampedMillisecs(int64_t ms) {
    // Saturates instead of wrapping. INT32_MAX milliseconds is just under 25 days, so a span of 30
    // days (2592000000) becomes the maximum, where a bare cast would turn it negative.
    if (ms > INT32_MAX) return INT32_MAX;
    if (ms < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(ms);
}

}  // namespace

// --- AdsUIBase -----------------------------------------------------------------------------

void AdsUIBase::SwitchAdsOrMagickKeyObj(bool isCoolTime) {
    // The first match wins: no icon when ads are removed and nothing cools down, the key with its
    // count when one is held, else the movie. During a cool-down a player with ads removed goes on
    // to the key test, because a key is what opens the button then.
    if (AdsRemoved() && !isCoolTime) {
        hud::SetActiveIfDiffers(movieIconObj, false);
        hud::SetActiveIfDiffers(magicKeyObj, false);
        return;
    }
    const PlayData* play = hud::CurrentPlay();
    if (play && play->hasMagickKey()) {
        hud::SetText(
            magicKeyText,
            hud::LocalizedFormat("magic-key-text",
                                 {TemplateArg(BigInteger(play->magicKey).ToReadableString())}));
        hud::SetActiveIfDiffers(movieIconObj, false);
        hud::SetActiveIfDiffers(magicKeyObj, true);
        return;
    }
    // Each branch sets both icons, since an earlier call may have left either of them active.
    hud::SetActiveIfDiffers(magicKeyObj, false);
    hud::SetActiveIfDiffers(movieIconObj, true);
}

// --- AdsPopupUI ----------------------------------------------------------------------------

// The slot is cleared whichever way the dialog goes (with its scene, or destroyed by a test).
AdsPopupUI::~AdsPopupUI() {
    Screens::Clear<IAdsPopupUI>(this);
}

void AdsPopupUI::Setup(std::function<engine::Task<>(int32_t)> playAds, IGameMode* mode) {
    playAds_ = std::move(playAds);
    currentMode = mode;
    // Weak, because the buttons keep these handlers and may still call them when this component is
    // gone.
    engine::WeakRef<AdsPopupUI> self = this;
    if (adsButton)
        adsButton->SetOnClick([self] {
            if (AdsPopupUI* ui = self.get()) ui->OnClickYes();
        });
    if (noBtn) {
        // Setup runs more than once, first from the builder with empty arguments. Without the
        // removal one press would decline once per Setup.
        noBtn->onClick.RemoveAllListeners();
        noBtn->onClick.AddListener([self] {
            if (AdsPopupUI* ui = self.get()) ui->OnCllickNo();
        });
    }
}

void AdsPopupUI::UpdateUI(int32_t offerIndex, const std::string& iconKey,
                          const std::string& message, int64_t elapsedMs, int64_t coolTimeMs,
                          AdsType type) {
    // Kept for later: OnClickYes passes the index to the ad callback, and UpdateTimeLeftForSkill
    // compares it with the skill that ticks.
    index = offerIndex;
    adsType = type;
    const bool skillFrame = UsesSkillIconFrame(type);
    hud::SetActiveIfDiffers(skillIconObj, skillFrame);
    hud::SetActiveIfDiffers(otherIcon, !skillFrame);
    // Only the icon that shows gets the sprite. The skill icon sits inside the frame object that
    // is switched, while the other icon is itself the object switched.
    if (engine::Image* shown = skillFrame ? skillIcon : otherIcon)
        shown->SetSprite(SpriteLoader::Load(iconKey));
    hud::SetText(msgText, message);

    // Exactly one of pressable and greyed comes back true. At 20 seconds into a wait of 60,
    // without a key, the button is greyed and the bar gets 20000 and 60000; with a key and ads not
    // removed, the button opens and the bar is hidden.
    const AdsPopupButtonState state =
        DecideAdsPopupButton(AdsRemoved(), CanSpendMagicKey(currentMode), elapsedMs, coolTimeMs);
    if (adsButton) {
        // Called before the two state calls below, so that the decision made above has the last
        // word on the button. An elapsedMs of 0 already counts as a running cool-down; only a
        // negative one means none.
        adsButton->UpdateAdsUI(elapsedMs >= 0);
        // Greying hides the icons unless a key can still be spent (then it changes nothing).
        if (state.greyed) adsButton->InActiveAdsBtn();
        if (state.pressable) adsButton->SetInteractable(true);
    }
    if (timeBarUI) {
        hud::SetActiveIfDiffers(timeBarUI, state.timeBarShown);
        if (state.timeBarShown)
            timeBarUI->UpdateUI(ClampedMillisecs(elapsedMs), ClampedMillisecs(coolTimeMs));
    }
}

void AdsPopupUI::UpdateAdsButtonText(const std::string& text) {
    hud::SetText(adsBtnText, text);
}

void AdsPopupUI::UpdateTimeLeft(int64_t elapsedMs, int64_t coolTimeMs) {
    // Moves the bar only. The button stays as UpdateUI left it until SetReady opens it or UpdateUI
    // decides again.
    if (timeBarUI) timeBarUI->UpdateLeft(ClampedMillisecs(elapsedMs), ClampedMillisecs(coolTimeMs));
}

void AdsPopupUI::UpdateTimeLeftForSkill(int64_t elapsedMs, int64_t coolTimeMs, int32_t skillIndex) {
    // Ticks for other skills are dropped, so a popup opened for index 2 is not moved by the
    // cool-down of index 3.
    if (skillIndex == index) UpdateTimeLeft(elapsedMs, coolTimeMs);
}

void AdsPopupUI::SetReady() {
    if (adsButton) {
        // The end of a wait on an open popup: the button opens, its icons change to those of an
        // offer without cool-down, and the bar goes, with no need for the offer's texts again.
        adsButton->SetInteractable(true);
        adsButton->UpdateAdsUI(false);
    }
    hud::SetActiveIfDiffers(timeBarUI, false);
}

void AdsPopupUI::Show() {
    // Reset before answer_ starts: OnClickYes leaves the flag set, and a leftover true would keep
    // the condition below false for the whole showing.
    isShowMovie = false;
    OverlayUI::Show();
    engine::Log::Info("AdsPopupUI: " + (msgText ? msgText->text() : std::string()));
    hud::SetText(noText, hud::Localized("ads-popup-decline"));
    // Offers of an earlier showing go first, so a Show without a Hide in between starts clean. The
    // offered functions capture this directly, unlike the click handlers, so they have to be
    // withdrawn before the dialog dies.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "retry_ads", [this] { PressIfShown(adsButton ? adsButton->btn : nullptr); }, this);
    ScriptButtons::OfferIfPlaying(
        "retry_decline", [this] { PressIfShown(noBtn); }, this);
    engine::WeakRef<AdsPopupUI> self = this;
    // The first function tells whether the question still stands: the popup is shown, no ad was
    // taken and none is being watched. An unset isWatching counts as not watching. The second
    // answers with the decline, by the same method as the No button.
    answer_.Start(
        [self] {
            const AdsPopupUI* ui = self.get();
            return ui && ui->IsShown() && !ui->isShowMovie && !(ui->isWatching && ui->isWatching());
        },
        [self] {
            if (AdsPopupUI* ui = self.get()) ui->OnCllickNo();
        },
        /*scriptAnswers=*/false);
}

void AdsPopupUI::Hide() {
    // The pending answer and the script offers end before the base class starts hiding, so neither
    // acts on a dialog that is on its way out.
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    OverlayUI::Hide();
}

void AdsPopupUI::OnClickYes() {
    // A press that arrives when the popup is no longer shown starts no ad.
    if (!IsShown()) return;
    // Set before the callback runs, so that answer_ does not decline an offer the player has just
    // taken. The popup is not hidden here; that is left to whoever handles the ad.
    isShowMovie = true;
    if (playAds_) playAds_(index).Forget();
}

void AdsPopupUI::OnCllickNo() {
    isShowMovie = false;
    Hide();
}

void AdsPopupUI::OnHidden() {
    // The same two steps as in Hide, for a popup that gets hidden without passing through that
    // method.
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void AdsPopupUI::OnDestroy() {
    // The script offers hold a plain this, so they have to go before the object does.
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IAdsPopupUI>(this);
}

// --- AdsTreasureUI -------------------------------------------------------------------------

AdsTreasureUI::~AdsTreasureUI() {
    Screens::Clear<IAdsTreasureUI>(this);
}

void AdsTreasureUI::Setup(std::function<void()> onPlayAds, std::function<void()> onTake) {
    // Only stored here. The handlers attached in UpdateUI read these members at the moment of the
    // press, so a later Setup takes effect without attaching them again.
    playAds_ = std::move(onPlayAds);
    getReward_ = std::move(onTake);
}

void AdsTreasureUI::UpdateUI(RarityType rarity, CurrencyType currency, int32_t rewardId,
                             double rewardValue, double adsRate) {
    (void)rewardId;
    hud::SetText(headerText,
                 hud::Localized(RarityTypeExtensions::TreasureTitleLocalizeKey(rarity)));
    hud::SetText(descText,
                 hud::LocalizedFormat(CurrencyTypeExtensions::TreasureTextLocalizeKey(currency),
                                      {TemplateArg(BigInteger(rewardValue).ToReadableString())}));
    // The sprite key ends in the currency's enum name, so a renamed or added currency needs a
    // picture under the matching key.
    if (treasureImg)
        treasureImg->SetSprite(SpriteLoader::Load("treasure/treasure-" + EnumName(currency)));
    // The use case holds the offer and pays it: the plain amount on OK, the amount times the
    // rate after the ad.
    engine::WeakRef<AdsTreasureUI> self = this;
    if (okBtn) {
        // UpdateUI runs again for another offer; a handler left from the last one would make a
        // single OK take the reward twice.
        okBtn->onClick.RemoveAllListeners();
        okBtn->onClick.AddListener([self] {
            AdsTreasureUI* ui = self.get();
            if (!ui) return;
            // Called through a copy, because the callback may run Setup again and so replace the
            // member while it is still executing. An empty function is skipped.
            if (std::function<void()> take = ui->getReward_) take();
        });
    }
    if (adsButton) {
        // The label shows the rate cut to a whole number, so 2.5 reads as 2; the payout does not
        // come from this text.
        adsButton->UpdateText(
            hud::LocalizedFormat("ads_receive", {TemplateArg(static_cast<std::int64_t>(adsRate))}));
        // This offer has no cool-down, so the button is opened at once and no time bar exists.
        adsButton->UpdateAdsUI(false);
        adsButton->SetInteractable(true);
        adsButton->SetOnClick([self] {
            AdsTreasureUI* ui = self.get();
            if (!ui) return;
            if (std::function<void()> play = ui->playAds_) play();
        });
    }
    engine::Log::Info("AdsTreasureUI: " + (descText ? descText->text() : std::string()) + ", ad x" +
                      std::to_string(static_cast<std::int64_t>(adsRate)));
}

void AdsTreasureUI::Show() {
    OverlayUI::Show();
    hud::SetText(okText, hud::Localized("btn-ok"));
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "treasure_ads", [this] { PressIfShown(adsButton ? adsButton->btn : nullptr); }, this);
    ScriptButtons::OfferIfPlaying(
        "treasure_ok", [this] { PressIfShown(okBtn); }, this);
    engine::WeakRef<AdsTreasureUI> self = this;
    // No ad test here, unlike the popup: the question stands for as long as the dialog is shown.
    // The answer goes through the OK button, so the plain reward is taken along the same path as
    // by a player's press.
    answer_.Start(
        [self] {
            const AdsTreasureUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (AdsTreasureUI* ui = self.get()) PressIfShown(ui->okBtn);
        },
        /*scriptAnswers=*/false);
}

void AdsTreasureUI::Hide() {
    // Cancelled first, so that no late answer presses OK while the dialog is closing.
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    OverlayUI::Hide();
}

void AdsTreasureUI::OnHidden() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void AdsTreasureUI::OnDestroy() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IAdsTreasureUI>(this);
}

// --- LogoutRewardUI ------------------------------------------------------------------------

LogoutRewardUI::~LogoutRewardUI() {
    Screens::Clear<ILogoutRewardUI>(this);
}

void LogoutRewardUI::Setup(std::function<engine::Task<>(BigInteger)> adAction,
                           std::function<void(BigInteger)> receiveAction) {
    // Both callbacks receive the amount to pay, which the handlers made in UpdateUI carry with
    // them.
    playAds_ = std::move(adAction);
    getReturnBonus_ = std::move(receiveAction);
}

void LogoutRewardUI::UpdateUI(TimeSpan logoutSpan, const BigInteger& coin, const BigInteger& adCoin,
                              int32_t multiplier, int32_t maxTotalSeconds) {
    // Passing kCoinPiles keeps pileIndex inside coinIcons, so the loop below switches on one pile.
    // With a cap of 21600 and 9000 seconds away the text number is 2.5, the slider is near 0.42,
    // the cap reads 6 hours and the pile is 2, or the last one if there are fewer.
    const LogoutRewardLayout layout =
        MakeLogoutRewardLayout(logoutSpan, maxTotalSeconds, kCoinPiles);
    // Number and unit are joined without a space, so any gap has to come from the localized unit.
    const std::string time = layout.timeNumber + hud::Localized(layout.timeUnitKey);
    if (slider) slider->SetFillAmount(layout.slider);
    for (int i = 0; i < kCoinPiles; ++i)
        hud::SetActiveIfDiffers(coinIcons[static_cast<std::size_t>(i)], i == layout.pileIndex);
    hud::SetText(maxTotalHour,
                 hud::LocalizedFormat("logout-reward-time", {TemplateArg(layout.maxHours)}));
    hud::SetText(rewardMsgText,
                 hud::LocalizedFormat("logout-reward-msg",
                                      {TemplateArg(time), TemplateArg(coin.ToReadableString())}));
    engine::WeakRef<LogoutRewardUI> self = this;
    if (okButton) {
        okButton->onClick.RemoveAllListeners();
        // The amount is captured by value, since the caller's reference may be gone by the time of
        // the press. It is the same amount the message shows.
        okButton->onClick.AddListener([self, coin] {
            LogoutRewardUI* ui = self.get();
            if (!ui) return;
            if (std::function<void(BigInteger)> receive = ui->getReturnBonus_) receive(coin);
        });
    }
    if (adsButton) {
        // The multiplier only feeds the label and the log. What the ad pays is adCoin as given, so
        // the caller has to keep the two in agreement.
        adsButton->UpdateText(hud::LocalizedFormat("ads_receive", {TemplateArg(multiplier)}));
        adsButton->UpdateAdsUI(false);
        adsButton->SetInteractable(true);
        adsButton->SetOnClick([self, adCoin] {
            LogoutRewardUI* ui = self.get();
            if (!ui) return;
            if (std::function<engine::Task<>(BigInteger)> play = ui->playAds_)
                play(adCoin).Forget();
        });
    }
    engine::Log::Info("LogoutRewardUI: " + time + ", pile " + std::to_string(layout.pileIndex) +
                      ", " + coin.ToReadableString() + " coins, ad x" + std::to_string(multiplier));
}

void LogoutRewardUI::Show() {
    OverlayUI::Show();
    hud::SetText(titleText, hud::Localized("logout-reward-title"));
    hud::SetText(okText, hud::Localized("logout-reward-receive"));
    // Withdrawn before offering, as in the other dialogs, so that repeated showings do not add to
    // older offers.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "logout_reward_ads", [this] { PressIfShown(adsButton ? adsButton->btn : nullptr); }, this);
    ScriptButtons::OfferIfPlaying(
        "logout_reward_ok", [this] { PressIfShown(okButton); }, this);
    engine::WeakRef<LogoutRewardUI> self = this;
    // The answer is the OK button, so a showing that is answered this way pays the plain amount
    // and starts no ad.
    answer_.Start(
        [self] {
            const LogoutRewardUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (LogoutRewardUI* ui = self.get()) PressIfShown(ui->okButton);
        },
        /*scriptAnswers=*/false);
}

void LogoutRewardUI::Hide() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    OverlayUI::Hide();
}

bool LogoutRewardUI::IsStageDispShown() const {
    // Without a HUD the answer is false and Instance is not called.
    return HudRoot::Exists() && HudRoot::Instance()->IsStageDispShown();
}

void LogoutRewardUI::OnHidden() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void LogoutRewardUI::OnDestroy() {
    // Ends what could still call into this object before its slot is given up.
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ILogoutRewardUI>(this);
}

// --- builders ------------------------------------------------------------------------------

AdsPopupUI* BuildAdsPopupUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAdsPopupRows, parent);
    engine::GameObject* root = DialogRoot(objects, "AdsPopupUI");
    auto* ui = root->AddComponent<AdsPopupUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->skillIconObj = rp::Object(objects, "AdsPopupSkillFrame");
    ui->skillIcon = ImageOf(objects, "AdsPopupSkillIcon");
    ui->otherIcon = ImageOf(objects, "AdsPopupOtherIcon");
    ui->msgText = rp::CentredText(objects, "AdsPopupMsg");
    // The time bar component sits on the background panel, so switching it off takes the fill and
    // the time text along with it.
    auto* bar = rp::Object(objects, "AdsPopupTimeBar")->AddComponent<TimeBarUI>();
    bar->fillImage = FilledBar(objects, "AdsPopupTimeFill");
    bar->leftOfTimeText = rp::CentredText(objects, "AdsPopupTimeText");
    ui->timeBarUI = bar;
    ui->adsButton = MakeAdsButton(objects, "AdsPopup");
    // The same text object as the ad button's label, which is how UpdateAdsButtonText comes to
    // write on the button.
    ui->adsBtnText = ui->adsButton->receiveTextUI;
    ui->noBtn = rp::Button(objects, "AdsPopupNo");
    ui->noText = rp::CentredText(objects, "AdsPopupNoText");
    // Wires the buttons with no ad callback and no mode, so No already works before the real
    // Setup. OnClickYes and CanSpendMagicKey test for these empty values.
    ui->Setup(nullptr, nullptr);
    // Named with its class because the dialog's own Setup hides the one of the base.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IAdsPopupUI>(ui);
    return ui;
}

AdsTreasureUI* BuildAdsTreasureUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAdsTreasureRows, parent);
    engine::GameObject* root = DialogRoot(objects, "AdsTreasureUI");
    auto* ui = root->AddComponent<AdsTreasureUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->headerText = rp::CentredText(objects, "AdsTreasureHeader");
    ui->headerText->SetFontSize(34);
    ui->treasureImg = ImageOf(objects, "AdsTreasureImg");
    ui->treasureImg->SetRaycastTarget(false);
    ui->descText = rp::CentredText(objects, "AdsTreasureDesc");
    ui->adsButton = MakeAdsButton(objects, "AdsTreasure");
    ui->okBtn = rp::Button(objects, "AdsTreasureOk");
    ui->okText = rp::CentredText(objects, "AdsTreasureOkText");
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // Registered as the last step, so whoever finds the dialog in its slot finds its fields wired.
    Screens::SetUnlessFaked<IAdsTreasureUI>(ui);
    return ui;
}

LogoutRewardUI* BuildLogoutRewardUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kLogoutRewardRows, parent);
    engine::GameObject* root = DialogRoot(objects, "LogoutRewardUI");
    auto* ui = root->AddComponent<LogoutRewardUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    ui->titleText = rp::CentredText(objects, "LogoutRewardTitle");
    ui->titleText->SetFontSize(34);
    // The piles, small to large, stacked in one place: exactly one shows.
    engine::Transform* piles = rp::Object(objects, "LogoutRewardPiles")->transform();
    // The index is the sprite's number as well as the place in coinIcons that UpdateUI compares
    // with pileIndex. A larger kCoinPiles therefore needs more pictures, numbered on without a
    // gap.
    for (int i = 0; i < LogoutRewardUI::kCoinPiles; ++i) {
        auto* pile = engine::GameObject::Create("LogoutRewardPile" + std::to_string(i), piles);
        hud::AnchoredRect(pile, {0.5f, 0.5f}, {0, 0}, {160, 160});
        auto* image = pile->AddComponent<engine::Image>();
        image->SetSprite(SpriteLoader::Load("ui/ads/coin-pile-" + std::to_string(i)));
        image->SetRaycastTarget(false);
        // Pile 0 stands in until the first UpdateUI chooses one.
        pile->SetActive(i == 0);
        ui->coinIcons[static_cast<std::size_t>(i)] = pile;
    }
    ui->rewardMsgText = rp::CentredText(objects, "LogoutRewardMsg");
    ui->slider = FilledBar(objects, "LogoutRewardFill");
    ui->maxTotalHour = rp::CentredText(objects, "LogoutRewardMax");
    ui->adsButton = MakeAdsButton(objects, "LogoutReward");
    // These point at the ad button's own widgets, so the dialog and its button act on the same
    // icons and key count.
    ui->movieIconObj = ui->adsButton->movieIconObj;
    ui->magicKeyObj = ui->adsButton->magicKeyObj;
    ui->magicKeyText = ui->adsButton->magicKeyText;
    ui->okButton = rp::Button(objects, "LogoutRewardOk");
    ui->okText = rp::CentredText(objects, "LogoutRewardOkText");
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<ILogoutRewardUI>(ui);
    return ui;
}

}  // namespace solvane
