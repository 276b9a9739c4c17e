/*
 * Holds one monster's numbers in two layers. Values that level, abilities or variation can change
 * are copied into own fields, while fixed traits, sounds and asset keys are read through the
 * master pointer on each call. CopyFrom sets both layers, so it must run, directly or through
 * UpdateParam, before the getters describe a real monster. Until then the row getters return
 * neutral defaults instead of touching a null row.
 */
#pragma once
// The parameter record of one monster on the lane, rebuilt each time a monster is put on the
// lane: copied from its row, raised to its level by the running mode, lowered by the player's
// monster-weakening abilities and last scaled by its variation. The fighter, the damage rules
// and the view read it exactly as they read a soldier's parameters.
#include <cstdint>
#include <span>
#include <string>

#include "battle/IParams.h"
#include "battle/IVisualParams.h"
#include "masterdata/MonsterParamTable.h"

namespace solvane {

// Named here only for pointers and references, so their headers are not needed by those who
// include this one.
class IGameMode;
class AbilityManager;
class Fighter;

// Implements both interfaces in one object, so the battle and the drawing code see the same row
// and the same variation.
class MonsterParams : public IParams, public IVisualParams {
public:
    // Rebuilds the whole record for the monster row at `index` and `level`.
    void UpdateParam(int32_t index, int32_t level, const IGameMode* gameMode,
                     const AbilityManager* ability, FighterVariationType variationType);
    // The same for a row at hand (the table row the index names).
    void UpdateParam(const MonsterParamMaster& row, int32_t level, const IGameMode* gameMode,
                     const AbilityManager* ability, FighterVariationType variationType);
    // Back to the row's base values.
    void CopyFrom(const MonsterParamMaster& row);
    // Scales for a Giant or SuperGiant (exact values only) and stores the variation.
    void UpdateVariation(FighterVariationType variationType);
    // The boss whose fight widens the world camera.
    bool IsDistantCameraBattle() const;

    // The monster's parameters behind a fighter; parameters of another class are a programming
    // fault (std::bad_cast).
    static MonsterParams& Of(const Fighter& fighter);

    // --- own fields ---
    FighterVariationType variation_ = FighterVariationType::None;
    // These starting values hold only until the first CopyFrom, which overwrites them.
    BigInteger maxHp_ = BigInteger(10);
    BigInteger atk_ = BigInteger(1);
    float secsPerAtk_ = 0;
    float atkRange_ = 0.1f;
    float walkSpd_ = 0;
    // CopyFrom sets the three guard fields to 0, so a monster has no guard unless something writes
    // them after that.
    int32_t guard_ = 0;
    float guardRate_ = 0;
    float hpGuard_ = 0;
    AttackTargetType attackTargetType_ = AttackTargetType{};
    float multipleRange_ = 0;
    SummonTiming summonTiming_ = SummonTiming{};
    int32_t maxSummon_ = 0;
    int32_t summonIndex_ = 0;
    float knockBack_ = 0;
    float weight_ = 0;
    // Copied from the row; for a monster this is the wait between death and fade-out, not a spawn
    // interval.
    float creationSecs_ = 10;
    // Both critical values come from the shared constants in CopyFrom, not from the row, so
    // monsters start with the same ones.
    int32_t criticalRate_ = 0;
    float criticalDamageRate_ = 0;
    float knockBackAttenuation_ = 0;
    // Stays 0 until CopyFrom sets it to 1, the neutral factor.
    float attackAnimMult_ = 0;
    float warpProp_ = 0;
    float bossDamageUp_ = 0;
    int32_t doubleAttackProp_ = 0;
    int32_t doubleAttack2Prop_ = 0;
    int32_t doubleAttack3Prop_ = 0;
    // The row last copied from, not owned here. Null means no monster has been set yet, which is
    // why the getters below test it.
    const MonsterParamMaster* master = nullptr;

    // --- IParams ---
    FighterVariationType variation() const override { return variation_; }
    BigInteger maxHp() const override { return maxHp_; }
    // Replaces the scaled value outright and lasts until the next CopyFrom, so a change meant to
    // stay must come after UpdateParam.
    void SetMaxHp(BigInteger value) override { maxHp_ = value; }
    BigInteger atk() const override { return atk_; }
    // Not part of IParams: this and SetMultipleRange need a MonsterParams in hand, for instance
    // from Of. Like SetMaxHp, both are undone by the next rebuild.
    void SetAtk(BigInteger value) { atk_ = value; }
    void SetMultipleRange(float value) { multipleRange_ = value; }
    // A monster takes hits at full strength; the factor does not depend on row or variation.
    float resist() const override { return 1.0f; }
    float secsPerAtk() const override { return secsPerAtk_; }
    float atkRange() const override { return atkRange_; }
    float walkSpd() const override { return walkSpd_; }
    // Fixed, because the dash built up by taps belongs to the hero.
    float maxDashRatio() const override { return 1.0f; }
    int32_t guard() const override { return guard_; }
    float guardRate() const override { return guardRate_; }
    float hpGuard() const override { return hpGuard_; }
    AttackTargetType attackTargetType() const override { return attackTargetType_; }
    float multipleRange() const override { return multipleRange_; }
    SummonTiming summonTiming() const override { return summonTiming_; }
    int32_t maxSummon() const override { return maxSummon_; }
    int32_t summonIndex() const override { return summonIndex_; }
    // The three chances are copied straight from the row; abilities and variation in UpdateParam
    // leave them alone.
    int32_t doubleAttackProp() const override { return doubleAttackProp_; }
    int32_t doubleAttack2Prop() const override { return doubleAttack2Prop_; }
    int32_t doubleAttack3Prop() const override { return doubleAttack3Prop_; }
    float knockBack() const override { return knockBack_; }
    // Includes the variation's factor: a row weight of 2 reads as 3.6 for a Giant and 6 for a
    // SuperGiant.
    float weight() const override { return weight_; }
    float creationSecs() const override { return creationSecs_; }
    int32_t criticalRate() const override { return criticalRate_; }
    float criticalDamageRate() const override { return criticalDamageRate_; }
    // Monsters have only the basic critical; the further critical chances are fixed at 0.
    int32_t critical2Rate() const override { return 0; }
    int32_t critical100Rate() const override { return 0; }
    int32_t critical100RateSmall() const override { return 0; }
    // The factor counts only above 1, so 0 means no bonus rather than no damage.
    float damageUpSmall() const override { return 0; }
    float knockBackAttenuation() const override { return knockBackAttenuation_; }
    float warpProp() const override { return warpProp_; }
    float bossDamageUp() const override { return bossDamageUp_; }
    // Without a row this and the similar getters return the enum's zero value, whatever name that
    // value has.
    RarityType rarity() const override { return master ? master->rarity : RarityType{}; }
    // The one enum getter with a named fallback, so a record without a row still reports itself as
    // a monster.
    FighterType type() const override { return master ? master->type : FighterType::Monster; }
    FighterCategory category() const override {
        return master ? master->category : FighterCategory{};
    }
    FighterStrategy masterStrategy() const override {
        return master ? master->strategy : FighterStrategy{};
    }
    AttrType attr() const override { return master ? master->attr : AttrType{}; }
    AttrType flightType() const override { return master ? master->flightType : AttrType{}; }
    // The span looks into the row's own list without copying it, so it is valid only as long as
    // the row and that list are unchanged. Without a row it is empty, which callers must accept
    // anyway.
    std::span<const AttrType> attackAttr() const override {
        return master ? std::span<const AttrType>(master->attackAttr) : std::span<const AttrType>();
    }
    BulletType bulletType() const override { return master ? master->bulletType : BulletType{}; }
    DamageType attackViewType() const override {
        return master ? master->attackViewType : DamageType{};
    }
    int32_t attackHitFrame() const override { return master ? master->attackHitFrame : 0; }
    // False without a row, since the test of master comes first and stops the read.
    bool isAutoCreation() const override { return master && master->isAutoCreation; }
    // The side is fixed by the class, not read from the row, so these three hold even before a row
    // is set.
    bool isPlayer() const override { return false; }
    bool isEnemy() const override { return true; }
    bool isYouPlayer() const override { return false; }
    // The -1 matches the interface's mark for having no master row; 0 would name a real one.
    int32_t masterIndex() const override { return master ? master->index : -1; }
    // Outside IParams, so callers need the concrete class to read the experience value. It is the
    // row's plain number, not scaled by level or variation here.
    int32_t exp() const { return master ? master->exp : 0; }

    // --- IVisualParams ---
    float attackAnimMult() const override { return attackAnimMult_; }
    bool flipX() const override { return master && master->flipX; }
    // Decides whether an attack damages, heals or buffs; the battle reads it too, so changing it
    // alters more than the drawing.
    AttackType attackType() const override { return master ? master->attackType : AttackType{}; }
    float animSpd() const override { return master ? master->animSpd : 0.0f; }
    float walkAnimSpd() const override { return master ? master->walkAnimSpd : 0.0f; }
    float atkAnimSpd() const override { return master ? master->atkAnimSpd : 0.0f; }
    // Both branches become a std::string, so the caller gets its own copy, empty when there is no
    // row.
    std::string attackSound() const override { return master ? master->attackSound : ""; }
    std::string dieSound() const override { return master ? master->dieSound : ""; }
    float minOffsetY() const override { return master ? master->minOffsetY : 0.0f; }
    float maxOffsetY() const override { return master ? master->maxOffsetY : 0.0f; }
    bool hasTemplateView() const override { return master && master->hasTemplateView; }
    // The fallback is 100 percent rather than 0, so a record without a row keeps its normal size.
    int32_t uiScalePercent() const override { return master ? master->uiScalePercent : 100; }
    float centerX() const override { return master ? master->centerX : 0.0f; }
    float centerY() const override { return master ? master->centerY : 0.0f; }
    // The texts and keys from here on are asked of the row at each call, not stored in this
    // record.
    std::string iconKey() const override { return master ? master->iconKey() : ""; }
    std::string name() const override { return master ? master->name() : ""; }
    std::string desc() const override { return master ? master->desc() : ""; }
    std::string viewTemplateKey() const override { return master ? master->viewTemplateKey() : ""; }
    // The row picks the key for the stored variation, so UpdateVariation must have run before the
    // view asks. CopyFrom alone sets the variation back to None, and the five animation keys
    // follow it.
    std::string attackAnimKey() const override {
        return master ? master->GetAttackAnimKey(variation_) : "";
    }
    std::string idleAnimKey() const override {
        return master ? master->GetIdleAnimKey(variation_) : "";
    }
    std::string dieAnimKey() const override {
        return master ? master->GetDieAnimKey(variation_) : "";
    }
    std::string walkAnimKey() const override {
        return master ? master->GetWalkAnimKey(variation_) : "";
    }
    std::string joyAnimKey() const override {
        return master ? master->GetJoyAnimKey(variation_) : "";
    }
    // Unlike the animation keys this takes no variation, so a Giant uses the same bullet key as
    // the plain monster.
    std::string bulletAnimationKey() const override {
        return master ? master->GetBulletAnimationKey() : "";
    }
    // False without a row; it does not depend on the variation, though joyAnimKey does.
    bool hasJoyAnimation() const override { return master && master->HasJoyAnimation(); }
    float uiOffsetX() const override { return master ? master->uiOffsetX : 0.0f; }
    float uiOffsetY() const override { return master ? master->uiOffsetY : 0.0f; }
};

}  // namespace solvane
