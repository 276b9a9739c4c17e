/*
 * Fills a popup with reward icons, shows it and reports back when it has closed. A batch runs in
 * order: ClearUI empties the slots, SetHeader may replace the default header, AddReward fills the
 * next slot, then one of the two coroutines shows the result. Both go through ShowClosable, which
 * sets up the ways to close that need no tap, and both finish once the popup is hidden.
 * currentIndex and shownRewards advance together and must stay in step, since the first picks the
 * slot and the second feeds the log. The builder at the end creates the objects and wires the tap
 * that closes.
 */
#include "screens/dialogs/RewardGetMultipleUI.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/UIManager.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/TextTemplate.h"
#include "foundation/scene/PlatformUtils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/dialogs/RewardGetUI.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/FillBars.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kMultipleSortingOrder = 100;
constexpr float kMultipleIconSize = 100;
// Distance between the left edges of neighbouring icons: 100 for the icon plus a gap of 12. Five
// columns take 5 * 112 = 560 and four rows 4 * 112 = 448, which is the size of the
// RewardMultipleIcons group, so change these together.
constexpr float kMultipleIconPitch = 112;
constexpr int kMultipleIconsPerRow = 5;

constexpr engine::Color kMultipleShade{0, 0, 0, 0.75f};
constexpr engine::Color kMultipleWhite{1, 1, 1, 1};
constexpr engine::Color kMultipleGold{1, 0.86f, 0.4f, 1};
constexpr engine::Color kMultipleGlow{1, 0.95f, 0.6f, 0.2f};
constexpr engine::Color kMultipleGauge{0.2f, 0.2f, 0.26f, 1};
constexpr engine::Color kMultipleFill{0.4f, 0.8f, 1, 1};
constexpr engine::Color kMultipleClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kMultipleRows = {
    // name                      parent                 part      anchor        position    size         colour
    {"RewardGetMultipleUI",      "",                    P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kMultipleShade},
    {"RewardMultipleGlow",       "RewardGetMultipleUI", P::Panel, {0.5f, 0.5f}, {0, 80},    {640, 560},  kMultipleGlow},
    {"RewardMultipleHeader",     "RewardGetMultipleUI", P::Text,  {0.5f, 0.5f}, {0, 420},   {660, 80},   kMultipleGold},
    {"RewardMultipleIcons",      "RewardGetMultipleUI", P::Group, {0.5f, 0.5f}, {0, 80},    {560, 448},  kMultipleClear},
    {"RewardMultipleGauge",      "RewardGetMultipleUI", P::Panel, {0.5f, 0.5f}, {0, -250},  {560, 90},   kMultipleGauge},
    {"RewardMultipleGaugeFill",  "RewardMultipleGauge", P::Panel, {0, 0},       {10, 10},   {540, 24},   kMultipleFill},
    {"RewardMultipleLevel",      "RewardMultipleGauge", P::Text,  {0, 1},       {16, -6},   {200, 44},   kMultipleWhite},
    {"RewardMultipleProgress",   "RewardMultipleGauge", P::Text,  {1, 1},       {-16, -6},  {300, 44},   kMultipleWhite},
    {"RewardMultipleFooter",     "RewardGetMultipleUI", P::Text,  {0.5f, 0.5f}, {0, -420},  {640, 50},   kMultipleWhite},
};
// clang-format on

std::string MultipleAmount(const BigInteger& value) {
    // Whole digits for the log, unlike the icons, which show the shortened ToReadableString form.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value.Value());
    return text;
}

// True in the frame in which the first finger lifts. The count is tested first so that GetTouch(0)
// is asked for only when there is a touch.
bool FirstTapEnded() {
    return TouchUtils::touchCount() > 0 &&
           TouchUtils::GetTouch(0).phase == engine::TouchPhase::Ended;
}

}  // namespace

// Must run before each new batch, otherwise AddReward appends to the previous one. It also puts
// back the default header, so SetHeader has to come after it.
void RewardGetMultipleUI::ClearUI() {
    currentIndex = 0;
    shownRewards.clear();
    for (ItemIconUI* icon : itemIcons)
        if (icon) hud::SetActiveIfDiffers(icon->gameObject(), false);
    hud::SetText(headerTextUI, hud::Localized("ui-get-reward"));
    hud::SetText(footerTextUI, hud::Localized("ui-tap-to-close"));
    // The gauge is off by default; ShowAndLevelUpBarAnimationAsync switches it on, so a plain
    // showing after a gauge showing has none.
    if (fillLevelBarUI) hud::SetActiveIfDiffers(fillLevelBarUI->gameObject(), false);
}

void RewardGetMultipleUI::SetHeader(const std::string& msg) {
    hud::SetText(headerTextUI, msg);
}

// Capacity is the number of icons that were really built, not kSlots. A reward beyond it is logged
// as an error and dropped: it gets no icon and is missing from shownRewards too.
void RewardGetMultipleUI::AddReward(int32_t rewardId, const BigInteger& value) {
    if (currentIndex >= static_cast<int32_t>(itemIcons.size())) {
        engine::Log::Error(TextTemplate::FormatPositional(
            RewardGetUI::kFullLog, {static_cast<int64_t>(itemIcons.size())}));
        return;
    }
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* row = master ? master->FindRewardById(rewardId) : nullptr;
    // An unknown id is not fatal. The reward still takes a slot and shows its amount, and the
    // warning tells which id lacked a row.
    if (!row)
        engine::Log::Warning("RewardGetMultipleUI: no reward row " + std::to_string(rewardId));
    ItemIconUI* icon = itemIcons[static_cast<std::size_t>(currentIndex)];
    if (icon) {
        hud::SetActiveIfDiffers(icon->gameObject(), true);
        if (row) {
            icon->Setup(row, value.ToReadableString(), true, false, false, std::nullopt, -1);
        } else {
            // Slots are reused between batches, so the reward of an earlier batch has to be
            // removed from the icon here.
            icon->reward = nullptr;
            icon->SetValueText(value.ToReadableString());
        }
    }
    // Recorded even if the slot's icon is null, which keeps shownRewards.size() equal to
    // currentIndex.
    shownRewards.emplace_back(rewardId, value);
    ++currentIndex;
}

engine::Tween RewardGetMultipleUI::PlayShow() {
    if (isPlayAwake) {
        if (particle) {
            // Switching the object off and on again restarts the effect even if it was still
            // active from the last showing.
            particle->SetActive(false);
            particle->SetActive(true);
        }
        // Counts showings with isPlayAwake set, whether or not a particle object or an audio
        // manager exists.
        ++particlePlays;
        if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(sound);
    }
    return OverlayUI::PlayShow();
}

void RewardGetMultipleUI::ShowClosable() {
    Show();
    // Removes an offer left by an earlier showing, so that calling this while the popup is already
    // open does not leave two.
    ScriptButtons::WithdrawIfPlaying(this);
    // The callback holds a plain `this`, so the offer must not outlive the popup; OnHidden and
    // OnDestroy withdraw it.
    ScriptButtons::OfferIfPlaying(
        "reward_multiple_close", [this] { Hide(); }, this);
    // The timer's callbacks may run after the popup is destroyed, so they hold a weak reference
    // and do nothing once it is empty.
    engine::WeakRef<RewardGetMultipleUI> self = this;
    timer_.Start(
        [self] {
            const RewardGetMultipleUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (RewardGetMultipleUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

engine::Task<> RewardGetMultipleUI::ShowAsync() {
    // Gives a single line such as "RewardGetMultipleUI: Rewards / 3 x 10, 5 x 2": " / " before the
    // first reward and ", " before the later ones.
    std::string line = "RewardGetMultipleUI: " + (headerTextUI ? headerTextUI->text() : "");
    for (std::size_t i = 0; i < shownRewards.size(); ++i)
        line += (i == 0 ? " / " : ", ") + std::to_string(shownRewards[i].first) + " x " +
                MultipleAmount(shownRewards[i].second);
    engine::Log::Info(line);
    ShowClosable();
    auto closed = OverlayUI::ShowAsync();
    co_await closed;
}

engine::Task<> RewardGetMultipleUI::ShowAndLevelUpBarAnimationAsync(int32_t curExp,
                                                                    int32_t addExp) {
    for (const auto& [rewardId, amount] : shownRewards)
        engine::Log::InfoF("RewardGetMultipleUI: reward {} x{}", rewardId,
                           static_cast<long long>(amount.Value()));
    engine::Log::InfoF("RewardGetMultipleUI: bar experience {} + {}", curExp, addExp);
    // The popup can be destroyed during any of the waits below. After the first co_await, members
    // are reached through this reference and not through `this`.
    engine::WeakRef<RewardGetMultipleUI> self = this;
    UIManager* uiManager = Mgr::UIOrNull();
    // Paired with the Unlock after the gauge. A new early return between the two would leave the
    // input locked.
    if (uiManager) uiManager->Lock();
    // The close hint stays away while the input is locked and comes back after the gauge.
    if (footerTextUI) hud::SetActiveIfDiffers(footerTextUI->gameObject(), false);
    if (fillLevelBarUI) {
        hud::SetActiveIfDiffers(fillLevelBarUI->gameObject(), true);
        // The gauge object is active but starts hidden; its Show call comes after the short wait,
        // so the icons are seen first.
        fillLevelBarUI->HideInstantly();
    }
    ShowClosable();
    // A tap or 1.2 s; a popup closed meanwhile (a script, or nobody watching) skips the gauge.
    const std::function<bool()> stillShown = [self] {
        const RewardGetMultipleUI* ui = self.get();
        return ui && ui->IsShown();
    };
    float waited = 0;
    // Lets one frame pass before touches are read, so the tap that opened the popup does not also
    // count as the tap that ends the wait.
    co_await engine::Tasks::DelayFrame(1, engine::FramePhase::AfterUpdate);
    // Ends on a tap, on closing, or once the summed frame times reach kTapOrSecs. At 1/60 s a
    // frame that is about 72 passes.
    while (stillShown() && !FirstTapEnded() && waited < kTapOrSecs) {
        waited += engine::Time::deltaTime();
        co_await engine::Tasks::DelayFrame(1, engine::FramePhase::AfterUpdate);
    }
    RewardGetMultipleUI* ui = self.get();
    const MasterManager* master = Mgr::MasterOrNull();
    // Checked afresh because the popup may have closed or gone during the wait. Without master
    // data there is no level table, so the gauge is skipped as well.
    if (ui && ui->IsShown() && ui->fillLevelBarUI && master) {
        ui->fillLevelBarUI->Show();
        auto gauge = ui->fillLevelBarUI->PlayLevelUpAsync(curExp, addExp, master->barLevelTable);
        co_await gauge;
    }
    // Runs even when the popup is gone, so the lock does not outlast it. The comparison avoids
    // calling a manager that was replaced or removed during the waits.
    if (uiManager && Mgr::UIOrNull() == uiManager) uiManager->Unlock();
    // Fetched again because the popup may have been destroyed while the gauge was filling.
    ui = self.get();
    if (!ui) co_return;
    if (ui->footerTextUI) hud::SetActiveIfDiffers(ui->footerTextUI->gameObject(), true);
    // Keeps the caller waiting until the popup is closed; a destroyed popup counts as closed.
    co_await engine::Tasks::WaitWhile(stillShown);
}

// Whichever way the popup closes, the timer and the script offer of this showing end here and
// cannot act on the next one.
void RewardGetMultipleUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the clear made in OnDestroy, so the screen registry is not left with a pointer to a
// deleted popup.
RewardGetMultipleUI::~RewardGetMultipleUI() {
    Screens::Clear<IRewardGetMultipleUI>(this);
}

void RewardGetMultipleUI::OnDestroy() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRewardGetMultipleUI>(this);
}

// The names passed to objects.at must match those in kMultipleRows. The popup is filled with
// defaults and switched off before it is registered.
RewardGetMultipleUI* BuildRewardGetMultipleUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kMultipleRows, parent);
    engine::GameObject* root = objects.at("RewardGetMultipleUI");
    auto* shade = root->GetComponent<engine::Image>();
    // The shade covers the whole root and takes the touches, which makes it the target of the
    // close button.
    shade->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kMultipleSortingOrder);
    auto* ui = root->AddComponent<RewardGetMultipleUI>();
    ui->showAnimationSecs = 0.2f;
    auto* close = root->AddComponent<MyButton>();
    close->SetTargetGraphic(shade);
    engine::WeakRef<RewardGetMultipleUI> self = ui;
    close->onClick.AddListener([self] {
        if (RewardGetMultipleUI* popup = self.get()) popup->Hide();
    });
    const auto text = [&](const char* name, float size) {
        auto* t = objects.at(name)->GetComponent<engine::Text>();
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        t->SetFontSize(size);
        return t;
    };
    ui->headerTextUI = text("RewardMultipleHeader", 40);
    ui->footerTextUI = text("RewardMultipleFooter", 24);
    ui->particle = objects.at("RewardMultipleGlow");
    engine::GameObject* gauge = objects.at("RewardMultipleGauge");
    auto* bar = gauge->AddComponent<FillLevelBarUI>();
    bar->canvasGroup = gauge->AddComponent<engine::CanvasGroup>();
    bar->levelTextUI = text("RewardMultipleLevel", 26);
    bar->progressTextUI = text("RewardMultipleProgress", 22);
    bar->fillImage = objects.at("RewardMultipleGaugeFill")->GetComponent<engine::Image>();
    // With a horizontal fill the bar shows a share of its image while its rectangle keeps the full
    // 540 width.
    bar->fillImage->SetType(engine::Image::Type::Filled);
    bar->fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->sound = "se/lvup";
    ui->fillLevelBarUI = bar;
    const engine::Template iconTemplate = ItemIconTemplate(kMultipleIconSize);
    engine::Transform* icons = objects.at("RewardMultipleIcons")->transform();
    for (int i = 0; i < RewardGetMultipleUI::kSlots; ++i) {
        auto* icon = engine::Object::Instantiate<ItemIconUI>(iconTemplate, icons);
        // A failed icon leaves a gap in the grid and makes itemIcons shorter, which lowers the
        // limit in AddReward.
        if (!icon) continue;
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
            // Anchors and pivot sit at the top left, so x grows to the right and rows go down with
            // negative y. Slot 7 is column 7 % 5 = 2 and row 7 / 5 = 1, giving (224, -112).
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition(
                {static_cast<float>(i % kMultipleIconsPerRow) * kMultipleIconPitch,
                 -static_cast<float>(i / kMultipleIconsPerRow) * kMultipleIconPitch});
        }
        icon->gameObject()->SetActive(false);
        ui->itemIcons.push_back(icon);
    }
    ui->ClearUI();
    ui->Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IRewardGetMultipleUI>(ui);
    return ui;
}

}  // namespace solvane
