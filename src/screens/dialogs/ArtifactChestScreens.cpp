/*
 * Builds and runs three overlays for opening artifact chests: a quick reveal, a longer staged
 * reveal with its own music and a skip button, and a screen where one of several offers is picked.
 * A reveal is filled first through UpdateUI, which sets the shared note about extra artifacts and
 * hands over to the screen's UpdateUIInner; then WaitForInputAsync is awaited for the answer. The
 * choice screen does all of it in WaitForChoose, from filling the rows to hiding itself. A wait
 * can be ended by a button, by a scripted press of that button, or by a timer when nobody can
 * press. Screens can be destroyed while a wait is pending, so the coroutines check a weak
 * reference or a shared flag before they touch members again.
 */
#include "screens/dialogs/ArtifactChestScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/Main.h"
#include "app/ResourceManager.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/AbilityManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/RarityType.h"
#include "presentation/BgmCtrl.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ArtifactScreens.h"
#include "screens/dialogs/ChestUI.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/AdsOrOkChooseFlow.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

namespace rp = result_parts;
using P = SoldierScreenPart;

constexpr int kAfcChestSortingOrder = 84;
constexpr int kAfcEpicSortingOrder = 85;
constexpr int kAfcChooseSortingOrder = 84;
constexpr float kAfcRevealIconSize = 150;
constexpr float kAfcEpicIconSize = 200;
// Distance from one offer row to the next. The rows are 140 high, so 10 stay free between them.
constexpr float kAfcChooseRowPitch = 150;

// Alpha 0 keeps this full-screen panel invisible at rest; the flash tween changes the alpha alone.
constexpr engine::Color kAfcFlashWhite{1, 1, 1, 0};
constexpr engine::Color kAfcGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kAfcSparkle{1, 0.92f, 0.55f, 0.25f};
constexpr engine::Color kAfcEpicBody{0.08f, 0.06f, 0.16f, 0.98f};
constexpr engine::Color kAfcChoiceBack{1, 1, 1, 0.06f};
// The box keeps this colour whether the toggle is on or off. The state is shown by the gold mark
// inside it.
constexpr engine::Color kAfcToggleOff{0.25f, 0.32f, 0.5f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kAfcChestLayout = {
    // name                 parent           part      anchor        position     size         colour
    {"ArtifactChestUI",     "",              P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"AfChestArea",         "ArtifactChestUI", P::Panel, {0.5f, 0.5f}, {0, 0},    {640, 1000}, rp::kBody},
    {"AfChestHeader",       "AfChestArea",   P::Group, {0.5f, 1},    {0, -20},    {600, 80},   rp::kClear},
    {"AfChestTitle",        "AfChestHeader", P::Text,  {0.5f, 0.5f}, {0, 0},      {400, 64},   rp::kWhite},
    {"AfChestIcon",         "AfChestHeader", P::Panel, {0.5f, 0.5f}, {-230, 0},   {120, 120},  rp::kWhite},
    {"AfChestSparkle",      "AfChestArea",   P::Panel, {0.5f, 1},    {0, -130},   {260, 260},  kAfcSparkle},
    {"AfChestItem",         "AfChestArea",   P::Group, {0.5f, 1},    {0, -185},   {150, 150},  rp::kClear},
    {"AfChestName",         "AfChestArea",   P::Text,  {0.5f, 1},    {0, -400},   {600, 52},   kAfcGold},
    {"AfChestRarity",       "AfChestArea",   P::Text,  {0.5f, 1},    {0, -456},   {600, 44},   rp::kWhite},
    {"AfChestDesc",         "AfChestArea",   P::Text,  {0.5f, 1},    {0, -510},   {580, 140},  rp::kWhite},
    {"AfChestPandora",      "AfChestArea",   P::Text,  {0.5f, 1},    {0, -660},   {580, 44},   kAfcGold},
    {"AfChestRedraws",      "AfChestArea",   P::Text,  {0.5f, 0},    {0, 300},    {400, 40},   rp::kWhite},
    {"AfChestAds",          "AfChestArea",   P::Panel, {0.5f, 0},    {0, 200},    {400, 90},   rp::kAds},
    {"AfChestAdsText",      "AfChestAds",    P::Text,  {0.5f, 0.5f}, {0, 0},      {390, 80},   rp::kWhite},
    {"AfChestNextNote",     "AfChestArea",   P::Text,  {0.5f, 0},    {120, 150},  {300, 40},   rp::kWhite},
    {"AfChestOk",           "AfChestArea",   P::Panel, {0.5f, 0},    {0, 40},     {220, 90},   rp::kOk},
    {"AfChestOkText",       "AfChestOk",     P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 80},   rp::kWhite},
    {"AfChestNext",         "AfChestArea",   P::Panel, {0.5f, 0},    {120, 40},   {220, 90},   rp::kOk},
    {"AfChestNextText",     "AfChestNext",   P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 80},   rp::kWhite},
    {"AfChestFlash",        "ArtifactChestUI", P::Panel, {0.5f, 0.5f}, {0, 0},    {720, 1280}, kAfcFlashWhite},
};

// The names are also the keys by which the builder looks up the objects, so a renamed row has to
// be renamed there too. The x of 0 for EpicItem is only its start: the reveal slides it to
// kIconEndX, while name and rarity sit 100 right of the centre.
const std::vector<SoldierScreenRow> kAfcEpicLayout = {
    {"EpicUI",              "",              P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"EpicArea",            "EpicUI",        P::Panel, {0.5f, 0.5f}, {0, 0},      {680, 1080}, kAfcEpicBody},
    {"EpicHeader",          "EpicArea",      P::Group, {0.5f, 1},    {0, -20},    {640, 80},   rp::kClear},
    {"EpicTitle",           "EpicHeader",    P::Text,  {0.5f, 0.5f}, {0, 0},      {440, 64},   kAfcGold},
    {"EpicChestIcon",       "EpicHeader",    P::Panel, {0.5f, 0.5f}, {-250, 0},   {120, 120},  rp::kWhite},
    {"EpicSparkle",         "EpicArea",      P::Panel, {0.5f, 1},    {0, -120},   {340, 340},  kAfcSparkle},
    {"EpicItem",            "EpicArea",      P::Group, {0.5f, 1},    {0, -190},   {200, 200},  rp::kClear},
    {"EpicName",            "EpicArea",      P::Text,  {0.5f, 1},    {100, -200}, {420, 52},   kAfcGold},
    {"EpicRarity",          "EpicArea",      P::Text,  {0.5f, 1},    {100, -256}, {420, 44},   rp::kWhite},
    {"EpicDesc",            "EpicArea",      P::Text,  {0.5f, 1},    {0, -480},   {600, 180},  rp::kWhite},
    {"EpicPandora",         "EpicArea",      P::Text,  {0.5f, 1},    {0, -680},   {600, 44},   kAfcGold},
    {"EpicSkip",            "EpicArea",      P::Panel, {1, 0},       {-30, 40},   {180, 80},   rp::kGrey},
    {"EpicSkipText",        "EpicSkip",      P::Text,  {0.5f, 0.5f}, {0, 0},      {170, 70},   rp::kWhite},
    {"EpicOk",              "EpicArea",      P::Panel, {0.5f, 0},    {0, 40},     {220, 90},   rp::kOk},
    {"EpicOkText",          "EpicOk",        P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 80},   rp::kWhite},
    {"EpicFlash",           "EpicUI",        P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kAfcFlashWhite},
};

// ChooseRows is an empty holder here. AfcBuildChoose fills it in a loop, since the number of rows
// comes from kRows.
const std::vector<SoldierScreenRow> kAfcChooseLayout = {
    {"ChooseArtifactChestUI", "",            P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"ChooseArea",          "ChooseArtifactChestUI", P::Panel, {0.5f, 0.5f}, {0, 0}, {700, 1060}, rp::kBody},
    {"ChooseChest",         "ChooseArea",    P::Panel, {0.5f, 1},    {0, -20},    {100, 100},  rp::kWhite},
    {"ChooseTitle",         "ChooseArea",    P::Text,  {0.5f, 1},    {0, -130},   {640, 52},   kAfcGold},
    {"ChooseRows",          "ChooseArea",    P::Group, {0.5f, 1},    {0, -200},   {680, 470},  rp::kClear},
    {"ChooseContinue",      "ChooseArea",    P::Panel, {0, 0},       {40, 150},   {60, 60},    kAfcToggleOff},
    {"ChooseContinueMark",  "ChooseContinue", P::Panel, {0.5f, 0.5f}, {0, 0},     {36, 36},    kAfcGold},
    {"ChooseContinueText",  "ChooseArea",    P::Text,  {0, 0},       {120, 150},  {540, 60},   rp::kWhite},
    {"ChooseAds",           "ChooseArea",    P::Panel, {0.5f, 0},    {0, 40},     {440, 90},   rp::kAds},
    {"ChooseAdsText",       "ChooseAds",     P::Text,  {0.5f, 0.5f}, {0, 0},      {430, 80},   rp::kWhite},
};
// clang-format on

bool AfChestNobodyCanPress() {
    // Both conditions are needed: a headless run with ScriptButtons can still press for itself,
    // and a timed answer would get in ahead of the script.
    return !GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

void AfChestPlaySe(const char* key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

// Null without master data. Callers have to check the result before they use it.
const RewardBase* AfChestReward(int32_t rewardId) {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? master->FindRewardById(rewardId) : nullptr;
}

// Without a current play this is 0, so a reveal then shows its reward as the first copy.
int32_t AfChestOwned(int32_t rewardId) {
    const PlayData* play = hud::CurrentPlay();
    return play ? play->GetSize(rewardId) : 0;
}

// The record is checked before Get is called. The pointer leads into the save manager's own
// record, so use it at once and do not keep it.
const ConfigData* AfChestConfig() {
    const SaveManager* save = Mgr::SaveOrNull();
    return save && save->HasRecord(SaveRecordSlot::config)
               ? &save->Get<ConfigData>(SaveRecordSlot::config)
               : nullptr;
}

// Without a saved config the flash counts as switched on.
bool AfChestShowFlash() {
    const ConfigData* config = AfChestConfig();
    return config ? config->showFlash : true;
}

// Passes null through, so that callers can hand in an optional button and test only the result.
engine::RectTransform* AfChestRect(engine::Component* part) {
    return part ? part->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Changes the alpha and keeps red, green and blue, so a tinted text keeps its tint while it fades.
void AfChestSetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color colour = graphic->color();
    colour.a = alpha;
    graphic->SetColor(colour);
}

// Localizes twice: first the name of the rarity, then the sentence that takes this name as its
// argument.
std::string AfChestRarityLine(const RewardBase& reward) {
    return hud::LocalizedFormat(
        "chest-rarity",
        {hud::Localized(RarityTypeExtensions::ColoredLocalizeKey(reward.rarityType))});
}

// Shows the level the reward leads to, not the one held: with 3 owned the line ends in 4. The
// count comes from the save, so a copy already added there raises the figure by one.
std::string AfChestNameLine(const RewardBase& reward, int32_t owned) {
    return hud::Localized(reward.nameKey()) + " " + hud::Localized("lv") +
           std::to_string(owned + 1);
}

// The flash over the whole screen: up to a third and back, in a blink.
void AfcAppendFlash(engine::Sequence& sequence, engine::Image* flash) {
    // Appended steps run one after the other, so the flash adds 0.084 seconds to the sequence. It
    // ends at alpha 0, which leaves the screen below visible again.
    sequence.Append(engine::TweenTo::Fade(flash, 0.3f, 0.042f));
    sequence.Append(engine::TweenTo::Fade(flash, 0.0f, 0.042f));
}

// All three names must be rows of the layout, and the icon row a panel, because its Image is used
// without a check. The icon's size on screen is the layout's 120 by 120 times
// chestIconActualScale.
ChestHeaderUI* AfcBuildHeader(const SoldierScreenObjects& objects, const char* header,
                              const char* title, const char* icon) {
    auto* ui = rp::Object(objects, header)->AddComponent<ChestHeaderUI>();
    ui->headerText = rp::CentredText(objects, title);
    ui->eachChestIcon = rp::Object(objects, icon)->GetComponent<engine::Image>();
    ui->eachChestIcon->gameObject()->transform()->SetLocalScale(
        {ChestHeaderUI::chestIconActualScale, ChestHeaderUI::chestIconActualScale, 1});
    return ui;
}

}  // namespace

// --- what both reveals share ---

int64_t BaseAFChestUI::AdditionalArtifacts() {
    // Without an ability manager the bonus is 0, which makes UpdateUI hide the note.
    const AbilityManager* ability = Mgr::AbilityOrNull();
    return ability ? ability->Get(AbilityType::AdditionalAF) : 0;
}

// The shared note has to be set before UpdateUIInner runs. EpicUI hides it again there until its
// reveal is over; in the reverse order the note would stand on screen from the start.
void BaseAFChestUI::UpdateUI(int32_t rewardId, bool isRedraw, bool isNext) {
    const int64_t extra = AdditionalArtifacts();
    if (extra > 0) {
        hud::SetText(pandoraDesc,
                     hud::LocalizedFormat(isNext ? "chest-artifact-pandora-annotation-next"
                                                 : "chest-artifact-pandora-annotation",
                                          {extra}));
        hud::SetActiveIfDiffers(pandoraDesc, true);
    } else {
        hud::SetActiveIfDiffers(pandoraDesc, false);
    }
    UpdateUIInner(rewardId, isRedraw);
}

void BaseAFChestUI::SetEachChestIcon(const std::string& iconKey) {
    if (chestHeaderUI) chestHeaderUI->SetEachChestIcon(iconKey);
}

void BaseAFChestUI::AdjustmentHeader() {
    if (chestHeaderUI) chestHeaderUI->AdjustmentHeader();
}

void BaseAFChestUI::OnBeforeShown() {
    // Both builders make this the same object as `flash`, so with the setting off the panel itself
    // is inactive, besides the tween being left out of the sequence.
    if (chestParticleFlash) chestParticleFlash->SetActive(AfChestShowFlash());
    // The sparkle starts again with every reveal.
    if (chestParticle) {
        // Activating an object that is already active changes nothing, so it is switched off
        // first.
        chestParticle->SetActive(false);
        chestParticle->SetActive(true);
    }
    // An empty key leaves the header as it is. In EpicUI the header is the same Text as
    // headerTextUI, which UpdateUIInner fills by rarity, so a key here would replace that wording
    // when the screen is shown afterwards.
    const std::string title = TitleKey();
    if (chestHeaderUI && !title.empty())
        hud::SetText(chestHeaderUI->headerText, hud::Localized(title));
    // The labels are translated at each showing rather than once when built, so a change of
    // language is picked up the next time the screen opens.
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

// --- the quick reveal ---

ArtifactChestUI::~ArtifactChestUI() {
    // Repeated from OnDestroy, so the registration also ends if the object is freed without that
    // call.
    Screens::Clear<IArtifactChestUI>(this);
}

// Fills the texts, icon and sound and starts the flash. It does not show the screen or wait; the
// tween simply runs on while WaitForInputAsync waits.
void ArtifactChestUI::UpdateUIInner(int32_t rewardId, bool isRedraw) {
    const auto* artifact = dynamic_cast<const ArtifactMaster*>(AfChestReward(rewardId));
    // Leaves before anything is changed: the texts, the icon and rewardId_ stay those of the
    // reward before.
    if (!artifact) {
        engine::Log::WarningF("ArtifactChestUI: {} is no artifact", rewardId);
        return;
    }
    rewardId_ = rewardId;
    isRedraw_ = isRedraw;
    const int32_t owned = AfChestOwned(rewardId);
    // A redraw can arrive while the last flash still runs. Without this, two sequences would write
    // the alpha of the same panel.
    if (sequence.IsActive()) sequence.Kill(false);
    hud::SetText(nameTextUI, AfChestNameLine(*artifact, owned));
    hud::SetText(rarityTextUI, AfChestRarityLine(*artifact));
    hud::SetText(descTextUI, artifact->GetLevelUpDesc(owned, owned + 1));
    if (itemIcon) itemIcon->Setup(artifact, std::string(), false, false, false);
    AfChestPlaySe(artifact->viewType == ArtifactGetViewType::EventSpecial ? "se/event_special_af"
                                                                          : "se/artifact-get");
    engine::Sequence reveal = engine::Tweens::NewSequence();
    reveal.AppendInterval(0.03f);
    if (flash) {
        // A killed sequence can leave the flash half bright, and with the flash setting off no
        // tween would bring it back to 0.
        AfChestSetAlpha(flash, 0);
        if (AfChestShowFlash()) AfcAppendFlash(reveal, flash);
    }
    // Kept so that the next reveal or OnDestroy can stop it.
    sequence = reveal;
    if (adsButton) {
        adsButton->gameObject()->SetActive(isRedraw);
        if (isRedraw) adsButton->UpdateAdsUI(false);
    }
}

// Call this before WaitForInputAsync: that method logs the count and looks at whether the ads
// button can be pressed to decide if a script is offered it.
void ArtifactChestUI::UpdateRedrawNumText(int32_t redrawNum) {
    redrawNum_ = redrawNum;
    const PlayData* play = hud::CurrentPlay();
    // A held magic key pays for the redraw instead, so the count says nothing then.
    if (play && play->hasMagickKey() && !play->flag.IsAdsRemoved()) {
        hud::SetActiveIfDiffers(redrawNumTextUI, false);
        return;
    }
    hud::SetActiveIfDiffers(redrawNumTextUI, true);
    hud::SetText(redrawNumTextUI, hud::LocalizedFormat("redraw-rest-num", {redrawNum}));
    // At 0 the button stays visible but cannot be pressed, and "chest_ads" is not offered to
    // scripts.
    if (adsButton) adsButton->SetInteractable(redrawNum != 0);
}

// Also to be called before WaitForInputAsync, which takes the next button's active state as the
// sign that going on is possible.
void ArtifactChestUI::SetNextBtn(bool show, bool showLongTapHint) {
    if (nextBtn) nextBtn->gameObject()->SetActive(show);
    if (engine::RectTransform* ok = AfChestRect(okBtn)) {
        // Only x changes: OK moves aside to kOkWithNextX when the next button is there and returns
        // to the centre at 0 when it is not. The height from the layout is kept.
        const engine::Vector2 at = ok->anchoredPosition();
        ok->SetAnchoredPosition({show ? kOkWithNextX : 0.0f, at.y});
    }
    // The hint speaks of the next button, so it needs both flags; asking for the hint without the
    // button shows nothing.
    if (nextBtnLongTapAnnotation) nextBtnLongTapAnnotation->SetActive(show && showLongTapHint);
}

// Hands the buttons to an AdsOrOkChooseFlow and returns whatever it reports. The fields set by
// UpdateUI, UpdateRedrawNumText and SetNextBtn are its input, so these have to run first.
engine::Task<ChooseBtnResult> ArtifactChestUI::WaitForInputAsync(Main* main) {
    const bool next = nextBtn && nextBtn->gameObject()->activeSelf();
    engine::Log::InfoF("ArtifactChestUI: {} redraws {} next {}", rewardId_, redrawNum_,
                       next ? "yes" : "no");
    // A new flow for each wait, so the answer given to the last reveal cannot end this one. The
    // screen owns it; the bare pointer serves the lambdas below.
    flow_ = std::make_unique<AdsOrOkChooseFlow>();
    AdsOrOkChooseFlow* flow = flow_.get();
    flow->AddAdsButton(adsButton, AdsType::RedrawArtifact, main);
    // The number tells the two buttons apart in the result: 0 for OK, 1 for going on to the next
    // chest.
    flow->AddOkButton(okBtn, 0);
    flow->AddOkButton(nextBtn, 1);
    // Drops what an earlier wait offered. Otherwise a script could still see "chest_next" or
    // "chest_ads" after that button went away.
    Withdraw();
    ScriptButtons::OfferIfPlaying(
        "chest_ok", [this] { PressIfShown(okBtn); }, this);
    if (next)
        ScriptButtons::OfferIfPlaying(
            "chest_next", [this] { PressIfShown(nextBtn); }, this);
    if (adsButton && adsButton->gameObject()->activeSelf() && adsButton->interactable())
        ScriptButtons::OfferIfPlaying(
            "chest_ads", [this] { PressIfShown(adsButton->btn); }, this);
    if (answerWhenNobodyCan && AfChestNobodyCanPress()) {
        // These lambdas hold a bare pointer to the flow that the screen owns. The timer is
        // therefore cancelled after the wait, in OnHidden and in OnDestroy, before the flow can go
        // away under it.
        const std::function<bool()> open = [flow] {
            return flow->result() == ChooseBtnResult::None;
        };
        const std::function<void()> answer = [flow] { flow->OnOk(0); };
        unwatched_.Start(open, answer);
    }
    // The screen may be destroyed during the wait. The result is a local, so it can be returned
    // even then; only the tidying up needs the screen.
    engine::WeakRef<ArtifactChestUI> self = this;
    auto answer = flow->WaitAsync(main);
    const ChooseBtnResult result = co_await answer;
    if (ArtifactChestUI* screen = self.get()) {
        screen->unwatched_.Cancel();
        screen->Withdraw();
    }
    co_return result;
}

void ArtifactChestUI::Withdraw() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void ArtifactChestUI::Update() {
    // activeInHierarchy rather than activeSelf: the button can be active itself while the screen
    // around it is hidden, and must not be driven then.
    if (nextBtn && nextBtn->gameObject()->activeInHierarchy()) nextBtn->OnUpdate();
}

void ArtifactChestUI::OnHidden() {
    unwatched_.Cancel();
    Withdraw();
}

// The sequence is stopped here because it animates the flash image, which goes away together with
// the screen.
void ArtifactChestUI::OnDestroy() {
    unwatched_.Cancel();
    Withdraw();
    if (sequence.IsActive()) sequence.Kill(false);
    Screens::Clear<IArtifactChestUI>(this);
}

// --- the staged reveal ---

EpicUI::~EpicUI() {
    Screens::Clear<IEpicUI>(this);
}

void EpicUI::Setup(Main* main) {
    // Null when there is no Main or no music object. The reveal then runs without stopping or
    // restarting the background music.
    bgmCtrl = main && main->bgmCtrlObject ? main->bgmCtrlObject->GetComponent<BgmCtrl>() : nullptr;
}

void EpicUI::ShowSkip(bool shown) {
    if (skipBtn) skipBtn->gameObject()->SetActive(shown);
}

// The texts that start transparent and fade in together. UpdateUIInner clears them and
// WaitForInputAsync fades them in, both from this list, so a text added here is handled in both
// places. Missing texts are left out.
std::vector<engine::Graphic*> EpicUI::fadedParts() const {
    std::vector<engine::Graphic*> parts;
    for (engine::Text* text : {nameTextUI, descTextUI, rarityTextUI})
        if (text) parts.push_back(text);
    return parts;
}

void EpicUI::UpdateUIInner(int32_t rewardId, bool isRedraw) {
    (void)isRedraw;
    // The very first reveal of the top rarities plays to its end.
    if (PlayData* play = hud::CurrentPlay()) {
        const bool seen = play->flag.IsTrue(FlagType::FirstEpicChest);
        ShowSkip(seen);
        if (!seen) play->flag.SetOn(FlagType::FirstEpicChest);
    } else {
        ShowSkip(false);
    }
    const RewardBase* reward = AfChestReward(rewardId);
    if (!reward) {
        engine::Log::WarningF("EpicUI: no reward {}", rewardId);
        return;
    }
    const int32_t owned = AfChestOwned(rewardId);
    // The rarity picks the title: God and Illusion have their own, and the others share
    // "artifact".
    const char* header = reward->rarityType == RarityType::God        ? "epic-chest-god"
                         : reward->rarityType == RarityType::Illusion ? "epic-chest-illusion"
                                                                      : "artifact";
    hud::SetText(headerTextUI, hud::Localized(header));
    hud::SetText(nameTextUI, AfChestNameLine(*reward, owned));
    hud::SetText(rarityTextUI, AfChestRarityLine(*reward));
    // Unlike the quick reveal this screen takes other rewards too. Those have no level-up text and
    // show their plain description.
    const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward);
    hud::SetText(descTextUI,
                 artifact ? artifact->GetLevelUpDesc(owned, owned + 1) : reward->GetDesc(owned));
    if (itemIcon) {
        itemIcon->Setup(reward, std::string(), false, false, false);
        // The icon's parent is what moves and fades, not the icon. The last reveal left it at
        // kIconEndX and fully visible, so x goes back to 0 and alpha to 0, while y stays as laid
        // out.
        engine::GameObject* holder = itemIcon->transform()->parent()->gameObject();
        if (auto* rect = holder->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
        if (auto* group = holder->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    }
    for (engine::Graphic* part : fadedParts()) AfChestSetAlpha(part, 0);
    // OK stays hidden until WaitForInputAsync has seen the reveal end, so it cannot be answered
    // early.
    if (okBtn) okBtn->gameObject()->SetActive(false);
    // Takes back what UpdateUI may just have shown. The note returns together with the OK button.
    hud::SetActiveIfDiffers(pandoraDesc, false);
}

// Plays the reveal, then waits for OK. There is no redraw or next button here, so the answer is
// Ok0 on every path. The reward id serves only the log; the contents come from UpdateUI, which
// must have run before.
engine::Task<ChooseBtnResult> EpicUI::WaitForInputAsync(int32_t rewardId, Main* main) {
    (void)main;
    engine::Log::InfoF("EpicUI: {}", rewardId);
    // Cleared before the waits, since a press left over from the last reveal would end this one as
    // soon as OK appears.
    okPressed_ = false;
    if (okBtn) {
        // The screen is reused for many reveals. Without the removal each one would add a
        // listener, and a single press would call OnOk several times.
        okBtn->onClick.RemoveAllListeners();
        okBtn->onClick.AddListener([this] {
            okPressed_ = true;
            OnOk();
        });
    }
    if (PlayData* play = hud::CurrentPlay()) ShowSkip(play->flag.IsTrue(FlagType::FirstEpicChest));
    if (sequence.IsActive()) sequence.Kill(false);
    // Silence until the jingle. OnOkInner starts the background music again.
    if (bgmCtrl) bgmCtrl->StopBgm();
    AfChestPlaySe("se/artifact-se-2");

    engine::WeakRef<EpicUI> self = this;
    // With the flash on, the jingle starts at about 1.31 seconds, the icon fades in from 2.31 and
    // slides from 3.13, the texts fade in from 4.83 to 6.03, and the sequence ends at 8.03. With
    // the flash off, everything comes 0.084 seconds earlier.
    engine::Sequence reveal = engine::Tweens::NewSequence();
    reveal.AppendInterval(0.03f);
    if (flash) {
        AfChestSetAlpha(flash, 0);
        if (AfChestShowFlash()) AfcAppendFlash(reveal, flash);
    }
    reveal.AppendInterval(1.2f);
    // The callback runs more than a second later, so it asks the weak reference whether the screen
    // still exists.
    reveal.AppendCallback([self] {
        if (EpicUI* ui = self.get()) ui->PlayJingle();
    });
    reveal.AppendInterval(1.0f);
    engine::GameObject* holder = itemIcon ? itemIcon->transform()->parent()->gameObject() : nullptr;
    auto* holderGroup = holder ? holder->GetComponent<engine::CanvasGroup>() : nullptr;
    auto* holderRect = holder ? holder->GetComponent<engine::RectTransform>() : nullptr;
    // If the group is missing, an empty interval of the same length takes its place, so the later
    // steps keep their times. The slide below does the same.
    if (holderGroup)
        reveal.Append(engine::TweenTo::Fade(holderGroup, 1, 0.32f));
    else
        reveal.AppendInterval(0.32f);
    reveal.AppendInterval(0.5f);
    if (holderRect)
        reveal.Append(engine::TweenTo::AnchorPosX(holderRect, kIconEndX, 1.2f));
    else
        reveal.AppendInterval(1.2f);
    reveal.AppendInterval(0.5f);
    bool first = true;
    for (engine::Graphic* part : fadedParts()) {
        // The first text is appended and the others join it, so all fade in over the same 1.2
        // seconds. If the first joined as well, it would run during the pause before it.
        if (first)
            reveal.Append(engine::TweenTo::Fade(part, 1, 1.2f));
        else
            reveal.Join(engine::TweenTo::Fade(part, 1, 1.2f));
        first = false;
    }
    // Keeps the sequence active for two more seconds, which delays the OK button until the texts
    // have been readable for a moment.
    reveal.AppendInterval(2.0f);
    sequence = reveal;
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "epic_skip", [this] { PressIfShown(skipBtn); }, this);
    // Nobody watches: the reveal ends at once, so the answer comes as soon as on the other
    // chest screens.
    if (answerWhenNobodyCan && AfChestNobodyCanPress()) SkipAnimation();

    // Turns false when the sequence ends, by itself or by skipping, and also when the screen is
    // gone. The two cases are told apart after the wait.
    const std::function<bool()> running = [self] {
        EpicUI* ui = self.get();
        return ui && ui->sequence.IsActive();
    };
    co_await engine::Tasks::WaitWhile(running);
    EpicUI* ui = self.get();
    // A destroyed screen counts as answered, so the caller can go on.
    if (!ui) co_return ChooseBtnResult::Ok0;
    ui->ShowSkip(false);
    if (ui->okBtn) ui->okBtn->gameObject()->SetActive(true);
    hud::SetActiveIfDiffers(ui->pandoraDesc, AdditionalArtifacts() > 0);
    ScriptButtons::WithdrawIfPlaying(ui);
    ScriptButtons::OfferIfPlaying(
        "chest_ok", [ui] { PressIfShown(ui->okBtn); }, ui);
    if (ui->answerWhenNobodyCan && AfChestNobodyCanPress()) {
        const std::function<bool()> open = [self] {
            EpicUI* epic = self.get();
            return epic && !epic->okPressed_;
        };
        // Presses the real button instead of setting okPressed_, because the listener also calls
        // OnOk; the flag alone would end the wait without it.
        const std::function<void()> answer = [self] {
            if (EpicUI* epic = self.get()) PressIfShown(epic->okBtn);
        };
        ui->unwatched_.Start(open, answer);
    }
    const std::function<bool()> waiting = [self] {
        EpicUI* epic = self.get();
        return epic && !epic->okPressed_;
    };
    co_await engine::Tasks::WaitWhile(waiting);
    if (EpicUI* epic = self.get()) {
        epic->unwatched_.Cancel();
        epic->Withdraw();
    }
    co_return ChooseBtnResult::Ok0;
}

// Completing moves the icon and the texts to their final places and alphas. Killing the sequence
// would end the wait as well, but leave them transparent.
void EpicUI::SkipAnimation() {
    if (sequence.IsActive()) sequence.Complete();
}

void EpicUI::PlayJingle() {
    // A set hook replaces the music player entirely.
    if (playJingle) {
        playJingle();
        return;
    }
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlayBGM("bgm/artifact", false);
}

void EpicUI::OnOkInner() {
    if (bgmCtrl) bgmCtrl->StartBgm(3);
}

void EpicUI::Withdraw() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void EpicUI::OnHidden() {
    unwatched_.Cancel();
    Withdraw();
}

void EpicUI::OnDestroy() {
    unwatched_.Cancel();
    Withdraw();
    if (sequence.IsActive()) sequence.Kill(false);
    Screens::Clear<IEpicUI>(this);
}

// --- the choice chest ---

ChooseArtifactChestUI::~ChooseArtifactChestUI() {
    *alive_ = false;
    Screens::Clear<IChooseArtifactChestUI>(this);
}

// An empty key removes the picture. Without a resource manager the sprite comes from SpriteLoader.
void ChooseArtifactChestUI::SetChestIcon(const std::string& iconKey) {
    if (!chestImage) return;
    engine::SpritePtr sprite;
    if (!iconKey.empty()) {
        if (ResourceManager* res = Mgr::ResOrNull())
            sprite = res->Load<engine::Sprite>(iconKey);
        else
            sprite = SpriteLoader::Load(iconKey);
    }
    chestImage->SetSprite(sprite);
}

// Row i always belongs to rewardIds[i]: an entry that is no artifact is logged and passed over,
// but the later ones do not move up. Choose relies on this, since it stores only the row number.
void ChooseArtifactChestUI::UpdateUI(const std::vector<int32_t>& rewardIds) {
    // Offers beyond kRows get no row and cannot be picked singly, yet they are part of the result
    // when the ad is watched.
    for (std::size_t i = 0; i < rewardIds.size() && i < kRows; ++i) {
        const RewardBase* reward = AfChestReward(rewardIds[i]);
        const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward);
        if (!artifact) {
            engine::Log::Error("想定外の reward です: " + std::to_string(rewardIds[i]));
            continue;
        }
        if (rows[i]) rows[i]->UpdateUI(*artifact, AfChestOwned(artifact->rewardId), true);
    }
    // Rows without an offer are not shown.
    for (std::size_t i = 0; i < kRows; ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(i < rewardIds.size());
}

// WaitForChoose reads this state but does not reset it, so the setting carries over from one chest
// to the next.
void ChooseArtifactChestUI::SetContinuation(bool on) {
    continuationOn = on;
    hud::SetActiveIfDiffers(continuationMark, on);
}

void ChooseArtifactChestUI::Choose(int index) {
    // The first press counts. Later ones are ignored, as are presses during the opening lock or
    // while an ad plays.
    if (watchingAds || inputLocked_ || chosenIndex_ != -1) return;
    chosenIndex_ = index;
}

// Runs one choice from start to finish: fill, show, lock, wait, hide. The ids are taken by value
// because the coroutine still needs them after its first suspension, when the caller's list may be
// gone.
engine::Task<IChooseArtifactChestUI::Choice> ChooseArtifactChestUI::WaitForChoose(
    std::vector<int32_t> rewardIds, Main* main) {
    // A second call while the screen is open gets an empty choice and leaves the running one as it
    // is. The flag is released only after Hide at the end.
    if (isChoosing) {
        engine::Log::Error("すでに選択UIを表示中です.");
        co_return Choice{};
    }
    isChoosing = true;
    watchingAds = false;
    adsWatched = false;
    AfChestPlaySe("se/open-choose-chest");
    UpdateUI(rewardIds);
    Show();
    std::string ids;
    for (int32_t id : rewardIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    engine::Log::Info("ChooseArtifactChestUI: " + ids);

    if (adsButton) {
        adsButton->UpdateAdsUI(false);
        adsButton->SetOnClick([this, main] { OnAdsPlay(main); });
    }
    chosenIndex_ = -1;
    const std::size_t offered = rewardIds.size() < kRows ? rewardIds.size() : kRows;
    for (std::size_t i = 0; i < kRows; ++i) {
        if (!buttons[i]) continue;
        // Old listeners are removed from rows without an offer too, so a handler from a longer
        // list does not remain.
        buttons[i]->onClick.RemoveAllListeners();
        if (i < offered)
            buttons[i]->onClick.AddListener([this, i] { Choose(static_cast<int>(i)); });
    }

    // The screen's flag is shared, so this copy can be read after the screen itself has gone. It
    // has to be tested after each suspension before any member is used.
    const std::shared_ptr<bool> alive = alive_;
    // Nobody can press: the first offer is taken after the usual frames (the lock is a guard
    // against a stray tap, which cannot come then).
    if (answerWhenNobodyCan && AfChestNobodyCanPress() && offered > 0) {
        const std::function<bool()> open = [this, alive] {
            return *alive && chosenIndex_ == -1 && !adsWatched;
        };
        // Writes the index directly, because Choose would drop it while the input lock is on. The
        // main wait below then finds it set and ends at once.
        const std::function<void()> answer = [this, alive] {
            if (*alive && chosenIndex_ == -1 && !watchingAds) chosenIndex_ = 0;
        };
        unwatched_.Start(open, answer);
    }
    // A tap meant for the screen before must not pick an offer. The delay is unscaled, so a paused
    // or slowed game does not lengthen the lock.
    inputLocked_ = true;
    auto lock = engine::Tasks::Delay(kInputLockMillisecs, engine::DelayType::Unscaled);
    co_await lock;
    if (!*alive) co_return Choice{};
    inputLocked_ = false;

    // Offered only after the lock, since a scripted press before it would be ignored and lost.
    Withdraw();
    for (std::size_t i = 0; i < offered; ++i)
        ScriptButtons::OfferIfPlaying(
            "choose_artifact_" + std::to_string(i), [this, i] { PressIfShown(buttons[i]); }, this);
    ScriptButtons::OfferIfPlaying(
        "choose_artifact_ads", [this] { PressIfShown(adsButton ? adsButton->btn : nullptr); },
        this);
    ScriptButtons::OfferIfPlaying(
        "choose_artifact_continue", [this] { PressIfShown(continuationToggle); }, this);
    // An ad broken off leaves adsWatched false, so the wait goes on and an offer can still be
    // picked.
    const std::function<bool()> waiting = [this, alive] {
        return *alive && chosenIndex_ == -1 && !adsWatched;
    };
    co_await engine::Tasks::WaitWhile(waiting);
    if (!*alive) co_return Choice{};
    unwatched_.Cancel();
    Withdraw();

    Choice choice;
    // A watched ad gives everything: from the offers 11, 12 and 13, the ad returns all three,
    // while pressing the second row returns only 12.
    if (adsWatched)
        choice.chosen = rewardIds;
    else if (chosenIndex_ >= 0 && static_cast<std::size_t>(chosenIndex_) < rewardIds.size())
        choice.chosen = {rewardIds[static_cast<std::size_t>(chosenIndex_)]};
    choice.continueOpening = continuationOn;
    Hide();
    isChoosing = false;
    co_return choice;
}

// A click handler cannot wait, so the task is let go. Its outcome reaches WaitForChoose through
// adsWatched.
void ChooseArtifactChestUI::OnAdsPlay(Main* main) {
    auto play = PlayWatchAds(main);
    play.Forget();
}

engine::Task<> ChooseArtifactChestUI::PlayWatchAds(Main* main) {
    // The anyAdShowing hook, when set, decides instead of the use case. An ad started elsewhere
    // also blocks this one.
    const bool anyShowing = anyAdShowing
                                ? anyAdShowing()
                                : (main && main->useCase && main->useCase->watchAds.IsWatching());
    if (watchingAds || anyShowing || inputLocked_) co_return;
    // Without the watchAd hook the ad is played through Main, so one of the two has to exist.
    if (!watchAd && !main) co_return;
    const std::shared_ptr<bool> alive = alive_;
    // Set before the wait starts, so that neither a second press on the ads button nor a tap on an
    // offer gets through while the ad plays.
    watchingAds = true;
    std::pair<bool, bool> watched{false, false};
    if (watchAd) {
        auto ad = watchAd();
        watched = co_await ad;
    } else {
        auto ad = main->WatchMovieAd(AdsType::Artifact, false);
        watched = co_await ad;
    }
    // The screen may have been destroyed while the ad ran; the flags below would then no longer
    // exist.
    if (!*alive) co_return;
    watchingAds = false;
    // Only the first value of the pair decides whether all offers are given.
    adsWatched = watched.first;
}

void ChooseArtifactChestUI::Withdraw() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void ChooseArtifactChestUI::OnBeforeShown() {
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

void ChooseArtifactChestUI::OnHidden() {
    Withdraw();
}

// Clearing the shared flag here lets a pending WaitForChoose or PlayWatchAds end without touching
// the screen, even before the destructor runs.
void ChooseArtifactChestUI::OnDestroy() {
    unwatched_.Cancel();
    Withdraw();
    *alive_ = false;
    Screens::Clear<IChooseArtifactChestUI>(this);
}

// --- building ---

namespace {

ArtifactChestUI* AfcBuildChest(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAfcChestLayout, parent);
    engine::GameObject* root = rp::Object(objects, "ArtifactChestUI");
    // The shade takes the touches, so that nothing underneath can be pressed through the open
    // screen.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kAfcChestSortingOrder);
    auto* ui = root->AddComponent<ArtifactChestUI>();
    ui->chestHeaderUI = AfcBuildHeader(objects, "AfChestHeader", "AfChestTitle", "AfChestIcon");
    ui->chestParticle = rp::Object(objects, "AfChestSparkle");
    ui->chestParticleFlash = rp::Object(objects, "AfChestFlash");
    ui->flash = ui->chestParticleFlash->GetComponent<engine::Image>();
    // The flash covers the whole screen. As a touch target it would take the presses meant for the
    // buttons even while invisible.
    ui->flash->SetRaycastTarget(false);
    ui->itemIcon = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kAfcRevealIconSize), rp::Object(objects, "AfChestItem")->transform());
    ui->nameTextUI = rp::CentredText(objects, "AfChestName");
    ui->rarityTextUI = rp::CentredText(objects, "AfChestRarity");
    ui->descTextUI = rp::CentredText(objects, "AfChestDesc");
    ui->descTextUI->SetAlignment(engine::TextAnchor::UpperCenter);
    ui->pandoraDesc = rp::CentredText(objects, "AfChestPandora");
    ui->redrawNumTextUI = rp::CentredText(objects, "AfChestRedraws");
    ui->okBtn = rp::Button(objects, "AfChestOk");
    ui->nextBtn = rp::Button(objects, "AfChestNext");
    ui->labels.emplace_back(rp::CentredText(objects, "AfChestOkText"), "btn-ok");
    ui->labels.emplace_back(rp::CentredText(objects, "AfChestNextText"), "chest-next");
    ui->labels.emplace_back(rp::CentredText(objects, "AfChestNextNote"), "chest-next-long-tap");
    ui->labels.emplace_back(rp::CentredText(objects, "AfChestAdsText"), "chest-redraw");
    ui->nextBtnLongTapAnnotation = rp::Object(objects, "AfChestNextNote");
    engine::GameObject* ads = rp::Object(objects, "AfChestAds");
    ui->adsButton = ads->AddComponent<AdsButton>();
    ui->adsButton->btn = rp::Button(objects, "AfChestAds");
    // Hidden until SetNextBtn asks for it. The translated label sits on the same object.
    ui->nextBtnLongTapAnnotation->SetActive(false);
    ui->pandoraDesc->gameObject()->SetActive(false);
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // Registered under the interface, by which other code finds the screen. The destructor and
    // OnDestroy take it out again.
    Screens::Set<IArtifactChestUI>(ui);
    return ui;
}

EpicUI* AfcBuildEpic(engine::Transform* parent, Main* main) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAfcEpicLayout, parent);
    engine::GameObject* root = rp::Object(objects, "EpicUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kAfcEpicSortingOrder);
    auto* ui = root->AddComponent<EpicUI>();
    ui->chestHeaderUI = AfcBuildHeader(objects, "EpicHeader", "EpicTitle", "EpicChestIcon");
    // The same Text under two names: the shared code reaches it through the header, UpdateUIInner
    // through headerTextUI.
    ui->headerTextUI = ui->chestHeaderUI->headerText;
    ui->chestParticle = rp::Object(objects, "EpicSparkle");
    ui->chestParticleFlash = rp::Object(objects, "EpicFlash");
    ui->flash = ui->chestParticleFlash->GetComponent<engine::Image>();
    ui->flash->SetRaycastTarget(false);
    engine::GameObject* holder = rp::Object(objects, "EpicItem");
    // The group lets the whole icon fade as one. The reveal finds it through the icon's parent, so
    // the icon has to stay a direct child of this holder.
    holder->AddComponent<engine::CanvasGroup>();
    ui->itemIcon = engine::Object::Instantiate<ItemIconUI>(ItemIconTemplate(kAfcEpicIconSize),
                                                           holder->transform());
    ui->nameTextUI = rp::CentredText(objects, "EpicName");
    ui->rarityTextUI = rp::CentredText(objects, "EpicRarity");
    ui->descTextUI = rp::CentredText(objects, "EpicDesc");
    ui->descTextUI->SetAlignment(engine::TextAnchor::UpperCenter);
    ui->pandoraDesc = rp::CentredText(objects, "EpicPandora");
    ui->okBtn = rp::Button(objects, "EpicOk");
    ui->skipBtn = rp::Button(objects, "EpicSkip");
    // Attached once here, unlike the OK listener, which WaitForInputAsync renews for each reveal.
    ui->skipBtn->onClick.AddListener([ui] { ui->SkipAnimation(); });
    ui->labels.emplace_back(rp::CentredText(objects, "EpicOkText"), "btn-ok");
    ui->labels.emplace_back(rp::CentredText(objects, "EpicSkipText"), "chest-skip");
    ui->pandoraDesc->gameObject()->SetActive(false);
    ui->Setup(main);
    // EpicUI has a Setup of its own that hides the base one, so the base must be named; an
    // unqualified call with nullptr would clear bgmCtrl instead.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IEpicUI>(ui);
    return ui;
}

ChooseArtifactChestUI* AfcBuildChoose(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAfcChooseLayout, parent);
    engine::GameObject* root = rp::Object(objects, "ChooseArtifactChestUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kAfcChooseSortingOrder);
    auto* ui = root->AddComponent<ChooseArtifactChestUI>();
    ui->chestImage = rp::Object(objects, "ChooseChest")->GetComponent<engine::Image>();
    ui->labels.emplace_back(rp::CentredText(objects, "ChooseTitle"), "chest-choose-title");
    ui->labels.emplace_back(rp::CentredText(objects, "ChooseAdsText"), "chest-choose-all");
    engine::Text* note = rp::CentredText(objects, "ChooseContinueText");
    // CentredText centres the text, but this one stands to the right of its toggle box and has to
    // start next to it.
    note->SetAlignment(engine::TextAnchor::MiddleLeft);
    ui->labels.emplace_back(note, "chest-choose-continue");
    engine::GameObject* list = rp::Object(objects, "ChooseRows");
    for (std::size_t i = 0; i < ChooseArtifactChestUI::kRows; ++i) {
        const std::string name = "ChooseRow" + std::to_string(i);
        // Rows run downwards from the top of the holder: 0, -150, -300 and so on.
        const float y = -static_cast<float>(i) * kAfcChooseRowPitch;
        const std::vector<SoldierScreenRow> rowLayout = {
            {name, "", P::Panel, {0.5f, 1}, {0, y}, {680, 140}, kAfcChoiceBack},
        };
        const SoldierScreenObjects row = BuildSoldierScreenRows(rowLayout, list->transform());
        engine::GameObject* slot = row.at(name);
        ArtifactRowUI* artifactRow = BuildArtifactRow(slot->transform());
        if (auto* rect = artifactRow->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -5});
        ui->rows[i] = artifactRow;
        // The whole row is the button, so a tap anywhere on it picks the offer.
        ui->buttons[i] = MakeImageButton(slot);
    }
    ui->continuationToggle = rp::Button(objects, "ChooseContinue");
    ui->continuationMark = rp::Object(objects, "ChooseContinueMark");
    ui->continuationToggle->onClick.AddListener([ui] { ui->SetContinuation(!ui->continuationOn); });
    // Brings the mark, which the layout creates along with the box, into line with the flag before
    // the first showing.
    ui->SetContinuation(false);
    engine::GameObject* ads = rp::Object(objects, "ChooseAds");
    ui->adsButton = ads->AddComponent<AdsButton>();
    ui->adsButton->btn = rp::Button(objects, "ChooseAds");
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IChooseArtifactChestUI>(ui);
    return ui;
}

}  // namespace

// Main is needed here only for the staged reveal's music. The other two screens receive it with
// each wait. All three start hidden, and the returned pointers are the registered screens
// themselves.
ArtifactChestScreens BuildArtifactChestScreens(engine::Transform* parent, Main* main) {
    ArtifactChestScreens screens;
    screens.chest = AfcBuildChest(parent);
    screens.epic = AfcBuildEpic(parent, main);
    screens.choose = AfcBuildChoose(parent);
    return screens;
}

}  // namespace solvane
