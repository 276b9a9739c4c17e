/*
 * Presents one kind's record with some of its numbers scaled. The constructor sets the factors;
 * after that the scaled getters mostly apply a factor to what the record's own getter returns, so
 * skill and potion boosts are already in it, while walkSpd works from the base value. SetMaxHp
 * goes the other way and writes to the shared record. The view owns nothing, so the record has to
 * outlive it.
 */
#pragma once
// The parameters of a variation soldier (Giant, SuperGiant, Elite, Luminous): a read-through view
// of its kind's shared record with per-variation factors on HP, attack, walk speed, knock-back,
// weight and attack rate. It reads the record on every access, so level-ups, abilities, skills and
// potions of the kind reach the soldier at once; the factors are fixed when it is made.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/IParams.h"
#include "growth/PlayerParams.h"

namespace solvane {

// Before the kind's first Update, getters that need the master row throw std::logic_error, while
// those read from the record's values answer with whatever these hold.
class PlayerScaledParams : public IParams {
public:
    // Asks the ability manager for the Giant and SuperGiant bonuses, so Mgr::Ability() must be
    // usable when such a view is made.
    PlayerScaledParams(PlayerParams& origin, FighterVariationType variationType);

    // The kind's record itself for variation None, else a new view of it.
    static std::shared_ptr<IParams> BuildParams(PlayerParams& origin,
                                                FighterVariationType variationType);

    // Bound for the view's whole life; a reference member also leaves the view without copy
    // assignment.
    PlayerParams& origin;
    // The factors start neutral at 1 so that each variation can multiply into them in turn; Elite
    // with Luminous reaches 15 x 2 = 30 here.
    float maxHpScale = 1;
    float atkScale = 1;
    float walkSpdScale = 1;
    float knockBackScale = 1;
    float weightScale = 1;
    // An addition to 100 percent, so 0 is neutral. It must stay above -100, because secsPerAtk and
    // attackAnimMult divide by it plus 100.
    int32_t atkPerSecScalePercent = 0;

    FighterVariationType variation() const override { return variation_; }
    // Changes the reported variation and the animation keys, but not the factors, which stay as
    // the constructor set them.
    void SetVariation(FighterVariationType value) { variation_ = value; }
    BigInteger maxHp() const override { return origin.maxHp() * maxHpScale; }
    // The inverse of maxHp, but written to the shared record: setting 3000 at a scale of 15 makes
    // the kind's own max HP 200 for every reader of that record.
    void SetMaxHp(BigInteger value) override { origin.SetMaxHp(value / maxHpScale); }
    BigInteger atk() const override { return origin.atk() * atkScale; }
    float resist() const override { return origin.resist(); }
    // A rate bonus shortens the interval by division: 25 percent turns 1 second into 100 / 125 =
    // 0.8, not 0.75.
    float secsPerAtk() const override {
        return origin.secsPerAtk() * 100.0f / static_cast<float>(atkPerSecScalePercent + 100);
    }
    float atkRange() const override { return origin.atkRange(); }
    float walkSpd() const override;
    float maxDashRatio() const override { return origin.maxDashRatio(); }
    int32_t guard() const override { return origin.guard(); }
    float guardRate() const override { return origin.guardRate(); }
    float hpGuard() const override { return origin.hpGuard(); }
    AttackTargetType attackTargetType() const override { return origin.attackTargetType(); }
    float multipleRange() const override { return origin.multipleRange(); }
    SummonTiming summonTiming() const override { return origin.summonTiming(); }
    int32_t maxSummon() const override { return origin.maxSummon(); }
    int32_t summonIndex() const override { return origin.summonIndex(); }
    int32_t doubleAttackProp() const override { return origin.doubleAttackProp(); }
    int32_t doubleAttack2Prop() const override { return origin.doubleAttack2Prop(); }
    int32_t doubleAttack3Prop() const override { return origin.doubleAttack3Prop(); }
    float knockBack() const override { return origin.knockBack() * knockBackScale; }
    float weight() const override { return origin.weight() * weightScale; }
    float creationSecs() const override { return origin.creationSecs(); }
    int32_t criticalRate() const override { return origin.criticalRate(); }
    float criticalDamageRate() const override { return origin.criticalDamageRate(); }
    int32_t critical2Rate() const override { return origin.critical2Rate(); }
    int32_t critical100Rate() const override { return origin.critical100Rate(); }
    int32_t critical100RateSmall() const override { return origin.critical100RateSmall(); }
    float damageUpSmall() const override { return origin.damageUpSmall(); }
    float knockBackAttenuation() const override { return origin.knockBackAttenuation(); }
    float warpProp() const override { return origin.warpProp(); }
    float bossDamageUp() const override { return origin.bossDamageUp(); }
    RarityType rarity() const override { return origin.rarity(); }
    FighterType type() const override { return origin.type(); }
    FighterCategory category() const override { return origin.category(); }
    FighterStrategy masterStrategy() const override { return origin.masterStrategy(); }
    AttrType attr() const override { return origin.attr(); }
    AttrType flightType() const override { return origin.flightType(); }
    std::span<const AttrType> attackAttr() const override { return origin.attackAttr(); }
    BulletType bulletType() const override { return origin.bulletType(); }
    DamageType attackViewType() const override { return origin.attackViewType(); }
    int32_t attackHitFrame() const override { return origin.attackHitFrame(); }
    bool isAutoCreation() const override { return origin.isAutoCreation(); }
    bool isPlayer() const override { return true; }
    bool isEnemy() const override { return false; }
    bool isYouPlayer() const override { return origin.isYouPlayer(); }
    int32_t masterIndex() const override { return origin.masterIndex(); }

    // Looks: the kind's, with the animation keys in this soldier's variation (an Elite soldier
    // gets the row's elite pictures).
    float attackAnimMult() const {
        // The same division as in secsPerAtk, which keeps the multiplier in proportion to the
        // attack interval.
        return origin.attackAnimMult() * 100.0f / static_cast<float>(atkPerSecScalePercent + 100);
    }
    bool flipX() const { return false; }
    std::string attackAnimKey() const;
    std::string idleAnimKey() const;
    std::string dieAnimKey() const;
    std::string walkAnimKey() const;
    std::string joyAnimKey() const;

private:
    // Goes through origin.master, since PlayerParams keeps its own Row private, and throws while
    // that pointer is null.
    const PlayerParamMaster& Row() const;

    FighterVariationType variation_;
};

}  // namespace solvane
