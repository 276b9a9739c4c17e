/*
 * Moves fighters along a one-dimensional lane and checks where they end up and whether the lane's
 * neighbour links still follow the order of x. Single walks are driven directly, one frame at a
 * time, while knock-backs, dashes and whole battles run through Step.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace solvane::testing {
namespace {

class MovementTest : public BattleTest {
protected:
    // Keeps a fighter out of its strategy so only the tested move changes it.
    static void Freeze(Fighter& f) { f.currentAreaIndex = -1; }
    static void Walk(Fighter& f, float distance, float escape = 1.0f) {
        f.walkSpdMult = 1.0f;
        engine::Time::BeginFrame(distance);  // walking speed 1: one frame of this length
        f.Walk(escape);
    }
    Params soldier = SoldierParams();
    Params monster = MonsterParams();
};

// The step would reach 5.30, but the soldier ends at 4.975, halfway across the 0.05 gap. Zero hp
// alone makes the monster passable; no death call is needed.
TEST_F(MovementTest, AWalkStopsBehindALivingOpponentAndPassesADeadOne) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 4.95f);
    MonsterFighter& m = lane.SpawnMonster(monster, 5.00f);
    Walk(s, 0.35f);
    EXPECT_FLOAT_EQ(s.x, 4.975f);
    EXPECT_EQ(s.Next(), &m);
    EXPECT_FLOAT_EQ(s.totalWalkDistance, 0.35f);  // the step's length, before the block
    EXPECT_TRUE(lane.IsOrdered());

    s.SetX(4.95f);
    m.hp = BigInteger(0);
    Walk(s, 0.35f);
    EXPECT_NEAR(s.x, 5.30f, 1e-5);
    EXPECT_EQ(s.Prev(), &m);
    EXPECT_TRUE(lane.IsOrdered());
}

TEST_F(MovementTest, KnockBackNeverBlocksAndStopsAtTheModesLimit) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 5.2f);
    MonsterFighter& m = lane.SpawnMonster(monster, 5.0f, &mode_);
    Freeze(s);
    m.Impact(2.0f);  // pushed towards higher x, past the soldier
    EXPECT_FLOAT_EQ(m.knockBackVelocity, 2.0f);
    // One second in total, longer than the two thirds of a second that a speed of 2 lasts.
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_GT(m.x, 5.2f);
    EXPECT_EQ(m.Prev(), &s);
    EXPECT_TRUE(lane.IsOrdered());

    mode_.monsterMinX = 6.0f;
    m.SetX(5.9f);
    m.Impact(2.0f);
    // The push would carry the monster past the 0.1 left before the limit, so it is clamped to
    // exactly 6.0 and the knock-back ends in that frame.
    Step(0.1f);
    EXPECT_FLOAT_EQ(m.x, 6.0f);
    EXPECT_FALSE(m.isKnockBacking);
}

TEST_F(MovementTest, AKnockBackOfSpeedTwoDecaysInTwoThirdsOfASecond) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 5.0f);
    s.Impact(2.0f);
    // Brackets the end: 38 frames are 0.633 s, 41 frames are 0.683 s, and the decay finishes at
    // 0.667 s.
    for (int i = 0; i < 38; ++i) Step(1.0f / 60.0f);
    EXPECT_TRUE(s.isKnockBacking);
    EXPECT_LT(s.x, 5.0f);
    for (int i = 0; i < 3; ++i) Step(1.0f / 60.0f);
    EXPECT_FALSE(s.isKnockBacking);
}

TEST_F(MovementTest, TheLaneEdgeAndTheWalkLimitHold) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 0.0f, &mode_);
    // A negative direction walks left. 0 - 3 is cut to the lane's edge at -1, and Warp obeys the
    // same edge.
    Walk(s, 3.0f, -1.0f);
    EXPECT_EQ(s.x, -1.0f);
    EXPECT_EQ(s.currentState(), CharaViewState::Escape);
    s.Warp(-3.0f);
    EXPECT_EQ(s.x, -1.0f);

    mode_.playerMaxX = 30.0f;
    s.SetX(29.9f);
    // 29.9 + 0.3 is cut to 30, yet the state stays Walk.
    Walk(s, 0.3f);
    EXPECT_EQ(s.x, 30.0f);
    EXPECT_EQ(s.currentState(), CharaViewState::Walk);
}

TEST_F(MovementTest, TheLaneStaysOrderedWhileABattleMoves) {
    lane.areasCount = 1;
    for (int i = 0; i < 12; ++i) lane.SpawnPlayer(soldier, 0.2f * static_cast<float>(i));
    for (int i = 0; i < 12; ++i) lane.SpawnMonster(monster, 6.0f + 0.3f * static_cast<float>(i));
    for (int frame = 0; frame < 600; ++frame) {
        Step(1.0f / 30.0f);
        // Checked after each frame, so a failure names the first frame that broke the order.
        ASSERT_TRUE(lane.IsOrdered()) << "frame " << frame;
    }
}

TEST_F(MovementTest, ADashDecaysBackToNormalSpeed) {
    Params fast = soldier;
    PlayerFighter& s = lane.SpawnPlayer(fast, 0.0f);
    s.Dash(5.0f);
    EXPECT_TRUE(s.isDashing);
    EXPECT_EQ(s.dashRatio, 1.0f);  // capped by maxDashRatio 1 of plain parameters
    Step(1.0f / 60.0f);
    EXPECT_FALSE(s.isDashing);
}

}  // namespace
}  // namespace solvane::testing
