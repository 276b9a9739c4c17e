/*
 * Turns a finished run's statistics into experience and level results for each fighter, and holds
 * the cost and rank formulas around them. ApplyGainExp rates the fighters by damage dealt and
 * attacks taken, sorts them, splits the run's experience pool by rank and lets
 * CalcNextSoldierLevel work out the levels each share buys. ApplyMultipleExp repeats that last
 * step for an existing result with five times the experience. The level calculation reads the
 * soldier record and returns its answer through out parameters, so the record must still hold its
 * state from before the gain.
 */
#include "growth/LevelLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"

namespace solvane {

int32_t LevelLogic::CalcEquipValue(const EquipMaster& master, int32_t newLevel) {
    return static_cast<int32_t>(master.ValueAt(newLevel));
}

// The level parameter is ignored, so a row costs the same at each level.
int32_t LevelLogic::CalcAbilityCost(const SoldierAbilityMaster& master, int32_t) {
    return master.baseCostExp;
}

BigInteger LevelLogic::CalcCostSimple(int64_t baseCost, int32_t nextLevel) {
    // The float constant is widened on purpose of precision: it is slightly above 1.2, and a
    // double literal would shift high-level costs. A base of 100 costs 100 at level 1 and about
    // 144 at level 3.
    const double factor = static_cast<double>(1.2f);
    return BigInteger(static_cast<double>(baseCost) *
                      std::pow(factor, static_cast<double>(nextLevel) - 1.0));
}

// Weights, not percentages: a fighter's share is its weight over the sum of all weights. Ranks
// start at 1, and a rank outside 1 to 8 still weighs 1.
int32_t LevelLogic::ConvertRankToExpRate(int32_t rank) {
    static constexpr int32_t rates[] = {10, 8, 6, 4, 4, 3, 2, 2};
    if (rank < 1 || rank > 8) return 1;
    return rates[rank - 1];
}

void LevelLogic::CalcNextSoldierLevel(const SoldierData& soldierData, int32_t gainExp,
                                      bool isUnique, int32_t& nextLevel, int32_t& leftExp,
                                      int32_t& gainAP, int32_t& gainStatusPoint) {
    // 64-bit while adding up, so a huge gain cannot wrap into a loss.
    int64_t left = int64_t{static_cast<int32_t>(soldierData.exp)} + gainExp;
    nextLevel = soldierData.level;
    gainAP = 0;
    gainStatusPoint = 0;
    const int32_t max = soldierData.MaxLevel();
    // Each pass pays for one level. With 130 experience and needs of 50 and then 100, one level is
    // gained and 80 is left. A soldier already at the maximum skips the loop and gains nothing.
    while (nextLevel < max) {
        const int32_t need = CalcLevelUpExp(nextLevel);
        if (left < need) {
            leftExp = static_cast<int32_t>(left);
            return;
        }
        left -= need;
        // Raised before the rewards are read, so points are those of the level reached, while the
        // experience need was that of the level left.
        ++nextLevel;
        gainAP += CalcAPOnLevelUp(nextLevel);
        if (isUnique) gainStatusPoint += CalcStatusPointOnLevelUp(nextLevel);
    }
    // Reaching the maximum level discards the surplus experience.
    leftExp = 0;
}

SoldierResultInfo LevelLogic::CalcTapResult(const IGameMode& currentMode) {
    OnePlayData* one = currentMode.one();
    if (!one) throw std::logic_error("LevelLogic.CalcTapResult: the mode has no run");
    const double tapDamage = one->statistics.GetValue(OnePlayStatsCategory::TapDamage);
    // Damage per unit of play time, times 1000: 500 damage over a play time of 20 gives 25000.
    const double playTime = one->statistics.GetValue(OnePlayStatsCategory::PlayTime);
    // A run without play time would divide by zero and show an endless contribution.
    const double contribution = playTime > 0 ? tapDamage / playTime * 1000 : 0;
    return SoldierResultInfo::GenerateTapResult(BigInteger(contribution), BigInteger(tapDamage));
}

SoldierResultInfo LevelLogic::ApplyMultipleExp(const OnePlayData& one,
                                               const SoldierResultInfo& origin) {
    // An entry with a negative index or without a record has no level to recompute and is returned
    // unchanged.
    if (origin.Index < 0 || !origin.soldierData) return origin;
    const SoldierData& soldier = *origin.soldierData;
    // Multiplied in 64 bits and capped: 500000000 x 5 exceeds the 32-bit range and becomes
    // 2147483647.
    const int64_t five = int64_t{origin.GainExp} * 5;
    const int32_t gain = five > INT32_MAX ? INT32_MAX : static_cast<int32_t>(five);
    int32_t nextLevel = 0, leftExp = 0, gainAP = 0, gainStatusPoint = 0;
    CalcNextSoldierLevel(soldier, gain, origin.IsUnique, nextLevel, leftExp, gainAP,
                         gainStatusPoint);
    return SoldierResultInfo::Create(one, soldier.level, soldier.exp, soldier.ap, nextLevel, gain,
                                     leftExp, gainAP, gainStatusPoint, origin.Contribution,
                                     origin.Index, origin.Damage, origin.IsUnique,
                                     origin.soldierData);
}

namespace {

// One fighter's entry in the experience share.
struct CalcExpEntry {
    // A soldier kind's index, or the party slot when isUnique is set; the two ranges overlap, so
    // the flag is needed to tell them apart.
    int32_t index = 0;
    BigInteger damageRate;
    // The attacked rate until the contribution replaces it.
    BigInteger contribution;
    BigInteger damage;
    bool isUnique = false;
    // Not owned: points into the play data or the unique soldier, and is null for a kind without a
    // record.
    SoldierData* soldierData = nullptr;
};

int32_t ClampToInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// truncate(float(factor x value) / 100), the product taken in 64 bits so that a large pool
// cannot wrap, the result clamped to 32 bits.
int32_t ApplyPercent(int64_t factor, int64_t value) {
    // For example, factor 115 and value 7 give 805 / 100, truncated to 8.
    const float product = static_cast<float>(factor * value);
    return ClampToInt(TruncateToLong(static_cast<double>(product / 100.0f)));
}

// An index past the end of the statistics counts as no damage, so the lists may be shorter than
// the table.
double AbsDamage(const std::vector<BigInteger>& damages, std::size_t i) {
    return i < damages.size() ? std::fabs(damages[i].Value()) : 0.0;
}

double Attacked(const std::vector<CryptoInt>& attacked, std::size_t i) {
    return i < attacked.size() ? static_cast<double>(static_cast<int32_t>(attacked[i])) : 0.0;
}

double MeanDamageRate(const std::vector<CalcExpEntry>& list) {
    if (list.empty()) return 0.0;
    double sum = 0.0;
    for (const CalcExpEntry& e : list) sum += e.damageRate.Value();
    return sum / static_cast<double>(list.size());
}

}  // namespace

void LevelLogic::ApplyGainExp(OnePlayData& one, std::vector<SoldierResultInfo>& charaResultList,
                              std::span<UniqueSoldierData* const> formingIndex2UniqueSoldier) {
    std::vector<CalcExpEntry> cachedCalcExpList;
    std::vector<CalcExpEntry> cachedUniqueCalcExpList;
    double playTime = one.statistics.GetValue(OnePlayStatsCategory::PlayTime);
    // A run that ends before its first second would make every rate infinite.
    if (!(playTime > 0.0)) playTime = 1.0;

    const MasterManager& master = MasterManager::Current();
    SaveManager* save = Mgr::SaveOrNull();
    PlayData* play = save != nullptr ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
    const int32_t kinds = master.playerTable.Count();
    for (int32_t i = 0; i < kinds; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double damage = AbsDamage(one.chara.charaDamages, at);
        const double attacked = Attacked(one.chara.charaAttacked, at);
        SoldierData* data = play != nullptr && at < play->playerIndex2data.size()
                                ? &play->playerIndex2data[at]
                                : nullptr;
        cachedCalcExpList.push_back(
            {i, damage / playTime, attacked / playTime, damage, false, data});
    }
    // At most 12 slots are read. Empty ones are skipped, yet each entry keeps its slot number,
    // which later looks up the soldier again.
    const std::size_t slots = std::min<std::size_t>(formingIndex2UniqueSoldier.size(), 12);
    for (std::size_t f = 0; f < slots; ++f) {
        UniqueSoldierData* soldier = formingIndex2UniqueSoldier[f];
        if (soldier == nullptr) continue;
        const double damage = AbsDamage(one.chara.uniqueCharaDamages, f);
        const double attacked = Attacked(one.chara.uniqueCharaAttacked, f);
        cachedUniqueCalcExpList.push_back({static_cast<int32_t>(f), damage / playTime,
                                           attacked / playTime, damage, true,
                                           &soldier->soldierData});
    }

    // With unique soldiers present, both groups weigh the same whatever their size: means of 10
    // and 30 give 20. Kinds that dealt no damage still pull their mean down.
    double avg = MeanDamageRate(cachedCalcExpList);
    if (!cachedUniqueCalcExpList.empty())
        avg = (avg + MeanDamageRate(cachedUniqueCalcExpList)) * 0.5;

    for (CalcExpEntry& e : cachedCalcExpList) {
        const PlayerParamMaster& row = master.playerTable[e.index];
        const double rate = e.damageRate.Value();
        const double attackedRate = e.contribution.Value();
        // For this attack type the damage rate is also scaled by the average. With an average of
        // 20, a damage rate of 3 and an attacked rate of 2, it scores (60 + 40) x 1000 = 100000,
        // where another kind scores (3 + 40) x 1000 = 43000.
        if (row.attackType == AttackType::BuffAtkSpdUp) {
            e.contribution = (rate * avg + attackedRate * avg) * 1000.0;
            e.damage = rate * avg;
        } else {
            e.contribution = (rate + attackedRate * avg) * 1000.0;
        }
    }
    for (CalcExpEntry& e : cachedUniqueCalcExpList)
        e.contribution = (e.damageRate.Value() + e.contribution.Value() * avg) * 1000.0;

    std::vector<CalcExpEntry>& list = cachedCalcExpList;
    list.insert(list.end(), cachedUniqueCalcExpList.begin(), cachedUniqueCalcExpList.end());
    // Position in this order becomes the rank. The stable sort keeps ties in insertion order,
    // kinds before unique soldiers.
    std::stable_sort(list.begin(), list.end(), [](const CalcExpEntry& a, const CalcExpEntry& b) {
        return a.contribution.Value() > b.contribution.Value();
    });

    // The pool, raised by the two soldier-experience abilities one factor at a time.
    int64_t pool = static_cast<int32_t>(one.stats.totalExp);
    if (const AbilityManager* ability = Mgr::AbilityOrNull()) {
        // Truncated after each factor: bonuses of 20 and 10 raise 1000 to 1200 and then to 1320.
        pool = ApplyPercent(100 + ability->Get(AbilityType::SoldierExpUp), pool);
        pool = ApplyPercent(100 + ability->Get(AbilityType::SoldierExpUp2), pool);
    }

    std::vector<int32_t> multipliers(list.size(), 0);
    int64_t sum = 0;
    for (std::size_t p = 0; p < list.size(); ++p) {
        const CalcExpEntry& e = list[p];
        const bool maxed = e.soldierData != nullptr && e.soldierData->IsMaxLevel();
        // A maxed soldier keeps its rank but adds no weight, so its share goes to the others. If
        // the first of three is maxed, the rest weigh 8 and 6, and a pool of 1400 splits into 800
        // and 600.
        if (maxed || e.contribution.Value() == 0.0) continue;
        multipliers[p] = ConvertRankToExpRate(static_cast<int32_t>(p) + 1);
        sum += multipliers[p];
    }

    charaResultList.clear();
    const CharaManager* chara = Mgr::CharaOrNull();
    for (std::size_t p = 0; p < list.size(); ++p) {
        const CalcExpEntry& e = list[p];
        const int32_t m = multipliers[p];
        // The list runs from the highest contribution down, so the first entry with neither weight
        // nor positive contribution ends the output.
        if (m == 0 && !(e.contribution.Value() > 0.0)) break;
        if (e.soldierData == nullptr) continue;  // a kind without a record has nothing to grow
        SoldierData& data = *e.soldierData;
        // What remains without weight here is a maxed soldier that did contribute; it is listed
        // with no gain.
        if (m == 0) {
            charaResultList.push_back(SoldierResultInfo::Create(
                one, data.level, data.exp, data.ap, data.level, 0, 0, 0, 0, e.contribution, e.index,
                e.damage, e.isUnique, e.soldierData));
            continue;
        }
        // The sum cannot be 0 here, because this entry's own nonzero weight is part of it. The
        // division drops the remainder: weight 10 of 24 with a pool of 100 gives 41.
        int32_t gain = ClampToInt(int64_t{m} * pool / sum);
        UniquePlayerParams* params = nullptr;
        // The lookup serves as a test that the slot has a master; the record it finds is not read.
        if (e.isUnique && chara != nullptr && chara->TryGetUniquePlayerParam(e.index, params)) {
            const UniqueSoldierData* soldier =
                formingIndex2UniqueSoldier[static_cast<std::size_t>(e.index)];
            const float growth = soldier->uniqueStatus.GetActualValue(BattleStatusType::GrowSpeed);
            // Applied after the split, so growth speed raises this soldier's gain without
            // shrinking the others': 25 turns 200 into 250.
            gain = ApplyPercent(100 + int64_t{TruncateToInt(static_cast<double>(growth))}, gain);
        }
        int32_t nextLevel = 0, leftExp = 0, gainAP = 0, gainStatusPoint = 0;
        CalcNextSoldierLevel(data, gain, e.isUnique, nextLevel, leftExp, gainAP, gainStatusPoint);
        charaResultList.push_back(SoldierResultInfo::Create(
            one, data.level, data.exp, data.ap, nextLevel, gain, leftExp, gainAP, gainStatusPoint,
            e.contribution, e.index, e.damage, e.isUnique, e.soldierData));
    }
}

}  // namespace solvane
