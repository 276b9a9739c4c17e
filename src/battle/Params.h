/*
 * Stores a fighter's combat numbers and its look as independent values, and serves them through
 * two interfaces of one object. The creator default-constructs it, calls the setters that matter
 * and hands it over as an `IParams&`; code that needs the look casts the same object to
 * `IVisualParams`. Setters only store: they check no range, derive no other value and notify
 * nobody, so values that belong together must be set together. Getters backed by a field read it
 * at the call, so a change made after the hand-over shows at the next read.
 */
#pragma once
// The plain fighter parameters: one field per member, filled by whoever creates it. Used for
// attackers without a master row (the blast of a skill, scripted attacks, tests). The attack
// attributes are an array the creator fills.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/IParams.h"
#include "battle/IVisualParams.h"
#include "masterdata/types/AttackType.h"

namespace solvane {

// Both bases are public because `PlayerPoolBase` receives an `IParams&` and reaches the visual
// half with a `dynamic_cast`. If `IVisualParams` were dropped or made private, that cast would
// give null, and the pool would silently use an ordinary view with no vertical offset.
class Params : public IParams, public IVisualParams {
public:
    // A default object has 10 HP and 1 attack, but its walking speed, attack interval and
    // animation speeds are 0 until the creator sets them.
    Params() = default;
    FighterVariationType variation() const override { return variation_; }
    // Changes the tag and no stat, so numbers that should differ for a variation have to be set
    // separately. `PlayerPoolBase::AddPlayer` reads the tag to pick the appearance effect and to
    // attach the Luminous one.
    void SetVariation(FighterVariationType value) { variation_ = value; }
    BigInteger maxHp() const override { return maxHp_; }
    // Unlike the other setters this one overrides an interface member, so code holding just an
    // `IParams` can change it. A fighter keeps its current HP apart from this value;
    // `UpdateLevelUpHp` reads `maxHp()` afresh when it plays the HP bar.
    void SetMaxHp(BigInteger value) override { maxHp_ = value; }
    BigInteger atk() const override { return atk_; }
    void SetAtk(BigInteger value) { atk_ = value; }
    float secsPerAtk() const override { return secsPerAtk_; }
    void SetSecsPerAtk(float value) { secsPerAtk_ = value; }
    float atkRange() const override { return atkRange_; }
    void SetAtkRange(float value) { atkRange_ = value; }
    float walkSpd() const override { return walkSpd_; }
    void SetWalkSpd(float value) { walkSpd_ = value; }
    int32_t guard() const override { return guard_; }
    // Whole numbers only: an argument of 2.7f is converted to 2 without an error. The neighbouring
    // `guardRate_` and `hpGuard_` are floats and keep their fraction.
    void SetGuard(int32_t value) { guard_ = value; }
    float guardRate() const override { return guardRate_; }
    void SetGuardRate(float value) { guardRate_ = value; }
    float hpGuard() const override { return hpGuard_; }
    void SetHpGuard(float value) { hpGuard_ = value; }
    AttackTargetType attackTargetType() const override { return attackTargetType_; }
    void SetAttackTargetType(AttackTargetType value) { attackTargetType_ = value; }
    float multipleRange() const override { return multipleRange_; }
    void SetMultipleRange(float value) { multipleRange_ = value; }
    SummonTiming summonTiming() const override { return summonTiming_; }
    void SetSummonTiming(SummonTiming value) { summonTiming_ = value; }
    int32_t maxSummon() const override { return maxSummon_; }
    void SetMaxSummon(int32_t value) { maxSummon_ = value; }
    int32_t summonIndex() const override { return summonIndex_; }
    void SetSummonIndex(int32_t value) { summonIndex_ = value; }
    float knockBack() const override { return knockBack_; }
    void SetKnockBack(float value) { knockBack_ = value; }
    float weight() const override { return weight_; }
    void SetWeight(float value) { weight_ = value; }
    float creationSecs() const override { return creationSecs_; }
    void SetCreationSecs(float value) { creationSecs_ = value; }
    int32_t criticalRate() const override { return criticalRate_; }
    void SetCriticalRate(int32_t value) { criticalRate_ = value; }
    float criticalDamageRate() const override { return criticalDamageRate_; }
    void SetCriticalDamageRate(float value) { criticalDamageRate_ = value; }
    float knockBackAttenuation() const override { return knockBackAttenuation_; }
    void SetKnockBackAttenuation(float value) { knockBackAttenuation_ = value; }
    float attackAnimMult() const override { return attackAnimMult_; }
    void SetAttackAnimMult(float value) { attackAnimMult_ = value; }
    float warpProp() const override { return warpProp_; }
    void SetWarpProp(float value) { warpProp_ = value; }
    float bossDamageUp() const override { return bossDamageUp_; }
    void SetBossDamageUp(float value) { bossDamageUp_ = value; }
    int32_t doubleAttackProp() const override { return doubleAttackProp_; }
    // The three double attack values are stored apart, and nothing here ties them together or
    // limits their sum.
    void SetDoubleAttackProp(int32_t value) { doubleAttackProp_ = value; }
    int32_t doubleAttack2Prop() const override { return doubleAttack2Prop_; }
    void SetDoubleAttack2Prop(int32_t value) { doubleAttack2Prop_ = value; }
    int32_t doubleAttack3Prop() const override { return doubleAttack3Prop_; }
    void SetDoubleAttack3Prop(int32_t value) { doubleAttack3Prop_ = value; }
    RarityType rarity() const override { return rarity_; }
    void SetRarity(RarityType value) { rarity_ = value; }
    FighterType type() const override { return type_; }
    void SetType(FighterType value) { type_ = value; }
    FighterCategory category() const override { return category_; }
    void SetCategory(FighterCategory value) { category_ = value; }
    FighterStrategy masterStrategy() const override { return masterStrategy_; }
    // `PlayerPoolBase::AddPlayer` passes this value to `SetParam` once, while placing the fighter,
    // so it has to be set before that call.
    void SetMasterStrategy(FighterStrategy value) { masterStrategy_ = value; }
    AttackType attackType() const override { return attackType_; }
    void SetAttackType(AttackType value) { attackType_ = value; }
    AttrType attr() const override { return attr_; }
    void SetAttr(AttrType value) { attr_ = value; }
    AttrType flightType() const override { return flightType_; }
    // Shares its type with `attr_` and the attack attributes, so the compiler accepts a value
    // meant for one of the others.
    void SetFlightType(AttrType value) { flightType_ = value; }
    // The span looks straight into `attackAttr_` without a copy. It stays valid while this object
    // lives and until the next `SetAttackAttr`, which can free the old buffer; a reader that keeps
    // the values longer must copy them. Until a list is set the span is empty, so check its size
    // before reading element 0.
    std::span<const AttrType> attackAttr() const override { return attackAttr_; }
    // Replaces the whole list: setting two attributes and then one leaves one. A temporary hands
    // its buffer over without copying the elements, while a named vector is copied unless the
    // caller moves it.
    void SetAttackAttr(std::vector<AttrType> value) { attackAttr_ = std::move(value); }
    BulletType bulletType() const override { return bulletType_; }
    void SetBulletType(BulletType value) { bulletType_ = value; }
    DamageType attackViewType() const override { return attackViewType_; }
    void SetAttackViewType(DamageType value) { attackViewType_ = value; }
    int32_t attackHitFrame() const override { return attackHitFrame_; }
    void SetAttackHitFrame(int32_t value) { attackHitFrame_ = value; }
    float animSpd() const override { return animSpd_; }
    void SetAnimSpd(float value) { animSpd_ = value; }
    float walkAnimSpd() const override { return walkAnimSpd_; }
    void SetWalkAnimSpd(float value) { walkAnimSpd_ = value; }
    float atkAnimSpd() const override { return atkAnimSpd_; }
    void SetAtkAnimSpd(float value) { atkAnimSpd_ = value; }
    // The string getters return copies, so a result outlives later setter calls and the object
    // itself, at the price of a string copy for each call.
    std::string attackSound() const override { return attackSound_; }
    void SetAttackSound(std::string value) { attackSound_ = std::move(value); }
    std::string dieSound() const override { return dieSound_; }
    void SetDieSound(std::string value) { dieSound_ = std::move(value); }
    bool isAutoCreation() const override { return isAutoCreation_; }
    void SetIsAutoCreation(bool value) { isAutoCreation_ = value; }
    float minOffsetY() const override { return minOffsetY_; }
    // `AddPlayer` draws a random offset between this and `maxOffsetY_` and adds it to a height of
    // 0.9. With -0.1 and 0.2 the soldier stands between 0.8 and 1.1; with both left at 0 it stands
    // at 0.9.
    void SetMinOffsetY(float value) { minOffsetY_ = value; }
    float maxOffsetY() const override { return maxOffsetY_; }
    void SetMaxOffsetY(float value) { maxOffsetY_ = value; }
    bool hasTemplateView() const override { return hasTemplateView_; }
    // True makes `RentPlayer` create a view for the special list instead of taking a pooled one.
    // Setting `viewTemplateKey_` does not switch this on.
    void SetHasTemplateView(bool value) { hasTemplateView_ = value; }
    int32_t uiScalePercent() const override { return uiScalePercent_; }
    void SetUiScalePercent(int32_t value) { uiScalePercent_ = value; }
    float centerX() const override { return centerX_; }
    void SetCenterX(float value) { centerX_ = value; }
    float centerY() const override { return centerY_; }
    void SetCenterY(float value) { centerY_ = value; }
    std::string iconKey() const override { return iconKey_; }
    void SetIconKey(std::string value) { iconKey_ = std::move(value); }
    std::string name() const override { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    std::string desc() const override { return desc_; }
    void SetDesc(std::string value) { desc_ = std::move(value); }
    std::string viewTemplateKey() const override { return viewTemplateKey_; }
    void SetViewTemplateKey(std::string value) { viewTemplateKey_ = std::move(value); }
    std::string attackAnimKey() const override { return attackAnimKey_; }
    void SetAttackAnimKey(std::string value) { attackAnimKey_ = std::move(value); }
    std::string idleAnimKey() const override { return idleAnimKey_; }
    void SetIdleAnimKey(std::string value) { idleAnimKey_ = std::move(value); }
    std::string dieAnimKey() const override { return dieAnimKey_; }
    void SetDieAnimKey(std::string value) { dieAnimKey_ = std::move(value); }
    std::string walkAnimKey() const override { return walkAnimKey_; }
    void SetWalkAnimKey(std::string value) { walkAnimKey_ = std::move(value); }
    std::string joyAnimKey() const override { return joyAnimKey_; }
    void SetJoyAnimKey(std::string value) { joyAnimKey_ = std::move(value); }
    std::string bulletAnimationKey() const override { return bulletAnimationKey_; }
    void SetBulletAnimationKey(std::string value) { bulletAnimationKey_ = std::move(value); }
    bool hasJoyAnimation() const override { return hasJoyAnimation_; }
    // Independent of `joyAnimKey_`: giving a key leaves this false until it is set too.
    void SetHasJoyAnimation(bool value) { hasJoyAnimation_ = value; }
    bool isPlayer() const override { return isPlayer_; }
    // The player, enemy and "you" flags do not clear one another. Turning a player into an enemy
    // takes two calls, and a default object has none of them set.
    void SetIsPlayer(bool value) { isPlayer_ = value; }
    bool isEnemy() const override { return isEnemy_; }
    void SetIsEnemy(bool value) { isEnemy_ = value; }
    bool isYouPlayer() const override { return isYouPlayer_; }
    void SetIsYouPlayer(bool value) { isYouPlayer_ = value; }
    int32_t masterIndex() const override { return masterIndex_; }
    // The default 0 is also the index of the first soldier kind. It does not disturb that kind's
    // count, because `PlayerPool::OnReturnInner` takes an index from `PlayerParams` and
    // `PlayerScaledParams` objects and ignores a plain `Params`.
    void SetMasterIndex(int32_t value) { masterIndex_ = value; }
    bool flipX() const override { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    float uiOffsetX() const override { return uiOffsetX_; }
    void SetUiOffsetX(float value) { uiOffsetX_ = value; }
    float uiOffsetY() const override { return uiOffsetY_; }
    void SetUiOffsetY(float value) { uiOffsetY_ = value; }

    // Members without a field: constants.
    float resist() const override { return 1.0f; }
    // Has no setter, so a fighter that needs another ratio needs a subclass overriding this
    // getter.
    float maxDashRatio() const override { return 1.0f; }
    // This rate and the two below stay 0 whatever `SetCriticalRate` stores.
    int32_t critical2Rate() const override { return 0; }
    int32_t critical100Rate() const override { return 0; }
    int32_t critical100RateSmall() const override { return 0; }
    float damageUpSmall() const override { return 0.0f; }

private:
    FighterVariationType variation_ = FighterVariationType::None;
    // One of three numeric fields that start above zero, with `atk_` at 1 and `atkRange_` at 0.1.
    BigInteger maxHp_ = BigInteger(10);
    BigInteger atk_ = BigInteger(1);
    float secsPerAtk_ = 0.0f;
    float atkRange_ = 0.1f;
    float walkSpd_ = 0.0f;
    int32_t guard_ = 0;
    float guardRate_ = 0.0f;
    float hpGuard_ = 0.0f;
    // For an enum, `{}` means the value 0, whichever enumerator holds it. Renumbering the
    // enumerators would therefore change the default of this field and of the others written the
    // same way.
    AttackTargetType attackTargetType_ = AttackTargetType{};
    float multipleRange_ = 0.0f;
    SummonTiming summonTiming_ = SummonTiming{};
    int32_t maxSummon_ = 0;
    int32_t summonIndex_ = 0;
    float knockBack_ = 0.0f;
    float weight_ = 0.0f;
    float creationSecs_ = 0.0f;
    int32_t criticalRate_ = 0;
    float criticalDamageRate_ = 0.0f;
    float knockBackAttenuation_ = 0.0f;
    float attackAnimMult_ = 0.0f;
    float warpProp_ = 0.0f;
    float bossDamageUp_ = 0.0f;
    int32_t doubleAttackProp_ = 0;
    int32_t doubleAttack2Prop_ = 0;
    int32_t doubleAttack3Prop_ = 0;
    RarityType rarity_ = RarityType{};
    FighterType type_ = FighterType{};
    FighterCategory category_ = FighterCategory{};
    FighterStrategy masterStrategy_ = FighterStrategy{};
    AttackType attackType_ = AttackType{};
    AttrType attr_ = AttrType{};
    AttrType flightType_ = AttrType{};
    // Owned by this object. Copying a `Params` copies the list, and spans taken from the source
    // still point into the source.
    std::vector<AttrType> attackAttr_;
    BulletType bulletType_ = BulletType{};
    DamageType attackViewType_ = DamageType{};
    int32_t attackHitFrame_ = 0;
    float animSpd_ = 0.0f;
    float walkAnimSpd_ = 0.0f;
    float atkAnimSpd_ = 0.0f;
    std::string attackSound_;
    std::string dieSound_;
    bool isAutoCreation_ = false;
    float minOffsetY_ = 0.0f;
    float maxOffsetY_ = 0.0f;
    bool hasTemplateView_ = false;
    int32_t uiScalePercent_ = 0;
    float centerX_ = 0.0f;
    float centerY_ = 0.0f;
    std::string iconKey_;
    std::string name_;
    std::string desc_;
    std::string viewTemplateKey_;
    std::string attackAnimKey_;
    std::string idleAnimKey_;
    std::string dieAnimKey_;
    std::string walkAnimKey_;
    std::string joyAnimKey_;
    std::string bulletAnimationKey_;
    bool hasJoyAnimation_ = false;
    bool isPlayer_ = false;
    bool isEnemy_ = false;
    bool isYouPlayer_ = false;
    int32_t masterIndex_ = 0;
    bool flipX_ = false;
    float uiOffsetX_ = 0.0f;
    float uiOffsetY_ = 0.0f;
};

}  // namespace solvane
