/*
 * Builds and drives a full-screen black panel and a looping particle system under one hidden
 * overlay, registered as IAfterDeadDarken. The black and the particles are switched separately, so
 * either can run without the other; hiding the overlay stops the particles and leaves the black as
 * it was. Showing, hiding and fading the black share one tween handle, and each ends a running
 * fade first, so the latest call wins.
 */
#include "screens/dialogs/AfterDeadDarken.h"

#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/world/Effects.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the world and the HUD, under the after-death shop and menus.
constexpr int kAfterDeadDarkenSortingOrder = 60;

// clang-format off
const std::vector<SoldierScreenRow> kAfterDeadDarkenRows = {
    // name                   parent             part      anchor        position  size         colour
    {"AfterDeadDarken",       "",                P::Group, {0.5f, 0.5f}, {0, 0},   {720, 1280}, rp::kClear},
    {"AfterDeadDarkenBlack",  "AfterDeadDarken", P::Panel, {0.5f, 0.5f}, {0, 0},   {720, 1280}, {0, 0, 0, 1}},
    {"AfterDeadDarkenDust",   "AfterDeadDarken", P::Group, {0.5f, 0.5f}, {0, 0},   {720, 1280}, rp::kClear},
};
// clang-format on

}  // namespace

void AfterDeadDarken::ShowBlack() {
    if (!black) return;
    // A fade left running would go on lowering the alpha set below, and its completion callback
    // would then switch the panel off.
    if (blackFade_.IsActive()) blackFade_.Kill(false);
    hud::SetActiveIfDiffers(black->gameObject(), true);
    engine::Color c = black->color();
    // An earlier fade may have left the alpha anywhere down to 0, so activating the object alone
    // could show a see-through panel.
    c.a = 1;
    black->SetColor(c);
}

void AfterDeadDarken::HideBlack() {
    if (!black) return;
    if (blackFade_.IsActive()) blackFade_.Kill(false);
    hud::SetActiveIfDiffers(black->gameObject(), false);
}

// Does not activate the panel, so a fade after HideBlack shows nothing; the black has to be up
// already.
void AfterDeadDarken::FadeOutBlack(float duration) {
    if (!black) return;
    if (blackFade_.IsActive()) blackFade_.Kill(false);
    // The tween can outlive this component, so its callback holds a weak reference and does
    // nothing once the component is gone.
    engine::WeakRef<AfterDeadDarken> self = this;
    blackFade_ = engine::TweenTo::Fade(black, 0, duration);
    blackFade_.OnComplete([self] {
        if (AfterDeadDarken* darken = self.get()) darken->HideBlack();
    });
}

void AfterDeadDarken::PlayParticle() {
    if (!particle) return;
    // StopParticleInstantly deactivates the object, so it must be active again before Play.
    hud::SetActiveIfDiffers(particle->gameObject(), true);
    particle->Play();
}

void AfterDeadDarken::StopParticle() {
    if (particle) particle->Stop();
}

void AfterDeadDarken::StopParticleInstantly() {
    if (particle) hud::SetActiveIfDiffers(particle->gameObject(), false);
}

void AfterDeadDarken::OnHidden() {
    StopParticle();
}

AfterDeadDarken* BuildAfterDeadDarken(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kAfterDeadDarkenRows, parent);
    engine::GameObject* root = rp::Object(objects, "AfterDeadDarken");
    rp::OwnLayer(root, kAfterDeadDarkenSortingOrder);
    auto* ui = root->AddComponent<AfterDeadDarken>();
    ui->showAnimationSecs = 0.5f;
    ui->hideAnimationSecs = 0.5f;
    ui->black = rp::Object(objects, "AfterDeadDarkenBlack")->GetComponent<engine::Image>();
    // The panel covers the whole screen; as a raycast target it would swallow presses meant for
    // what lies below.
    ui->black->SetRaycastTarget(false);
    engine::GameObject* dust = rp::Object(objects, "AfterDeadDarkenDust");
    ui->particle = dust->AddComponent<engine::ParticleSystem>();
    ui->particle->SetPlayOnAwake(false);
    ui->particle->SetLoop(true);
    ui->particle->startSpeed = 0.4f;
    ui->particle->startLifetime = 3.0f;
    ui->particle->burstCount = 12;
    ui->particle->startColor = {0.8f, 0.75f, 1, 0.6f};
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IAfterDeadDarken>(ui);
    return ui;
}

}  // namespace solvane
