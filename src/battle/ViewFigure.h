#pragma once
// The drawn side of a lane view: the scene object that shows a fighter (its figure, hit and
// damage anchors, bar, effects and numbers). The presentation makes one per pooled view through
// the registered factory; without a factory a view draws nothing and answers as the console
// view does, which keeps the pools and the battle the same with and without drawing.
#include <memory>

#include "battle/BattleRecords.h"
#include "engine/Math.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/BulletType.h"
#include "masterdata/types/DamageType.h"

namespace solvane {

class CharaViewBase;
class IParams;
class IBulletView;

// The steps of the hero's carried-off scene, which a story plays in its own time. Lift: the
// view's own update stops, it rises and flies on the spot; Away: it leaves sideways; Jail: the
// jailed animation plays once and its last sprite stays.
enum class CarriedOffStep { Lift, Away, Jail };

class IViewFigure {
public:
    virtual ~IViewFigure() = default;
    // The view was rented: the object shows, at size 1, tappable.
    virtual void OnRent() = 0;
    // The view went back: bar released, attached effect destroyed, object hidden.
    virtual void OnReturn() = 0;
    // Moves the object to the view's place.
    virtual void SyncPosition() = 0;
    virtual engine::Vector3 position() const = 0;
    virtual engine::Vector3 hitPosition() const = 0;
    virtual engine::Vector3 damagePosition() const = 0;
    virtual float camDistance2() const = 0;
    // Starts the attack presentation and returns the delay until the hit lands.
    virtual float PlayAttack(const AttackInfo& attackInfo) = 0;
    // A projectile: from the world's pool of the kind where it has one (none while all of them
    // fly: no shot), else the view's headless one.
    virtual IBulletView* RentBullet(BulletType bulletType) = 0;
    virtual void PlayDamageOnHit(DamageType damageType) = 0;
    virtual void SetParam(IParams& param) = 0;
    virtual void OnSetup() = 0;
    virtual void OnDamage(const DefendInfo& info, DamageEffectType effectType) = 0;
    virtual void PlayHitEffect(DamageType damageType) = 0;
    virtual void UpdateHp(const BigInteger& currentHp, const BigInteger& maxHp) = 0;
    virtual void UpdateSp(const BigInteger& currentSp, const BigInteger& maxSp) = 0;
    virtual void Play(CharaAnimType type) = 0;
    virtual void ReflectAnimSpeed() = 0;
    virtual void PlayDead() = 0;
    virtual void SetLastFrame(CharaAnimType type) = 0;
    virtual void SetViewDirection(float direction) = 0;
    virtual void Rebirth() = 0;
    // Whether a tap may select the view.
    virtual bool touchable() const = 0;
    // The luminous soldiers' aura, attached to the figure until the view returns.
    virtual void AttachHolyEffect() = 0;
    // Readies the carried-off scene; false when the figure cannot show it (no flip-book), and
    // the scene is left out. A missing flip-book of the scene is a data fault (an exception).
    virtual bool PrepareCarriedOff() { return false; }
    virtual void PlayCarriedOff(CarriedOffStep step) { (void)step; }
};

// Registered by the presentation (engine::Service); asked once per pooled view.
class ViewFigureFactory {
public:
    virtual ~ViewFigureFactory() = default;
    virtual std::unique_ptr<IViewFigure> Create(CharaViewBase& view) = 0;
};

}  // namespace solvane
