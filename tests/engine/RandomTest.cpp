/*
 * Checks the limits of drawn values and the repeatability of seeded sequences, for separate
 * generators and for the shared engine::Random. The shared source keeps its state between calls,
 * so the tests seed it with InitState before they draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"

TEST(Random, IntegerRangeNeverDrawsUpperEnd) {
    engine::RandomGenerator g(7);
    bool sawLow = false;
    for (int i = 0; i < 100000; ++i) {
        int v = g.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        sawLow |= v == 0;
    }
    EXPECT_TRUE(sawLow);
    // Equal ends leave nothing to draw from, and the result is that value.
    EXPECT_EQ(g.Range(5, 5), 5);
}

// Looks draw from a source of their own: however many the presentation takes, the game's
// sequence for a seed stays the same, and a seed also fixes the presentation's draws.
TEST(Random, PresentationDrawsLeaveTheGamesSequenceAlone) {
    engine::Random::InitState(11);
    std::vector<float> game;
    for (int i = 0; i < 8; ++i) game.push_back(engine::Random::value());
    const float look = engine::Random::Presentation().Value();

    engine::Random::InitState(11);
    std::vector<float> again;
    for (int i = 0; i < 8; ++i) {
        // Takes i extra draws before game draw i, 28 in total, so a shared state would shift the
        // sequence.
        for (int k = 0; k < i; ++k) engine::Random::Presentation().Value();
        again.push_back(engine::Random::value());
    }
    EXPECT_EQ(again, game);
    engine::Random::InitState(11);
    EXPECT_EQ(engine::Random::Presentation().Value(), look);
    // One seed must not make both sources yield the same numbers.
    EXPECT_NE(engine::Random::Presentation().Value(), engine::Random::value());
}

TEST(Random, SameSeedSameSequence) {
    engine::RandomGenerator a(42), b(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.NextUInt32(), b.NextUInt32());
    engine::Random::InitState(3);
    float first = engine::Random::value();
    engine::Random::InitState(3);
    EXPECT_EQ(engine::Random::value(), first);
}

TEST(Random, FloatValueStaysInClosedRange) {
    engine::RandomGenerator g(1);
    for (int i = 0; i < 100000; ++i) {
        float v = g.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}
