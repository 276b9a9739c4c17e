/*
 * Runs a popup in which the player draws rewards from a chest by tapping, holding or skipping,
 * then sees the total. The screen picks no rewards itself: a draw calls OnNext, and the owner
 * answers through PlayAddArtifact, SkipPlayAddArtifact or PlayLastArtifact. The state field guards
 * this exchange, moving from Started or Charging to WaitForAddArtifact and back until the last
 * reward makes it Finished. Drawn rewards collect in rewardList, which RedrawGrid spreads over
 * pooled rows, while Step, driven by Update, counts down a hold and plays the newest reward's
 * effect. StartDrawFlow has to run before Show, since Show offers script buttons and starts the
 * unwatched answer according to state.
 */
#include "screens/menu/SecretBossRewardUI.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "items/ChestFlowParts.h"
#include "items/RewardSampler.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

constexpr int kSecretRewardSortingOrder = 89;
constexpr float kSecretRewardIconSize = 100;
// Serves as both the column step inside a row and the row height given to the scroll view. Five
// icons of 100 at this pitch span 4 * 116 + 100 = 564, which fits the grid's width of 600.
constexpr float kSecretRewardRowPitch = 116;
// The grid's view is 360 high, a little over three rows of 116, so at most five rows can be partly
// visible at once and six cover scrolling.
constexpr int kSecretRewardPoolRows = 6;

// clang-format off
const std::vector<SoldierScreenRow> kSecretRewardRows = {
    // name                          parent                    part      anchor        position     size         colour
    {"SecretBossRewardUI",           "",                       P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"SecretBossRewardArea",         "SecretBossRewardUI",     P::Panel, {0.5f, 0.5f}, {0, 0},      {680, 1180}, rp::kBody},
    {"SecretBossRewardTitle",        "SecretBossRewardArea",   P::Text,  {0.5f, 1},    {0, -20},    {620, 60},   rp::kWhite},
    {"SecretBossRewardRetentionLabel", "SecretBossRewardArea", P::Text,  {0, 1},       {30, -90},   {300, 40},   rp::kWhite},
    {"SecretBossRewardRetention",    "SecretBossRewardArea",   P::Text,  {0, 1},       {30, -130},  {300, 50},   rp::kWhite},
    {"SecretBossRewardDrops",        "SecretBossRewardArea",   P::Group, {1, 1},       {-30, -90},  {300, 190},  rp::kClear},
    {"SecretBossRewardDropRate0",    "SecretBossRewardDrops",  P::Text,  {0, 0},       {0, 0},      {150, 70},   rp::kWhite},
    {"SecretBossRewardDropRate1",    "SecretBossRewardDrops",  P::Text,  {1, 0},       {0, 0},      {150, 70},   rp::kWhite},
    {"SecretBossRewardChest",        "SecretBossRewardArea",   P::Panel, {0.5f, 1},    {0, -300},   {240, 240},  rp::kWhite},
    {"SecretBossRewardLongTap",      "SecretBossRewardArea",   P::Text,  {0.5f, 1},    {0, -550},   {620, 44},   rp::kWhite},
    {"SecretBossRewardGrid",         "SecretBossRewardArea",   P::Group, {0.5f, 1},    {0, -600},   {600, 360},  rp::kClear},
    {"SecretBossRewardGridContent",  "SecretBossRewardGrid",   P::Group, {0.5f, 1},    {0, 0},      {600, 360},  rp::kClear},
    {"SecretBossRewardTotal",        "SecretBossRewardArea",   P::Group, {0.5f, 0},    {0, 140},    {620, 60},   rp::kClear},
    {"SecretBossRewardTotalLabel",   "SecretBossRewardTotal",  P::Text,  {0, 0.5f},    {0, 0},      {200, 60},   rp::kWhite},
    {"SecretBossRewardTotalCount",   "SecretBossRewardTotal",  P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   rp::kWhite},
    {"SecretBossRewardTotalBest",    "SecretBossRewardTotal",  P::Text,  {1, 0.5f},    {0, 0},      {220, 60},   rp::kWhite},
    {"SecretBossRewardSkip",         "SecretBossRewardArea",   P::Panel, {0.5f, 0},    {0, 40},     {240, 80},   rp::kGrey},
    {"SecretBossRewardSkipText",     "SecretBossRewardSkip",   P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 70},   rp::kWhite},
    {"SecretBossRewardOk",           "SecretBossRewardArea",   P::Panel, {0.5f, 0},    {0, 40},     {240, 80},   rp::kOk},
    {"SecretBossRewardOkText",       "SecretBossRewardOk",     P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 70},   rp::kWhite},
};
// clang-format on

void PlaySecretChestSe(std::string_view key) {
    // Without an audio manager the sound is skipped, so callers need no check of their own.
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

void LabelSecretChest(engine::Text* text, const char* key) {
    if (text) text->gameObject()->AddComponent<LocalizedText>()->key = key;
}

// Makes a one-shot burst that stays quiet until someone calls Play. The particle limit is twice
// the burst, so a burst of 16 may have 32 alive and a second one can start while the first is
// still fading.
engine::ParticleSystem* MakeSecretBurst(const std::string& name, engine::Transform* parent,
                                        engine::Color colour, int burst) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->startColor = colour;
    system->burstCount = burst;
    system->maxParticles = burst * 2;
    return system;
}

// The chest takes the player's finger: down starts the hold, up ends it, a tap draws once.
class SecretChestPointer : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler {
public:
    // Held weakly, so a touch that arrives after the screen is gone does nothing.
    engine::WeakRef<SecretBossRewardUI> screen;
    void OnPointerDown(engine::PointerEventData&) override {
        if (SecretBossRewardUI* s = screen.get()) s->ChargePointerDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (SecretBossRewardUI* s = screen.get()) s->ChargePointerUp();
    }
    // A tap relies on the up event coming before the click: down moves Started to Charging, up
    // moves it back to Started, and ChargeOnClick accepts only Started.
    void OnPointerClick(engine::PointerEventData&) override {
        if (SecretBossRewardUI* s = screen.get()) s->ChargeOnClick();
    }
};

// Builds one grid row with all its slots. It serves as the pool's template, so the icons start
// hidden and get their rewards later through ProvideData.
SecretBossRewardRowUI* BuildSecretRewardRow(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("SecretBossRewardRow", parent);
    hud::AnchoredRect(go, {0.5f, 1}, {0, 0}, {600, kSecretRewardRowPitch});
    auto* row = go->AddComponent<SecretBossRewardRowUI>();
    for (int i = 0; i < SecretBossRewardRowUI::kIcons; ++i) {
        auto* slot =
            engine::GameObject::Create("SecretBossRewardSlot" + std::to_string(i), go->transform());
        // Slots are centred on the middle one: slot 0 sits at (0 - 2) * 116 = -232, slot 2 at 0
        // and slot 4 at 232.
        hud::AnchoredRect(slot, {0.5f, 0.5f},
                          {(static_cast<float>(i) - 2.0f) * kSecretRewardRowPitch, 0},
                          {kSecretRewardIconSize, kSecretRewardIconSize});
        auto* icon = engine::Object::Instantiate<ItemIconUI>(
            ItemIconTemplate(kSecretRewardIconSize), slot->transform());
        if (icon) icon->gameObject()->SetActive(false);
        row->icons[static_cast<std::size_t>(i)] = icon;
        // Both bursts hang under the slot rather than the icon, so hiding the icon does not switch
        // them off.
        row->normalParticles[static_cast<std::size_t>(i)] =
            MakeSecretBurst("SecretBossRewardNormal", slot->transform(), {1, 0.9f, 0.5f, 1}, 6);
        row->rareParticles[static_cast<std::size_t>(i)] =
            MakeSecretBurst("SecretBossRewardRare", slot->transform(), {1, 0.4f, 0.9f, 1}, 12);
    }
    return row;
}

}  // namespace

// --- a row of the grid ----------------------------------------------------------------------

void SecretBossRewardRowUI::UpdateUI(int iconIndex, const RewardBase* master, std::int32_t row) {
    // An index outside the row is ignored. The reward and row number are recorded even when the
    // slot has no icon, and a null reward hides the icon.
    if (iconIndex < 0 || iconIndex >= kIcons) return;
    const auto i = static_cast<std::size_t>(iconIndex);
    masters[i] = master;
    rowIndex = row;
    ItemIconUI* icon = icons[i];
    if (!icon) return;
    hud::SetActiveIfDiffers(icon->gameObject(), master != nullptr);
    if (master) icon->Setup(master, "", true);
}

// Empties the row for reuse, because a pooled row still carries the icons of the rewards it showed
// before.
void SecretBossRewardRowUI::RefleshUI() {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        masters[i] = nullptr;
        if (icons[i]) hud::SetActiveIfDiffers(icons[i]->gameObject(), false);
    }
}

void SecretBossRewardRowUI::PlayEffect(int iconIndex, EffectType type) {
    if (iconIndex < 0 || iconIndex >= kIcons || type == EffectType::None) return;
    const auto i = static_cast<std::size_t>(iconIndex);
    // Any type other than Normal takes the rare burst here; None has already returned above.
    engine::ParticleSystem* system =
        type == EffectType::Normal ? normalParticles[i] : rareParticles[i];
    if (system) system->Play();
}

// --- the screen -------------------------------------------------------------------------------

SecretBossRewardUI::~SecretBossRewardUI() {
    // The offered script buttons capture this object by raw pointer, so they have to be withdrawn
    // before it is gone. OnDestroy does the same work, and repeating it here covers destruction by
    // another path.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ISecretBossRewardUI>(this);
}

// Gives the chance in percent that a draw yields rare item i: the share of the whole "other" group
// times the item's share within it. With group weights 50, 30 and 20 and item weights 3 and 1,
// item 0 gets 20 / 100 * 3 / 4 * 100 = 15.
double SecretBossRewardUI::RareDropRate(const ChestSampleMaster& chest, std::size_t i) {
    // Casting the first operand makes the whole sum run in double.
    const double all =
        static_cast<double>(chest.artifactWeight) + chest.materialWeight + chest.otherWeight;
    double others = 0;
    for (float w : chest.otherW) others += w;
    // Guards both divisions and the index, so an empty or all-zero table gives a rate of 0 instead
    // of NaN.
    if (all == 0 || others == 0 || i >= chest.otherW.size()) return 0;
    return chest.otherWeight / all * chest.otherW[i] / others * 100.0;
}

// An artifact the player already has at its highest level shows the "acquired" text in place of a
// rate. Without master data, play data or a valid id the check falls through and the rate is
// shown.
std::string SecretBossRewardUI::RareDropRateText(const ChestSampleMaster& chest, std::size_t i,
                                                 const PlayData* play) {
    const int32_t id = i < chest.otherIds.size() ? chest.otherIds[i] : -1;
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* reward = master && id != -1 ? master->FindRewardById(id) : nullptr;
    // Yields null both for a missing reward and for one that is not an artifact, so one test below
    // handles both.
    const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward);
    if (artifact && play && play->CheckArtifactLevelMax(*artifact))
        return hud::Localized("acquired");
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f%%", RareDropRate(chest, i));
    return hud::Localized("drop-rate") + "\n" + rate;
}

// Replaces both callbacks. Either may be empty, since each call site tests it first.
void SecretBossRewardUI::SetCallbacks(std::function<void()> onNext, std::function<void()> onSkip) {
    OnNext = std::move(onNext);
    OnSkip = std::move(onSkip);
}

// Fills in everything that stays fixed during a run: the retention rate, the best count, the rare
// drops and the chest picture. The rate is a fraction, so 0.25 reads "25.0%".
void SecretBossRewardUI::UpdateUI(RewardSampler& sampler) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f%%",
                  static_cast<double>(sampler.DefaultRetentionRate()) * 100.0);
    hud::SetText(retentionRateTextUI, rate);
    PlayData* play = chestflow::Play();
    // Without play data the best count reads 0.
    const double best =
        play ? play->playStats.GetValue(PlayStatsCategory::SecretChestBestCount) : 0.0;
    hud::SetText(totalGetText[2], hud::LocalizedFormat("best-count", {static_cast<int64_t>(best)}));
    const ChestSampleMaster& chest = sampler.Master();
    const std::vector<int32_t>& ids = chest.otherIds;
    for (std::size_t i = 0; i < rareDropIcons.size(); ++i) {
        // An id list shorter than the slots is treated like one padded with -1: the spare slots
        // hide both icon and text.
        const int32_t id = i < ids.size() ? ids[i] : -1;
        const bool shown = id != -1;
        hud::SetActiveIfDiffers(rareDropIcons[i], shown);
        hud::SetActiveIfDiffers(rareDropRateTexts[i], shown);
        if (!shown) continue;
        if (rareDropIcons[i]) rareDropIcons[i]->Setup(id, true);
        hud::SetText(rareDropRateTexts[i], RareDropRateText(chest, i, play));
    }
    if (chestImage) {
        engine::SpritePtr sprite = SpriteLoader::Load(chest.baseIconKey());
        // If the sprite can't be loaded, the chest keeps the picture it already has.
        if (sprite) chestImage->SetSprite(sprite);
    }
}

// Resets the popup for a fresh run, since the same object is reused. It clears the rewards, hides
// the result line and OK button, and brings back the hint and the skip button.
void SecretBossRewardUI::StartDrawFlow() {
    PlaySecretChestSe("se/secretChestOpen");
    state = State::Started;
    // Finishes a shake still running from an earlier run so that it doesn't go on moving the
    // panel.
    effectSeq.Complete();
    isLongTapping = false;
    chargeCount = kFirstDrawSecs;
    // Zero makes the chest shake on the first charging frame instead of after a full interval.
    chestShakeCount = 0;
    effectType = EffectType::None;
    isRareEffect = false;
    hud::SetActiveIfDiffers(totalGetObj, false);
    hud::SetActiveIfDiffers(okBtn, false);
    hud::SetActiveIfDiffers(longTapTextUI, true);
    hud::SetActiveIfDiffers(skipBtn, true);
    // The last draw of a run shrinks the chest to nothing, so a new run has to restore its size.
    if (chestImage) chestImage->transform()->SetLocalScale({1, 1, 1});
    rewardList.clear();
    RedrawGrid();
}

void SecretBossRewardUI::Show() {
    OverlayUI::Show();
    engine::Log::Info("SecretBossRewardUI: retention " +
                      (retentionRateTextUI ? retentionRateTextUI->text() : std::string()));
    OfferScriptButtons();
    // Unanswered, the rest of the run draws by itself.
    engine::WeakRef<SecretBossRewardUI> self = this;
    // The first function tells whether the player still hasn't acted: a hold changes state and a
    // draw fills rewardList, and either makes it false. The second answers by skipping. Both hold
    // the screen weakly because they may run after it is gone.
    unwatched_.Start(
        [self] {
            const SecretBossRewardUI* ui = self.get();
            return ui && ui->state == State::Started && ui->rewardList.empty();
        },
        [self] {
            if (SecretBossRewardUI* ui = self.get()) ui->SkipOnClick();
        });
}

bool SecretBossRewardUI::IsShowing() const {
    return gameObject()->activeSelf();
}

void SecretBossRewardUI::ChargePointerDown() {
    // Remembered apart from state so that a press made while a reward is awaited still counts:
    // Next reads it and goes straight to Charging.
    isLongTapping = true;
    if (state == State::Started) state = State::Charging;
}

void SecretBossRewardUI::ChargePointerUp() {
    // Lifting the finger discards the progress of the hold as well as any pause a rare reward
    // added, so the next hold starts with the full first wait.
    chargeCount = kFirstDrawSecs;
    isLongTapping = false;
    if (state == State::Charging) state = State::Started;
}

void SecretBossRewardUI::ChargeOnClick() {
    if (state != State::Started) return;
    // Must be set before OnNext: the owner may answer inside the call, and Next then puts state
    // back to Started. Setting it afterwards would overwrite that and leave the screen waiting for
    // an answer it already had.
    state = State::WaitForAddArtifact;
    OfferScriptButtons();
    if (OnNext) OnNext();
}

// Works only between draws, so a press during a hold or while a reward is awaited is ignored. It
// asks for one draw first and then tells the owner to skip; state changes only through what the
// owner does in reply.
void SecretBossRewardUI::SkipOnClick() {
    if (state != State::Started) return;
    if (OnNext) OnNext();
    if (OnSkip) OnSkip();
}

// Makes the screen ready for another draw once the owner has answered. A finger still down
// continues the hold without a new press.
void SecretBossRewardUI::Next() {
    // A late answer must not revive a popup that was hidden (OnHidden sets NotStart) or has shown
    // its last reward.
    if (state == State::NotStart || state == State::Finished) return;
    state = isLongTapping ? State::Charging : State::Started;
    OfferScriptButtons();
}

void SecretBossRewardUI::PlayAddArtifact(const RewardBase* reward) {
    Next();
    PlayAddArtifactCommon(reward);
}

// Records a reward without sound, effect or redraw, so many can be added in one go. They appear in
// the grid at its next redraw, such as the one for a non-null last reward.
void SecretBossRewardUI::SkipPlayAddArtifact(const RewardBase* reward) {
    Next();
    if (!reward) return;
    rewardList.push_back(reward);
    engine::Log::InfoF("SecretBossRewardUI: draw {}", reward->rewardId);
}

// Ends the run: it adds the final reward, shrinks the chest, takes away the draw controls and
// starts the result line.
void SecretBossRewardUI::PlayLastArtifact(const RewardBase* reward) {
    // Set first because PlayAddArtifactCommon checks it to leave out its "draw" log line; the
    // reward is logged as "last" below instead.
    state = State::Finished;
    PlayAddArtifactCommon(reward);
    if (reward) engine::Log::InfoF("SecretBossRewardUI: last {}", reward->rewardId);
    if (chestImage) {
        chargeSeq.Kill();
        chargeSeq = engine::TweenTo::LocalScale(chestImage->transform(), 0.0f, 3.0f);
    }
    for (engine::ParticleSystem* system : particles)
        if (system) system->Stop();
    PlaySecretChestSe("se/secretChestRank");
    hud::SetActiveIfDiffers(longTapTextUI, false);
    hud::SetActiveIfDiffers(skipBtn, false);
    // Comes after the last reward has been added, so the total shown includes it.
    ShowResult();
    OfferScriptButtons();
    engine::WeakRef<SecretBossRewardUI> self = this;
    // The question is now whether anyone closes the result; if nobody does, the popup closes
    // itself.
    unwatched_.Start(
        [self] {
            const SecretBossRewardUI* ui = self.get();
            return ui && ui->IsShowing() && ui->state == State::Finished;
        },
        [self] {
            if (SecretBossRewardUI* ui = self.get()) ui->Close();
        });
}

void SecretBossRewardUI::PlayAddArtifactCommon(const RewardBase* reward) {
    if (!reward) return;
    PlaySecretChestSe("se/secretChestRankUp");
    EffectType chosen = EffectType::None;
    const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward);
    // The secret view type is tested before rarity, so a secret artifact of God rarity still gets
    // the Secret effect and its pause.
    if (artifact && artifact->viewType == ArtifactGetViewType::Secret) {
        chosen = EffectType::Secret;
        // Adds to the countdown instead of replacing it. In a hold, Step has already set
        // kNextDrawSecs, so the next draw waits for that plus the pause and the effect has time to
        // be seen.
        chargeCount += kSecretPauseSecs;
    } else if (reward->rarityType == RarityType::God) {
        chosen = EffectType::Hyper;
        chargeCount += kRarePauseSecs;
    } else if (reward->rarityType == RarityType::Illusion) {
        chosen = EffectType::Rare;
        chargeCount += kRarePauseSecs;
    } else if (reward->rarityType == RarityType::Legend) {
        chosen = EffectType::Normal;
    }
    // A plain reward leaves the marks alone, so it doesn't wipe out an effect that Step has yet to
    // play.
    if (chosen != EffectType::None) {
        effectType = chosen;
        isRareEffect = true;
    }
    rewardList.push_back(reward);
    if (state != State::Finished)
        engine::Log::InfoF("SecretBossRewardUI: draw {}", reward->rewardId);
    RedrawGrid();
    if (loopScrollRect && loopScrollRect->scrollRect)
        loopScrollRect->scrollRect->SetVerticalNormalizedPosition(1);
    // A burst already playing is left to finish, so quick draws don't keep restarting it.
    if (openParticle && !openParticle->isPlaying()) openParticle->Play();
}

void SecretBossRewardUI::RedrawGrid() {
    if (!loopScrollUI) return;
    const auto count = static_cast<std::int32_t>(rewardList.size());
    // Rounds up to whole rows: with five per row, 10 rewards give 9 / 5 + 1 = 2 rows and 11 give
    // 10 / 5 + 1 = 3. Zero needs its own case because -1 / 5 truncates to 0 and would give one
    // empty row.
    const std::int32_t rows = count == 0 ? 0 : (count - 1) / kRewardsPerRow + 1;
    engine::WeakRef<SecretBossRewardUI> self = this;
    loopScrollUI->SetUp(rows, [self](engine::Transform* row, std::int32_t idx) {
        if (SecretBossRewardUI* ui = self.get()) ui->ProvideData(row, idx);
    });
    loopScrollUI->ReDraw();
}

void SecretBossRewardUI::ShowResult() {
    hud::SetText(totalGetText[1], std::to_string(rewardList.size()));
    // Stops an earlier run of this animation so that two don't drive the same texts.
    sequence.Kill();
    engine::WeakRef<SecretBossRewardUI> self = this;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(0.5f);
    seq.AppendCallback([self] {
        SecretBossRewardUI* ui = self.get();
        if (!ui) return;
        for (engine::Text* text : ui->totalGetText) {
            if (!text) continue;
            // The alpha is cleared just before the line is activated, so the texts don't flash at
            // full strength ahead of the fade.
            engine::Color c = text->color();
            c.a = 0;
            text->SetColor(c);
        }
        hud::SetActiveIfDiffers(ui->totalGetObj, true);
    });
    bool first = true;
    for (engine::Text* text : totalGetText) {
        if (!text) continue;
        engine::Tween fade = engine::TweenTo::Fade(text, 1.0f, 0.2f);
        // The first text present opens a new step and the others join it. Tracking this with a
        // flag instead of index 0 keeps the timing right when a text is missing.
        if (first)
            seq.Append(std::move(fade));
        else
            seq.Join(std::move(fade));
        first = false;
    }
    seq.AppendInterval(1.0f);
    seq.AppendCallback([self] {
        if (SecretBossRewardUI* ui = self.get()) hud::SetActiveIfDiffers(ui->okBtn, true);
    });
    sequence = seq;
}

// Fills a pooled row with its slice of rewardList. With 12 rewards and five per row, row 2 starts
// at 10 and shows rewards 10 and 11; its other icons stay hidden.
void SecretBossRewardUI::ProvideData(engine::Transform* contentTransform, std::int32_t idx) {
    auto* row =
        contentTransform ? contentTransform->GetComponent<SecretBossRewardRowUI>() : nullptr;
    if (!row) return;
    // Clearing comes before the range check, so a row asked for beyond the list ends up blank
    // instead of showing old rewards.
    row->RefleshUI();
    const auto first = static_cast<std::size_t>(idx) * kRewardsPerRow;
    if (idx < 0 || first >= rewardList.size()) return;
    for (int i = 0; i < kRewardsPerRow && first + static_cast<std::size_t>(i) < rewardList.size();
         ++i)
        row->UpdateUI(i, rewardList[first + static_cast<std::size_t>(i)], idx);
    row->rowIndex = idx;
}

// Looks a row up by the number ProvideData stored in it, since pooled rows have no fixed place.
// Callers must accept null.
SecretBossRewardRowUI* SecretBossRewardUI::FindRow(std::int32_t index) const {
    if (!loopScrollUI) return nullptr;
    return loopScrollUI->Find<SecretBossRewardRowUI>(
        [index](SecretBossRewardRowUI* row) { return row->rowIndex == index; });
}

void SecretBossRewardUI::PlayEffect(EffectType type, engine::Transform* at) {
    // The index has to match the order of poolColours in BuildSecretBossRewardUI: Normal, Rare,
    // Hyper, Secret.
    std::size_t pool = 0;
    switch (type) {
        case EffectType::Normal:
            PlaySecretChestSe("se/secretRewardNormal");
            pool = 0;
            break;
        case EffectType::Rare:
            PlaySecretChestSe("se/lvup-10");
            pool = 1;
            break;
        case EffectType::Hyper:
            PlaySecretChestSe("se/lvup-10");
            pool = 2;
            break;
        case EffectType::Secret:
            PlaySecretChestSe("se/secretChestUltra");
            PlaySecretChestSe("se/lvup-10");
            pool = 3;
            break;
        case EffectType::None:
            return;
    }
    engine::ParticleSystem* system = effectPools[pool];
    if (!system) return;
    // Without an icon to point at, the burst plays wherever its system last stood.
    if (at) system->transform()->SetPosition(at->position());
    system->Play();
}

// Advances the hold by dt seconds and then plays a pending effect. The effect part runs in any
// state, so the last reward gets its effect even though state is already Finished.
void SecretBossRewardUI::Step(float dt) {
    if (state == State::Charging) {
        chestShakeCount -= dt;
        if (chestShakeCount < 0 && chestImage) {
            chestShakeCount = kShakeEverySecs;
            // Finishes the previous shake first, so two shakes never pull at the chest together.
            shakeSeq.Complete();
            engine::Transform* chest = chestImage->transform();
            engine::ShakeOptions options;
            options.vibrato = 10;
            options.randomness = 90;
            options.fadeOut = true;
            engine::Sequence shake = engine::Tweens::NewSequence();
            shake.Append(engine::ShakeTweens::LocalPosition(chest, 0.2f, 10.0f, options));
            shake.Join(engine::ShakeTweens::LocalScale(chest, 0.2f, 0.2f, options));
            shakeSeq = shake;
        }
        chargeCount -= dt;
        if (chargeCount < 0) {
            state = State::WaitForAddArtifact;
            // Both fields are set before OnNext because the owner may answer within the call: Next
            // then changes state, and a rare reward adds its pause to this fresh countdown.
            chargeCount = kNextDrawSecs;
            OfferScriptButtons();
            if (OnNext) OnNext();
        }
    }
    if (isRareEffect && effectType != EffectType::None && !rewardList.empty()) {
        // The newest reward's place follows from its index: with 12 rewards, 11 / 5 = 2 gives the
        // row and 11 % 5 = 1 the icon.
        const auto last = static_cast<std::int32_t>(rewardList.size()) - 1;
        if (SecretBossRewardRowUI* row = FindRow(last / kRewardsPerRow)) {
            ItemIconUI* icon = row->icons[static_cast<std::size_t>(last % kRewardsPerRow)];
            PlayEffect(effectType, icon ? icon->transform() : nullptr);
            if (shakeTarget) {
                engine::ShakeOptions options;
                options.vibrato = 20;
                options.randomness = 90;
                options.fadeOut = true;
                effectSeq.Complete();
                effectSeq = engine::ShakeTweens::LocalPosition(
                    shakeTarget, 0.2f, effectType == EffectType::Normal ? 15.0f : 30.0f, options);
            }
        }
    }
    // Cleared whether or not the row was found, so an effect plays at most once and one without a
    // row is dropped instead of turning up later on another reward.
    isRareEffect = false;
    effectType = EffectType::None;
}

void SecretBossRewardUI::Update() {
    if (IsShown()) Step(engine::Time::deltaTime());
}

void SecretBossRewardUI::Close() {
    // Cancelled before hiding so that the unwatched answer can't fire while the popup is on its
    // way out. OnHidden cancels again for a hide that doesn't come through here.
    unwatched_.Cancel();
    Hide();
}

// Offers only the buttons that fit the current state, withdrawing the old ones first. It must be
// called after a state change to take effect. ChargePointerDown doesn't call it, so draw and skip
// may still be on offer during a hold; ChargeOnClick and SkipOnClick then refuse by their own
// state check.
void SecretBossRewardUI::OfferScriptButtons() {
    ScriptButtons::WithdrawIfPlaying(this);
    if (state == State::Started) {
        ScriptButtons::OfferIfPlaying(
            "secret_chest_draw", [this] { ChargeOnClick(); }, this);
        ScriptButtons::OfferIfPlaying(
            "secret_chest_skip", [this] { PressIfShown(skipBtn); }, this);
    } else if (state == State::Finished) {
        ScriptButtons::OfferIfPlaying(
            "secret_chest_close", [this] { Close(); }, this);
    }
}

void SecretBossRewardUI::OnHidden() {
    unwatched_.Cancel();
    // With NotStart, an answer arriving after the popup closed can't start drawing again, and the
    // next run has to begin with StartDrawFlow.
    state = State::NotStart;
    isLongTapping = false;
    ScriptButtons::WithdrawIfPlaying(this);
}

void SecretBossRewardUI::OnDestroy() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ISecretBossRewardUI>(this);
}

// Builds the whole popup from the row table, connects the parts to the screen component and leaves
// it hidden and registered. The names used here must match those in kSecretRewardRows.
SecretBossRewardUI* BuildSecretBossRewardUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kSecretRewardRows, parent);
    engine::GameObject* root = rp::Object(objects, "SecretBossRewardUI");
    rp::OwnLayer(root, kSecretRewardSortingOrder);
    auto* ui = root->AddComponent<SecretBossRewardUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    LabelSecretChest(rp::CentredText(objects, "SecretBossRewardTitle"), "secret-chest-title");
    LabelSecretChest(rp::CentredText(objects, "SecretBossRewardRetentionLabel"),
                     "secret-chest-retention");
    ui->retentionRateTextUI = rp::CentredText(objects, "SecretBossRewardRetention");
    engine::Transform* drops = rp::Object(objects, "SecretBossRewardDrops")->transform();
    for (int i = 0; i < SecretBossRewardUI::kRareDrops; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* slot = engine::GameObject::Create("SecretBossRewardDrop" + std::to_string(i), drops);
        hud::AnchoredRect(slot, {i == 0 ? 0.25f : 0.75f, 1}, {0, -6},
                          {kSecretRewardIconSize, kSecretRewardIconSize});
        auto* icon = engine::Object::Instantiate<ItemIconUI>(
            ItemIconTemplate(kSecretRewardIconSize), slot->transform());
        ui->rareDropIcons[at] = icon;
        ui->rareDropRateTexts[at] = rp::CentredText(
            objects, i == 0 ? "SecretBossRewardDropRate0" : "SecretBossRewardDropRate1");
    }
    // The chest: its picture takes the finger.
    engine::GameObject* chest = rp::Object(objects, "SecretBossRewardChest");
    ui->chestImage = chest->GetComponent<engine::Image>();
    // The picture has to accept raycasts, or the pointer component below would get no touches.
    if (ui->chestImage) ui->chestImage->SetRaycastTarget(true);
    auto* pointer = chest->AddComponent<SecretChestPointer>();
    pointer->screen = ui;
    ui->openParticle =
        MakeSecretBurst("SecretBossRewardOpen", chest->transform(), {1, 1, 0.7f, 1}, 16);
    ui->particles.push_back(
        MakeSecretBurst("SecretBossRewardGlow", chest->transform(), {0.8f, 0.6f, 1, 1}, 8));
    ui->longTapTextUI = rp::CentredText(objects, "SecretBossRewardLongTap");
    LabelSecretChest(ui->longTapTextUI, "secret-chest-long-tap");
    ui->shakeTarget = rp::Object(objects, "SecretBossRewardArea")->transform();
    const engine::Color poolColours[] = {
        {1, 0.9f, 0.5f, 1}, {0.6f, 0.8f, 1, 1}, {1, 0.5f, 0.3f, 1}, {1, 0.3f, 0.9f, 1}};
    for (std::size_t i = 0; i < ui->effectPools.size(); ++i)
        ui->effectPools[i] =
            MakeSecretBurst("SecretBossRewardEffect" + std::to_string(i), root->transform(),
                            poolColours[i], 8 + 4 * static_cast<int>(i));
    // The grid: a scroll view over pooled rows of five.
    engine::GameObject* grid = rp::Object(objects, "SecretBossRewardGrid");
    auto* view = grid->GetComponent<engine::RectTransform>();
    auto* scroll = grid->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(view);
    scroll->SetContent(
        rp::Object(objects, "SecretBossRewardGridContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    // An almost clear image gives the mask its shape without being noticeable.
    auto* backing = grid->AddComponent<engine::Image>();
    backing->SetColor({0, 0, 0, 0.01f});
    grid->AddComponent<engine::Mask>();
    auto* loop = grid->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kSecretRewardRowPitch;
    auto* poolGo = engine::GameObject::Create("SecretBossRewardRowPool", root->transform());
    // Kept inactive until its size and template are set, so the pool doesn't start up without
    // them.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kSecretRewardPoolRows;
    pool->template_ = engine::Template("SecretBossRewardRow",
                                       [] { return BuildSecretRewardRow(nullptr)->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = grid->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    ui->loopScrollUI = loopUI;
    ui->loopScrollRect = loop;
    // The total line.
    ui->totalGetObj = rp::Object(objects, "SecretBossRewardTotal");
    // The order matters: ShowResult writes the count to index 1 and UpdateUI writes the best to
    // index 2.
    ui->totalGetText = {rp::CentredText(objects, "SecretBossRewardTotalLabel"),
                        rp::CentredText(objects, "SecretBossRewardTotalCount"),
                        rp::CentredText(objects, "SecretBossRewardTotalBest")};
    LabelSecretChest(ui->totalGetText[0], "secret-chest-total");
    // The buttons.
    ui->skipBtn = rp::Button(objects, "SecretBossRewardSkip");
    LabelSecretChest(rp::CentredText(objects, "SecretBossRewardSkipText"), "secret-chest-skip");
    ui->okBtn = rp::Button(objects, "SecretBossRewardOk");
    LabelSecretChest(rp::CentredText(objects, "SecretBossRewardOkText"), "btn-ok");
    // The listeners hold the screen weakly, so a click after it is gone does nothing.
    engine::WeakRef<SecretBossRewardUI> self = ui;
    ui->skipBtn->onClick.AddListener([self] {
        if (SecretBossRewardUI* s = self.get()) s->SkipOnClick();
    });
    ui->okBtn->onClick.AddListener([self] {
        if (SecretBossRewardUI* s = self.get()) s->Close();
    });
    // Both stay hidden until ShowResult reveals them after the last draw.
    hud::SetActiveIfDiffers(ui->totalGetObj, false);
    hud::SetActiveIfDiffers(ui->okBtn, false);
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<ISecretBossRewardUI, SecretBossRewardUI>(ui);
    return ui;
}

}  // namespace solvane
