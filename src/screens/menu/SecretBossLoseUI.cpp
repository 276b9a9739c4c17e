/*
 * Shows the popup for a lost secret boss fight and waits until the player gives up or earns a
 * retry by watching an ad. ShowLoseAsync fills and shows the popup, then suspends until the shared
 * state current reaches GiveUp or PlayAdsSuccess. The button handlers act only while that state is
 * Showing, which OnAfterShown sets, so earlier presses have no effect. The coroutines hold a weak
 * reference and check it after waiting, because the popup can be destroyed in the meantime.
 */
#include "screens/menu/SecretBossLoseUI.h"

#include <functional>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "presentation/CharacterViewUI.h"
#include "save/AdsType.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

constexpr int kSecretBossLoseSortingOrder = 88;
// Equals the 100 by 100 reward icon group in the table below, so the two sizes have to change
// together.
constexpr float kSecretBossLoseIconSize = 100;

// clang-format off
const std::vector<SoldierScreenRow> kSecretBossLoseRows = {
    // name                       parent                 part      anchor        position     size         colour
    {"SecretBossLoseUI",          "",                    P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"SecretBossLoseArea",        "SecretBossLoseUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {640, 820},  rp::kBody},
    {"SecretBossLoseTitle",       "SecretBossLoseArea",  P::Text,  {0.5f, 1},    {0, -30},    {580, 70},   rp::kWhite},
    {"SecretBossLoseName",        "SecretBossLoseArea",  P::Text,  {0.5f, 1},    {0, -110},   {580, 60},   rp::kWhite},
    {"SecretBossLoseRate",        "SecretBossLoseArea",  P::Text,  {0.5f, 1},    {0, -180},   {580, 50},   rp::kWhite},
    {"SecretBossLoseReward",      "SecretBossLoseArea",  P::Group, {0.5f, 1},    {0, -260},   {580, 200},  rp::kClear},
    {"SecretBossLoseRewardText",  "SecretBossLoseReward", P::Text, {0.5f, 1},    {0, 0},      {580, 50},   rp::kWhite},
    {"SecretBossLoseRewardIcon",  "SecretBossLoseReward", P::Group, {0.5f, 1},   {0, -60},    {100, 100},  rp::kClear},
    {"SecretBossLoseAds",         "SecretBossLoseArea",  P::Panel, {0.5f, 0},    {123.3f, 60}, {230, 90},  rp::kAds},
    {"SecretBossLoseAdsText",     "SecretBossLoseAds",   P::Text,  {0.5f, 0.5f}, {0, 0},      {220, 80},   rp::kWhite},
    {"SecretBossLoseGiveUp",      "SecretBossLoseArea",  P::Panel, {0.5f, 0},    {0, 60},     {230, 90},   rp::kGrey},
    {"SecretBossLoseGiveUpText",  "SecretBossLoseGiveUp", P::Text, {0.5f, 0.5f}, {0, 0},      {220, 80},   rp::kWhite},
};
// clang-format on

}  // namespace

// Without a monster entry for the key, the name line shows the raw key and the monster view keeps
// what it had.
void SecretBossLoseUI::UpdateUI(const std::string& bossKey, bool canRetry, int32_t failedRewardId,
                                int32_t retryTime) {
    const MasterManager* master = Mgr::MasterOrNull();
    const MonsterParamMaster* monster = master ? master->monsterTable.Get(bossKey) : nullptr;
    if (monsterViewUI && monster) monsterViewUI->UpdateUI(monster->index, CharaAnimType::Idle);
    hud::SetText(bossNameText, monster ? MonsterParamMaster::GetName(bossKey) : bossKey);
    // The builder creates the rate line, but this popup keeps it hidden.
    hud::SetActiveIfDiffers(propDefeatRateTextUI, false);
    if (adsButton) {
        hud::SetActiveIfDiffers(adsButton->gameObject(), canRetry);
        if (canRetry) {
            adsButton->UpdateText(hud::LocalizedFormat("ads-secret-boss-retry", {retryTime}));
            adsButton->UpdateAdsUI(false);
        }
    }
    if (giveUpRect) {
        engine::Vector2 at = giveUpRect->anchoredPosition();
        // Alone, the give-up button is centred at 0. With a retry on offer it moves aside for the
        // ad button at 123.3. Only x changes, so the height from the table is kept.
        at.x = canRetry ? kGiveUpBesideAdsX : 0;
        giveUpRect->SetAnchoredPosition(at);
    }
    // -1 alone means no reward, so an id of 0 would still be shown.
    const bool hasReward = failedRewardId != -1;
    hud::SetActiveIfDiffers(alternativeRewardObj, hasReward);
    if (hasReward && alternativeRewardIcon) alternativeRewardIcon->Setup(failedRewardId, true);
}

// From here on the buttons and the unattended give-up can take effect.
void SecretBossLoseUI::OnAfterShown() {
    current = State::Showing;
}

// While an ad is playing the state is PlayAdsForRetry, so a give-up press is ignored until the ad
// ends.
void SecretBossLoseUI::OnGiveUpClicked() {
    if (current == State::Showing) current = State::GiveUp;
}

// A button callback cannot await, so the task is started and left to finish by itself.
void SecretBossLoseUI::OnPlayAdsClicked() {
    OnPlayAdsClickedAsync().Forget();
}

// Leaves without touching the state if an ad is already running, the popup is not waiting for a
// choice, or no Main can be found.
engine::Task<> SecretBossLoseUI::OnPlayAdsClickedAsync() {
    if (watchingAds_ || current != State::Showing) co_return;
    if (!main) main = engine::Object::FindObjectOfType<Main>();
    if (!main || (main->useCase && main->useCase->watchAds.IsWatching())) co_return;
    engine::WeakRef<SecretBossLoseUI> self = this;
    // Both are set before the ad starts, so a second press, a give-up or the unattended timer
    // cannot interfere during the wait.
    current = State::PlayAdsForRetry;
    watchingAds_ = true;
    engine::Task<std::pair<bool, bool>> ad = main->WatchMovieAd(AdsType::RetrySecretBoss, false);
    const std::pair<bool, bool> result = co_await ad;
    // The popup may be gone after the ad, so members are reached only through the checked pointer
    // from here on.
    SecretBossLoseUI* ui = self.get();
    if (!ui) co_return;
    ui->watchingAds_ = false;
    engine::Log::Info(std::string("SecretBossLoseUI: the ad was ") +
                      (result.first ? "watched" : "not watched"));
    // An ad that was not watched returns the popup to Showing, where the player can try again or
    // give up.
    ui->current = result.first ? State::PlayAdsSuccess : State::Showing;
}

engine::Task<SecretBossLoseUI::State> SecretBossLoseUI::WaitForSelect() {
    engine::WeakRef<SecretBossLoseUI> self = this;
    std::function<bool()> chosen = [self] {
        const SecretBossLoseUI* ui = self.get();
        // A destroyed popup also ends the wait, which otherwise could never finish.
        return !ui || ui->current == State::GiveUp || ui->current == State::PlayAdsSuccess;
    };
    co_await engine::Tasks::WaitUntil(chosen);
    const SecretBossLoseUI* ui = self.get();
    // If the popup is gone, the answer is GiveUp.
    co_return ui ? ui->current : State::GiveUp;
}

// The key is taken by value, so it stays valid in the coroutine whatever the caller does with its
// own string.
engine::Task<SecretBossLoseChoice> SecretBossLoseUI::ShowLoseAsync(std::string bossKey,
                                                                   bool canRetry,
                                                                   int32_t failedRewardId,
                                                                   int32_t retryMinutes) {
    engine::WeakRef<SecretBossLoseUI> self = this;
    // Clears the choice left by an earlier showing. A leftover GiveUp would end the new wait at
    // once.
    current = State::None;
    UpdateUI(bossKey, canRetry, failedRewardId, retryMinutes);
    Show();
    engine::Log::Info("SecretBossLoseUI: " + bossKey + (canRetry ? ", retry offered" : "") +
                      (failedRewardId != -1 ? ", reward " + std::to_string(failedRewardId) : ""));
    // Removes offers from an earlier showing before new ones are added, so they do not pile up.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "secret_boss_give_up", [this] { PressIfShown(giveUpButton); }, this);
    if (canRetry)
        ScriptButtons::OfferIfPlaying(
            "secret_boss_retry", [this] { OnPlayAdsClicked(); }, this);
    // Unanswered, the fight is given up as it would be without the popup.
    unwatched_.Start(
        [self] {
            // Only Showing counts as unanswered, so the automatic give-up does not cut off a
            // running ad.
            const SecretBossLoseUI* ui = self.get();
            return ui && ui->current == State::Showing;
        },
        [self] {
            // Uses the same handler as a press, so the state is checked again at the moment it
            // fires.
            if (SecretBossLoseUI* ui = self.get()) ui->OnGiveUpClicked();
        });
    engine::Task<State> wait = WaitForSelect();
    const State choice = co_await wait;
    SecretBossLoseUI* ui = self.get();
    // Nothing is left to hide, so the fight just counts as given up.
    if (!ui) co_return SecretBossLoseChoice::GiveUp;
    engine::Log::Info(std::string("SecretBossLoseUI: ") +
                      (choice == State::PlayAdsSuccess ? "retry" : "give up"));
    ui->Hide();
    co_return choice;
}

// Ends the timer and the offers with the popup, so neither can act on it while it is hidden.
void SecretBossLoseUI::OnHidden() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Withdraws the offers here as well, because their callbacks capture this and must not outlive the
// object if OnDestroy has not run.
SecretBossLoseUI::~SecretBossLoseUI() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<SecretBossParts>(this);
}

void SecretBossLoseUI::OnDestroy() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<SecretBossParts>(this);
}

// Parts are looked up by their names in the table, so renaming a row means changing the matching
// lookup here too.
SecretBossLoseUI* BuildSecretBossLoseUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kSecretBossLoseRows, parent);
    engine::GameObject* root = rp::Object(objects, "SecretBossLoseUI");
    // Gives the popup a layer of its own, so its sorting order is independent of the parent's.
    rp::OwnLayer(root, kSecretBossLoseSortingOrder);
    auto* ui = root->AddComponent<SecretBossLoseUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    rp::FixedLabel(objects, "SecretBossLoseTitle", "secret-boss-lose-title");
    ui->bossNameText = rp::CentredText(objects, "SecretBossLoseName");
    ui->propDefeatRateTextUI = rp::CentredText(objects, "SecretBossLoseRate");
    ui->alternativeRewardObj = rp::Object(objects, "SecretBossLoseReward");
    rp::FixedLabel(objects, "SecretBossLoseRewardText", "secret-boss-lose-reward");
    auto* icon = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kSecretBossLoseIconSize),
        rp::Object(objects, "SecretBossLoseRewardIcon")->transform());
    ui->alternativeRewardIcon = icon;
    engine::GameObject* ads = rp::Object(objects, "SecretBossLoseAds");
    ui->adsButton = ads->AddComponent<AdsButton>();
    ui->adsButton->btn = rp::Button(objects, "SecretBossLoseAds");
    ui->adsButton->receiveTextUI = rp::CentredText(objects, "SecretBossLoseAdsText");
    ui->giveUpButton = rp::Button(objects, "SecretBossLoseGiveUp");
    ui->giveUpRect =
        rp::Object(objects, "SecretBossLoseGiveUp")->GetComponent<engine::RectTransform>();
    rp::FixedLabel(objects, "SecretBossLoseGiveUpText", "secret-boss-give-up");
    // The handlers hold only a weak reference, so a press after the popup is destroyed does
    // nothing.
    engine::WeakRef<SecretBossLoseUI> self = ui;
    ui->adsButton->SetOnClick([self] {
        if (SecretBossLoseUI* s = self.get()) s->OnPlayAdsClicked();
    });
    ui->giveUpButton->onClick.AddListener([self] {
        if (SecretBossLoseUI* s = self.get()) s->OnGiveUpClicked();
    });
    ui->Setup(engine::Object::FindObjectOfType<Main>());
    // The qualified name picks the base class's Setup, which is separate from the call above that
    // passes Main.
    ui->OverlayUI::Setup(nullptr);
    // The popup stays inactive until ShowLoseAsync shows it.
    root->SetActive(false);
    Screens::SetUnlessFaked<SecretBossParts, SecretBossLoseUI>(ui);
    return ui;
}

}  // namespace solvane
