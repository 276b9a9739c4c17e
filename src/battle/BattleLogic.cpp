/*
 * Drives a fighter's attack from cooldown to hit, picks targets along the lane and works out
 * damage. CheckAttack starts a swing and, on a later call, resolves it as a bullet, a summon or a
 * direct attack. Both AttackSingle overloads leave the arithmetic, the defender's hp and the knock
 * back to ReflectSingle, then raise the battle events and handle death. AttackMultiple spreads one
 * attack over the neighbours ChooseMultipleTargets finds. The events and the cached target list
 * live in one shared State.
 */
#include "battle/BattleLogic.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleServices.h"
#include "battle/BattleView.h"
#include "battle/CharaViewSequence.h"
#include "battle/Fighter.h"
#include "battle/GameTime.h"
#include "battle/IParams.h"
#include "battle/IVisualParams.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "masterdata/AttributionMatrix.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/EnumFlags.h"

namespace solvane {

namespace {

// A fighter without visual parameters attacks with plain damage.
AttackType VisualAttackType(const Fighter& fighter) {
    const IVisualParams* visual = fighter.visualParams();
    return visual != nullptr ? visual->attackType() : AttackType::Damage;
}

// There are two sides, monsters and everyone else.
bool Opponents(const Fighter& a, const Fighter& b) {
    return a.isMonster() != b.isMonster();
}

}  // namespace

BattleLogic::State& BattleLogic::state() {
    return BattleService<State>();
}

bool BattleLogic::PercentRoll(int32_t p) {
    return Utils::BinaryChoose100A(static_cast<float>(p));
}

bool BattleLogic::FractionRoll(float p) {
    return Utils::BinaryChoose1A(p);
}

// --- attack cycle -------------------------------------------------------------------------------

void BattleLogic::CheckAttack(Fighter& attacker) {
    // A fighter is either in a swing or waiting for the next one, told apart by isAttacking. A
    // swing is finished in a later call than the one that started it, so this has to be called
    // repeatedly.
    if (!attacker.view->isActive() || attacker.hp <= 0.0) return;
    const float now = GameTime::time();
    const IParams& p = *attacker.param;
    // Multiplying both positions by the direction lets one comparison serve both ways of facing.
    // With direction -1, the attacker at 10 and a reach of 3, a target at 8 gives -8 < -7 and is
    // hit; one at 6 gives -6 < -7 and is not.
    const float dir = attacker.Direction();
    if (attacker.isAttacking) {
        if (!(attacker.attackHitTime < now)) return;  // the hit has not come yet
        // Cleared before the reach is tested, so a swing that misses is over as well.
        attacker.isAttacking = false;
        Fighter* hitTarget = attacker.target;
        // The target may have been lost since the swing began. A replacement must be within the
        // plain reach, without the tolerance granted below; otherwise the old target stays.
        if (hitTarget == nullptr || !hitTarget->IsTarget()) {
            Fighter* next = attacker.CheckNextTarget();
            if (next != nullptr &&
                next->x * dir < p.atkRange() * attacker.atkRangeMult + attacker.x * dir) {
                attacker.target = next;
                hitTarget = next;
            }
        }
        // The reach when the hit lands has a tolerance of 0.15.
        if (hitTarget == nullptr ||
            !(hitTarget->x * dir < 0.15f + p.atkRange() * attacker.atkRangeMult + attacker.x * dir))
            return;
        if (p.bulletType() != BulletType::None) {
            attacker.OnConsumeAttackSp();
            attacker.FireBullet(attacker.target);
            return;
        }
        Fighter* target = attacker.target;
        // Asked again because the search above may have found no replacement. Then nothing is hit
        // and OnConsumeAttackSp is not called.
        if (target != nullptr && target->IsTarget()) {
            attacker.OnConsumeAttackSp();
            if (p.summonTiming() == SummonTiming::Attack)
                ExecuteSummon(attacker);
            else
                attacker.ExecuteAttack(target, p.attackViewType());
        }
        return;
    }
    // StartAttacking leaves the state at Attacking, so the next swing needs the state back at
    // InBattle as well as the cooldown run out.
    if (CheckAttackTiming(attacker) && attacker.target != nullptr && attacker.target->IsTarget() &&
        attacker.currentState() == CharaViewState::InBattle)
        StartAttacking(attacker, *attacker.target);
}

// The buff divides the waiting time: 2 seconds per attack with a buff of 1.0 becomes 1 second.
bool BattleLogic::CheckAttackTiming(const Fighter& fighter) {
    return GameTime::time() > fighter.prevAttackTime +
                                  fighter.param->secsPerAtk() / (1.0f + fighter.atkSpdUpBuffValue);
}

// The view decides how long the blow takes to land. The cooldown counts from the start of the
// swing, so that delay is part of the interval and not added to it. The caller must have checked
// the defender.
void BattleLogic::StartAttacking(Fighter& attacker, Fighter& defender) {
    const AttackInfo info{defender.view, attacker.view->attackType()};
    attacker.isAttacking = true;
    attacker.SetCurrentState(CharaViewState::Attacking);
    const float delay = attacker.view->PlayAttack(info);
    attacker.attackHitTime = GameTime::time() + delay;
    attacker.target = &defender;
    attacker.prevAttackTime = GameTime::time();
}

// Returns the shared cached list, valid until the next call clears it. The centre target comes
// first, then opponents towards higher x, then those towards lower x. The early breaks rely on the
// links being ordered by x.
const std::vector<Fighter*>& BattleLogic::ChooseMultipleTargets(const Fighter& attacker,
                                                                Fighter* centerTarget) {
    std::vector<Fighter*>& list = state().cachedTargetList;
    list.clear();
    if (centerTarget == nullptr || !centerTarget->isActive) return list;
    list.push_back(centerTarget);
    const float range = attacker.param->multipleRange();
    // The cap includes the centre target: 64 for a monster with a range above 1.1, otherwise 32.
    const int32_t cap = range > 1.1f && attacker.isMonster() ? 64 : 32;
    int32_t count = 1;
    const float centerX = centerTarget->x;
    for (LinkElem* n = centerTarget->Next(); count < cap && n != nullptr && !n->IsEnd();
         n = n->Next()) {
        Fighter* f = n->Value();
        if (!(f->x < centerX + range)) break;
        if (f->hp <= 0.0) continue;
        if (Opponents(attacker, *f)) {
            list.push_back(f);
            ++count;
        }
    }
    // This side gets only the places the first walk left free; if that one reached the cap,
    // nothing is added here.
    for (LinkElem* n = centerTarget->Prev(); count < cap && n != nullptr && !n->IsEnd();
         n = n->Prev()) {
        Fighter* f = n->Value();
        if (!(f->x > centerX - range)) break;
        if (f->hp <= 0.0) continue;
        if (Opponents(attacker, *f)) {
            list.push_back(f);
            ++count;
        }
    }
    return list;
}

void BattleLogic::AttackMultiple(Fighter& attacker, Fighter* target, int32_t count) {
    if (target == nullptr) return;
    const std::vector<Fighter*>& targets = ChooseMultipleTargets(attacker, target);
    // Taken once, so that all distances are measured from the same point even if a hit moves the
    // target.
    const float centerX = target->x;
    const AttackType attackType = VisualAttackType(attacker);
    const DamageType viewType = attacker.view->attackType();
    float attenuation = 1.0f;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Fighter* f = targets[i];
        // Tested again at each turn, since an earlier hit and its event handlers can change
        // fighters further down the list.
        if (f == nullptr || !f->isActive || f->hp <= 0.0) continue;
        const float dx = f->x - centerX;
        // This is the squared distance: an opponent 2 units away has d = 4 and takes 1/16 of the
        // damage.
        const float d = dx * dx;
        // Full damage within one lane unit, then falling with the fourth power of the distance.
        const float damageAttenuation = d > 1.0f ? 1.0f / (d * d) : 1.0f;
        AttackSingle(attacker, *f, attackType, viewType, count, attenuation, damageAttenuation);
        // Weakens the knock back, not the damage, for each further target. With 0.5 the targets
        // get 1, 0.5, 0.25 and so on in list order; skipped ones do not count.
        attenuation *= attacker.param->knockBackAttenuation();
    }
}

// `isMonster` is the searcher's own side; fighters of that side are passed over. Returns null when
// nobody fits.
Fighter* BattleLogic::SearchTargetAroundX(const CharaViewSequence& sequence, bool isMonster,
                                          float center, float radius) {
    Fighter* best = nullptr;
    float bestDistance = 0.0f;
    for (LinkElem* n = sequence.First(); !n->IsEnd(); n = n->Next()) {
        Fighter* f = n->Value();
        // Ends the walk early, which is right only while the sequence ascends in x.
        if (f->x > center + radius) break;
        // Both bounds are exclusive, so a fighter exactly `radius` away is not found.
        if (!(f->x > center - radius && f->x < center + radius)) continue;
        if (f->isMonster() == isMonster || !f->isActive || f->hp <= 0.0) continue;
        const float distance = std::fabs(center - f->x);
        // Walking towards higher x, a tie keeps the lower x.
        if (best == nullptr || distance < bestDistance) {
            best = f;
            bestDistance = distance;
        }
    }
    return best;
}

bool BattleLogic::CanAttack(const Fighter* target) {
    return target != nullptr && target->isActive && target->hp > 0.0;
}

// --- damage -------------------------------------------------------------------------------------

DefendInfo BattleLogic::ReflectSingle(const IParams& attackerParam, Fighter& defender,
                                      AttackType attackType, std::span<const AttrType> attackAttr,
                                      AttrType attackerFlightType, DamageType attackViewType,
                                      int32_t attackCount, float attenuation,
                                      float damageAttenuation) {
    // Works out the damage of a single hit first, then scales it by distance and by the number of
    // unguarded hits, and only then touches hp. Events and death are left to the caller.
    const IParams& defParam = *defender.param;
    DefendInfo info;
    info.damageType = attackViewType;
    info.attackCount = attackCount;

    // Not an attack on hp: it raises the value CheckAttackTiming reads and returns before guard,
    // hp and knock back. Each hit adds 0.05, up to 1.0 in total, so 3 hits on 0.9 end at 1.0, not
    // 1.05.
    if (attackType == AttackType::BuffAtkSpdUp) {
        const float old = defender.atkSpdUpBuffValue;
        const float value =
            std::min(old + static_cast<float>(attackCount) * 0.05f * damageAttenuation, 1.0f);
        defender.atkSpdUpBuffValue = value;
        defender.atkSpdUpBuffVelocity = value / 3.33f;
        info.damage = BigInteger(value - old);
        info.effectType = DamageEffectType::BufSpdUp;
        defender.view->OnDamage(info, DamageEffectType::BufSpdUp);
        return info;
    }

    BigInteger d;
    DamageEffectType effect = DamageEffectType::Normal;
    int32_t guarded = 0;
    float total = 0.0f;
    if (attackType == AttackType::Heal) {
        // Healing is negative damage, so the subtraction below raises hp. It skips criticals,
        // attributes and guards.
        d = BigInteger(-attackerParam.atk().Value());
        effect = DamageEffectType::Heal;
    } else {
        d = attackerParam.atk();
        // Each critical is rolled once per call, not once per hit, and they multiply: 10 damage
        // with a rate of 2, then the doubling, then the hundredfold gives 4000. The effect shown
        // is that of the last one that succeeded.
        if (PercentRoll(attackerParam.criticalRate())) {
            d = d * attackerParam.criticalDamageRate();
            effect = DamageEffectType::Critical;
        }
        if (attackerParam.critical2Rate() >= 1 && PercentRoll(attackerParam.critical2Rate())) {
            d = d * 2;
            effect = DamageEffectType::Critical;
        }
        if (attackerParam.critical100Rate() >= 1 && PercentRoll(attackerParam.critical100Rate())) {
            d = d * 100;
            effect = DamageEffectType::Critical100;
        }
        // These bonuses apply only to defenders without a variation, on top of the criticals
        // above.
        if (defParam.variation() == FighterVariationType::None) {
            if (attackerParam.critical100RateSmall() >= 1 &&
                PercentRoll(attackerParam.critical100RateSmall())) {
                d = d * 100;
                effect = DamageEffectType::Critical100;
            }
            if (attackerParam.damageUpSmall() > 1.0f) d = d * attackerParam.damageUpSmall();
        }
        const float bossUp = attackerParam.bossDamageUp();
        // bossUp is a percentage: 50 makes the damage 1.5 times as large. `total` gathers a figure
        // for DefendInfo and does not enter the damage.
        if (defender.IsBoss() && bossUp > 0.0f) {
            d = d * (bossUp + 100.0f) / 100;
            total = bossUp / 3.0f;
        }
        const AttributionMatrix& matrix = Mgr::Master().attributionMatrix;
        const AttrType defAttr = defParam.attr();
        // Master data hardening: a missing or empty attribute list is no attribute at all,
        // here and in the flight step below.
        for (const AttrType a : attackAttr) {
            if (a == AttrType::None) continue;
            float m = static_cast<float>(matrix.Get(defAttr, a));
            AbilityManager& ability = Mgr::Ability();
            // A monster defender faces the attack ability on top of the matrix value; for any
            // other defender, two defence abilities are taken off it.
            if (defender.isMonster()) {
                m += static_cast<float>(ability.GetAttrAbility(a, defAttr, AbilityType::AttrAtkUp));
            } else {
                const int64_t defUp =
                    ability.GetAttrAbility(defAttr, a, AbilityType::AttrDefUp) +
                    ability.GetAttrAbility(defender.masterIndex, a, AbilityType::PlayerAttrDefUp);
                m -= static_cast<float>(defUp);
            }
            // Keeps the factor above zero, so defence cannot turn damage into healing: -150
            // becomes -99.9 and leaves a thousandth. Several attributes compound, so +50 and +20
            // give 1.5 * 1.2 = 1.8.
            m = std::max(m, -99.9f);
            d = d * (m + 100.0f) / 100;
            total += m;
        }
        const AttrType defFlight = defParam.flightType();
        // A flying defender gets a second matrix factor when the attack's first attribute is Arrow
        // or the attacker does not fly itself. The other attributes and the abilities play no part
        // here.
        if (AttrTypeExtensions::IsFlight(defFlight) && !attackAttr.empty() &&
            (attackAttr[0] == AttrType::Arrow ||
             !AttrTypeExtensions::IsFlight(attackerFlightType))) {
            const float m = static_cast<float>(matrix.Get(defFlight, attackAttr[0]));
            d = d * (m + 100.0f) / 100;
            total += m;
        }
        d = d * defParam.resist();
        const float guardRate = defParam.guardRate();
        // Each hit rolls its own guard, unlike the criticals.
        if (attackCount >= 1 && guardRate > 0.0f) {
            for (int32_t i = 0; i < attackCount; ++i)
                if (FractionRoll(guardRate)) ++guarded;
        }
        const int32_t open = attackCount - guarded;
        if (open >= 1 && defender.guard >= 1) {
            // Half of the hits still open, rounded up, are absorbed by guard charges: 5 open hits
            // use 3 charges and leave 2.
            const int32_t charges = (open + 1) / 2;
            guarded += charges;
            defender.guard -= charges;
        }
        // Damage per hit below this share of maximum hp is dropped: with 1000 hp and an hpGuard of
        // 0.05, anything under 50 becomes 0. The test comes before the distance and the hit count
        // are applied.
        if (d.Value() < defParam.maxHp().Value() * static_cast<double>(defParam.hpGuard()))
            d = BigInteger(0);
    }
    // A factor of 0 or less leaves the damage whole, just as 1 does.
    if (damageAttenuation > 0.0f && damageAttenuation < 1.0f) d = d * damageAttenuation;
    d = d * (attackCount - guarded);

    info.damage = d;
    info.effectType = effect;
    info.guardCount = guarded;
    info.totalAttrVal = static_cast<int64_t>(total);

    defender.hp = defender.hp - d;
    if (defender.hp <= 0.0) {
        // If TrySpGuard returns true, hp is not set to 0 here; the caller looks at hp again to
        // decide on death.
        if (!defender.TrySpGuard(d)) defender.hp = BigInteger(0);
    } else if (defender.hp >= defParam.maxHp()) {
        // Caps healing that overshoots.
        defender.hp = defParam.maxHp();
    }
    defender.view->OnDamage(info, effect);

    // `attenuation` acts here only; the distance factor does not weaken knock back.
    const float e = attackerParam.knockBack() * attenuation;
    if (e > 0.01f) {
        const float weight = defParam.weight();
        // Weight 60 is neutral and 120 halves the speed. The test avoids dividing by a weight near
        // zero, which gives no speed at all.
        const float speed = weight > 0.01f ? e * (60.0f / weight) : 0.0f;
        if (defender.CanKnockBack()) {
            defender.isKnockBacking = true;
            // The minus sign pushes the defender against its own direction.
            defender.knockBackVelocity = -(std::fabs(speed) * defender.Direction());
        }
    }
    return info;
}

// The order matters to handlers: attack, defend, then ExecuteDead and the death event. hp is read
// after the first two, so a handler that changes it affects the outcome. A defender already at 0
// would die again, so callers filter those out first.
void BattleLogic::AttackSingle(Fighter& attacker, Fighter& defender, AttackType attackType,
                               DamageType attackViewType, int32_t attackCount, float attenuation,
                               float damageAttenuation) {
    const IParams& p = *attacker.param;
    const DefendInfo info =
        ReflectSingle(p, defender, attackType, p.attackAttr(), p.flightType(), attackViewType,
                      attackCount, attenuation, damageAttenuation);
    State& s = state();
    s.onFighterAttack.Invoke(attacker, defender, info.damage);
    s.onFighterDefend.Invoke(defender, info);
    if (defender.hp <= 0.0) {
        defender.ExecuteDead();
        s.onFighterDead.Invoke(defender);
    }
}

// For damage with parameters but no attacking Fighter: onFighterAttack is not raised, and neither
// attenuation applies.
void BattleLogic::AttackSingle(const IParams& attackerParam, Fighter& defender,
                               AttackType attackType, std::span<const AttrType> attackAttr,
                               AttrType flightType, DamageType attackViewType,
                               int32_t attackCount) {
    const DefendInfo info = ReflectSingle(attackerParam, defender, attackType, attackAttr,
                                          flightType, attackViewType, attackCount, 1.0f, 1.0f);
    State& s = state();
    s.onFighterDefend.Invoke(defender, info);
    if (defender.hp <= 0.0) {
        defender.ExecuteDead();
        s.onFighterDead.Invoke(defender);
    }
}

// --- summons and seconds ------------------------------------------------------------------------

void BattleLogic::ExecuteSummon(Fighter& summoner) {
    // summonNum is only compared here; the summoning itself is left to the handlers of onSummon.
    if (summoner.summonNum < summoner.param->maxSummon()) state().onSummon.Invoke(summoner);
}

void BattleLogic::OnSecUpdate(Fighter& fighter) {
    state().onFighterSecUpdate.Invoke(fighter);
}

// --- BattleUtils --------------------------------------------------------------------------------

void BattleUtils::AttackAllPlayers(const IParams& attackerParam, DamageType damageType,
                                   std::span<Fighter* const> players, int32_t youPlayerIndex) {
    // As the first attribute is not Arrow, the flight step in ReflectSingle depends on the
    // attacker's flight type, given below as Flight.
    static constexpr AttrType kPhysics[] = {AttrType::Physics};
    for (Fighter* f : players) {
        // Leaves out empty slots, fighters already at 0 hp, who would otherwise die twice, and the
        // one with youPlayerIndex.
        if (f == nullptr || f->hp <= 0.0 || f->masterIndex == youPlayerIndex) continue;
        BattleLogic::AttackSingle(attackerParam, *f, AttackType::Damage, kPhysics, AttrType::Flight,
                                  damageType, 1);
    }
}

}  // namespace solvane
