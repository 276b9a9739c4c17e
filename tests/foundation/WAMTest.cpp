/*
 * Checks weighted random column selection: a WAM turns weights into a table of probabilities P and
 * aliases A, and SelectOne draws a column index from it. The tests inspect the table itself for
 * small inputs and count draws for larger ones, with fixed seeds so that a run repeats. Draws come
 * from a generator passed in or from the shared engine source, which needs InitState before its
 * results can be compared. The last test checks MyRandom by the averages of its draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/WAM.h"

using solvane::WAM;

namespace {

// Draw counts per column over many draws from a seeded generator.
std::vector<int> Histogram(const WAM& wam, int draws, std::uint64_t seed) {
    engine::RandomGenerator g(seed);
    std::vector<int> counts(static_cast<std::size_t>(wam.Length()), 0);
    for (int i = 0; i < draws; ++i) {
        const int col = wam.SelectOne(&g);
        EXPECT_GE(col, 0);
        EXPECT_LT(col, wam.Length());
        // EXPECT macros record a failure and carry on, so this guard keeps a bad column, such as
        // the -1 of an empty table, from indexing outside counts.
        if (col >= 0 && col < wam.Length()) ++counts[static_cast<std::size_t>(col)];
    }
    return counts;
}

}  // namespace

TEST(WAM, OneAgainstThreeBuildsTheAliasTable) {
    WAM wam{1.0f, 3.0f};
    EXPECT_FLOAT_EQ(wam.TotalWight(), 4.0f);
    // Column 0 keeps itself half the time and otherwise gives its alias, column 1, whose share
    // drops from 1.5 to exactly 1.
    EXPECT_FLOAT_EQ(wam.P()[0], 0.5f);
    EXPECT_FLOAT_EQ(wam.P()[1], 1.0f);
    EXPECT_EQ(wam.A()[0], 1);
    EXPECT_EQ(wam.A()[1], 0);

    // Each column is picked half the time and column 0 keeps itself in half of those cases: 0.5 *
    // 0.5 = 0.25, which equals 1 / (1 + 3). Over 40000 draws the standard error is about 0.002,
    // well inside the 0.01 allowed.
    const auto counts = Histogram(wam, 40000, 11);
    EXPECT_NEAR(counts[0] / 40000.0, 0.25, 0.01);
}

TEST(WAM, DrawsFollowTheWeights) {
    // Uneven weights, a zero among them: the zero never comes out, the others in proportion.
    WAM wam{5.0f, 0.0f, 1.0f, 2.0f, 2.0f};
    const int draws = 100000;
    const auto counts = Histogram(wam, draws, 5);
    EXPECT_EQ(counts[1], 0);
    const double expected[] = {0.5, 0.0, 0.1, 0.2, 0.2};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(counts[i] / double(draws), expected[i], 0.01) << "column " << i;
}

TEST(WAM, EqualWeightsNeedNoPairing) {
    WAM wam{1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wam.P()[i], 1.0f);
        EXPECT_EQ(wam.A()[i], 0);
    }
    const auto counts = Histogram(wam, 30000, 3);
    for (int c : counts) EXPECT_NEAR(c / 30000.0, 1.0 / 3.0, 0.015);
}

TEST(WAM, DegenerateWeightsAlwaysGiveColumnZero) {
    const std::vector<std::vector<float>> cases = {{0.0f, 0.0f, 0.0f}, {0.0f}, {7.0f}};
    for (const auto& weights : cases) {
        WAM wam(weights);
        engine::RandomGenerator g(1);
        engine::Random::InitState(2);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(wam.SelectOne(&g), 0) << wam.ToString();
            ASSERT_EQ(wam.SelectOne(), 0) << wam.ToString();
        }
    }
}

TEST(WAM, SameSeedRepeatsItsDraws) {
    WAM wam{3.0f, 1.0f, 4.0f, 1.0f, 5.0f};
    engine::RandomGenerator a(99), b(99);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(wam.SelectOne(&a), wam.SelectOne(&b));

    engine::Random::InitState(17);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) first.push_back(wam.SelectOne());
    engine::Random::InitState(17);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(wam.SelectOne(), first[static_cast<std::size_t>(i)]);

    // A null generator falls back to the shared source.
    engine::Random::InitState(17);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(wam.SelectOne(nullptr), first[static_cast<std::size_t>(i)]);
}

TEST(WAM, ToStringListsWeightsAndTotal) {
    EXPECT_EQ(WAM({1.0f, 2.0f, 3.0f}).ToString(), "weights: [1, 2, 3], total weights: 6");
    EXPECT_EQ(WAM({0.5f, 0.25f}).ToString(), "weights: [0.5, 0.25], total weights: 0.75");
    EXPECT_EQ(WAM(std::vector<float>{}).ToString(), "weights: [], total weights: 0");
}

TEST(WAM, EmptyTableDrawsNoneWithOneError) {
    WAM wam(std::vector<float>{});
    EXPECT_EQ(wam.Length(), 0);
    engine::RandomGenerator g(1);
    engine::LogCapture log;
    EXPECT_EQ(wam.SelectOne(), -1);
    // The capture keeps counting across both calls, so one error per draw gives 1 and then 2.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(wam.SelectOne(&g), -1);
    EXPECT_EQ(log.Errors(), 2);
}

TEST(WAM, SetWeightRebuildsOnlyWhenAsked) {
    WAM wam{1.0f, 1.0f};
    wam.SetWeight(0, 0.0f, false);
    EXPECT_EQ(wam.GetWeight(0), 0.0f);
    EXPECT_EQ(wam.P()[0], 1.0f);  // old table still in use
    EXPECT_EQ(wam.ToWeights(), (std::vector<float>{0.0f, 1.0f}));
    // The weights are now 0 and 1, so the new table must give column 1 even when column 0 is
    // picked first.
    wam.Setup();
    engine::RandomGenerator g(4);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(wam.SelectOne(&g), 1);

    // Passes through an all-zero table: the weights are 0 and 0 after this line, 2 and 0 after the
    // next. The second rebuild has to recover from that state.
    wam.SetWeight(1, 0.0f, true);
    wam.SetWeight(0, 2.0f, true);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(wam.SelectOne(&g), 0);

    EXPECT_THROW(wam.GetWeight(2), std::out_of_range);
    EXPECT_THROW(wam.GetWeight(-1), std::out_of_range);
    EXPECT_THROW(wam.SetWeight(2, 1.0f, true), std::out_of_range);
}

TEST(MyRandom, DrawsHaveTheirDistributionsMoments) {
    engine::Random::InitState(8);
    const int n = 20000;
    double sum = 0, sq = 0, expSum = 0;
    for (int i = 0; i < n; ++i) {
        const float g = solvane::MyRandom::NextGaussian(10.0f, 2.0f);
        ASSERT_TRUE(std::isfinite(g));
        sum += g;
        sq += g * g;
        const float e = solvane::MyRandom::NextExp(4.0f);
        ASSERT_TRUE(std::isfinite(e));
        ASSERT_GE(e, 0.0f);
        expSum += e;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 10.0, 0.1);
    // Variance is the mean of the squares minus the square of the mean, here about 104 - 100 = 4,
    // hence a deviation of 2. NextExp takes a rate, so its mean is 1 / 4.
    EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 2.0, 0.1);
    EXPECT_NEAR(expSum / n, 0.25, 0.01);
}
