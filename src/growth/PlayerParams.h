#pragma once
// One soldier kind's battle numbers: one record per kind, made once by the chara manager and
// recomputed in place whenever the kind's level, the abilities or the mode change, so every
// fighter of the kind reads the new values at once. The record keeps the base values; its
// fighter-facing getters add the boosts of the moment (the attack and walk skills and the
// potion) on every read.
#include <cstdint>
#include <string>

#include "growth/IPlayerParams.h"
#include "masterdata/AttackType.h"

namespace solvane {

class PlayerParamMaster;

class PlayerParams : public IPlayerParams {
public:
    PlayerParams() = default;
    PlayerParams(const PlayerParams& copied) = default;
    PlayerParams& operator=(const PlayerParams& copied) = default;
    void CopyFrom(const PlayerParams& copied) { *this = copied; }

    // Recomputes the record for the kind at `index` and the level.
    void Update(int32_t index, int32_t newLevel, const IGameMode& gameMode,
                AbilityManager& ability);

    // IPlayerParams
    PlayerParamValues& values() override { return values_; }
    const PlayerParamValues& values() const override { return values_; }
    void ApplyParamAfterMaster(int32_t, const PlayerParamMasterBase&, const IGameMode&,
                               AbilityManager&) override {}

    // The kind's row; none until the first Update.
    const PlayerParamMaster* master = nullptr;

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
    bool isAutoCreation() const override;
    bool isPlayer() const override { return true; }
    bool isEnemy() const override { return false; }
    // The hero's row.
    bool isYouPlayer() const override;
    int32_t masterIndex() const override;

    // Looks: the row's, with the animation keys never in the elite form.
    float attackAnimMult() const { return values_.attackAnimMult; }
    bool flipX() const { return false; }
    AttackType attackType() const;
    float animSpd() const;
    float walkAnimSpd() const;
    float atkAnimSpd() const;
    std::string attackSound() const;
    std::string dieSound() const;
    float minOffsetY() const;
    float maxOffsetY() const;
    bool hasTemplateView() const;
    int32_t uiScalePercent() const;
    float centerX() const;
    float centerY() const;
    float uiOffsetX() const;
    float uiOffsetY() const;
    std::string iconKey() const;
    std::string name() const;
    std::string desc() const;
    std::string viewTemplateKey() const;
    std::string bulletAnimationKey() const;
    bool hasJoyAnimation() const;
    std::string attackAnimKey() const;
    std::string idleAnimKey() const;
    std::string dieAnimKey() const;
    std::string walkAnimKey() const;
    std::string joyAnimKey() const;

private:
    // Reading a row-derived member before the first Update is a programming fault.
    const PlayerParamMaster& Row() const;

    PlayerParamValues values_;
};

}  // namespace solvane
