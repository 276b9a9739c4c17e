#pragma once
// The numbers every fighter on the lane reads: the fighter, attack timing and targeting, damage,
// summons and the views go through this interface and never ask what object stands behind it
// (a monster's record, a soldier kind, a soldier kind seen through a variation, a unique soldier,
// or a plain Params for attackers without a master row).
//
// Percentages are numbers from 0 to 100; chances called fractions are numbers from 0 to 1.
// Everything is read-only except maxHp, which a fighter may overwrite (making it invincible).
#include <cstdint>
#include <span>

#include "foundation/BigInteger.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/BulletType.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/FighterCategory.h"
#include "masterdata/types/FighterStrategy.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/FighterVariationType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/SummonTiming.h"

namespace solvane {

class IParams {
public:
    virtual ~IParams() = default;

    // Flags of the fighter; None counts as a small target in damage.
    virtual FighterVariationType variation() const = 0;
    virtual BigInteger maxHp() const = 0;
    virtual void SetMaxHp(BigInteger value) = 0;
    // Damage of one hit before criticals, attributes and guards (for a healer, the amount healed).
    virtual BigInteger atk() const = 0;
    // Factor on every hit this fighter receives (1 = none; lower takes less).
    virtual float resist() const = 0;
    // Seconds between two attacks, before attack-speed buffs.
    virtual float secsPerAtk() const = 0;
    virtual float atkRange() const = 0;
    virtual float walkSpd() const = 0;
    // Ceiling of the dash ratio that taps on the hero build up.
    virtual float maxDashRatio() const = 0;
    // Guard charges given to the fighter when its parameters are set.
    virtual int32_t guard() const = 0;
    // Fraction chance, per hit received, that the hit is guarded.
    virtual float guardRate() const = 0;
    // Fraction of maxHp: a received hit whose damage is below maxHp * hpGuard deals no damage.
    virtual float hpGuard() const = 0;
    virtual AttackTargetType attackTargetType() const = 0;
    // Reach of a multiple-target attack around its center target.
    virtual float multipleRange() const = 0;
    virtual SummonTiming summonTiming() const = 0;
    // Most summons of this fighter alive at one time.
    virtual int32_t maxSummon() const = 0;
    // Player index (soldier kind) that a soldier summons; -1 for none.
    virtual int32_t summonIndex() const = 0;
    // Percentage chances of a second, third and fourth hit in one attack.
    virtual int32_t doubleAttackProp() const = 0;
    virtual int32_t doubleAttack2Prop() const = 0;
    virtual int32_t doubleAttack3Prop() const = 0;
    // Strength of the knock-back this fighter deals.
    virtual float knockBack() const = 0;
    // Resistance to knock-back received.
    virtual float weight() const = 0;
    // A soldier kind's creation interval; a monster's seconds between death and fade-out.
    virtual float creationSecs() const = 0;
    virtual int32_t criticalRate() const = 0;
    virtual float criticalDamageRate() const = 0;
    virtual int32_t critical2Rate() const = 0;
    virtual int32_t critical100Rate() const = 0;
    virtual int32_t critical100RateSmall() const = 0;
    // Damage factor against a small target, applied only when above 1.
    virtual float damageUpSmall() const = 0;
    // Factor on the knock-back for each further target of a multiple attack.
    virtual float knockBackAttenuation() const = 0;
    // Percentage chance, rolled every second, that a lagging walking soldier warps to the front.
    virtual float warpProp() const = 0;
    // Percent more damage against a boss.
    virtual float bossDamageUp() const = 0;
    virtual RarityType rarity() const = 0;
    virtual FighterType type() const = 0;
    virtual FighterCategory category() const = 0;
    // Behaviour the fighter starts with.
    virtual FighterStrategy masterStrategy() const = 0;
    // Attribute of the fighter as a defender.
    virtual AttrType attr() const = 0;
    // Flight, FlightHigh or None.
    virtual AttrType flightType() const = 0;
    // Attributes of its attacks; None entries are skipped. May be empty.
    virtual std::span<const AttrType> attackAttr() const = 0;
    virtual BulletType bulletType() const = 0;
    virtual DamageType attackViewType() const = 0;
    // Frame of the attack animation at which the hit lands.
    virtual int32_t attackHitFrame() const = 0;
    virtual bool isAutoCreation() const = 0;
    virtual bool isPlayer() const = 0;
    virtual bool isEnemy() const = 0;
    virtual bool isYouPlayer() const = 0;
    // Index of the master row; -1 where there is none.
    virtual int32_t masterIndex() const = 0;
};

}  // namespace solvane
