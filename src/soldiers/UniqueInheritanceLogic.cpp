/*
 * Judges a soldier's life records and turns the judgement into a merged reward list.
 * EvaluateRecordData ranks each record row and sums the soul points; its result then feeds
 * EvaluateInheritanceStatusRewards. The Add...Reward methods do not touch the list: they add item
 * counts to one shared cache, which is cleared at the start of an evaluation and copied into the
 * list at its end. They all draw from the one generator passed in, so their order and their number
 * of draws decide the rewards for a given seed.
 */
#include "soldiers/UniqueInheritanceLogic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueRecordRankMasterTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/types/AttackType.h"
#include "masterdata/types/EvalConditionType.h"
#include "masterdata/types/InheritanceType.h"
#include "masterdata/types/SoulEvaluateType.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueStatusData.h"

namespace solvane {
namespace {

using RecordType = UniqueSoldierRecordType;

// The item counts of one evaluation, before they become rewards, in the order their types were
// first added. One evaluation runs to its end before the next starts.
struct CountCache {
    DefaultDictionary<InheritanceType, int32_t> statusType2Count;
};

// The fallback storage is emptied before it is registered, so a cache set up again after the
// service was dropped starts without old counts. Being static, it outlives the pointer handed to
// the service.
CountCache& Cache() {
    static CountCache storage;
    if (CountCache* cache = engine::Service<CountCache>::Find()) return *cache;
    storage = CountCache();
    engine::Service<CountCache>::Set(&storage);
    return storage;
}

const MasterManager& Master() {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? *master : MasterManager::Current();
}

// Expected item counts by total rank, 0 to 9; rank 7 expects 3.5 items of the soldier's best
// status.
constexpr std::array<float, 10> BestStatusItems = {1.0f, 1.2f, 1.4f, 1.6f, 2.0f,
                                                   2.6f, 3.0f, 3.5f, 4.0f, 4.5f};
// Shared by status points and Ap, again by total rank; ranks 0 to 2 expect nothing.
constexpr std::array<float, 10> PointItems = {0.0f, 0.0f, 0.0f, 0.1f, 0.2f,
                                              0.4f, 0.6f, 1.0f, 1.5f, 2.5f};
// Indexed by the rank of the Age record, not by the total rank.
constexpr std::array<float, 10> LifeSpanItems = {0.0f, 0.0f, 0.0f, 0.2f, 0.8f,
                                                 1.2f, 2.4f, 3.2f, 4.5f, 5.5f};

// A rank outside the table, such as the -1 of an unranked record, expects nothing.
float AtRank(const std::array<float, 10>& table, int32_t rank) {
    return rank >= 0 && rank < 10 ? table[static_cast<std::size_t>(rank)] : 0.0f;
}

// Expected items for the levels a status gained since its initial level. Lower bounds are
// inclusive: a gain of 10 gives 1.0, 9.9 gives 0.5, and a loss gives 0.
float ReinforcementItems(float gain) {
    if (gain < 5.0f) return 0.0f;
    if (gain < 10.0f) return 0.5f;
    if (gain < 15.0f) return 1.0f;
    if (gain < 20.0f) return 2.0f;
    if (gain < 25.0f) return 2.5f;
    if (gain < 30.0f) return 3.5f;
    if (gain < 40.0f) return 4.0f;
    return 5.0f;
}

// Relies on the status items of InheritanceType standing in the order of BattleStatusType, shifted
// by one. Reordering either enum would hand out the wrong items.
InheritanceType ItemOf(BattleStatusType status) {
    return static_cast<InheritanceType>(ToInt(status) + 1);
}

// A whole count n grows the type's count by n x (100 + InheritanceItemUp) / 100, truncated.
void AddCount(InheritanceType type, int32_t n) {
    // Leaving before the cache is touched keeps types with no items out of it.
    if (n < 1) return;
    const AbilityManager* ability = Mgr::AbilityOrNull();
    const int64_t up = ability ? ability->Get(AbilityType::InheritanceItemUp) : 0;
    // The product is formed in 64 bits so that a large count cannot overflow. With n = 3 and a
    // bonus of 25, 375 / 100 = 3.75 adds 3 items.
    const float grown = static_cast<float>(int64_t{n} * (100 + up)) / 100.0f;
    int32_t& count = Cache().statusType2Count[type];
    count += static_cast<int32_t>(grown);
}

// The draw is taken even when nothing is expected, so a rank that earns no item does not shift the
// draws that follow.
void AddExpected(InheritanceType type, float expected, UniqueInheritanceLogic::Random& random) {
    AddCount(type, UniqueInheritanceLogic::ExpectationToCount(expected, &random));
}

// A healer's or supporter's fighting records are not ranked.
bool Unranked(RecordType type, const UniqueSoldierData& data) {
    if (type != RecordType::MonsterKill && type != RecordType::Damage &&
        type != RecordType::BossDamage)
        return false;
    const auto& rows = Master().uniquePlayerTable.rows;
    const int32_t i = data.MasterIndex();
    // A soldier whose index has no row is ranked like a fighter.
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) return false;
    const AttackType attack = rows[static_cast<std::size_t>(i)].attackType;
    return attack == AttackType::Heal || attack == AttackType::BuffAtkSpdUp;
}

}  // namespace

// The sequence replays only from its start: each evaluation that must give the same rewards needs
// a fresh generator, not one that has already drawn.
UniqueInheritanceLogic::Random UniqueInheritanceLogic::CreateRandom(const UniqueSoldierData& data) {
    return Random(static_cast<uint32_t>(static_cast<uint64_t>(data.createdAt.Ticks())));
}

int32_t UniqueInheritanceLogic::GetRecordEvalRank(RecordType type, double value) {
    const UniqueRecordRankMaster* row = Master().uniqueRecordRankMasterTable.Find(type);
    if (!row) return 0;
    const auto n = static_cast<int32_t>(row->rankValue.size());
    if (n < 2 || row->condition == EvalConditionType::None) return 0;
    // Searches down from the second-highest threshold; the last one grants no rank and serves only
    // as the upper end for the progress. With thresholds 10, 100, 1000, a value of 150 meets 100
    // at i = 1 and gets rank 2, and so does 5000. Under the log condition the thresholds are
    // powers of ten, and zero or negative values meet none that is finite.
    for (int32_t i = n - 2; i >= 0; --i) {
        const auto t = static_cast<double>(row->rankValue[static_cast<std::size_t>(i)]);
        const bool met = row->condition == EvalConditionType::GreaterOrEqual
                             ? t <= value
                             : row->condition == EvalConditionType::Log10GreaterOrEqual &&
                                   t <= std::log10(value);
        if (met) return i + 1;
    }
    return 0;
}

float UniqueInheritanceLogic::GetRecordEvalValue(RecordType type, double value) {
    const UniqueRecordRankMaster* row = Master().uniqueRecordRankMasterTable.Find(type);
    if (!row) return -1.0f;
    const auto& thresholds = row->rankValue;
    const int32_t r = GetRecordEvalRank(type, value);
    // Threshold i, or 0 outside the list, so rank 0 measures its progress from 0 up to the first
    // threshold.
    const auto at = [&](int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < thresholds.size()
                   ? static_cast<double>(thresholds[static_cast<std::size_t>(i)])
                   : 0.0;
    };
    const double lower = at(r - 1);
    const double upper = at(r);
    double x = value;
    if (row->condition == EvalConditionType::Log10GreaterOrEqual) {
        // A negative value has no logarithm, so it gets its bare rank without progress.
        if (value < 0) return static_cast<float>(r);
        x = std::log10(value);
    }
    // Equal bounds would divide by zero. With thresholds 10, 100, 1000, a value of 550 has rank 2
    // and lies (550 - 100) / 900 = 0.5 of the way, which gives 2.5.
    float p = lower == upper ? 0.0f : static_cast<float>((x - lower) / (upper - lower));
    if (!(p >= 0.0f)) p = 0.0f;  // negative, and the log of 0
    // Past the last threshold the progress stays at one full rank: 5000 in the same example gives
    // 3.0.
    if (p > 1.0f) p = 1.0f;
    return std::clamp(static_cast<float>(r) + p, 0.0f, 10.0f);
}

int32_t UniqueInheritanceLogic::GetRecordSoulValue(RecordType type, const BigInteger& value) {
    const UniqueRecordRankMaster* row = Master().uniqueRecordRankMasterTable.Find(type);
    if (!row) return -1;
    if (row->soulMaxValue < 0)
        throw std::invalid_argument("UniqueRecordRankMaster: soulMaxValue is negative for " +
                                    EnumName(type));
    double soul = 0;
    switch (row->soulEvaluateType) {
        // Clamped first because converting a double outside the int32_t range is undefined. The
        // fraction is dropped before the factor applies: 12.9 at 0.5 gives 6, not 6.45.
        case SoulEvaluateType::LinearX: {
            const double v = std::clamp(value.Value(), double{std::numeric_limits<int32_t>::min()},
                                        double{std::numeric_limits<int32_t>::max()});
            soul = static_cast<double>(static_cast<int32_t>(v)) * row->soulEvaluateValue;
            break;
        }
        case SoulEvaluateType::RankMultX:
            soul = static_cast<double>(GetRecordEvalValue(type, value.Value()) *
                                       row->soulEvaluateValue);
            break;
        default:
            break;
    }
    // The negated test also turns NaN into 0, which a plain soul < 0 would let through.
    if (!(soul >= 0)) soul = 0;
    return static_cast<int32_t>(std::min(soul, static_cast<double>(row->soulMaxValue)));
}

// Walks from the last row back, so the rows must be sorted by rising totalSoulValue. A total below
// every row gives 0.
int32_t UniqueInheritanceLogic::GetTotalRank(int32_t totalSoulPoint) {
    const auto& rows = Master().uniqueRecordTotalRankTable.rows;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->totalSoulValue <= totalSoulPoint) return ToInt(it->rankType);
    return 0;
}

RecordData UniqueInheritanceLogic::EvaluateRecordData(UniqueSoldierData& data) {
    RecordData result;
    int64_t total = 0;
    for (const UniqueRecordRankMaster& row : Master().uniqueRecordRankMasterTable.rows) {
        RecordEvalData eval;
        int32_t soul = 0;
        if (row.type == RecordType::HighestStatus) {
            const BattleStatusType best = data.uniqueStatus.GetHighestStatus().first;
            eval.rank = ToInt(data.uniqueStatus.GetRank(best));
            eval.battleStatusType = best;
            // The best status earns points from its rank alone, without the row's soul settings or
            // cap: rank 4 gives 30 * 4 + 30 = 150.
            soul = 30 * eval.rank + 30;
        } else {
            eval.value = data.GetAnalyticsValue(row.type);
            // Only the rank is withheld from a healer or supporter; the record still earns its
            // soul points below.
            eval.rank =
                Unranked(row.type, data) ? -1 : GetRecordEvalRank(row.type, eval.value.Value());
            soul = GetRecordSoulValue(row.type, eval.value);
        }
        total += soul;
        result.recordType2Eval[row.type] = eval;
    }
    // Summed in 64 bits and clamped, so many large rows cannot wrap the total.
    const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(
        total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // The total travels as a record of its own, from which EvaluateInheritanceStatusRewards reads
    // the bar experience. It is set after the loop and so replaces any entry a row made under this
    // type.
    result.recordType2Eval[RecordType::SoulPoint] =
        RecordEvalData{-1, BigInteger(clamped), BattleStatusType::None};
    result.totalRank = GetTotalRank(clamped);
    return result;
}

// For 2.3, a draw below 0.3 gives 3 and any other gives 2. A whole number still uses up its draw.
int32_t UniqueInheritanceLogic::ExpectationToCount(float value, Random* random) {
    const float fraction = std::fmod(value, 1.0f);
    const double u = random ? random->NextDouble() : static_cast<double>(engine::Random::value());
    return static_cast<int32_t>(value) + (u < static_cast<double>(fraction) ? 1 : 0);
}

void UniqueInheritanceLogic::AddHighestStatusReward(const UniqueStatusData& data, int32_t totalRank,
                                                    Random& random) {
    const BattleStatusType best = data.GetHighestStatus().first;
    AddExpected(ItemOf(best), AtRank(BestStatusItems, totalRank), random);
}

void UniqueInheritanceLogic::AddReinforcementStatusReward(const UniqueStatusData& data,
                                                          Random& random) {
    struct Gain {
        BattleStatusType status;
        float gain;
        int32_t tieBreak;
    };
    std::vector<Gain> gains;
    // Every status takes a tie-break draw, needed or not, so the number of draws does not depend
    // on the soldier's levels.
    for (int32_t i = 0; i < UniqueStatusData::StatusLength; ++i) {
        const auto s = static_cast<BattleStatusType>(i);
        const int32_t tieBreak = random.Range(0, std::numeric_limits<int32_t>::max());
        gains.push_back({s, data.GetTotalLevel(s) - data.GetInitialLevel(s), tieBreak});
    }
    // Largest gain first. The random key settles equal gains, so the status listed first in the
    // enum is not favoured.
    std::stable_sort(gains.begin(), gains.end(), [](const Gain& a, const Gain& b) {
        if (a.gain != b.gain) return a.gain > b.gain;
        return a.tieBreak < b.tieBreak;
    });
    // With gains of 12, 12 and 7, the two twelves win and expect 1.0 item each. A winner below 5
    // levels adds nothing but still draws.
    for (std::size_t i = 0; i < 2 && i < gains.size(); ++i)
        AddExpected(ItemOf(gains[i].status), ReinforcementItems(gains[i].gain), random);
}

void UniqueInheritanceLogic::AddSPReward(int32_t totalRank, Random& random) {
    AddExpected(InheritanceType::StatusPoint, AtRank(PointItems, totalRank), random);
}

void UniqueInheritanceLogic::AddAPReward(int32_t totalRank, Random& random) {
    AddExpected(InheritanceType::Ap, AtRank(PointItems, totalRank), random);
}

void UniqueInheritanceLogic::AddLifeSpanItemReward(int32_t ageRankType, Random& random) {
    AddExpected(InheritanceType::LifeSpan, AtRank(LifeSpanItems, ageRankType), random);
}

int32_t UniqueInheritanceLogic::CalcReturnedInheritanceItem(int32_t rewardId, int32_t count,
                                                            const RewardBase*& reward) {
    reward = nullptr;
    // The lookup comes first, so reward is filled in even for the immortal potion, while the count
    // is 0.
    if (!Master().TryGetReward(rewardId, reward) || rewardId == SolvaneConst::ImmortalPotionId)
        return 0;
    // Integer division rounds down: 5 received items return 2, a single one returns none.
    return count / 2;
}

void UniqueInheritanceLogic::EvaluateInheritanceStatusRewards(UniqueSoldierData& data,
                                                              const RecordData& recordData,
                                                              Random& random,
                                                              MergedRewardList& mergedList) {
    // A copy to look entries up in, which leaves the caller's record data as it was.
    auto evals = recordData.recordType2Eval;
    const int32_t soulTotal = evals[RecordType::SoulPoint].value.ToInt();
    Cache().statusType2Count.clear();
    // These five calls share one random sequence; swapping any two would change the rewards a
    // soldier gets for its seed.
    AddHighestStatusReward(data.uniqueStatus, recordData.totalRank, random);
    AddReinforcementStatusReward(data.uniqueStatus, random);
    AddSPReward(recordData.totalRank, random);
    AddAPReward(recordData.totalRank, random);
    AddLifeSpanItemReward(evals[RecordType::Age].rank, random);

    // Returned items go straight to the list, so InheritanceItemUp does not enlarge them.
    for (const auto& [rewardId, count] : data.receivedItemSize) {
        const RewardBase* reward = nullptr;
        const int32_t returned = CalcReturnedInheritanceItem(rewardId, count, reward);
        if (returned > 0) mergedList.Add(reward, returned);
    }
    const auto& items = Master().uniqueSoldierInheritanceStatus;
    // A counted type without a row in the status item table is skipped.
    for (const auto& [type, count] : Cache().statusType2Count)
        if (const auto* row = items.Find(type)) mergedList.Add(row, count);
    if (const RewardBase* barExp = Master().FindRewardById(SolvaneConst::BarExpId))
        mergedList.Add(barExp, soulTotal);
    // A soul total of 0 adds an empty bar experience entry, which is dropped here. Both removals
    // act on the whole list, including whatever the caller had put in before.
    mergedList.RemoveSizeZero();
    mergedList.Remove(SolvaneConst::ImmortalPotionId);
}

}  // namespace solvane
