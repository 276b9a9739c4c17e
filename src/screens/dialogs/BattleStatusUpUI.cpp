/*
 * Shows a rise in a soldier's status as a banner and takes it down again without a press.
 * ShowAndPlay fills the parts made by BuildBattleStatusUpUI, resets the timer and calls Show;
 * Update adds up the shown time and calls Hide. PlayShow and PlayHide supply the tweens for the
 * two changes, and both write alpha, so each show has to undo what the last hide left behind.
 */
#include "screens/dialogs/BattleStatusUpUI.h"

#include <vector>

#include "app/DefineManager.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "soldiers/UniqueLevelLogic.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the soldier screens and their popups.
constexpr int kStatusUpSortingOrder = 90;

// clang-format off
const std::vector<SoldierScreenRow> kStatusUpRows = {
    // name                    parent             part      anchor        position   size        colour
    {"BattleStatusUpUI",       "",                P::Group, {0.5f, 0.5f}, {0, 200},  {520, 180}, rp::kClear},
    {"BattleStatusUpFrame",    "BattleStatusUpUI", P::Panel, {0.5f, 0.5f}, {0, 0},   {520, 120}, {0.1f, 0.1f, 0.15f, 0.92f}},
    {"BattleStatusUpContent",  "BattleStatusUpUI", P::Group, {0.5f, 0.5f}, {0, 0},   {520, 120}, rp::kClear},
    {"BattleStatusUpIcon",     "BattleStatusUpContent", P::Panel, {0, 0.5f}, {30, 0}, {80, 80},  rp::kWhite},
    {"BattleStatusUpPrev",     "BattleStatusUpContent", P::Text,  {0.5f, 0.5f}, {-30, 0}, {160, 60}, rp::kWhite},
    {"BattleStatusUpArrow",    "BattleStatusUpContent", P::Text,  {0.5f, 0.5f}, {60, 0},  {40, 60},  rp::kWhite},
    {"BattleStatusUpNext",     "BattleStatusUpContent", P::Text,  {1, 0.5f},    {-30, 0}, {160, 60}, {1, 0.85f, 0.3f, 1}},
};
// clang-format on

}  // namespace

// The audio and define managers may both be absent: without the first no sound plays, without the
// second the icon's sprite is set to null and the values still appear.
void BattleStatusUpUI::ShowAndPlay(BattleStatusType type, double oldValue, double newValue) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/lvup-ability");
    const std::string before = UniqueLevelLogic::GetStatusString(type, BigInteger(oldValue));
    const std::string after = UniqueLevelLogic::GetStatusString(type, BigInteger(newValue));
    hud::SetText(prevValueText, before);
    hud::SetText(nextValueText, after);
    if (iconImage) {
        const DefineManager* define = Mgr::DefineOrNull();
        iconImage->SetSprite(define ? define->GetBattleStatusSprite(type) : nullptr);
    }
    engine::Log::Info("BattleStatusUpUI: " + std::string(EnumName(type)) + " " + before + " -> " +
                      after);
    // A rise that comes 1.5 seconds into a showing gets the full 1.8 seconds again, not the 0.3
    // that were left.
    showingTime = 0;
    Show();
}

engine::Tween BattleStatusUpUI::PlayShow() {
    // A new rise can arrive while the last one is still animating; two live sequences would both
    // write the same height, scale and alpha.
    if (_sequence.IsActive()) _sequence.Kill(false);
    _sequence = engine::Tweens::NewSequence();
    const float secs = showAnimationSecs;
    // Every run starts from fixed values: height 120 growing to 180, scale 1.2 shrinking to 1,
    // content alpha 0 rising to 1. Without this reset a repeated show would begin at the end
    // values and nothing would move.
    if (frameImage) frameImage->SetSizeDelta({frameImage->sizeDelta().x, kFrameHeight});
    if (overlay) overlay->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(0);
    // PlayHide leaves this group at alpha 0, so without this line the banner would be invisible
    // from its second showing on.
    if (engine::CanvasGroup* group = canvasGroup()) group->SetAlpha(1);
    if (frameImage) {
        // The tween may outlive the rectangle: once it is gone the getter gives 0 and the setter
        // does nothing.
        engine::WeakRef<engine::RectTransform> frame = frameImage;
        _sequence.Append(
            engine::Tweens::To<float>([frame] { return frame ? frame->sizeDelta().y : 0.0f; },
                                      [frame](float h) {
                                          if (engine::RectTransform* f = frame.get())
                                              f->SetSizeDelta({f->sizeDelta().x, h});
                                      },
                                      kFrameShownHeight, secs));
    }
    // Joined rather than appended, so the fade and the scale run alongside the frame's growth
    // instead of after it.
    if (_contentCanvasGroup) _sequence.Join(engine::TweenTo::Fade(_contentCanvasGroup, 1, secs));
    if (overlay) _sequence.Join(engine::TweenTo::LocalScale(overlay->transform(), 1.0f, secs));
    return _sequence;
}

engine::Tween BattleStatusUpUI::PlayHide() {
    engine::CanvasGroup* group = canvasGroup();
    // With no group to fade, an empty delayed call still makes the hide last hideAnimationSecs.
    if (!group) return engine::Tweens::DelayedCall(hideAnimationSecs, [] {});
    return engine::TweenTo::Fade(group, 0, hideAnimationSecs);
}

void BattleStatusUpUI::Update() {
    if (!IsShown()) return;
    // With frames of 0.5 seconds the sum goes 0.5, 1.0, 1.5, 2.0, and the fourth frame hides the
    // banner.
    showingTime += engine::Time::deltaTime();
    if (showingTime > kShowSeconds) Hide();
}

BattleStatusUpUI* BuildBattleStatusUpUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kStatusUpRows, parent);
    engine::GameObject* root = rp::Object(objects, "BattleStatusUpUI");
    rp::OwnLayer(root, kStatusUpSortingOrder);
    auto* ui = root->AddComponent<BattleStatusUpUI>();
    ui->showAnimationSecs = 0.2f;
    ui->hideAnimationSecs = 0.3f;
    ui->frameImage =
        rp::Object(objects, "BattleStatusUpFrame")->GetComponent<engine::RectTransform>();
    ui->overlay = root->GetComponent<engine::RectTransform>();
    // The content has a group of its own, so PlayShow can fade it in while the frame is already
    // visible.
    ui->_contentCanvasGroup =
        rp::Object(objects, "BattleStatusUpContent")->AddComponent<engine::CanvasGroup>();
    ui->iconImage = rp::Object(objects, "BattleStatusUpIcon")->GetComponent<engine::Image>();
    ui->prevValueText = rp::CentredText(objects, "BattleStatusUpPrev");
    ui->nextValueText = rp::CentredText(objects, "BattleStatusUpNext");
    hud::SetText(rp::CentredText(objects, "BattleStatusUpArrow"), "->");
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IBattleStatusUpUI>(ui);
    return ui;
}

}  // namespace solvane
