#pragma once
// Every visible reaction on the battle lane that is not a fighter's own animation: particle
// effects of fixed kinds at positions on the lane, the flying spell and arrow pictures, and the
// projectile views the battle flies between shooter and target. Particle effects come from
// EffectPools: rings of instances of one particle template made once, with an optional light
// variant that takes over while plays follow the last normal one within half a second.
// Operations marked gated show nothing while the player has effects switched off; their sounds
// still play.
#include <cstdint>
#include <vector>

#include "battle/BattleView.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "presentation/EffectTiming.h"
#include "presentation/EffectViews.h"

namespace engine {
class ParticleSystem;
class Component;
}  // namespace engine

namespace solvane {

class World;
class ObjectPool;
class ArcherBow;

class EffectPool : public engine::Behaviour {
public:
    engine::Template template_;
    int32_t normalSize = 10;
    engine::Template template_light;  // none: no light variant
    int32_t lightSize = 0;
    std::vector<engine::WeakRef<engine::ParticleSystem>> normalEffects, lightEffects;
    // The ring positions and the time of the last normal play, on the engine clock.
    EffectRing ring;

    // Makes the instances under this object once (at creation when the template is set).
    void Setup();
    // The next instance, moved to the position and restarted; none without instances.
    engine::ParticleSystem* Play(engine::Vector3 position);
    // The next instance, neither moved nor started.
    engine::ParticleSystem* GetParticle();

protected:
    void Awake() override;

private:
    bool built_ = false;
};

class EffectPool_FrostExplosion : public EffectPool {
public:
    engine::ParticleSystem* Play(engine::Vector3 position, const World* world);

private:
    WorldSound sound_{"se/damage/ice_mage_explosion"};
};

class EffectPool_HolyExplosion : public EffectPool {
public:
    engine::ParticleSystem* Play(engine::Vector3 position, const World* world);

private:
    WorldSound sound_{"se/damage/holy"};
};

class HitEffectManager : public engine::Behaviour {
public:
    EffectPool* normalHit = nullptr;
    EffectPool* tapHit = nullptr;
    EffectPool* bloodEffect = nullptr;
    EffectPool* rebirth = nullptr;
    EffectPool* birth = nullptr;
    ObjectPool* fireBall = nullptr;  // SocererFireBall views
    EffectPool* fireBallExplosion = nullptr;
    ObjectPool* lightningBall = nullptr;  // SocererLightning views
    EffectPool* lightningExplosion = nullptr;
    EffectPool* heal = nullptr;
    EffectPool_FrostExplosion* frostExplosion = nullptr;
    EffectPool* bowExplosion = nullptr;
    EffectPool_HolyExplosion* holyExplosion = nullptr;
    EffectPool* eliteAppearVfx = nullptr;
    EffectPool* eliteGiantAppearVfx = nullptr;
    EffectPool* dash = nullptr;
    EffectPool* uniqueSoldierWarp = nullptr;
    ObjectPool* generalStaticBulletPool = nullptr;
    ObjectPool* bombPool = nullptr;
    ObjectPool* catapultRockPool = nullptr;
    ObjectPool* catapultRockExplostionPool = nullptr;  // FlipAnimPoolElement elements
    // ArcherBow pools by DamageType value (Bow and Crossbow are the slots used).
    std::vector<ObjectPool*> damageType2Pool;
    World* world = nullptr;

    void Setup(World* w) { world = w; }
    // Every bomb and catapult rock still out goes back (a run starts).
    void ReturnAll();
    // Bomb, CatapultRock, GeneralStatic: a view from their pool; anything else none.
    IBulletView* RentBulletView(BulletType bulletType);
    // Whether the scene has a pool for the kind (RentBulletView can give one).
    bool HasBulletPool(BulletType bulletType) const;

    // A view is any component of the view's object; none does nothing.
    void NormalHit(const engine::Component* view);
    void PlayTapHit(engine::Vector3 position);  // gated
    void PlayBlood(engine::Vector3 position);
    void PlayRebirth(const engine::Component* view);
    void PlayBirth(const engine::Component* view);
    void PlayHeal(const engine::Component* view);
    void PlayFireball(engine::Vector3 start, engine::Vector3 goal, float duration);   // gated
    void PlayFireballExplosion(engine::Vector3 hitPosition);                          // gated
    void PlayLightning(engine::Vector3 start, engine::Vector3 goal, float duration);  // gated
    void PlayLightningExplosion(engine::Vector3 hitPosition);                         // gated
    // Flies an arrow timed by the attack animation and returns the time until the hit lands:
    // fire delay + (delay - fire delay) / attack range x distance; 0 when no arrow shows.
    float PlayBow(DamageType damageType, engine::Vector3 start, engine::Vector3 goal,
                  float attackAnimSpeed, int hitFrame, float delay, float distance,
                  float attackRange);
    // An arrow with the given times; none when it does not show.
    ArcherBow* PlayBow(DamageType damageType, engine::Vector3 start, engine::Vector3 goal,
                       float fireDelay, float duration);
    void PlayFrostExplosion(engine::Vector3 hitPosition);  // gated
    void PlayHolyExplosion(engine::Vector3 hitPosition);   // gated
    void PlayBowExplosion(engine::Vector3 hitPosition);    // sound always, effect gated
    void PlayRockExplosion(engine::Vector3 hitPosition);   // sound always, effect gated
    void PlayEliteAppear(engine::Vector3 position);        // sound always, effect gated
    void PlayGiantEliteAppear(engine::Vector3 position);   // sound always, effect gated
    void PlayUniqueSoldierWarp(const engine::Component* view);

private:
    ArcherBow* RentBow(DamageType damageType);
    WorldSound bowExplosionSound_{"se/damage/bow_explosion"};
    WorldSound rockExplosionSound_{"se/damage/rock_explosion"};
    WorldSound eliteAppearSound_{"se/world/elite_thunder"};
    WorldSound giantEliteAppearSound_{"se/world/elite_thunder_2"};
};

}  // namespace solvane
