/*
 * Recomputes one soldier's base values from scratch in a fixed order: master row, the record's own
 * hook, level growth, then abilities. The steps pass their results on through the
 * PlayerParamValues inside the record, each reading what the one before left there, so the order
 * decides the outcome. The master step overwrites all the base values, which is what makes
 * repeated recomputation harmless. Running the level or ability step again without it would stack
 * the same growth a second time.
 */
#include "growth/IPlayerParamsExtension.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "growth/IPlayerParams.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {
namespace {

using A = AbilityType;

float F(int64_t total) {
    return static_cast<float>(total);
}

// Integer members take the low 32 bits of a total and wrap rather than overflow.
int32_t Low32(int64_t total) {
    return static_cast<int32_t>(total);
}
// For example, a total of 4294967301 adds just 5.
void AddLow32(int32_t& member, int64_t total) {
    member = static_cast<int32_t>(int64_t{member} + Low32(total));
}

// member x (total as a float + 100) / 100.
void Percent(BigInteger& member, int64_t total) {
    // A total of 50 turns 200 into 300, and 0 leaves the value as it is. Successive calls
    // compound: two totals of 50 give 2.25 times the value, not 2 times.
    member = member * (F(total) + 100.0f) / 100;
}

// A chance total as a whole percentage between 0 and 100.
int32_t Chance(int64_t total) {
    // Clamped before narrowing, so a total of 4294967296 becomes 100 instead of wrapping to 0.
    return Low32(std::clamp<int64_t>(total, 0, 100));
}

}  // namespace

void IPlayerParamsExtension::UpdateParam(IPlayerParams& param, int32_t newLevel,
                                         const PlayerParamMasterBase& master,
                                         int32_t indexOrUniqueId, const IGameMode& gameMode,
                                         AbilityManager& ability) {
    OnePlayData* one = gameMode.one();
    // Checked before the first write, so a mode without a run throws and leaves the record's
    // values as they were.
    if (!one) throw std::logic_error("IPlayerParamsExtension.UpdateParam: the mode has no run");
    const int32_t totalTypes = one->chara.GetTotalTypes();
    const bool unique = dynamic_cast<const UniquePlayerParams*>(&param) != nullptr;
    // Unique soldiers and an isYouPlayer record count as one, so the solitary bonuses in
    // ApplyAbility reach them however many fighters are out.
    const int32_t playerSize =
        unique || param.isYouPlayer() ? 1 : one->chara.GetPlayerSize(param.masterIndex());
    ApplyMaster(param, master);
    param.ApplyParamAfterMaster(newLevel, master, gameMode, ability);
    ApplyLevel(param, newLevel, gameMode);
    ApplyAbility(param, master, indexOrUniqueId, playerSize, totalTypes, ability);
}

void IPlayerParamsExtension::ApplyMaster(IPlayerParams& param,
                                         const PlayerParamMasterBase& master) {
    PlayerParamValues& p = param.values();
    const PlayerParamMasterBase& m = master;
    p.baseCost = m.baseCost;
    // Starts at 1 because the tap dash bonus is added to it: a total of 50 gives 1.5.
    p.maxDashRatio = 1;
    p.attackTargetType = m.attackTargetType;
    p.secsPerAtk = m.secsPerAtk;
    p.atkRange = m.atkRange;
    p.multipleRange = m.multipleRange;
    p.atk1 = BigInteger(m.atk);
    p.maxHp1 = BigInteger(m.hp);
    // A neutral factor for the three damage-down abilities, which multiply: totals of 20 and 50
    // leave 0.8 x 0.5 = 0.4, and a total above 100 stops at 0.
    p.resist = 1;
    p.walkSpd1 = m.walkSpd;
    p.guard = 0;
    p.guardRate = 0;
    p.hpGuard = 0;
    p.maxSummon = m.maxSummon;
    p.summonTiming = m.summonTiming;
    p.summonIndex = m.summonIndex;
    p.weight = m.weight;
    p.creationSecs = m.creationSecs;
    p.knockBack = m.knockBack;
    p.knockBackAttenuation = m.knockBackAttenuation;
    p.attackAnimMult = 1;
    p.criticalRate = SolvaneConst::criticalRate;
    p.criticalDamageRate = SolvaneConst::criticalDamageRate;
    p.critical2Rate = 0;
    p.critical100Rate = 0;
    p.critical100RateSmall = 0;
    p.damageUpSmall = 1;
    p.warpProp = 0;
    p.bossDamageUp = 0;
    p.doubleAttackProp = 0;
    p.doubleAttack2Prop = 0;
    p.doubleAttack3Prop = 0;
    p.maxSp = 0;
    p.attackSp = 0;
    p.recoverHp = 0;
    p.recoverSp = 0;
    p.resurrectionTime = 0;
}

void IPlayerParamsExtension::ApplyLevel(IPlayerParams& param, int32_t newLevel,
                                        const IGameMode& gameMode) {
    PlayerParamValues& p = param.values();
    // Reads the value it replaces, so the master row's attack and HP must be in place, with any
    // change by the hook, before the level is applied.
    p.atk1 = gameMode.CalcPlayerParam(p.atk1, newLevel);
    p.maxHp1 = gameMode.CalcPlayerParam(p.maxHp1, newLevel);
}

void IPlayerParamsExtension::ApplyAbility(IPlayerParams& param, const PlayerParamMasterBase& master,
                                          int32_t index, int32_t playerSize, int32_t totalTypes,
                                          const AbilityManager& ability) {
    const AbilityManager& a = ability;
    // Three steps read the registered manager itself, whatever manager was passed.
    const AbilityManager& g = Mgr::Ability();
    PlayerParamValues& p = param.values();
    const FighterType t = param.type();
    // Taken from the master row, while UpdateParam tells a unique soldier by the record's class;
    // the two must agree. It selects how index is read: as a unique id or as a player index.
    const bool u = master.uniqueSoldier();
    const int32_t i = index;

    // 1-5: speed, dash and reach.
    p.attackAnimMult =
        100.0f / F(g.Get(t, A::AtkPerSecUp) + g.GetInMode(i, A::AtkPerSecUp, u) + 100);
    // A negative total counts as 0, so this bonus can raise the ratio but not lower it.
    p.maxDashRatio += std::max(F(a.Get(i, A::TapDashUp, u)) / 100.0f, 0.0f);
    // The bonus divides the interval: a total of 25 turns 1 second into 0.8, and 100 halves it.
    p.secsPerAtk = p.secsPerAtk * 100.0f / F(a.Get(param, A::AtkPerSecUp) + 100);
    p.atkRange = p.atkRange * (F(a.Get(param, A::AttackRangeUp)) + 100.0f) / 100.0f;
    p.multipleRange = p.multipleRange * (F(a.Get(param, A::MultipleRangeUp)) + 100.0f) / 100.0f;

    // 6: attack, one factor at a time.
    Percent(p.atk1, a.GetInMode(param, A::AtkUp));
    for (A type : {A::AtkUpCook, A::AtkUp2, A::AtkUp3, A::AtkUp4, A::AtkUp5})
        Percent(p.atk1, a.GetInMode(t, type));
    Percent(p.atk1, a.GetInMode(i, A::PlayerAtkUp, u));
    Percent(p.atk1, a.GetInMode(param, A::AtkUpSoldier));
    // These two totals are added before they multiply, so 20 and 30 give 1.5 times the attack; as
    // separate factors they would give 1.56.
    Percent(p.atk1,
            a.GetInMode(param, A::BufAtkUp) + a.GetInMode(param.rarity(), A::AtkAndHpUpFaith));
    Percent(p.atk1, a.Get(i, A::PlayerAtkUpDemon, u));
    // The bonus grows with the run's number of types: a total of 2 with 5 types adds 10 percent.
    Percent(p.atk1, a.Get(param, A::AtkUpTypes) * totalTypes);
    Percent(p.atk1, a.GetInMode(t, A::AtkUpUnique));
    if (!u) {
        Percent(p.atk1, a.GetInMode(param, A::AtkUpNonUnique));
        Percent(p.atk1, a.GetInMode(param, A::AtkAndHpUpNonUnique));
    }

    // 7: maximum HP the same way.
    Percent(p.maxHp1, a.GetInMode(param, A::HpUp));
    for (A type : {A::HpUpCook, A::HpUp2, A::HpUp3, A::HpUp4, A::HpUp5})
        Percent(p.maxHp1, a.GetInMode(t, type));
    Percent(p.maxHp1, a.GetInMode(i, A::PlayerHpUp, u));
    Percent(p.maxHp1, a.GetInMode(param, A::HpUpSoldier));
    Percent(p.maxHp1,
            a.GetInMode(param, A::BufHpUp) + a.GetInMode(param.rarity(), A::AtkAndHpUpFaith));
    Percent(p.maxHp1, a.Get(param, A::HpUpTypes) * totalTypes);
    Percent(p.maxHp1, a.GetInMode(t, A::HpUpUnique));
    if (!u) {
        Percent(p.maxHp1, a.GetInMode(param, A::HpUpNonUnique));
        Percent(p.maxHp1, a.GetInMode(param, A::AtkAndHpUpNonUnique));
    }

    // 8: alone on the lane.
    if (playerSize == 1) {
        Percent(p.atk1, a.Get(param, A::SolitaryAtkUp));
        Percent(p.maxHp1, a.Get(param, A::SolitaryHpUp));
    }

    // 9-24: defence, guards, summons, weight, rebirth, criticals and extra hits.
    for (A type : {A::DamageDown, A::DamageDownUnique1, A::DamageDownUnique2})
        p.resist = p.resist * std::max(100.0f - F(a.Get(param, type)), 0.0f) / 100.0f;
    p.hpGuard = F(a.Get(param, A::GuardByHp)) / 10.0f;
    // Percent and per-mille totals join in one factor: 10 and 5 give 10 + 0.5 + 100, or 110.5
    // percent.
    p.walkSpd1 = p.walkSpd1 *
                 (F(a.GetInModeWalk(param, A::WalkSpdUp)) +
                  F(a.GetInModeWalk(param, A::WalkSpdUpPerMille)) / 10.0f + 100.0f) /
                 100.0f;
    AddLow32(p.guard, a.Get(param, A::Guard));
    // Combines two independent chances by multiplying what each lets through, so 20 and 50 give 1
    // - 0.8 x 0.5 = 0.6 and not 0.7. It replaces the earlier value instead of adding to it.
    p.guardRate = 1.0f - (1.0f - F(g.Get(param, A::GuardUp)) / 100.0f) *
                             (1.0f - F(g.Get(param, A::GuardUpUnique)) / 100.0f);
    AddLow32(p.maxSummon, a.Get(param, A::SummonUp));
    p.weight = p.weight * (F(a.Get(param, A::WeightUp)) + 100.0f) / 100.0f;
    // The two reductions are summed first, so 30 and 20 halve the time; from 100 upward the time
    // is 0 and cannot turn negative.
    p.creationSecs = p.creationSecs *
                     std::max(100.0f - F(g.Get(master.type, A::SolderRebirthTime) +
                                         g.GetInMode(master.index, A::PlayerSoldierRebirthTime, u)),
                              0.0f) /
                     100.0f;
    p.knockBack = p.knockBack * (F(a.Get(param, A::KnockbackUp)) + 100.0f) / 100.0f;
    AddLow32(p.criticalRate, a.Get(param, A::CriticalUp));
    p.criticalDamageRate += F(a.GetInMode(param, A::CriticalDamageUp)) / 100.0f;
    AddLow32(p.critical2Rate, a.Get(param, A::Critical2RateUp));
    AddLow32(p.critical100Rate, a.Get(param, A::Critical100RateUp));
    p.critical100RateSmall = Low32(a.Get(param, A::Critical100RateUpSmall));
    // The two small-damage bonuses compound from the starting value of 1: totals of 50 and 20 give
    // 1.5 x 1.2 = 1.8.
    p.damageUpSmall = p.damageUpSmall * (F(a.Get(param, A::DamageUpSmall)) / 100.0f + 1.0f);
    p.damageUpSmall = p.damageUpSmall * (F(a.Get(param, A::DamageUpSmallUnique)) / 100.0f + 1.0f);
    p.warpProp += F(a.Get(param, A::WarpFrontLine));
    p.bossDamageUp += F(a.Get(param, A::BossDamageUp));
    // Each of the three chances is clamped on its own before it is added to what the earlier steps
    // left.
    p.doubleAttackProp += Chance(a.Get(param, A::DoubleAttack));
    p.doubleAttack2Prop += Chance(a.Get(param, A::DoubleAttack2));
    p.doubleAttack3Prop += Chance(a.Get(param, A::DoubleAttack3));
}

}  // namespace solvane
