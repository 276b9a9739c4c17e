#pragma once
// The writable side of a soldier's parameters: the base values that the recomputation (master
// row, then level, then abilities) writes in place. Soldier kinds (PlayerParams) and unique
// soldiers implement it; their fighter-facing IParams getters add the boosts of the moment.
#include <cstdint>

#include "battle/IParams.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/SummonTiming.h"

namespace solvane {

class AbilityManager;
class IGameMode;
class PlayerParamMasterBase;

// The 37 base values, in their fixed order. atk1, maxHp1 and walkSpd1 are the attack, maximum HP
// and walk speed before the skill and potion boosts; maxSp, attackSp, recoverHp, recoverSp and
// resurrectionTime serve the unique soldiers and stay 0 for soldier kinds. Every other member
// means what the IParams member of the same name means.
struct PlayerParamValues {
    int32_t baseCost = 0;
    BigInteger atk1 = BigInteger(1);
    BigInteger maxHp1 = BigInteger(10);
    float walkSpd1 = 0;
    float resist = 0;
    float secsPerAtk = 0;
    float atkRange = 0.1f;
    float maxDashRatio = 0;
    int32_t guard = 0;
    float guardRate = 0;
    float hpGuard = 0;
    AttackTargetType attackTargetType{};
    float multipleRange = 0;
    SummonTiming summonTiming{};
    int32_t maxSummon = 0;
    int32_t summonIndex = 0;
    int32_t doubleAttackProp = 0;
    int32_t doubleAttack2Prop = 0;
    int32_t doubleAttack3Prop = 0;
    float knockBack = 0;
    float weight = 0;
    float creationSecs = 10;
    int32_t criticalRate = 0;
    float criticalDamageRate = 0;
    int32_t critical2Rate = 0;
    int32_t critical100Rate = 0;
    int32_t critical100RateSmall = 0;
    float damageUpSmall = 0;
    float knockBackAttenuation = 0;
    float attackAnimMult = 1;
    float warpProp = 0;
    float bossDamageUp = 0;
    float maxSp = 0;
    float attackSp = 0;
    float recoverHp = 0;
    float recoverSp = 0;
    float resurrectionTime = 0;
};

class IPlayerParams : public IParams {
public:
    // The base values: read and written in place by the recomputation.
    virtual PlayerParamValues& values() = 0;
    virtual const PlayerParamValues& values() const = 0;
    // Runs between the master and level steps of a recomputation.
    virtual void ApplyParamAfterMaster(int32_t newLevel, const PlayerParamMasterBase& master,
                                       const IGameMode& gameMode, AbilityManager& ability) = 0;
};

}  // namespace solvane
