#pragma once
// What the battle asks of a fighter's view and of a projectile's view. The battle never touches
// graphics: it places the fighter, starts an attack and learns when the hit lands, shows hits,
// and plays death, fade-out and the final return to the pool through these calls.
#include <cstdint>

#include "battle/BattleRecords.h"
#include "engine/Math.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/BulletType.h"
#include "masterdata/types/DamageType.h"

namespace solvane {

class Fighter;
class IParams;

// A projectile's view: flies from the shooter to the target and reports the arrival once.
class IBulletView {
public:
    virtual ~IBulletView() = default;
    // The shooter returns the view as soon as it has hit.
    virtual bool IsInstantReturn() const { return true; }
    // True once, when the projectile has arrived.
    virtual bool CheckHit() = 0;
    virtual void Play(Fighter& attacker, Fighter& target) = 0;
    virtual void Return() = 0;
};

class BattleView {
public:
    virtual ~BattleView() = default;
    virtual float x() const = 0;
    virtual void SetX(float value) = 0;
    // The view's anchor (world space), where births and coin bursts show; views without a
    // figure answer their x on the ground.
    virtual engine::Vector3 position() const { return {x(), 0, 0}; }
    // Where projectiles leave and land on this fighter (world space); views without a figure
    // answer their x on the ground.
    virtual engine::Vector3 hitPosition() const { return {x(), 0, 0}; }
    // The fighter's attack view type (its parameters' attackViewType).
    virtual DamageType attackType() const = 0;
    // Squared distance to the camera, for spatial sounds.
    virtual float camDistance2() const = 0;
    // True while rented from its pool.
    virtual bool isActive() const = 0;
    // The x the portal test compares with: the world's portal for soldiers, the monster's own
    // area for monsters.
    virtual float portalX() const = 0;
    virtual int32_t areasCount() const = 0;
    // Starts the attack presentation; returns the delay until the hit lands.
    virtual float PlayAttack(const AttackInfo& attackInfo) = 0;
    // A projectile view, or null when none can be had.
    virtual IBulletView* RentBullet(BulletType bulletType) = 0;
    virtual void PlayDamageOnHit(DamageType damageType) = 0;
    virtual void SetParam(IParams& param) = 0;
    virtual void OnSetup() = 0;
    virtual void OnDamage(const DefendInfo& info, DamageEffectType effectType) = 0;
    virtual void PlayHitEffect(DamageType damageType) = 0;
    virtual void UpdateHp(BigInteger currentHp, BigInteger maxHp) = 0;
    virtual void Play(CharaAnimType type) = 0;
    virtual void ReflectAnimSpeed() = 0;
    // Plays the death and stamps the fighter's deadTime with the engine time.
    virtual void PlayDead() = 0;
    virtual void SetLastFrame(CharaAnimType type) = 0;
    virtual void SetViewDirection(float direction) = 0;
    // Returns the view and its fighter to the pool (the fighter leaves the lane).
    virtual void Return() = 0;
    // Starts the fade-out.
    virtual void Rebirth() = 0;
};

}  // namespace solvane
