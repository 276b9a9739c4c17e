/*
 * Shows a small set of rewards with an optional message and closes on a tap, a script's press or a
 * timer. ClearUI starts a batch, AddReward and SetRewardMsg fill it, and Show writes the log line,
 * opens the overlay and arms the closing. Show returns at once and does not wait for the popup to
 * close. Hiding and destroying both cancel the timer and withdraw the script offer, so neither is
 * carried into a later showing. The builder creates the objects, wires the tap and registers the
 * popup.
 */
#include "screens/dialogs/RewardGetUI.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/screens/Audio.h"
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
#include "foundation/TextTemplate.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// The popups' place on the overlay stack's base order.
constexpr int kRewardGetSortingOrder = 100;
constexpr float kRewardGetIconSize = 120;
// Icon size 120 plus a gap of 20. Four columns take 4 * 140 = 560 and two rows 2 * 140 = 280, the
// size of the RewardGetIcons group.
constexpr float kRewardGetIconPitch = 140;
constexpr int kRewardGetIconsPerRow = 4;

constexpr engine::Color kRewardGetShade{0, 0, 0, 0.7f};
constexpr engine::Color kRewardGetWhite{1, 1, 1, 1};
constexpr engine::Color kRewardGetGold{1, 0.86f, 0.4f, 1};
constexpr engine::Color kRewardGetGlow{1, 0.95f, 0.6f, 0.25f};
constexpr engine::Color kRewardGetClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kRewardGetRows = {
    // name                  parent          part      anchor        position    size         colour
    {"RewardGetUI",          "",             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kRewardGetShade},
    {"RewardGetGlow",        "RewardGetUI",  P::Panel, {0.5f, 0.5f}, {0, 60},    {640, 420},  kRewardGetGlow},
    {"RewardGetHeader",      "RewardGetUI",  P::Text,  {0.5f, 0.5f}, {0, 300},   {640, 80},   kRewardGetGold},
    {"RewardGetIcons",       "RewardGetUI",  P::Group, {0.5f, 0.5f}, {0, 60},    {560, 280},  kRewardGetClear},
    {"RewardGetMessage",     "RewardGetUI",  P::Text,  {0.5f, 0.5f}, {0, -160},  {640, 120},  kRewardGetWhite},
    {"RewardGetCloseHint",   "RewardGetUI",  P::Text,  {0.5f, 0.5f}, {0, -420},  {640, 50},   kRewardGetWhite},
};
// clang-format on

std::string RewardGetAmountLog(const BigInteger& value) {
    char amount[64];
    std::snprintf(amount, sizeof amount, "%.0f", value.Value());
    return amount;
}

// Shared by both AddReward overloads, so a full popup gives the same error whichever is called.
void RewardGetLogFull(std::size_t slots) {
    engine::Log::Error(
        TextTemplate::FormatPositional(RewardGetUI::kFullLog, {static_cast<int64_t>(slots)}));
}

}  // namespace

// Call it before filling a new batch: without it icons are appended and the old message stays. It
// also resets the header, so a custom one is set afterwards.
void RewardGetUI::ClearUI() {
    currentIndex = 0;
    shownRewards.clear();
    for (ItemIconUI* icon : itemIcons)
        if (icon) hud::SetActiveIfDiffers(icon->gameObject(), false);
    hud::SetText(headerTextUI, hud::Localized("ui-get-reward"));
    if (rewardMsgText) {
        // The text is emptied and its object switched off, and Show relies on that to leave an old
        // message out of the log.
        hud::SetText(rewardMsgText, "");
        hud::SetActiveIfDiffers(rewardMsgText->gameObject(), false);
    }
}

void RewardGetUI::SetHeader(const std::string& msg) {
    hud::SetText(headerTextUI, msg);
}

// Looks up the row and hands over to the other overload. Capacity is tested before the lookup, so
// a full popup logs just the error about the slots and no warning about a missing row.
void RewardGetUI::AddReward(int32_t rewardId, const BigInteger& value) {
    if (currentIndex >= static_cast<int32_t>(itemIcons.size())) {
        RewardGetLogFull(itemIcons.size());
        return;
    }
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* row = master ? master->FindRewardById(rewardId) : nullptr;
    if (!row) engine::Log::Warning("RewardGetUI: no reward row " + std::to_string(rewardId));
    AddReward(row, rewardId, value);
}

// Takes a row that is already found, or null, so it makes its own capacity test. With a null row
// the icon shows the amount alone and rewardId is what gets logged.
void RewardGetUI::AddReward(const RewardBase* row, int32_t rewardId, const BigInteger& value) {
    if (currentIndex >= static_cast<int32_t>(itemIcons.size())) {
        RewardGetLogFull(itemIcons.size());
        return;
    }
    ItemIconUI* icon = itemIcons[static_cast<std::size_t>(currentIndex)];
    if (icon) {
        hud::SetActiveIfDiffers(icon->gameObject(), true);
        if (row) {
            icon->Setup(row, value.ToReadableString(), true, false, false, std::nullopt, -1);
        } else {
            // Drops the reward a reused icon may still hold from an earlier batch.
            icon->reward = nullptr;
            icon->SetValueText(value.ToReadableString());
        }
    }
    // The row's own id wins over the argument: a row with id 7 passed with rewardId 3 is recorded
    // as 7. The entry is added even for a null icon, so the list stays as long as currentIndex.
    shownRewards.emplace_back(row ? row->rewardId : rewardId, value);
    ++currentIndex;
}

// The object is switched on whatever the text is; Show treats an empty text as no message.
void RewardGetUI::SetRewardMsg(const std::string& msg) {
    if (!rewardMsgText) return;
    hud::SetText(rewardMsgText, msg);
    hud::SetActiveIfDiffers(rewardMsgText->gameObject(), true);
}

void RewardGetUI::Show() {
    // Built before the overlay opens. Two rewards and a message give "RewardGetUI: 3 x 10, 5 x 2 /
    // Well done"; a message alone follows the colon after one space.
    std::string line = "RewardGetUI:";
    for (std::size_t i = 0; i < shownRewards.size(); ++i)
        line += (i == 0 ? " " : ", ") + std::to_string(shownRewards[i].first) + " x " +
                RewardGetAmountLog(shownRewards[i].second);
    // Asks for the message object's own active flag, because the root above it is still inactive
    // when a closed popup is being shown.
    const std::string message =
        rewardMsgText && rewardMsgText->gameObject()->activeSelf() ? rewardMsgText->text() : "";
    if (!message.empty()) line += (shownRewards.empty() ? " " : " / ") + message;
    engine::Log::Info(line);
    ++showCount;
    OverlayUI::Show();
    // Show may be called again while the popup is open, so the earlier offer is taken back before
    // a new one is made.
    ScriptButtons::WithdrawIfPlaying(this);
    // The callback uses a plain `this`, which is valid because OnHidden and OnDestroy withdraw the
    // offer.
    ScriptButtons::OfferIfPlaying(
        "reward_get_close", [this] { Hide(); }, this);
    // A weak reference, so a timer callback that runs after the popup is destroyed finds null and
    // does nothing.
    engine::WeakRef<RewardGetUI> self = this;
    timer_.Start(
        [self] {
            const RewardGetUI* ui = self.get();
            return ui && ui->IsShown();
        },
        [self] {
            if (RewardGetUI* ui = self.get()) ui->Hide();
        },
        /*scriptAnswers=*/false);
}

engine::Tween RewardGetUI::PlayShow() {
    if (isPlayAwake) {
        if (particle) {
            // Off and on again, so that the glow starts anew even if it was left active by the
            // last showing.
            particle->SetActive(false);
            particle->SetActive(true);
        }
        ++particlePlays;
        // Without an audio manager the showing goes on silently, and particlePlays has still been
        // counted.
        if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(sound);
    }
    return OverlayUI::PlayShow();
}

// Reached by any way of closing. A timer left running here could hide a popup that had been opened
// again.
void RewardGetUI::OnHidden() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Clears the registration again after OnDestroy, so that no pointer to a deleted popup stays
// registered.
RewardGetUI::~RewardGetUI() {
    Screens::Clear<IRewardGetUI>(this);
}

void RewardGetUI::OnDestroy() {
    timer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRewardGetUI>(this);
}

// Every name given to objects.at must be in kRewardGetRows. The popup is registered last, when its
// fields are set and it is hidden.
RewardGetUI* BuildRewardGetUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kRewardGetRows, parent);
    engine::GameObject* root = objects.at("RewardGetUI");
    auto* shade = root->GetComponent<engine::Image>();
    // The shade spans the popup and is what a closing tap hits; it also keeps touches from
    // reaching what lies behind.
    shade->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kRewardGetSortingOrder);
    auto* ui = root->AddComponent<RewardGetUI>();
    ui->showAnimationSecs = 0.2f;
    ui->canBack = true;
    // A tap anywhere closes the popup.
    auto* close = root->AddComponent<MyButton>();
    close->SetTargetGraphic(shade);
    // The listener holds a weak reference and checks it before hiding, so it does not depend on
    // the popup's lifetime.
    engine::WeakRef<RewardGetUI> self = ui;
    close->onClick.AddListener([self] {
        if (RewardGetUI* popup = self.get()) popup->Hide();
    });
    const auto text = [&](const char* name, float size) {
        auto* t = objects.at(name)->GetComponent<engine::Text>();
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        t->SetFontSize(size);
        // Texts let touches through to the shade, so a tap on the header or the message closes the
        // popup too.
        t->SetRaycastTarget(false);
        return t;
    };
    ui->headerTextUI = text("RewardGetHeader", 44);
    ui->rewardMsgText = text("RewardGetMessage", 28);
    // This text comes from its key through the component, so ClearUI has no need to set it, unlike
    // the header.
    objects.at("RewardGetCloseHint")->AddComponent<LocalizedText>()->key = "ui-tap-to-close";
    text("RewardGetCloseHint", 24);
    ui->particle = objects.at("RewardGetGlow");
    // The glow covers a large part of the popup and would otherwise take the taps meant for the
    // shade.
    ui->particle->GetComponent<engine::Image>()->SetRaycastTarget(false);
    const engine::Template iconTemplate = ItemIconTemplate(kRewardGetIconSize);
    engine::Transform* icons = objects.at("RewardGetIcons")->transform();
    for (int i = 0; i < RewardGetUI::kSlots; ++i) {
        auto* icon = engine::Object::Instantiate<ItemIconUI>(iconTemplate, icons);
        // Skipping a failed icon keeps null out of itemIcons. AddReward then has fewer slots, as
        // it goes by the size of the list.
        if (!icon) continue;
        // Named by slot, so a finger (or a script) can pick one icon.
        icon->gameObject()->SetName("RewardGetIcon" + std::to_string(i + 1));
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
            // Positions count from the group's top left corner, with rows going down. Slot 5 is
            // column 5 % 4 = 1 and row 5 / 4 = 1, giving (140, -140).
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition(
                {static_cast<float>(i % kRewardGetIconsPerRow) * kRewardGetIconPitch,
                 -static_cast<float>(i / kRewardGetIconsPerRow) * kRewardGetIconPitch});
        }
        icon->gameObject()->SetActive(false);
        ui->itemIcons.push_back(icon);
    }
    // Sets the default header and hides the message, so the popup is in its empty state before the
    // first AddReward.
    ui->ClearUI();
    ui->Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IRewardGetUI>(ui);
    return ui;
}

}  // namespace solvane
