/*
 * Flies and animates the battle lane's projectile, spell and skill pictures, plays their sounds
 * and builds the wave-pass notices. The tweened pooled views share one cycle: RentInner kills what
 * an earlier use left running, Play builds a new tween sequence linked to the object, and the end
 * of that sequence marks a hit or hands the view back to its pool. BombVfx and GeneralStaticBullet
 * keep an isHit flag that CheckHit reports to the battle, while bows and spells only have to
 * arrive on time. Sounds pass one distance test before a clip is loaded.
 */
#include "presentation/EffectViews.h"

#include <algorithm>

#include "app/ResourceManager.h"
#include "battle/Fighter.h"
#include "battle/IVisualParams.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Utf8.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "presentation/EffectTiming.h"
#include "presentation/FlipAnimAssets.h"
#include "presentation/HitEffectManager.h"
#include "presentation/SoundPlayer.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"

namespace solvane {

bool EffectsShown() {
    SaveManager* save = Mgr::SaveOrNull();
    return !save || save->Get<ConfigData>(SaveRecordSlot::config).showEffect;
}

// Squaring drops the sign and saves a square root: a camera at x 10 and a point at x 7 give 9. The
// 0 for a missing camera or world reads as a point right at the camera.
float CameraDistance2(const World* world, float x) {
    if (!world || !world->worldCamObject) return 0;
    const float d = world->worldCamObject->transform()->position().x - x;
    return d * d;
}

namespace {
// A true result also proves that the world and its sound pool exist, so callers use
// world->soundPlayerPool without testing it again.
bool Audible(const World* world, float distance2) {
    return world && world->soundPlayerPool && SpatialVolume(distance2) > kMinSpatialVolume;
}
AudioClipPtr LoadClip(const std::string& key) {
    if (ResourceManager* res = Mgr::ResOrNull()) return res->Load<engine::AudioClip>(key);
    return engine::AudioClip::Load(key);
}
}  // namespace

// The clip is looked up again for each audible call, which suits keys that vary; WorldSound keeps
// its clip for a fixed key.
void PlayWorldSound(const World* world, const std::string& key, float distance2) {
    if (!Audible(world, distance2)) return;
    world->soundPlayerPool->PlaySpatialSound(LoadClip(key), distance2);
}

void WorldSound::Play(const World* world, float distance2) {
    if (!Audible(world, distance2)) return;
    // loaded_ is separate from clip_ so that a load yielding no clip still counts as done and
    // isn't repeated on every hit. A call too far away returns above and leaves the load for
    // later.
    if (!loaded_) {
        clip_ = LoadClip(key_);
        loaded_ = true;
    }
    world->soundPlayerPool->PlaySpatialSound(clip_, distance2);
}

namespace {
// The sequences' callbacks capture a bare `this`, so a tween must not outlive the object its view
// sits on. Linking it to that object ends both together.
engine::Tween& LinkTo(engine::Tween& tween, const engine::GameObject* go) {
    return engine::SetLink(tween, go);
}
}  // namespace

// --- BombVfx -----------------------------------------------------------------------------------

void BombVfx::RentInner() {
    // A tween left from the previous use could otherwise complete during the new one and set isHit
    // before the new bomb has landed.
    tween.Kill();
    isHit = false;
}

// A fighter without a view is taken to stand at the origin. startOffset shifts only the launch
// point; the bomb lands exactly on the target's hit position.
void BombVfx::Play(Fighter& attacker, Fighter& target) {
    const engine::Vector3 start =
        (attacker.view ? attacker.view->hitPosition() : engine::Vector3{}) + startOffset;
    const engine::Vector3 goal = target.view ? target.view->hitPosition() : engine::Vector3{};
    Play(start, goal);
}

// isHit is cleared in RentInner and not here, so a flight counts on a freshly rented view.
void BombVfx::Play(engine::Vector3 start, engine::Vector3 goal) {
    if (!engine::IsBlank(soundKey))
        PlayWorldSound(world, soundKey, CameraDistance2(world, start.x));
    // Only the x coordinates go into the flight time; a difference in height between start and
    // goal doesn't lengthen it.
    const float seconds =
        BombTiming::FlightSeconds(fixedDuration, duration, minDuration, start.x, goal.x);
    engine::Transform* t = transform();
    t->SetPosition(start);
    // The arc's top point is the midpoint lifted by upOffset: from (0, 1) to (4, 1) with an offset
    // of 2, the path passes through (2, 3).
    const engine::Vector3 middle = (start + goal) * 0.5f + engine::Vector3{0, upOffset, 0};
    tween.Kill();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::PathTweens::Path(t, start, middle, goal, seconds, {10, -1})
                   .SetEase(engine::Ease::Linear));
    // Landing only raises the flag. The bomb stays rented until its user, having seen CheckHit
    // turn true, calls Return.
    seq.OnComplete([this] { isHit = true; });
    tween = LinkTo(seq, gameObject());
}

// --- GeneralStaticBullet -----------------------------------------------------------------------

void GeneralStaticBullet::Play(Fighter& attacker, Fighter& target) {
    isHit = false;
    const IVisualParams* visual = attacker.visualParams();
    currentAnim = visual ? FlipAnimAssets::Get(visual->bulletAnimationKey()) : nullptr;
    DraviUtils::FlipAnimation* anim = flipAnimation.get();
    if (!currentAnim || !anim) {
        // Nothing to draw: the hit lands at once and the view gives itself back.
        isHit = true;
        // Returning here would put the view back in the pool before the battle has asked about the
        // hit. CheckHit does it once the hit has been reported.
        returnOnReport_ = true;
        return;
    }
    // Monsters use the same flip-book mirrored, so one set of sprites serves both sides.
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetFlipX(attacker.isMonster());
    const engine::Vector3 hit = target.view ? target.view->hitPosition() : engine::Vector3{};
    engine::Transform* t = transform();
    // World x and z come from the target, but the height is then overwritten in local space, so
    // the picture stands on its parent's base line whatever the height of the hit point. Under an
    // unscaled parent at y 5, the world y of 0 becomes local -5, and resetting that to 0 leaves
    // the picture at world y 5.
    t->SetPosition({hit.x, 0, hit.z});
    engine::Vector3 local = t->localPosition();
    local.y = 0;
    t->SetLocalPosition(local);
    anim->Set(*currentAnim);
    // Both callbacks are in place before playback starts, so an event on the very first frame is
    // still heard.
    anim->onEventTriggered = [this](const std::string& name) { OnEventTriggered(name); };
    anim->onComplete = [this] { OnCompleted(); };
    anim->PlayOnce();
}

// On the normal path this keeps answering true until the view is rented again. On the path without
// an animation the first true answer also returns the view, and the flag is cleared beforehand so
// that happens once.
bool GeneralStaticBullet::CheckHit() {
    if (!isHit) return false;
    if (returnOnReport_) {
        returnOnReport_ = false;
        Return();
    }
    return true;
}

// The event's name is ignored: whichever event fires first marks the hit.
void GeneralStaticBullet::OnEventTriggered(const std::string&) {
    isHit = true;
}

// Completion doesn't set isHit, so a bullet's flip-book needs an event on its hit frame for the
// hit to be reported.
void GeneralStaticBullet::OnCompleted() {
    Return();
}

void GeneralStaticBullet::RentInner() {
    isHit = false;
    returnOnReport_ = false;
}

// --- ArcherBow ---------------------------------------------------------------------------------

void ArcherBow::RentInner() {
    // The old sequence ends by returning the bow, which would take a newly rented one away in
    // mid-flight.
    tween.Kill();
}

float ArcherBow::FireDelay(float secPerFrame, int hitFrame) const {
    return ArcherBowTiming::FireDelay(secPerFrame, hitFrame, fireFrameBeforeHit);
}

float ArcherBow::CalcDelay(float delayAtRange, float distance, float range, float fireDelay) {
    return ArcherBowTiming::CalcDelay(delayAtRange, distance, range, fireDelay);
}

void ArcherBow::ShowSprite() {
    if (engine::SpriteRenderer* r = sprite.get()) r->SetEnabled(true);
}

void ArcherBow::Play(engine::Vector3 start, engine::Vector3 goal, float fireDelay,
                     float flightEnd) {
    engine::Transform* t = transform();
    t->SetPosition(start);
    // The arrow waits at the plain start point while its path begins at start plus startOffset.
    // Staying hidden until the delay is over keeps that jump, and the waiting arrow, out of sight.
    if (engine::SpriteRenderer* r = sprite.get()) r->SetEnabled(false);
    const engine::Vector3 from = start + startOffset;
    const engine::Vector3 middle = (from + goal) * 0.5f + engine::Vector3{0, upOffset, 0};
    tween.Kill();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(fireDelay);
    seq.AppendCallback([this] { ShowSprite(); });
    seq.Append(engine::PathTweens::Path(t, from, middle, goal, flightEnd - fireDelay, {10, 0.01f}));
    // No hit is signalled on arrival; the attacker has already been told the delay and the arrow
    // merely goes back to its pool.
    seq.OnComplete([this] { PoolElement::Return(); });
    tween = LinkTo(seq, gameObject());
}

// --- spells ------------------------------------------------------------------------------------

void SpellVfx::RentInner() {
    tween.Kill();
}

float SpellVfx::CalcDelay(float delayAtRange, float distance, float range) {
    return SpellTiming::CalcDelay(delayAtRange, distance, range);
}

// The duration covers the whole show, so the rise and the hover use up part of it before the
// travel begins.
void SpellVfx::Play(engine::Vector3 start, engine::Vector3 goal, float duration,
                    const World* world) {
    startSound_.Play(world, CameraDistance2(world, start.x));
    engine::Transform* t = transform();
    t->SetPosition(start);
    tween.Kill();
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Only y is animated here, so the spell climbs 0.4 straight up from its start; the later move
    // leaves from that raised point.
    seq.Append(engine::TweenTo::MoveY(t, start.y + 0.4f, SpellTiming::kRise)
                   .SetEase(engine::Ease::OutCirc));
    seq.AppendInterval(SpellTiming::kHover);
    // Callers never pass less than the shortest delay; a shorter one arrives at once.
    seq.Append(engine::TweenTo::Move(t, goal, std::max(0.0f, SpellTiming::TravelSeconds(duration)))
                   .SetEase(engine::Ease::Linear));
    seq.OnComplete([this] { Return(); });
    tween = LinkTo(seq, gameObject());
}

// --- FlipAnimPoolElement -----------------------------------------------------------------------

void FlipAnimPoolElement::RentInner() {
    // Renting starts playback at once, so anim has to be assigned before the element is rented.
    // Without a flip-book or a player no completion callback is set, and the element isn't
    // returned from here.
    DraviUtils::FlipAnimation* a = flipAnimation.get();
    if (!a || !anim) return;
    a->Set(*anim);
    a->onComplete = [this] { Return(); };
    a->PlayOnce();
}

// --- SkillFireVfx ------------------------------------------------------------------------------

void SkillFireVfx::Play(engine::Vector3 target, std::function<void()> onEnd) {
    if (!explosion || !fireBall) {
        // Nothing to fly: the skill must still land.
        if (onEnd) onEnd();
        return;
    }
    // The explosion is placed on the target in advance but kept off, which leaves the callback at
    // the end of the flight with nothing to do but switch it on.
    explosion->SetActive(false);
    explosion->transform()->SetPosition(target);
    fireBall->SetActive(true);
    // The ball comes in from the upper left: for a target at (5, 0) it starts at (3, 3).
    fireBall->transform()->SetPosition({target.x - 2, target.y + 3, target.z});
    // Decided now: switching effects off during the flight still shows this explosion.
    const bool showExplosion = EffectsShown();
    tween.Kill();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(
        engine::TweenTo::Move(fireBall->transform(), target, 1).SetEase(engine::Ease::Linear));
    // As the last step of the sequence this runs before its completion callback, so the fireball
    // has already given way to the explosion when onEnd applies the skill.
    seq.AppendCallback([this, showExplosion] {
        fireBall->SetActive(false);
        if (showExplosion) explosion->SetActive(true);
    });
    seq.OnComplete(std::move(onEnd));
    tween = LinkTo(seq, gameObject());
}

// Gives null when there is no world or no effect manager, so the caller has to check the result.
IBulletView* SkillFireVfx::RentBullet(BulletType bulletType) {
    return world && world->hitEffect ? world->hitEffect->RentBulletView(bulletType) : nullptr;
}

// --- CoinVfx -----------------------------------------------------------------------------------

void CoinVfx::PlayCoinEffect3(const BattleView& view) {
    if (coinEffect_3) coinEffect_3->Play(view.position());
}

void CoinVfx::PlayCoinEffect10(const BattleView& view) {
    if (coinEffect_10) coinEffect_10->Play(view.position());
}

// --- PerfectVfx --------------------------------------------------------------------------------

void PerfectVfx::Setup(const RewardBase& reward) {
    // The icon is known before the wave ends but the amount isn't, so the text is blanked until
    // Play fills it in.
    if (ItemIconUI* icon = itemIcon.get()) icon->Setup(&reward);
    if (engine::Text* value = itemValueText.get()) value->SetText("");
}

void PerfectVfx::Play(int medalAmount, int wave) {
    // BuildPassWaveEffects leaves the notice inactive, so it has to be switched on before it can
    // be seen or heard.
    gameObject()->SetActive(true);
    if (engine::AudioSource* audio = _audioSource.get()) audio->Play();
    engine::CanvasGroup* group = cg.get();
    // Fully transparent before the fade-in, or the notice would flash at the opacity where an
    // interrupted fade had stopped.
    if (group) group->SetAlpha(0);
    tween.Kill();
    if (engine::Text* value = itemValueText.get())
        value->SetText("+" + std::to_string(medalAmount));
    if (engine::Text* desc = descTextUI.get())
        desc->SetText(MasterText::Format(descKey, {static_cast<int64_t>(wave)}));
    // The sequence fades the group, so without one the texts are set but no fade or hiding is
    // scheduled.
    if (!group) return;
    // Fade in, hold and fade out take 0.3 + 1.2 + 0.3 = 1.8 seconds, after which the object
    // switches itself off, ready for the next wave.
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::TweenTo::Fade(group, 1, 0.3f));
    seq.AppendInterval(1.2f);
    seq.Append(engine::TweenTo::Fade(group, 0, 0.3f));
    seq.AppendCallback([this] { gameObject()->SetActive(false); });
    tween = LinkTo(seq, gameObject());
}

// The three notices differ in their plate's tint and their text: the harder the wave was held,
// the plainer the plate.
struct PassWaveLook {
    const char* name;
    const char* descKey;
    engine::Color plate;
};
// BuildPassWaveEffects returns its notices in this order, so moving an entry changes which index
// stands for which result.
constexpr PassWaveLook kPassWaveLooks[] = {
    {"PassWaveHard", "defend-wave-pass-hard", {0.12f, 0.12f, 0.16f, 0.9f}},
    {"PassWaveGood", "defend-wave-pass-good", {0.1f, 0.22f, 0.36f, 0.9f}},
    {"PassWavePerfect", "defend-wave-pass-perfect", {0.42f, 0.3f, 0.06f, 0.92f}},
};

// The pointers returned don't own anything: the notices live as objects under the parent and go
// when it goes.
std::vector<PerfectVfx*> BuildPassWaveEffects(engine::Transform* parent) {
    std::vector<PerfectVfx*> built;
    const engine::Template iconTemplate = ItemIconTemplate(80);
    for (const PassWaveLook& look : kPassWaveLooks) {
        auto* go = engine::GameObject::Create(look.name, parent);
        // Below the defence header, over the lane.
        hud::AnchoredRect(go, {0.5f, 0}, {0, -330}, {520, 110});
        auto* plate = go->AddComponent<engine::Image>();
        plate->SetColor(look.plate);
        // Neither the plate nor the texts take raycasts, so a notice lying over the lane doesn't
        // swallow taps meant for fighters.
        plate->SetRaycastTarget(false);
        auto* notice = go->AddComponent<PerfectVfx>();
        notice->cg = go->AddComponent<engine::CanvasGroup>();
        notice->descKey = look.descKey;
        // The icon is optional. If it can't be made, itemIcon stays empty and Setup skips it.
        if (auto* iconObject = engine::Object::Instantiate(iconTemplate, go->transform())) {
            if (auto* rect = iconObject->GetComponent<engine::RectTransform>()) {
                // Both anchors and the pivot sit at the middle of the left edge, so the icon stays
                // 16 units in from the plate's left side and vertically centred.
                rect->SetAnchorMin({0, 0.5f});
                rect->SetAnchorMax({0, 0.5f});
                rect->SetPivot({0, 0.5f});
                rect->SetAnchoredPosition({16, 0});
            }
            if (auto* icon = iconObject->GetComponent<ItemIconUI>()) {
                notice->itemIcon = icon;
                if (icon->frameImage) icon->frameImage->SetRaycastTarget(false);
            }
        }
        auto* value = engine::GameObject::Create("Value", go->transform());
        // The amount and the description start at the same x, to the right of the icon, and lie on
        // opposite sides of the plate's middle line.
        hud::AnchoredRect(value, {0, 0.5f}, {106, -20}, {120, 44});
        auto* valueText = value->AddComponent<engine::Text>();
        valueText->SetFontSize(30);
        valueText->SetAlignment(engine::TextAnchor::MiddleLeft);
        valueText->SetRaycastTarget(false);
        notice->itemValueText = valueText;
        auto* desc = engine::GameObject::Create("Desc", go->transform());
        hud::AnchoredRect(desc, {0, 0.5f}, {106, 22}, {400, 44});
        auto* descText = desc->AddComponent<engine::Text>();
        descText->SetFontSize(28);
        descText->SetAlignment(engine::TextAnchor::MiddleLeft);
        descText->SetRaycastTarget(false);
        notice->descTextUI = descText;
        go->SetActive(false);
        built.push_back(notice);
    }
    return built;
}

}  // namespace solvane
