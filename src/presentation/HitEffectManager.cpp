/*
 * Plays the lane's effects at given positions from two kinds of pool. An EffectPool builds its
 * particle instances once and then reuses them in turn as its ring picks them, so nothing is ever
 * handed back. Flying views, projectiles and rock explosions are rented from ObjectPools through
 * RentAs, which checks their type. Pools are optional: a missing one shows nothing. The manager
 * passes its world on to sounds and rented views, so Setup should come before the first play.
 */
#include "presentation/HitEffectManager.h"

#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/world/Effects.h"
#include "foundation/scene/ObjectPool.h"
#include "presentation/EffectViews.h"

namespace solvane {

namespace {
engine::Vector3 PositionOf(const engine::Component* view) {
    return view->transform()->position();
}

// Rents an element of the pool as T; an element of another kind goes straight back.
template <class T>
T* RentAs(ObjectPool* pool) {
    if (!pool) return nullptr;
    PoolElement* e = pool->Rent();
    if (!e) return nullptr;
    if (T* t = dynamic_cast<T*>(e)) return t;
    // An element of the wrong type must go back here, since the caller only sees null and could
    // never return it.
    e->Return();
    return nullptr;
}
}  // namespace

// --- EffectPool ------------------------------------------------------------------------------

void EffectPool::Awake() {
    if (template_) Setup();
}

void EffectPool::Setup() {
    // Awake and an outside caller may both get here, and the first call wins. A pool whose
    // template is set only after Awake needs Setup called by hand, and later changes to templates
    // or sizes have no effect.
    if (built_) return;
    built_ = true;
    auto make = [this](const engine::Template& t, int32_t n,
                       std::vector<engine::WeakRef<engine::ParticleSystem>>& into) {
        into.clear();
        for (int32_t i = 0; i < n; ++i) {
            engine::GameObject* go = engine::Object::Instantiate(t, transform());
            // A failed instance still takes its slot as null, so the list stays as long as the
            // size the ring counts with.
            into.emplace_back(go ? go->GetComponent<engine::ParticleSystem>() : nullptr);
        }
    };
    ring.normalIndex = 0;
    ring.normalSize = normalSize;
    make(template_, normalSize, normalEffects);
    ring.lightSize = 0;
    // Without a light template the ring's light size stays 0, whatever lightSize says.
    if (!template_light) return;
    ring.lightIndex = 0;
    ring.lightSize = lightSize;
    make(template_light, lightSize, lightEffects);
}

engine::ParticleSystem* EffectPool::GetParticle() {
    if (ring.normalSize <= 0) return nullptr;
    const EffectRing::Pick pick = ring.Next(engine::Time::time());
    const auto& from = pick.light ? lightEffects : normalEffects;
    const auto i = static_cast<std::size_t>(pick.index);
    // Null is a normal result here: the slot may hold a failed instance, or the ring's sizes may
    // not match the lists.
    return i < from.size() ? from[i].get() : nullptr;
}

engine::ParticleSystem* EffectPool::Play(engine::Vector3 position) {
    engine::ParticleSystem* ps = GetParticle();
    if (!ps) return nullptr;
    ps->transform()->SetPosition(position);
    // The ring can come round to an instance that is still playing, so it is stopped first to
    // start again from the beginning.
    ps->Stop();
    ps->Play();
    return ps;
}

// This overload is not virtual and hides the base Play. Calling through a plain EffectPool pointer
// reaches only the base version, which has no sound. The sound plays even when no instance was
// available.
engine::ParticleSystem* EffectPool_FrostExplosion::Play(engine::Vector3 position,
                                                        const World* world) {
    engine::ParticleSystem* ps = EffectPool::Play(position);
    sound_.Play(world, CameraDistance2(world, position.x));
    return ps;
}

engine::ParticleSystem* EffectPool_HolyExplosion::Play(engine::Vector3 position,
                                                       const World* world) {
    engine::ParticleSystem* ps = EffectPool::Play(position);
    sound_.Play(world, CameraDistance2(world, position.x));
    return ps;
}

// --- HitEffectManager --------------------------------------------------------------------------

void HitEffectManager::ReturnAll() {
    if (bombPool) bombPool->ReturnAll();
    if (catapultRockPool) catapultRockPool->ReturnAll();
}

IBulletView* HitEffectManager::RentBulletView(BulletType bulletType) {
    switch (bulletType) {
        case BulletType::Bomb:
        case BulletType::CatapultRock: {
            // Bombs and catapult rocks are the same view type and differ only in their pool. The
            // world is set on every rent, so a reused view never keeps an old one.
            BombVfx* bomb =
                RentAs<BombVfx>(bulletType == BulletType::Bomb ? bombPool : catapultRockPool);
            if (bomb) bomb->SetWorld(world);
            return bomb;
        }
        case BulletType::GeneralStatic:
            return RentAs<GeneralStaticBullet>(generalStaticBulletPool);
        default:
            return nullptr;
    }
}

// Looks only at the pool pointers and rents nothing. After a true answer RentBulletView can still
// give null, when the pool has no element or one of another type. A new bullet kind needs a case
// in both switches.
bool HitEffectManager::HasBulletPool(BulletType bulletType) const {
    switch (bulletType) {
        case BulletType::Bomb:
            return bombPool != nullptr;
        case BulletType::CatapultRock:
            return catapultRockPool != nullptr;
        case BulletType::GeneralStatic:
            return generalStaticBulletPool != nullptr;
        default:
            return false;
    }
}

void HitEffectManager::NormalHit(const engine::Component* view) {
    // The view is checked first because PositionOf dereferences it.
    if (view && normalHit) normalHit->Play(PositionOf(view));
}

void HitEffectManager::PlayTapHit(engine::Vector3 position) {
    if (!EffectsShown() || !tapHit) return;
    if (engine::ParticleSystem* ps = tapHit->Play(position)) {
        engine::Transform* t = ps->transform();
        engine::Vector3 euler = t->localEulerAngles();
        // The turn is added to the angle left by the instance's last use: 30 degrees and a draw of
        // 100 give 130.
        euler.z += engine::Random::Presentation().Range(-180.0f, 180.0f);
        t->SetLocalEulerAngles(euler);
    }
}

void HitEffectManager::PlayBlood(engine::Vector3 position) {
    if (bloodEffect) bloodEffect->Play(position);
}

void HitEffectManager::PlayRebirth(const engine::Component* view) {
    if (view && rebirth) rebirth->Play(PositionOf(view));
}

void HitEffectManager::PlayBirth(const engine::Component* view) {
    if (view && birth) birth->Play(PositionOf(view));
}

void HitEffectManager::PlayHeal(const engine::Component* view) {
    if (view && heal) heal->Play(PositionOf(view));
}

void HitEffectManager::PlayUniqueSoldierWarp(const engine::Component* view) {
    if (view && uniqueSoldierWarp) uniqueSoldierWarp->Play(PositionOf(view));
}

void HitEffectManager::PlayFireball(engine::Vector3 start, engine::Vector3 goal, float duration) {
    // Checked before renting, so no element leaves the pool while effects are off.
    if (!EffectsShown()) return;
    if (auto* f = RentAs<SocererFireBall>(fireBall)) f->Play(start, goal, duration, world);
}

void HitEffectManager::PlayFireballExplosion(engine::Vector3 hitPosition) {
    if (EffectsShown() && fireBallExplosion) fireBallExplosion->Play(hitPosition);
}

void HitEffectManager::PlayLightning(engine::Vector3 start, engine::Vector3 goal, float duration) {
    if (!EffectsShown()) return;
    if (auto* l = RentAs<SocererLightning>(lightningBall)) l->Play(start, goal, duration, world);
}

void HitEffectManager::PlayLightningExplosion(engine::Vector3 hitPosition) {
    if (EffectsShown() && lightningExplosion) lightningExplosion->Play(hitPosition);
}

ArcherBow* HitEffectManager::RentBow(DamageType damageType) {
    const auto slot = static_cast<std::size_t>(static_cast<int>(damageType));
    // A damage type outside the vector gives no bow; an empty slot inside it is caught by RentAs.
    if (static_cast<int>(damageType) < 0 || slot >= damageType2Pool.size()) return nullptr;
    return RentAs<ArcherBow>(damageType2Pool[slot]);
}

float HitEffectManager::PlayBow(DamageType damageType, engine::Vector3 start, engine::Vector3 goal,
                                float attackAnimSpeed, int hitFrame, float delay, float distance,
                                float attackRange) {
    if (!EffectsShown()) return 0;
    ArcherBow* bow = RentBow(damageType);
    if (!bow) return 0;
    const float fireDelay = bow->FireDelay(attackAnimSpeed, hitFrame);
    // With delay 0.5, fire delay 0.2, range 6 and distance 3 the hit lands at 0.2 + 0.3 / 6 x 3 =
    // 0.35. A target at full range is hit exactly at the delay.
    const float flightEnd = ArcherBow::CalcDelay(delay, distance, attackRange, fireDelay);
    bow->Play(start, goal, fireDelay, flightEnd);
    return flightEnd;
}

// Here the caller has already worked out the times. The duration goes where the other overload
// passes its flight end, so it counts from the start of the attack and includes the fire delay.
ArcherBow* HitEffectManager::PlayBow(DamageType damageType, engine::Vector3 start,
                                     engine::Vector3 goal, float fireDelay, float duration) {
    if (!EffectsShown()) return nullptr;
    ArcherBow* bow = RentBow(damageType);
    if (bow) bow->Play(start, goal, fireDelay, duration);
    return bow;
}

void HitEffectManager::PlayFrostExplosion(engine::Vector3 hitPosition) {
    if (EffectsShown() && frostExplosion) frostExplosion->Play(hitPosition, world);
}

void HitEffectManager::PlayHolyExplosion(engine::Vector3 hitPosition) {
    if (EffectsShown() && holyExplosion) holyExplosion->Play(hitPosition, world);
}

void HitEffectManager::PlayBowExplosion(engine::Vector3 hitPosition) {
    // Played ahead of the effects check, so it is heard even with effects off or no pool set.
    bowExplosionSound_.Play(world, CameraDistance2(world, hitPosition.x));
    if (EffectsShown() && bowExplosion) bowExplosion->Play(hitPosition);
}

void HitEffectManager::PlayRockExplosion(engine::Vector3 hitPosition) {
    rockExplosionSound_.Play(world, CameraDistance2(world, hitPosition.x));
    if (!EffectsShown()) return;
    auto* e = RentAs<PoolElement>(catapultRockExplostionPool);
    if (!e) return;
    // Always on the ground, whatever the height of the hit.
    engine::Transform* t = e->transform();
    // The whole position is set first, then only the height is replaced, so x and z stay those of
    // the hit. Without a world the height falls back to 0.9.
    t->SetPosition(hitPosition);
    engine::Vector3 p = t->position();
    p.y = world ? world->landWorldY : 0.9f;
    t->SetPosition(p);
}

void HitEffectManager::PlayEliteAppear(engine::Vector3 position) {
    // Elite appearances stay audible farther away.
    eliteAppearSound_.Play(world, CameraDistance2(world, position.x) / 5);
    if (EffectsShown() && eliteAppearVfx) eliteAppearVfx->Play(position);
}

void HitEffectManager::PlayGiantEliteAppear(engine::Vector3 position) {
    // Dividing makes the sound act as if nearer: a camera distance value of 50 is passed on as 10.
    giantEliteAppearSound_.Play(world, CameraDistance2(world, position.x) / 5);
    if (EffectsShown() && eliteGiantAppearVfx) eliteGiantAppearVfx->Play(position);
}

}  // namespace solvane
