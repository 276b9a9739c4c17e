/*
 * Runs event stills and a staged recruit scene as coroutines driven by frames, timers and taps. In
 * the recruit scene each stage rolls by percentage which pictures and particles appear, then waits
 * for time or a tap; a tap sets the shared isTapped flag, which cuts short both the timed waits
 * and the camera pulse. The stages build on each other: PlayStage0 resets the scene and leaves a
 * tap wait running, PlayStage1 uses it up, and PlayStage2 flies the souls in and out. Weak
 * references and destroy tokens cover a scene destroyed during a wait.
 */
#include "presentation/StillUniqueGacha.h"

#include <algorithm>

#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/GeneralUtils.h"
#include "foundation/Mgr.h"
#include "foundation/TarvoEaseUtil.h"
#include "foundation/scene/EngineUtils.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "presentation/AudioManager.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

// Sounds of the same kind closer together than this pile up into one.
constexpr float kSoundSpacing = 0.1f;

void FadeSprite(engine::SpriteRenderer* sprite, bool show, float seconds) {
    if (!sprite) return;
    const float alpha = show ? 1.0f : 0.0f;
    // With no time to fade, the alpha is set directly, so the sprite is right in the same frame.
    if (seconds <= 0) {
        engine::Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
        return;
    }
    engine::TweenTo::Fade(sprite, alpha, seconds);
}

}  // namespace

// --- the event stills ---------------------------------------------------------------------

engine::Task<> GodEyeAnimationBase::PlayAsync(Main* /*main*/) {
    gameObject()->SetActive(true);
    engine::WeakRef<GodEyeAnimationBase> self = this;
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The animator is read again after each frame through the weak reference, as the scene may be
    // destroyed meanwhile. The wait ends just short of 1, or at once without an animator.
    while (self && self->animator &&
           self->animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 0.999f)
        co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
    co_await engine::Tasks::Delay(500, token);
}

void GodEyeAnimationBase::PlaySE1() {
    if (source && clip) source->PlayOneShot(clip);
}

engine::Task<> Still35Animation::PlayAsync(Main* /*main*/) {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::Transform* camTransform = cam ? cam->transform() : nullptr;
    if (camTransform) {
        engine::Vector3 p = camTransform->localPosition();
        // Only y is replaced, so the camera keeps its x and z.
        p.y = startCamY;
        camTransform->SetLocalPosition(p);
        cam->SetOrthographicSize(kStartSize);
    }
    co_await engine::Tasks::Delay(2200, token);
    engine::Tween move, zoom;
    // Pan and zoom share one duration and easing, so they start and finish together. Without a
    // camera the waits below still run and the still keeps its length.
    if (camTransform) {
        move = engine::TweenTo::LocalMoveY(camTransform, finishCamY, duration).SetEase(easeType);
        zoom = engine::TweenTo::OrthoSize(cam, kFinishSize, duration).SetEase(easeType);
    }
    // The delay takes whole milliseconds: a duration of 1.5 s gives 1500, and a fraction of a
    // millisecond is cut off.
    co_await engine::Tasks::Delay(static_cast<int>(duration * 1000.0f), token);
    // Taps before the pan has ended do not count.
    co_await GeneralUtils::WaitForTap(token);
    // The timer and the tweens are separate, so the tweens are ended explicitly before the scene
    // is left.
    move.Kill();
    zoom.Kill();
}

engine::Task<> StillHardEndingAnimation::PlayAsync(Main* main) {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    if (square) {
        // Style 0 is used when there is no save manager or no config record. The number is
        // appended to the key prefix to choose the picture.
        int artStyle = 0;
        if (SaveManager* save = Mgr::SaveOrNull(); save && save->HasRecord(SaveRecordSlot::config))
            artStyle = save->Get<ConfigData>(SaveRecordSlot::config).elieArtStyle;
        // A missing picture shows nothing; the loader logs it.
        if (ResourceManager* res = Mgr::ResOrNull())
            square->SetSprite(
                res->Load<engine::Sprite>(kSpriteKeyPrefix + std::to_string(artStyle)));
    }
    // Has to come before the loop, which waits for the overlay stack to empty. If no staff roll
    // could be started and nothing else is shown, the loop ends at once and the hold and the tap
    // follow.
    StartStaffRoll(main, overlayStackUI);
    engine::WeakRef<StillHardEndingAnimation> self = this;
    while (self && self->overlayStackUI && self->overlayStackUI->IsAnyShown())
        co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
    co_await engine::Tasks::Delay(kHoldMilliseconds, token);
    co_await GeneralUtils::WaitForTap(token);
}

void StillHardEndingAnimation::StartStaffRoll(Main* main, OverlayStackUI* stack) {
    SolvaneUI* ui = main ? main->ui : nullptr;
    IStaffRollUI* original = ui ? ui->staffRollUI() : nullptr;
    if (!original || !stack) return;
    // The roll is a separate instance on this scene's stack, so the background and layer changes
    // below are made on that instance.
    IStaffRollUI* staffRoll = original->InstantiateOn(*stack);
    if (!staffRoll) return;
    staffRoll->SetBackground(false);
    if (engine::GameObject* rollObject = staffRoll->sceneObject()) {
        const std::int32_t layer = MyLayers::NameToLayer(kStillLayerName);
        // A negative number means that the layer name is unknown; the roll then keeps its own
        // layer.
        if (layer >= 0) EngineUtils::ChangeLayerRecursively(rollObject, layer);
        rollObject->SetActive(true);
    }
    staffRoll->Show();
}

// Decides whether a part shows, from a rate in percent: a rate of 30 shows it when the draw is at
// most 0.3. The result says whether the caller has to apply isShow, not whether the part is
// visible. A part already shown stays so without a new draw unless forced, so chances add up over
// the stages: 50 and then 50 give 1 - 0.5 * 0.5 = 75 percent.
bool RollShow(bool& isShow, float showRate, bool force) {
    if (!force && isShow) return false;
    isShow = engine::Random::Presentation().Value() <= showRate / 100.0f;
    return true;
}

void StillUniqueGachaSprite::Play(float showRate, float fadeSeconds, bool force) {
    if (RollShow(isShow, showRate, force)) FadeSprite(spriteRenderer, isShow, fadeSeconds);
}

void StillUniqueGachaParticle::Play(float showRate, bool force) {
    // One draw decides for the whole group, so its particle systems start or stop together.
    if (!RollShow(isShow, showRate, force)) return;
    for (engine::ParticleSystem* ps : particles) {
        if (!ps) continue;
        if (isShow)
            ps->Play();
        else
            ps->Stop();
    }
}

void StillUniqueGachaMagicCircle::Play(float showRate, float fadeSeconds, bool force) {
    if (!RollShow(isShow, showRate, force)) return;
    FadeSprite(circleA, isShow, fadeSeconds);
    FadeSprite(circleB, isShow, fadeSeconds);
}

void StillUniqueGachaMagicCircle::Update() {
    engine::Vector3 angles = transform()->localEulerAngles();
    // The speed is per second of scaled time: 90 with a frame of 0.02 s adds 1.8. The circle turns
    // whether or not it is shown.
    angles.z += rotateSpeed * engine::Time::deltaTime();
    transform()->SetLocalEulerAngles(angles);
}

void StillUniqueGachaSoul::Hide() {
    for (engine::GameObject* soul : souls)
        if (soul) soul->SetActive(false);
}

void StillUniqueGachaSoul::Spawn(SoulEffectRank rank, float seconds) {
    // The rank serves as the index into souls: the matching object is switched on and the others
    // off. A rank with no entry shows none.
    const auto shown = static_cast<std::size_t>(rank);
    for (std::size_t i = 0; i < souls.size(); ++i)
        if (souls[i]) souls[i]->SetActive(i == shown);
    // An earlier move still running would pull the soul away from its start position.
    engine::Tweens::Kill(transform());
    transform()->SetLocalPosition(spawnPos);
    engine::TweenTo::LocalMove(transform(), moveToPos, seconds).SetEase(engine::Ease::OutQuad);
}

void StillUniqueGachaSoul::MoveOut(float seconds) {
    engine::Tweens::Kill(transform());
    // The goal is measured from moveToPos, not from where the soul is, so a soul caught on its way
    // in still leaves to the same point. InBack first draws it back a little.
    engine::TweenTo::LocalMove(transform(), moveToPos + engine::Vector3{0, SoulOutDistance, 0},
                               seconds)
        .SetEase(engine::Ease::InBack);
}

// --- the scene ---------------------------------------------------------------------------

void StillUniqueGachaAnimation::PlaySound(std::string_view key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

void StillUniqueGachaAnimation::ResetTap() {
    // Cleared before the new wait starts, so an old tap cannot satisfy it.
    isTapped = false;
    engine::WeakRef<StillUniqueGachaAnimation> self = this;
    // The scene and token are passed as arguments, not captured: a coroutine copies its parameters
    // into its frame, whereas captures would live in this temporary lambda, which is gone after
    // the statement while the wait goes on.
    [](engine::WeakRef<StillUniqueGachaAnimation> scene,
       engine::CancellationToken token) -> engine::Task<> {
        co_await GeneralUtils::WaitForTap(token);
        if (auto* s = scene.get()) s->isTapped = true;
        co_await engine::Tasks::DelayFrame(1, engine::FramePhase::BeforeUpdate, token);
    }(self, GetCancellationTokenOnDestroy())
                                               .Forget();
}

// Needs a tap wait started by ResetTap, since this only watches the flag. A tap made before the
// call counts, and the wait then ends without a pause.
engine::Task<> StillUniqueGachaAnimation::WaitTap() {
    engine::WeakRef<StillUniqueGachaAnimation> self = this;
    while (self && !self->isTapped)
        co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate,
                                      GetCancellationTokenOnDestroy());
}

engine::Task<> StillUniqueGachaAnimation::WaitSeconds(float seconds) {
    engine::WeakRef<StillUniqueGachaAnimation> self = this;
    float passed = 0;
    // Time is added after each frame, so the wait can overrun by part of one: with frames of 0.1
    // s, 0.35 s takes four. A tap already noted makes it return at once.
    while (self && !self->isTapped && passed < seconds) {
        co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate,
                                      GetCancellationTokenOnDestroy());
        passed += engine::Time::deltaTime();
    }
}

void StillUniqueGachaAnimation::ApplyPulse(float size, float lens, float aberration) {
    // Without a camera the two lens values are still stored.
    if (camera) camera->SetOrthographicSize(size);
    lensDistortion = lens;
    chromaticAberration = aberration;
}

// Jumps the view to a peak set by touchPower and eases it back to the defaults. The power is a
// percentage held to 0 to 100, so 50 puts each value halfway between its default and its maximum.
// Callers clear isTapped first, or the pulse would end on its first frame.
engine::Task<> StillUniqueGachaAnimation::TapAnimation(float touchPower) {
    // A camera tween such as the opening zoom would otherwise write the same size as the pulse.
    if (camera) engine::Tweens::Kill(camera);
    // A newer pulse takes over from a running one.
    const int mine = ++pulse_;
    const float p = std::clamp(touchPower / 100.0f, 0.0f, 1.0f);
    const float size =
        DefaultOrthographicSize + (PowerMax_OrthographicSize - DefaultOrthographicSize) * p;
    const float lens =
        DefaultLensDistortion + (PowerMax_FocusLensDistortion - DefaultLensDistortion) * p;
    const float aberration = DefaultChromaticAberration +
                             (PowerMax_FocusChromaticAberration - DefaultChromaticAberration) * p;
    ApplyPulse(size, lens, aberration);
    engine::WeakRef<StillUniqueGachaAnimation> self = this;
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    float elapsed = 0;
    while (true) {
        co_await engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
        StillUniqueGachaAnimation* s = self.get();
        // Checked after each wait and before the scene is touched, because it may have been
        // destroyed in between.
        if (!s || s->isTapped || s->pulse_ != mine || elapsed >= TapAnimationLength) break;
        elapsed += engine::Time::deltaTime();
        // The last step can run past the length, so the eased value is held to 0 to 1 and the view
        // stays between peak and default.
        const float e =
            std::clamp(TarvoEase::TarvoEaseUtil::Ease(elapsed / TapAnimationLength,
                                                      TarvoEase::TarvoEaseType::InOutQuad),
                       0.0f, 1.0f);
        s->ApplyPulse(size + e * (DefaultOrthographicSize - size),
                      lens + e * (DefaultLensDistortion - lens),
                      aberration + e * (DefaultChromaticAberration - aberration));
    }
}

// Parts roll independently, so several backgrounds can show at once. Missing parts are skipped,
// and fadeSeconds does not reach the particles, which just start or stop.
void StillUniqueGachaAnimation::RollParts(const UniqueRecruitVfxMaster& row, float fadeSeconds,
                                          bool force) {
    auto sprite = [&](StillUniqueGachaSprite* part, float rate) {
        if (part) part->Play(rate, fadeSeconds, force);
    };
    auto particle = [&](StillUniqueGachaParticle* part, float rate) {
        if (part) part->Play(rate, force);
    };
    sprite(backGround1, row.back_low);
    sprite(backGround2, row.back_normal);
    sprite(backGround3, row.back_high);
    particle(centerLineEffect, row.centerLine);
    sprite(moyaEffect, row.moya);
    sprite(hawk, row.hawk);
    sprite(crrowL, row.crrowL);
    sprite(crrowR, row.crrowR);
    sprite(sword, row.sword);
    sprite(deerL, row.deerL);
    sprite(deerR, row.deerR);
    sprite(yggdrasil, row.yggdrasil);
    particle(fireUpperEffect, row.fireUpper);
    particle(fireBottomEffect, row.fireBottom);
    if (magicCircle) magicCircle->Play(row.magicCircle, fadeSeconds, force);
}

engine::Task<> StillUniqueGachaAnimation::PlayStage0(const UniqueRecruitVfxMaster& row) {
    ResetTap();
    // Forced and without a fade: parts shown in an earlier run are rolled anew, and the result is
    // in place at once under the white screen.
    RollParts(row, 0, true);
    for (StillUniqueGachaSoul* soul : {soulL, soulC, soulR})
        if (soul) soul->Hide();
    engine::GameObject* self = gameObject();
    if (whiteOutImage) {
        whiteOutImage->SetColor({1, 1, 1, 1});
        engine::TweenTo::Fade(whiteOutImage, 0, 1.0f).SetLink([life = engine::WeakRef(self)] {
            return static_cast<bool>(life);
        });
    }
    if (camera) {
        camera->SetOrthographicSize(0.5f);
        engine::TweenTo::OrthoSize(camera, DefaultOrthographicSize, 1.0f)
            .SetLink([life = engine::WeakRef(self)] { return static_cast<bool>(life); });
    }
    // Matches the 1 s of the white fade and the zoom. A tap during it ends both waits, and the
    // pulse below then kills what is left of the zoom.
    co_await WaitSeconds(1);
    co_await WaitTap();
    // Comes before the pulse, which a set flag would stop. The wait started here is the one
    // PlayStage1 relies on.
    ResetTap();
    TapAnimation(row.touchPower).Forget();
    PlaySound("se/gacha/HeartBeat");
}

// Needs a tap wait already running, as PlayStage0 leaves it. Parts that are showing stay; the
// others get another chance at this row's rates.
engine::Task<> StillUniqueGachaAnimation::PlayStage1(const UniqueRecruitVfxMaster& row) {
    RollParts(row, 0.5f, false);
    co_await WaitSeconds(0.5f);
    co_await WaitTap();
    // Only the flag is cleared and no new wait begins, so taps have no effect until ResetTap is
    // called again.
    isTapped = false;
    TapAnimation(row.touchPower).Forget();
    PlaySound("se/gacha/HeartBeat");
}

void StillUniqueGachaAnimation::PlaySpaced(std::string_view key, float& lastTime, bool first) {
    const float now = engine::Time::unscaledTime();
    // The gap is measured from the last call, played or not: with calls at 0, 0.06 and 0.12 s only
    // the first sounds. This matters after a tap, when the waits between calls vanish and the
    // three sounds would fall together.
    if (first || now - lastTime > kSoundSpacing) PlaySound(key);
    lastTime = now;
}

// Brings in three souls 0.35 s apart, then sends them out while the camera closes in and the
// screen turns white. Run after PlayStage1, the entrance cannot be skipped by a tap, but the exit
// can.
engine::Task<> StillUniqueGachaAnimation::PlayStage2(const UniqueRecruitVfxMaster& row,
                                                     StillUniqueGachaSoul::SoulEffectRank left,
                                                     StillUniqueGachaSoul::SoulEffectRank centre,
                                                     StillUniqueGachaSoul::SoulEffectRank right) {
    RollParts(row, 0.5f, false);
    co_await WaitSeconds(0.5f);
    float last = 0;
    if (soulL) soulL->Spawn(left, 1.0f);
    PlaySpaced("se/gacha/Fired", last, true);
    co_await WaitSeconds(0.35f);
    if (soulC) soulC->Spawn(centre, 1.0f);
    PlaySpaced("se/gacha/Fired", last, false);
    co_await WaitSeconds(0.35f);
    if (soulR) soulR->Spawn(right, 1.0f);
    PlaySpaced("se/gacha/Fired", last, false);
    // Counted from the left soul's start, the entries are at 0, 0.35 and 0.7 s and the first exit
    // at 1.4 s. The centre soul, first to leave, has then had 1.05 s for its 1 s flight.
    co_await WaitSeconds(0.35f);
    co_await WaitSeconds(0.35f);

    // From here a tap cuts the remaining waits, so the souls still waiting leave at once.
    ResetTap();
    engine::GameObject* self = gameObject();
    // Ties both closing tweens to the scene's object, since they are not awaited and can outlast
    // this stage after a tap.
    auto alive = [life = engine::WeakRef(self)] { return static_cast<bool>(life); };
    if (camera)
        engine::TweenTo::OrthoSize(camera, 0.5f, 1.75f)
            .SetDelay(0.35f)
            .SetEase(engine::Ease::InQuad)
            .SetLink(alive);
    if (whiteOutImage)
        engine::TweenTo::Fade(whiteOutImage, 1, 1.75f).SetDelay(0.35f).SetLink(alive);

    if (soulC) soulC->MoveOut(0.5f);
    // Passing true lets the first exit sound play however recent the last entry sound was, as both
    // groups share one time stamp.
    PlaySpaced("se/gacha/Magic", last, true);
    co_await WaitSeconds(0.35f);
    if (soulL) soulL->MoveOut(0.5f);
    PlaySpaced("se/gacha/Magic", last, false);
    co_await WaitSeconds(0.35f);
    if (soulR) soulR->MoveOut(0.5f);
    PlaySpaced("se/gacha/Magic", last, false);
    co_await WaitSeconds(0.35f);
    // The waits from the first exit add up to 3 * 0.35 + 1.4 = 2.45 s, while zoom and fade end
    // after 0.35 + 1.75 = 2.1 s. Without a tap the screen is therefore fully white for about 0.35
    // s before the stage ends.
    co_await WaitSeconds(1.4f);
}

}  // namespace solvane
