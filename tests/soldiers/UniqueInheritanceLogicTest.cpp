// Judging a departing soldier's life records and the rewards it passes on.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SoldiersFixture.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/UniqueRecordRankMasterTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "save/UniqueSoldierData.h"
#include "soldiers/UniqueInheritanceLogic.h"

namespace solvane::testing_soldiers {
namespace {

using R = UniqueSoldierRecordType;
using L = UniqueInheritanceLogic;

// The tests work on the small tables built in AddRows, so the expected ranks, soul values and
// reward ids can be worked out by hand from those rows. Changing a row changes the numbers the
// tests must expect.
class UniqueInheritanceLogicTest : public SoldiersTest {
protected:
    void AddRows(MasterManager& m) override {
        // Builds one rank row from its parts. The thresholds come in by value and are moved into
        // the row, so each call hands over a list of its own.
        auto rank = [&](R type, EvalConditionType condition, std::vector<int32_t> thresholds,
                        SoulEvaluateType soul, float factor, int32_t cap) {
            UniqueRecordRankMaster row;
            row.type = type;
            row.condition = condition;
            row.rankValue = std::move(thresholds);
            row.soulEvaluateType = soul;
            row.soulEvaluateValue = factor;
            row.soulMaxValue = cap;
            m.uniqueRecordRankMasterTable.rows.push_back(row);
        };
        using C = EvalConditionType;
        using Soul = SoulEvaluateType;
        // The steps are uneven, and progress inside a step is measured against that step's own
        // width: level 550 is (550 - 100) / 900 = 0.5 of the way from 100 to 1000, which reads as
        // 2.5.
        rank(R::Level, C::GreaterOrEqual, {10, 100, 1000}, Soul::RankMultX, 10, 1000);
        rank(R::Age, C::GreaterOrEqual, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, Soul::LinearX, 1,
             50);
        // The thresholds are powers of ten, so 10 kills reach the first and 1000 the third. The
        // soul factor works on the raw count instead: 1000 x 0.5 = 500, held at the cap of 100.
        rank(R::MonsterKill, C::Log10GreaterOrEqual, {1, 2, 3}, Soul::LinearX, 0.5f, 100);
        // This row carries no condition and no soul formula. The 150 points the best status earns
        // in the judgement test therefore do not come from here.
        rank(R::HighestStatus, C::None, {1}, Soul::None, 0, 0);
        // The total ranks begin at 0, 100, 200 and so on up to 900, one row per rank.
        for (int i = 0; i < 10; ++i) {
            RecordTotalRankMaster total;
            total.totalSoulValue = 100 * i;
            total.rankType = static_cast<EvalRankType>(i);
            m.uniqueRecordTotalRankTable.rows.push_back(total);
        }
        // The number is also the tail of the reward id: Hp is 305000001, Atk 305000002 and
        // LifeSpan 305000103. The tests name items by these ids, so the pairs must stay as they
        // are.
        const std::pair<InheritanceType, int> items[] = {{InheritanceType::Hp, 1},
                                                         {InheritanceType::Atk, 2},
                                                         {InheritanceType::WalkSpd, 3},
                                                         {InheritanceType::AttackRange, 4},
                                                         {InheritanceType::MultipleRange, 5},
                                                         {InheritanceType::AttackSpd, 6},
                                                         {InheritanceType::KnockBack, 7},
                                                         {InheritanceType::Weight, 8},
                                                         {InheritanceType::Stamina, 9},
                                                         {InheritanceType::BaseCost, 10},
                                                         {InheritanceType::GrowSpeed, 11},
                                                         {InheritanceType::Ap, 100},
                                                         {InheritanceType::StatusPoint, 101},
                                                         {InheritanceType::LifeSpan, 103}};
        for (const auto& [type, index] : items) {
            UniqueSoldierInheritanceStatusMaster row;
            row.key = "inh" + std::to_string(index);
            row.rewardId = 305000000 + index;
            row.rewardType = RewardType::UniqueSoldierInheritanceStatus;
            row.index = index;
            row.type = type;
            m.uniqueSoldierInheritanceStatus.rows.push_back(row);
        }
        OtherRewardMaster bar;
        bar.key = "bar-exp";
        bar.rewardId = SolvaneConst::BarExpId;
        bar.rewardType = RewardType::BarExp;
        m.otherRewardTable.rows.push_back(bar);
        // The potion needs a row so that the 0 expected for it later follows from a rule about the
        // potion, and not from an id the data lacks.
        CurrencyMaster potion;
        potion.key = "immortal";
        potion.rewardId = SolvaneConst::ImmortalPotionId;
        potion.rewardType = RewardType::ImmortalPotion;
        m.currency.rows.push_back(potion);
    }

    // Each status started at 10 and now stands at 10 + 3i, so the gains run from 0 for the first
    // to 30 for the last. That leaves GrowSpeed, at level 40, as the single best status with no
    // tie.
    UniqueSoldierData Soldier() {
        UniqueSoldierData soldier(5);
        soldier.SetMaster(Master(2));
        // A fixed time keeps the soldier identical from one run to the next.
        soldier.createdAt = DateTime(2026, 3, 4, 5, 6, 7);
        for (int i = 0; i < 11; ++i) {
            const auto s = static_cast<BattleStatusType>(i);
            soldier.uniqueStatus.initialLevels[static_cast<std::size_t>(i)] = 10.0f;
            soldier.uniqueStatus.SetLevel(s, 10.0f + static_cast<float>(i) * 3.0f);
        }
        soldier.SetLevel(120);
        soldier.SetAge(BigInteger(45));
        return soldier;
    }

    // Judges the soldier, makes a new generator from it and flattens the rewards to id and size
    // pairs in list order. Since the generator is made anew on each call, two results for one
    // soldier can be compared directly.
    std::vector<std::pair<int32_t, int32_t>> Rewards(UniqueSoldierData& soldier) {
        const RecordData judged = L::EvaluateRecordData(soldier);
        auto random = L::CreateRandom(soldier);
        MergedRewardList list;
        L::EvaluateInheritanceStatusRewards(soldier, judged, random, list);
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (int i = 0; i < list.Count(); ++i)
            rows.emplace_back(list[i]->reward->rewardId, list[i]->size);
        return rows;
    }
};

TEST_F(UniqueInheritanceLogicTest, RanksAndProgressOfARecord) {
    struct Case {
        R type;
        double value;
        int32_t rank;
        float eval;
    };
    // The rank stops at the last threshold's index while the progress runs on to the threshold
    // count: level 5000 has rank 2 but progress 3.0. Below the first threshold progress counts up
    // from 0, so level 5 is 5 / 10. Zero and negative kills have no logarithm and must still come
    // out as 0.
    const Case cases[] = {
        {R::Level, 5, 0, 0.5f},
        {R::Level, 10, 1, 1.0f},
        {R::Level, 550, 2, 2.5f},
        {R::Level, 5000, 2, 3.0f},
        {R::MonsterKill, 10, 1, 1.0f},
        {R::MonsterKill, 0, 0, 0.0f},
        {R::MonsterKill, -5, 0, 0.0f},
        {R::HighestStatus, 50, 0, 1.0f},  // no condition: rank 0, the value past the one threshold
    };
    for (const Case& c : cases) {
        EXPECT_EQ(L::GetRecordEvalRank(c.type, c.value), c.rank) << c.value;
        EXPECT_NEAR(L::GetRecordEvalValue(c.type, c.value), c.eval, 1e-5) << c.value;
    }
    EXPECT_EQ(L::GetRecordEvalValue(R::Damage, 1), -1.0f) << "no row for the type";
    EXPECT_EQ(L::GetRecordSoulValue(R::Damage, BigInteger(1)), -1);
    EXPECT_EQ(L::GetRecordSoulValue(R::Level, BigInteger(550)), 25) << "rank 2.5 x 10";
    EXPECT_EQ(L::GetRecordSoulValue(R::Age, BigInteger(1e12)), 50) << "capped";
    // A total between two rows takes the lower one, and a total below the first row still gets
    // rank 0.
    EXPECT_EQ(L::GetTotalRank(250), 2);
    EXPECT_EQ(L::GetTotalRank(-1), 0);
}

TEST_F(UniqueInheritanceLogicTest, TheJudgementSumsSoulPointsIntoATotalRank) {
    UniqueSoldierData soldier = Soldier();
    const RecordData judged = L::EvaluateRecordData(soldier);
    auto evals = judged.recordType2Eval;
    // Level 120 passes 10 and 100, hence rank 2; age 45 passes four of its ten thresholds, hence
    // rank 4.
    EXPECT_EQ(evals[R::Level].rank, 2);
    EXPECT_EQ(evals[R::Age].rank, 4);
    EXPECT_EQ(evals[R::HighestStatus].battleStatusType, BattleStatusType::GrowSpeed);
    EXPECT_EQ(evals[R::HighestStatus].rank, 4) << "level 40";
    // Level 120: 2 + 20/900 -> 20.2 -> 20; age 45; kills 0; best status 30 x 4 + 30.
    EXPECT_EQ(evals[R::SoulPoint].value.ToInt(), 20 + 45 + 0 + 150);
    // The sum of 215 reaches the row at 200 but not the one at 300.
    EXPECT_EQ(judged.totalRank, 2);
}

TEST_F(UniqueInheritanceLogicTest, HealersAreNotRankedOnFightingYetEarnTheirSoul) {
    // Soldier() takes master 2, so the row is turned into a healer before the soldier is made.
    master().uniquePlayerTable.rows[2].attackType = AttackType::Heal;
    UniqueSoldierData soldier = Soldier();
    soldier.analyticsData.killMonster = 1000;
    // The member is copied out because the judgement itself is a temporary that ends with this
    // statement.
    auto evals = L::EvaluateRecordData(soldier).recordType2Eval;
    // Only the rank is withheld. The kills still pay their capped 100 points, which lifts the sum
    // from 215 to 315.
    EXPECT_EQ(evals[R::MonsterKill].rank, -1);
    EXPECT_EQ(evals[R::SoulPoint].value.ToInt(), 20 + 45 + 100 + 150);
}

TEST_F(UniqueInheritanceLogicTest, ReturnedItemsAndTheItemAbility) {
    const RewardBase* found = nullptr;
    // Half of what was received comes back, rounded down: 5 gives 2.
    EXPECT_EQ(L::CalcReturnedInheritanceItem(305000001, 5, found), 2);
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(L::CalcReturnedInheritanceItem(SolvaneConst::ImmortalPotionId, 8, found), 0);
    EXPECT_EQ(L::CalcReturnedInheritanceItem(305999999, 8, found), 0) << "unknown to the data";

    // The ability total is a percentage, so 50 multiplies the expected count by 1.5.
    abilities_.totals[AbilityType::InheritanceItemUp] = 50;
    UniqueSoldierData soldier = Soldier();
    // With all levels equal the choice of best status falls to Hp, which is why 305000001 is
    // expected below.
    for (auto& level : soldier.uniqueStatus.currentLevels) level = 10.0f;  // no gain anywhere
    soldier.SetAge(BigInteger(0));
    soldier.SetLevel(1);
    // The judgement is filled in by hand so that the total rank can be set directly, whatever the
    // soldier's records would give.
    RecordData judged;
    judged.totalRank = 0;
    auto random = L::CreateRandom(soldier);
    MergedRewardList list;
    L::EvaluateInheritanceStatusRewards(soldier, judged, random, list);
    ASSERT_GE(list.Count(), 1);
    // Rank 0 gives exactly one best-status item (1.0), grown by half: 1.5 -> 1.
    EXPECT_EQ(list[0]->reward->rewardId, 305000001);
    EXPECT_EQ(list[0]->size, 1);
    // Rank 4 gives two for sure, grown by half: 3.
    judged.totalRank = 4;
    // A second list keeps the items of the first call out of these counts.
    MergedRewardList more;
    L::EvaluateInheritanceStatusRewards(soldier, judged, random, more);
    ASSERT_GE(more.Count(), 1);
    EXPECT_EQ(more[0]->reward->rewardId, 305000001);
    EXPECT_EQ(more[0]->size, 3);
}

TEST_F(UniqueInheritanceLogicTest, OneSoldierAlwaysPassesOnTheSame) {
    UniqueSoldierData soldier = Soldier();
    soldier.receivedItemSize[CryptoInt(305000002)] = 5;
    soldier.receivedItemSize[CryptoInt(SolvaneConst::ImmortalPotionId)] = 3;
    const auto first = Rewards(soldier);
    EXPECT_EQ(first, Rewards(soldier));
    bool barExp = false;
    for (const auto& [id, size] : first) {
        EXPECT_NE(id, SolvaneConst::ImmortalPotionId);
        EXPECT_GT(size, 0);
        // 215 is the soul sum worked out in the judgement test: 20 + 45 + 0 + 150.
        if (id == SolvaneConst::BarExpId) barExp = size == 215;
    }
    EXPECT_TRUE(barExp) << "bar experience equal to the soul points";
    // Returned items must enter the list ahead of the rewards for the judgement, so the first
    // entry is the Atk item.
    EXPECT_EQ(first.front(), std::make_pair(305000002, 2)) << "half of the five received first";
}

TEST_F(UniqueInheritanceLogicTest, ExpectedCountsBecomeWholeCountsWithOneDrawEach) {
    engine::RandomGenerator random(4);
    // Starts from the same seed and draws once per loop turn, so it stays in step with the tested
    // generator only if each call draws exactly once.
    engine::RandomGenerator copy(4);
    int extra = 0;
    for (int i = 0; i < 2000; ++i) {
        const int32_t n = L::ExpectationToCount(2.5f, &random);
        EXPECT_TRUE(n == 2 || n == 3);
        extra += n - 2;
        copy.NextDouble();
    }
    // A fraction of 0.5 should round up in about half of the 2000 calls. The standard deviation is
    // about 22, so 120 leaves wide room and still shows a skewed rounding.
    EXPECT_NEAR(extra, 1000, 120);
    EXPECT_EQ(random.NextUInt32(), copy.NextUInt32()) << "exactly one draw per call";
    EXPECT_EQ(L::ExpectationToCount(3.0f, &random), 3);
}

}  // namespace
}  // namespace solvane::testing_soldiers
