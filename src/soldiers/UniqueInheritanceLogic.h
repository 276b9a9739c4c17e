#pragma once
// Judging a departing unique soldier's life (a rank and soul points per life record, and a total
// rank) and turning the judgement into what it passes on: inheritance status items, status and
// ability points, life span items, half of the inheritance items it was given and bar
// experience. Both steps are pure: the flows that call them show and grant the result. The
// reward draws come from a generator seeded with the low 32 bits of the soldier's creation time,
// so the rewards shown before a departure are the rewards granted.
#include <cstdint>

#include "engine/Random.h"
#include "foundation/BigInteger.h"
#include "foundation/DefaultDictionary.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/UniqueSoldierRecordType.h"

namespace solvane {

class MergedRewardList;
class RewardBase;
class UniqueSoldierData;
class UniqueStatusData;

struct RecordEvalData {
    int32_t rank = 0;  // an EvalRankType value, or -1 for a record that is not ranked
    BigInteger value = BigInteger(0);
    BattleStatusType battleStatusType = BattleStatusType::Hp;
};

struct RecordData {
    int32_t totalRank = -1;
    DefaultDictionary<UniqueSoldierRecordType, RecordEvalData> recordType2Eval;
};

class UniqueInheritanceLogic {
public:
    using Random = engine::RandomGenerator;

    // The generator both callers use for one soldier.
    static Random CreateRandom(const UniqueSoldierData& data);

    static RecordData EvaluateRecordData(UniqueSoldierData& data);
    static int32_t GetRecordEvalRank(UniqueSoldierRecordType type, double value);
    // The rank with the progress towards the next, 0 to 10; -1 without a row for the type.
    static float GetRecordEvalValue(UniqueSoldierRecordType type, double value);
    // -1 without a row for the type. A negative cap is a data fault and throws.
    static int32_t GetRecordSoulValue(UniqueSoldierRecordType type, const BigInteger& value);
    static int32_t GetTotalRank(int32_t totalSoulPoint);

    // Appends the soldier's rewards to mergedList, merging rows of one reward.
    static void EvaluateInheritanceStatusRewards(UniqueSoldierData& data,
                                                 const RecordData& recordData, Random& random,
                                                 MergedRewardList& mergedList);
    static void AddHighestStatusReward(const UniqueStatusData& data, int32_t totalRank,
                                       Random& random);
    static void AddReinforcementStatusReward(const UniqueStatusData& data, Random& random);
    static void AddSPReward(int32_t totalRank, Random& random);
    static void AddAPReward(int32_t totalRank, Random& random);
    static void AddLifeSpanItemReward(int32_t ageRankType, Random& random);
    // How many of the received inheritance items come back (half; never the immortal potion).
    static int32_t CalcReturnedInheritanceItem(int32_t rewardId, int32_t count,
                                               const RewardBase*& reward);
    // An expected count as a whole count: its integer part, plus one with the chance of its
    // fraction. Takes exactly one draw; without a generator the engine's random stands in.
    static int32_t ExpectationToCount(float value, Random* random);
};

}  // namespace solvane
