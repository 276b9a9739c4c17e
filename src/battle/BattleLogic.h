#pragma once
// The battle rules: the attack cycle (when a fighter may attack, when its hit lands, whether it
// fires, summons or hits), area targets, damage resolution, death, summons and the battle events
// that the rest of the game listens to. Everything runs on the main thread inside the world's
// update; area attacks must not nest (they share one target list).
#include <cstdint>
#include <span>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleRecords.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/AttackType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/DamageType.h"

namespace solvane {

class CharaViewSequence;
class Fighter;
class IParams;

class BattleLogic {
public:
    // The process-wide events and the shared area-target list.
    struct State {
        State() { cachedTargetList.reserve(64); }
        BattleEvent<Fighter&> onFighterDead;
        BattleEvent<Fighter&> onSummon;
        BattleEvent<Fighter&, Fighter&, BigInteger> onFighterAttack;
        BattleEvent<Fighter&, const DefendInfo&> onFighterDefend;
        BattleEvent<Fighter&> onFighterSecUpdate;
        std::vector<Fighter*> cachedTargetList;
    };
    static State& state();
    static BattleEvent<Fighter&>& onFighterDead() { return state().onFighterDead; }
    static BattleEvent<Fighter&>& onSummon() { return state().onSummon; }
    static BattleEvent<Fighter&, Fighter&, BigInteger>& onFighterAttack() {
        return state().onFighterAttack;
    }
    static BattleEvent<Fighter&, const DefendInfo&>& onFighterDefend() {
        return state().onFighterDefend;
    }
    static BattleEvent<Fighter&>& onFighterSecUpdate() { return state().onFighterSecUpdate; }

    // A percentage chance (0 to 100) and a fraction chance (0 to 1), drawn from the shared
    // seeded source.
    static bool PercentRoll(int32_t p);
    static bool FractionRoll(float p);

    // --- attack cycle -----------------------------------------------------------------------
    static void CheckAttack(Fighter& attacker);
    static bool CheckAttackTiming(const Fighter& fighter);
    static void StartAttacking(Fighter& attacker, Fighter& defender);
    // The targets of an area attack around centerTarget: the center first, then the others
    // ahead nearest first, then those behind nearest first. The list is shared: it is valid
    // until the next call.
    static const std::vector<Fighter*>& ChooseMultipleTargets(const Fighter& attacker,
                                                              Fighter* centerTarget);
    static void AttackMultiple(Fighter& attacker, Fighter* target, int32_t count);
    // The opponent nearest to center strictly inside (center - radius, center + radius).
    static Fighter* SearchTargetAroundX(const CharaViewSequence& sequence, bool isMonster,
                                        float center, float radius);
    static bool CanAttack(const Fighter* target);

    // --- damage -----------------------------------------------------------------------------
    static DefendInfo ReflectSingle(const IParams& attackerParam, Fighter& defender,
                                    AttackType attackType, std::span<const AttrType> attackAttr,
                                    AttrType attackerFlightType, DamageType attackViewType,
                                    int32_t attackCount, float attenuation,
                                    float damageAttenuation);
    // One attack of a fighter on one defender.
    static void AttackSingle(Fighter& attacker, Fighter& defender, AttackType attackType,
                             DamageType attackViewType, int32_t attackCount, float attenuation,
                             float damageAttenuation);
    // One attack described by parameters alone (taps, scripted blasts): no attack event.
    static void AttackSingle(const IParams& attackerParam, Fighter& defender, AttackType attackType,
                             std::span<const AttrType> attackAttr, AttrType flightType,
                             DamageType attackViewType, int32_t attackCount);

    // --- summons and seconds ----------------------------------------------------------------
    static void ExecuteSummon(Fighter& summoner);
    static void OnSecUpdate(Fighter& fighter);
};

class BattleUtils {
public:
    // One blast on every living soldier and unique soldier except the hero: `players` are the
    // rented fighters of the soldier pool, then of the unique-soldier pool, in pool order.
    static void AttackAllPlayers(const IParams& attackerParam, DamageType damageType,
                                 std::span<Fighter* const> players, int32_t youPlayerIndex);
};

}  // namespace solvane
