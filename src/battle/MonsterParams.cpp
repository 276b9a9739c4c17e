/*
 * Builds a monster's battle numbers in a fixed order: row values, level, abilities, variation.
 * UpdateParam starts from a full CopyFrom, so nothing scaled for an earlier monster carries over,
 * and each later step multiplies what the one before left. The view and type getters read the row
 * that CopyFrom remembers.
 */
#include "battle/MonsterParams.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "battle/Fighter.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterTables.h"
#include "modes/IGameMode.h"

namespace solvane {

namespace {

// Without an ability manager every reduction is 0, so the values pass unchanged.
float AbilityAsFloat(const AbilityManager* ability, AbilityType type) {
    return ability ? static_cast<float>(ability->Get(type)) : 0.0f;
}

}  // namespace

void MonsterParams::CopyFrom(const MonsterParamMaster& row) {
    variation_ = FighterVariationType::None;
    maxHp_ = BigInteger(row.hp);
    atk_ = BigInteger(row.atk);
    secsPerAtk_ = row.secsPerAtk;
    atkRange_ = row.atkRange;
    walkSpd_ = row.walkSpd;
    attackTargetType_ = row.attackTargetType;
    multipleRange_ = row.multipleRange;
    summonTiming_ = row.summonTiming;
    maxSummon_ = row.maxSummon;
    summonIndex_ = row.summonIndex;
    knockBack_ = row.knockBack;
    weight_ = row.weight;
    creationSecs_ = row.creationSecs;
    knockBackAttenuation_ = row.knockBackAttenuation;
    doubleAttackProp_ = row.doubleAttackProp;
    doubleAttack2Prop_ = row.doubleAttack2Prop;
    doubleAttack3Prop_ = row.doubleAttack3Prop;
    // No row column feeds these, so they are reset here to keep a reused record from carrying old
    // values.
    guard_ = 0;
    guardRate_ = 0;
    hpGuard_ = 0;
    warpProp_ = 0;
    bossDamageUp_ = 0;
    attackAnimMult_ = 1;
    criticalRate_ = SolvaneConst::criticalRate;
    criticalDamageRate_ = SolvaneConst::criticalDamageRate;
    // Only the address is kept, so the row must outlive this record's use of it.
    master = &row;
}

void MonsterParams::UpdateParam(int32_t index, int32_t level, const IGameMode* gameMode,
                                const AbilityManager* ability, FighterVariationType variationType) {
    const MonsterParamTable* table = MasterTables::monsterTable();
    if (!table) throw std::logic_error("MonsterParams.UpdateParam: no monster table is loaded");
    // The index picks a row of the loaded table; the overload below does the work.
    UpdateParam((*table)[index], level, gameMode, ability, variationType);
}

void MonsterParams::UpdateParam(const MonsterParamMaster& row, int32_t level,
                                const IGameMode* gameMode, const AbilityManager* ability,
                                FighterVariationType variationType) {
    CopyFrom(row);
    // The mode works on the fresh base values, so the reductions below apply to the levelled ones.
    // Without a mode the row's values stand.
    if (gameMode) gameMode->CalcMonsterParam(*this, level, row);

    // The two plain reductions pass through the mode (the defence mode cancels them) and may
    // bring a value to 0; the four capped ones take at most half each.
    auto throughMode = [&](AbilityType type) {
        const int64_t sum = ability ? ability->Get(type) : 0;
        return static_cast<float>(gameMode ? gameMode->AffectMParamDown(sum) : sum);
    };
    auto capped = [&](AbilityType type) {
        return 100.0f - std::min(AbilityAsFloat(ability, type), 50.0f);
    };
    // The floor of 0 keeps a reduction above 100 from turning attack negative.
    atk_ = atk_ * std::max(100.0f - throughMode(AbilityType::MonsterAtkDown), 0.0f) / 100;
    maxHp_ = maxHp_ * std::max(100.0f - throughMode(AbilityType::MonsterHpDown), 0.0f) / 100;
    // Reductions multiply rather than add: attack 1000 with a plain 30 becomes 700, and a second
    // ability of 80, capped at 50, leaves 350.
    atk_ = atk_ * capped(AbilityType::MonsterAtkDown2) / 100;
    maxHp_ = maxHp_ * capped(AbilityType::MonsterHpDown2) / 100;
    // At their caps the two hp abilities together leave a quarter of the hp, not zero.
    maxHp_ = maxHp_ * capped(AbilityType::MonsterHpDown3) / 100;
    walkSpd_ = walkSpd_ * capped(AbilityType::MonsterSpdDown) / 100.0f;

    // Last, because it scales the weakened values: 100 hp after the reductions becomes 700 for a
    // Giant and 2000 for a SuperGiant.
    UpdateVariation(variationType);
}

void MonsterParams::UpdateVariation(FighterVariationType variationType) {
    // The factors multiply the current fields, so a second call without CopyFrom scales them
    // again. Giants hit harder and last longer but walk and attack more slowly.
    if (variationType == FighterVariationType::Giant) {
        atk_ = atk_ * 3;
        maxHp_ = maxHp_ * 7;
        walkSpd_ *= 0.65f;
        knockBack_ *= 1.5f;
        weight_ *= 1.8f;
        secsPerAtk_ *= 1.5f;
    } else if (variationType == FighterVariationType::SuperGiant) {
        atk_ = atk_ * 5;
        maxHp_ = maxHp_ * 20;
        walkSpd_ *= 0.5f;
        knockBack_ *= 3.0f;
        weight_ *= 3.0f;
        secsPerAtk_ *= 2.0f;
    }
    variation_ = variationType;
}

bool MonsterParams::IsDistantCameraBattle() const {
    return master && master->key == "aurgelmir_ver2";
}

MonsterParams& MonsterParams::Of(const Fighter& fighter) {
    // The pointer form of dynamic_cast yields null both for another class and for a null param, so
    // both end in std::bad_cast.
    auto* params = dynamic_cast<MonsterParams*>(fighter.param);
    if (!params) throw std::bad_cast();
    return *params;
}

}  // namespace solvane
