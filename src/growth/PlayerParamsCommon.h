#pragma once
// What the parameter records of a soldier kind (PlayerParams) and of a unique soldier
// (UniquePlayerParams) read alike: the base values, with the boosts of the moment (the attack and
// walk skills and the potion) added on every read, and the fighter fields of the row they were
// filled from. Each record says which row that is and answers the few members that differ.
#include <cstdint>
#include <span>
#include <string>

#include "battle/IVisualParams.h"
#include "growth/IPlayerParams.h"
#include "masterdata/types/AttackType.h"

namespace solvane {

class PlayerParamsCommon : public IPlayerParams, public IVisualParams {
public:
    // IPlayerParams
    PlayerParamValues& values() override { return values_; }
    const PlayerParamValues& values() const override { return values_; }

    // IParams: maxHp with the potion, atk with the attack skill and the potion, walkSpd with the
    // walk skill; the rest are the base values or the row's.
    FighterVariationType variation() const override { return FighterVariationType::None; }
    BigInteger maxHp() const override;
    // Stores the base so that reading back gives the value set.
    void SetMaxHp(BigInteger value) override;
    BigInteger atk() const override;
    float resist() const override { return values_.resist; }
    float secsPerAtk() const override { return values_.secsPerAtk; }
    float atkRange() const override { return values_.atkRange; }
    float walkSpd() const override;
    float maxDashRatio() const override { return values_.maxDashRatio; }
    int32_t guard() const override { return values_.guard; }
    float guardRate() const override { return values_.guardRate; }
    float hpGuard() const override { return values_.hpGuard; }
    AttackTargetType attackTargetType() const override { return values_.attackTargetType; }
    float multipleRange() const override { return values_.multipleRange; }
    SummonTiming summonTiming() const override { return values_.summonTiming; }
    int32_t maxSummon() const override { return values_.maxSummon; }
    int32_t summonIndex() const override { return values_.summonIndex; }
    int32_t doubleAttackProp() const override { return values_.doubleAttackProp; }
    int32_t doubleAttack2Prop() const override { return values_.doubleAttack2Prop; }
    int32_t doubleAttack3Prop() const override { return values_.doubleAttack3Prop; }
    float knockBack() const override { return values_.knockBack; }
    float weight() const override { return values_.weight; }
    float creationSecs() const override { return values_.creationSecs; }
    int32_t criticalRate() const override { return values_.criticalRate; }
    float criticalDamageRate() const override { return values_.criticalDamageRate; }
    int32_t critical2Rate() const override { return values_.critical2Rate; }
    int32_t critical100Rate() const override { return values_.critical100Rate; }
    int32_t critical100RateSmall() const override { return values_.critical100RateSmall; }
    float damageUpSmall() const override { return values_.damageUpSmall; }
    float knockBackAttenuation() const override { return values_.knockBackAttenuation; }
    float warpProp() const override { return values_.warpProp; }
    float bossDamageUp() const override { return values_.bossDamageUp; }
    RarityType rarity() const override;
    FighterType type() const override;
    FighterCategory category() const override;
    FighterStrategy masterStrategy() const override;
    AttrType attr() const override;
    AttrType flightType() const override;
    std::span<const AttrType> attackAttr() const override;
    BulletType bulletType() const override;
    DamageType attackViewType() const override;
    int32_t attackHitFrame() const override;
    bool isPlayer() const override { return true; }
    bool isEnemy() const override { return false; }
    int32_t masterIndex() const override;

    // Looks: the row's, with the animation keys never in the elite form.
    float attackAnimMult() const override { return values_.attackAnimMult; }
    bool flipX() const override { return false; }
    AttackType attackType() const override;
    float animSpd() const override;
    float walkAnimSpd() const override;
    float atkAnimSpd() const override;
    std::string attackSound() const override;
    std::string dieSound() const override;
    float minOffsetY() const override;
    float maxOffsetY() const override;
    int32_t uiScalePercent() const override;
    float centerX() const override;
    float centerY() const override;
    float uiOffsetX() const override;
    float uiOffsetY() const override;
    std::string iconKey() const override;
    std::string desc() const override;
    std::string viewTemplateKey() const override;
    std::string bulletAnimationKey() const override;
    bool hasJoyAnimation() const override;
    std::string attackAnimKey() const override;
    std::string idleAnimKey() const override;
    std::string dieAnimKey() const override;
    std::string walkAnimKey() const override;
    std::string joyAnimKey() const override;

protected:
    PlayerParamsCommon() = default;
    PlayerParamsCommon(const PlayerParamsCommon&) = default;
    PlayerParamsCommon& operator=(const PlayerParamsCommon&) = default;

    // The row the record was filled from; throws when there is none (a programming fault).
    virtual const PlayerParamMasterBase& FilledRow() const = 0;

    PlayerParamValues values_;
};

}  // namespace solvane
