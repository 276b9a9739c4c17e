/*
 * Shows the level-up popup: a header, the old and new level, a strip of reward icons and a message
 * area for rewards told in words. A caller resets it with ClearUI, fills it through SetHeader,
 * SetLevel and AddReward, then awaits ShowAsync. AddReward sends each reward either to the next
 * free icon slot or to the message text, and currentIndex counts the slots used since the last
 * reset. The close button, the scripted button and the answer_ helper all lead to Hide, and hiding
 * or destroying the popup withdraws the latter two.
 */
#include "screens/dialogs/BarLevelUpUI.h"

#include <utility>

#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/TextTemplate.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the soldier record screens (80) and their confirmations.
constexpr int kBarLevelUpSortingOrder = 84;
constexpr float kBarIconSize = 96;
// Distance between icon centres; with icons 96 wide this leaves a gap of 14.
constexpr float kBarIconPitch = 110;

// clang-format off
const std::vector<SoldierScreenRow> kBarLevelUpRows = {
    // name                   parent            part      anchor        position    size         colour
    {"BarLevelUpUI",          "",               P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"BarLevelUpArea",        "BarLevelUpUI",   P::Panel, {0.5f, 0.5f}, {0, 0},     {620, 620},  rp::kBody},
    {"BarLevelUpHeader",      "BarLevelUpArea", P::Text,  {0.5f, 1},    {0, -30},   {560, 70},   rp::kWhite},
    {"BarLevelUpLevel",       "BarLevelUpArea", P::Text,  {0.5f, 1},    {0, -110},  {560, 60},   {1, 0.85f, 0.3f, 1}},
    {"BarLevelUpRewards",     "BarLevelUpArea", P::Group, {0.5f, 1},    {0, -190},  {560, 110},  rp::kClear},
    {"BarLevelUpMessage",     "BarLevelUpArea", P::Text,  {0.5f, 1},    {0, -320},  {560, 140},  rp::kWhite},
    {"BarLevelUpClose",       "BarLevelUpArea", P::Panel, {0.5f, 0},    {0, 40},    {240, 80},   rp::kGrey},
    {"BarLevelUpCloseText",   "BarLevelUpClose", P::Text, {0.5f, 0.5f}, {0, 0},     {230, 70},   rp::kWhite},
};
// clang-format on

}  // namespace

// Needed before each new set of rewards: AddReward only ever adds, so without this the old icons
// would stay and new ones would take the slots after them.
void BarLevelUpUI::ClearUI() {
    currentIndex = 0;
    for (ItemIconUI* icon : itemIcons)
        if (icon) hud::SetActiveIfDiffers(icon->gameObject(), false);
    SetHeader(hud::Localized("ui-bar-level-up"));
    hud::SetText(LevelUpText, "");
    hud::SetText(rewardMsgText, "");
}

void BarLevelUpUI::SetHeader(const std::string& msg) {
    hud::SetText(headerTextUI, msg);
}

// Going from level 3 to 4 gives the localized "lv" label followed by "3 -> 4". The same text goes
// to the log.
void BarLevelUpUI::SetLevel(int32_t oldLevel, int32_t newLevel) {
    const std::string text =
        hud::Localized("lv") + " " + std::to_string(oldLevel) + " -> " + std::to_string(newLevel);
    hud::SetText(LevelUpText, text);
    engine::Log::Info("BarLevelUpUI: " + text);
}

// An id that resolves to null adds nothing, because the overload called here returns early on a
// null master.
void BarLevelUpUI::AddReward(int32_t rewardId, const BigInteger& value) {
    AddReward(MasterManager::Current().FindRewardById(rewardId), value);
}

// The line break goes in only when the text already holds something other than whitespace, so the
// first line does not start with a blank one.
void BarLevelUpUI::AppendLine(const std::string& line) {
    std::string text = rewardMsgText ? rewardMsgText->text() : "";
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) text += "\n";
    text += line;
    hud::SetText(rewardMsgText, text);
}

void BarLevelUpUI::AddReward(const RewardBase* master, const BigInteger& value) {
    if (!master) return;
    // Lodging and party-slot rewards are written as message lines and return before the slot code,
    // so they use up no icon and still appear when the strip is full.
    if (master->rewardType == RewardType::ExpandLodging) {
        AppendLine(hud::LocalizedFormat("expanded-lodging-label", {value.ToReadableString()}));
        engine::Log::Info("BarLevelUpUI: lodging +" + value.ToReadableString());
        return;
    }
    if (master->rewardType == RewardType::UnlockForming) {
        AppendLine(hud::Localized("unlock-forming-label"));
        engine::Log::Info("BarLevelUpUI: a party slot opens");
        return;
    }
    // The limit is the number of icons actually built. A reward beyond it is logged as an error
    // and dropped, and those already shown stay.
    if (currentIndex >= static_cast<int>(itemIcons.size())) {
        engine::Log::ErrorF("{0}つ以上の報酬を表示できない.", itemIcons.size());
        return;
    }
    // The index moves on even if the slot turns out to be null, so the next reward tries the
    // following slot.
    ItemIconUI* icon = itemIcons[static_cast<size_t>(currentIndex++)];
    if (!icon) return;
    hud::SetActiveIfDiffers(icon->gameObject(), true);
    icon->Setup(master, value, true);
    // The filled slots stand centred in the strip (one reward sat at its far left).
    for (int i = 0; i < currentIndex; ++i) {
        // Every filled slot is placed again, since each added reward shifts the centre. One icon
        // sits at 0, two at -55 and 55, three at -110, 0 and 110.
        ItemIconUI* filled = itemIcons[static_cast<size_t>(i)];
        auto* rect = filled ? filled->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (rect)
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(currentIndex - 1) / 2.0f) *
                     kBarIconPitch,
                 0});
    }
    engine::Log::Info("BarLevelUpUI: reward " + std::to_string(master->rewardId) + " x" +
                      value.ToReadableString());
}

// The particle and sound start as the show animation is requested, not after it ends. Each is
// skipped on its own if the particle system or the audio manager is absent.
engine::Tween BarLevelUpUI::PlayShow() {
    if (isPlayAwake) {
        if (particle) particle->Play();
        if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(sound);
    }
    return OverlayUI::PlayShow();
}

engine::Task<> BarLevelUpUI::ShowAsync() {
    hud::SetText(closeText, hud::Localized("cancel"));
    // Any earlier offer is withdrawn first, so showing the popup again does not leave two scripted
    // close buttons for it.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "bar_level_up_close", [this] { Hide(); }, this);
    // Started before the base show is awaited, so an answer can already close the popup while that
    // task runs. It is handed IsShown as its condition and Hide as its action.
    answer_.Start([this] { return IsShown(); }, [this] { Hide(); }, false);
    engine::Task<> shown = OverlayUI::ShowAsync();
    co_await shown;
}

void BarLevelUpUI::OnHidden() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the clean-up of OnHidden, because the object can be destroyed while still shown, and the
// callbacks started in ShowAsync capture this. The screen slot is cleared as well, so that no
// lookup returns a dead popup.
void BarLevelUpUI::OnDestroy() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IBarLevelUpUI>(this);
}

BarLevelUpUI* BuildBarLevelUpUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kBarLevelUpRows, parent);
    engine::GameObject* root = rp::Object(objects, "BarLevelUpUI");
    // The full-screen shade catches touches, keeping them from the screens underneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kBarLevelUpSortingOrder);
    auto* ui = root->AddComponent<BarLevelUpUI>();
    ui->showAnimationSecs = 0.2f;
    ui->hideAnimationSecs = 0.2f;
    ui->headerTextUI = rp::CentredText(objects, "BarLevelUpHeader");
    ui->LevelUpText = rp::CentredText(objects, "BarLevelUpLevel");
    ui->rewardMsgText = rp::CentredText(objects, "BarLevelUpMessage");
    engine::GameObject* strip = rp::Object(objects, "BarLevelUpRewards");
    const engine::Template icon = ItemIconTemplate(kBarIconSize);
    for (int i = 0; i < BarLevelUpUI::kSlots; ++i) {
        auto* made = engine::Object::Instantiate<ItemIconUI>(icon, strip->transform());
        // A failed instantiation is skipped, so itemIcons can hold fewer than kSlots entries;
        // AddReward checks the real size for that reason.
        if (!made) continue;
        made->gameObject()->SetName("BarLevelUpIcon" + std::to_string(i + 1));
        if (auto* rect = made->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - (BarLevelUpUI::kSlots - 1) / 2.0f) * kBarIconPitch, 0});
        made->gameObject()->SetActive(false);
        ui->itemIcons.push_back(made);
    }
    ui->particle = strip->AddComponent<engine::ParticleSystem>();
    // Kept silent on activation; PlayShow starts it when isPlayAwake is set.
    ui->particle->SetPlayOnAwake(false);
    ui->closeButton = rp::Button(objects, "BarLevelUpClose");
    ui->closeButton->onClick.AddListener([ui] { ui->Hide(); });
    ui->closeText = rp::CentredText(objects, "BarLevelUpCloseText");
    ui->OverlayUI::Setup(nullptr);
    // Runs after the texts and icons are wired, since it writes to them, and leaves the popup
    // blank for its first use.
    ui->ClearUI();
    root->SetActive(false);
    Screens::Set<IBarLevelUpUI>(ui);
    return ui;
}

}  // namespace solvane
