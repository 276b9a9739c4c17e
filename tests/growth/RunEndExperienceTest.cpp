/*
 * Checks how the experience of a finished run is divided among soldier kinds. Damage and attack
 * counts go into the run, LevelLogic::ApplyGainExp turns them into contributions per second, ranks
 * the kinds and splits the pool by rank weight. The result rows carry contribution, share and
 * levels, and refer to the saved soldier data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "GrowthFixture.h"
#include "growth/LevelLogic.h"

namespace solvane::testing_growth {
namespace {

// Four soldier kinds; the run's damage and attack counts per kind, one second of play.
class RunEndExperienceTest : public GrowthTest {
protected:
    // Shorter lists leave the remaining kinds as they are. A play time of 0 records nothing at
    // all, and the empty party keeps unique soldiers out of the split.
    void Run(std::vector<double> damages, std::vector<int32_t> attacked, int32_t totalExp,
             double playTime = 1) {
        for (std::size_t i = 0; i < damages.size(); ++i)
            run->chara.charaDamages[i] = BigInteger(damages[i]);
        for (std::size_t i = 0; i < attacked.size(); ++i) run->chara.charaAttacked[i] = attacked[i];
        run->stats.totalExp = totalExp;
        if (playTime > 0) run->statistics.IncreaseValue(OnePlayStatsCategory::PlayTime, playTime);
        LevelLogic::ApplyGainExp(*run, results, {});
    }
    std::vector<int32_t> Indexes() const {
        std::vector<int32_t> out;
        for (const auto& r : results) out.push_back(r.Index);
        return out;
    }

    std::vector<SoldierResultInfo> results;
};

TEST_F(RunEndExperienceTest, TheBestRanksTakeTheLargerShares) {
    Run({3, 1, 0, 0}, {0, 0, 0, 0}, 180);
    ASSERT_EQ(Indexes(), (std::vector<int32_t>{0, 1})) << "kinds that did nothing get no row";
    // 3 damage in one second, times 1000. Ranks weigh 10, 8, 6 and so on, so two ranks share 180
    // as 180 x 10 / 18 = 100 and 80.
    EXPECT_DOUBLE_EQ(results[0].Contribution.Value(), 3000);
    EXPECT_DOUBLE_EQ(results[1].Contribution.Value(), 1000);
    EXPECT_EQ(results[0].GainExp, 100);
    EXPECT_EQ(results[1].GainExp, 80);
    EXPECT_EQ(results[0].soldierData, &play().playerIndex2data[0]);
}

TEST_F(RunEndExperienceTest, AKindAtItsMaximumLevelKeepsItsRankWithoutAShare) {
    // 99 is the highest level; its kind still takes the first rank, but its weight of 10 leaves
    // the sum and the others split the whole 140.
    play().playerIndex2data[0].level = 99;
    Run({3, 1, 0.5, 0}, {0, 0, 0, 0}, 140);
    ASSERT_EQ(Indexes(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(results[0].GainExp, 0);
    EXPECT_EQ(results[0].OldLevel, 99);
    EXPECT_EQ(results[0].NewLevel, 99);
    // Weights 8 and 6 of 14, not 10 and 8.
    EXPECT_EQ(results[1].GainExp, 80);
    EXPECT_EQ(results[2].GainExp, 60);
}

TEST_F(RunEndExperienceTest, ContributionWeighsAttacksAndBuffersByTheAverageRate) {
    master().playerTable.rows[1].attackType = AttackType::BuffAtkSpdUp;
    // Average damage rate (6 + 2 + 1 + 1) / 4 = 2.5.
    Run({6, 2, 1, 1}, {1, 1, 0, 0}, 100);
    ASSERT_EQ(Indexes(), (std::vector<int32_t>{0, 1, 2, 3})) << "equal ones keep kind order";
    // Each attack counts as one average rate: 6 + 2.5 gives 8500. The buffer's damage is also
    // scaled by that average, 2 x 2.5 = 5, and with its attack reaches 7500.
    EXPECT_DOUBLE_EQ(results[0].Contribution.Value(), (6 + 1 * 2.5) * 1000);
    EXPECT_DOUBLE_EQ(results[1].Contribution.Value(), (2 * 2.5 + 1 * 2.5) * 1000);
    EXPECT_DOUBLE_EQ(results[1].Damage.Value(), 5);
    EXPECT_DOUBLE_EQ(results[2].Contribution.Value(), 1000);
}

// Damage is divided by play time, so zero seconds needs a floor; the numbers equal those of a
// one-second run.
TEST_F(RunEndExperienceTest, ARunWithoutPlayTimeCountsAsOneSecond) {
    Run({3, 1, 0, 0}, {0, 0, 0, 0}, 180, 0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_DOUBLE_EQ(results[0].Contribution.Value(), 3000);
    EXPECT_EQ(results[0].GainExp, 100);
}

TEST_F(RunEndExperienceTest, AHugePoolDoesNotWrap) {
    Run({3, 1, 0, 0}, {0, 0, 0, 0}, INT32_MAX);
    ASSERT_EQ(results.size(), 2u);
    // The product before the division exceeds 32 bits, so it needs a wider type; the fraction is
    // then dropped.
    EXPECT_EQ(results[0].GainExp, 1193046470);  // 10 x (2^31 - 1) / 18
    EXPECT_EQ(results[1].GainExp, 954437176);
}

TEST_F(RunEndExperienceTest, TheSameRunGivesTheSameRows) {
    Run({1, 1, 1, 1}, {2, 2, 2, 2}, 500);
    const auto first = Indexes();
    // The second call has to replace the earlier rows, not append to them, and equal contributions
    // stay in kind order.
    LevelLogic::ApplyGainExp(*run, results, {});
    EXPECT_EQ(Indexes(), first);
    EXPECT_EQ(first, (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace solvane::testing_growth
