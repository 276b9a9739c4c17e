#pragma once
// The battle numbers of the unique soldier standing in one party slot. Most base values come
// from the soldier's own status levels, so two soldiers of one master row fight differently. The
// chara manager makes one per slot once and refills it in place when the slot's soldier, its run
// level or the abilities change; it never owns the soldier, its row or the run's slot record.
// The fighter-facing getters add the boosts of the moment (the attack and walk skills and the
// potion) on every read, so a potion that starts or ends needs no refill.
#include <cstdint>
#include <string>

#include "battle/IVisualParams.h"
#include "battle/UniquePlayerFighter.h"
#include "growth/IPlayerParams.h"
#include "masterdata/types/AttackType.h"
#include "masterdata/types/BattleStatusType.h"

namespace solvane {

class OnePlayUniqueSoldierData;
class UniquePlayerParamMaster;
class UniqueSoldierData;

class UniquePlayerParams : public IPlayerParams, public IVisualParams, public IUniqueFighterParams {
public:
    UniquePlayerParams() = default;
    // Every number, the row and the soldier; the slot record and the slot number stay.
    UniquePlayerParams(const UniquePlayerParams& copied) { CopyFrom(copied); }
    UniquePlayerParams& operator=(const UniquePlayerParams& copied) {
        CopyFrom(copied);
        return *this;
    }
    void CopyFrom(const UniquePlayerParams& copied);

    // Refills the record for the soldier uniqueId standing in the slot at the run level. A
    // soldier whose file cannot be loaded leaves every value as it was.
    void Update(int32_t formingIndex, int32_t uniqueId, int32_t newLevel, const IGameMode& gameMode,
                AbilityManager& ability);

    // IPlayerParams
    PlayerParamValues& values() override { return values_; }
    const PlayerParamValues& values() const override { return values_; }
    // The soldier's own step: the status values, the row's stamina and revival values, and the
    // soldier's own stamina abilities.
    void ApplyParamAfterMaster(int32_t newLevel, const PlayerParamMasterBase& master,
                               const IGameMode& gameMode, AbilityManager& ability) override;

    // An empty slot has no row (the other values are the last soldier's and are not read).
    bool hasMaster() const { return master != nullptr; }
    void ClearMaster() { master = nullptr; }
    UniqueSoldierData* soldierData() const { return uniqueSoldier; }

    // IUniqueFighterParams: the stamina and revival values the unique fighter reads.
    int32_t uniqueId() const override;
    bool IsImmortal() const override;
    float maxSp() const override { return values_.maxSp; }
    float attackSp() const override { return values_.attackSp; }
    float reduceAttackSp() const override { return reduceAttackSp_; }
    float spAttackMultiplier() const override { return spAttackMultiplier_; }
    float recoverSp() const override { return values_.recoverSp; }
    float recoverHp() const override { return values_.recoverHp; }
    float spGuard() const override { return spGuard_; }
    float resurrectionTime() const override { return values_.resurrectionTime; }

    const UniquePlayerParamMaster* master = nullptr;
    UniqueSoldierData* uniqueSoldier = nullptr;
    OnePlayUniqueSoldierData* oneUniqueData = nullptr;
    int32_t formingIndex = 0;
    // Stays None: no step sets it for a unique soldier.
    FighterType fighterType = FighterType::None;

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
    bool isAutoCreation() const override { return false; }
    bool isPlayer() const override { return true; }
    bool isEnemy() const override { return false; }
    bool isYouPlayer() const override { return false; }
    int32_t masterIndex() const override;

    // Looks: the row's, with the animation keys never in the elite form; the name is the
    // soldier's own.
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
    bool hasTemplateView() const override { return false; }
    int32_t uiScalePercent() const override;
    float centerX() const override;
    float centerY() const override;
    float uiOffsetX() const override;
    float uiOffsetY() const override;
    std::string iconKey() const override;
    std::string name() const override;
    std::string desc() const override;
    std::string viewTemplateKey() const override;
    std::string bulletAnimationKey() const override;
    bool hasJoyAnimation() const override;
    std::string attackAnimKey() const override;
    std::string idleAnimKey() const override;
    std::string dieAnimKey() const override;
    std::string walkAnimKey() const override;
    std::string joyAnimKey() const override;

private:
    // Reading a row-derived member before the first Update is a programming fault.
    const UniquePlayerParamMaster& Row() const;
    float ApplyBasicStatus(BattleStatusType type) const;

    PlayerParamValues values_;
    // Totals of the soldier's own abilities.
    float spGuard_ = 0;
    float reduceAttackSp_ = 0;
    float spAttackMultiplier_ = 0;
};

}  // namespace solvane
