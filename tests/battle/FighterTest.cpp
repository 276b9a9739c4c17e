/*
 * Checks what a fighter gets at spawn, how it dies and leaves, and whom it targets. Tests spawn
 * fighters on the fixture's lane, then write hp, state, target or callbacks straight into them.
 * Decisions are read by calling the fighter or its strategy directly, while whatever takes time is
 * driven by Step. Fighters in one test share the lane, so their x values matter to the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"

namespace solvane::testing {
namespace {

class FighterTest : public BattleTest {
protected:
    Params soldier = SoldierParams();
    Params monster = MonsterParams();
};

TEST_F(FighterTest, PlainParamsAnswerTheirDefaultsAndConstants) {
    Params p;
    EXPECT_EQ(p.maxHp().Value(), 10.0);
    EXPECT_EQ(p.atk().Value(), 1.0);
    EXPECT_EQ(p.resist(), 1.0f);
    EXPECT_EQ(p.maxDashRatio(), 1.0f);
    EXPECT_FLOAT_EQ(p.atkRange(), 0.1f);
    EXPECT_EQ(p.idleAnimKey(), "");
    EXPECT_TRUE(p.attackAttr().empty());
    // Written through the interface and read back from p, so both must reach the same value. 1e53
    // is far beyond the range of a 64-bit integer.
    IParams& asInterface = p;
    asInterface.SetMaxHp(BigInteger(1e53));
    EXPECT_EQ(p.maxHp().Value(), 1e53);
    EXPECT_EQ(p.damageUpSmall(), 0.0f);
    EXPECT_EQ(p.critical100RateSmall(), 0);
}

TEST_F(FighterTest, RentsAreSpreadOverTenFramesAndGetFreshIds) {
    std::vector<int32_t> frames;
    std::vector<int64_t> ids;
    // 21 spawns pass the wrap at ten twice: spawns 0, 10 and 20 get frame 0 again. The ids do not
    // wrap, and the first is 1 only if the id counter starts fresh for this test.
    for (int i = 0; i < 21; ++i) {
        PlayerFighter& f = lane.SpawnPlayer(soldier, 0.0f);
        frames.push_back(f.checkAttackFrame);
        ids.push_back(f.fighterId);
    }
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[1], 1);
    EXPECT_EQ(frames[10], 0);
    EXPECT_EQ(frames[20], 0);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 21);
}

TEST_F(FighterTest, GuardChargesDependOnVariation) {
    struct Row {
        FighterVariationType variation;
        FighterCategory category;
        int32_t expected;
    };
    // Each row starts from a guard of 2. Elite ends at 3 and Luminous at 14, but a summoned Elite
    // keeps the plain 2.
    const std::vector<Row> rows = {
        {FighterVariationType::Elite, FighterCategory::Summoned, 2},
        {FighterVariationType::Elite, FighterCategory::None, 3},
        {FighterVariationType::Luminous, FighterCategory::None, 14},
        {FighterVariationType::None, FighterCategory::None, 2},
    };
    for (const Row& r : rows) {
        Params p = MonsterParams();
        p.SetGuard(2);
        p.SetVariation(r.variation);
        p.SetCategory(r.category);
        MonsterFighter& m = lane.SpawnMonster(p, 1.0f);
        EXPECT_EQ(m.guard, r.expected) << EnumName(r.variation);
        EXPECT_GE(m.atkRangeMult, 0.8f);
        EXPECT_LE(m.walkSpdMult, 1.2f);
    }
}

TEST_F(FighterTest, TheDeadFadeAfterTheirRebirthTimeAndLeaveTwoSecondsLater) {
    Params slowFade = MonsterParams();
    // Keeps the monster in Dead at 3.2 s, when the soldier has already reached Rebirth.
    slowFade.SetCreationSecs(10.0f);
    MonsterFighter& m = lane.SpawnMonster(slowFade, 5.0f);
    PlayerFighter& s = lane.SpawnPlayer(soldier, 0.0f);
    int reported = 0;
    lane.monsters.ViewAt(0).onDead = [&] { ++reported; };
    m.ExecuteDead();
    s.ExecuteDead();
    EXPECT_EQ(reported, 1);
    // Adding 0.5 before the cast rounds to the nearest step count, so a product just under 32
    // still gives 32 steps. The calls add up to 3.2, 5.2, 10.2 and 12.3 seconds after the deaths.
    auto runFor = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) Step(0.1f);
    };
    runFor(3.2f);
    EXPECT_EQ(s.currentState(), CharaViewState::Rebirth);
    EXPECT_EQ(m.currentState(), CharaViewState::Dead);
    runFor(2.0f);
    EXPECT_FALSE(s.isActive);
    runFor(5.0f);
    EXPECT_EQ(m.currentState(), CharaViewState::Rebirth);
    runFor(2.1f);
    EXPECT_FALSE(m.isActive);
    EXPECT_EQ(lane.lane.Length(), 0);
    EXPECT_EQ(reported, 1);  // once, though it both died and left
}

TEST_F(FighterTest, AMonsterThatLeavesWithoutDyingReportsOnce) {
    lane.SpawnMonster(monster, 5.0f);
    int reported = 0;
    lane.monsters.ViewAt(0).onDead = [&] { ++reported; };
    lane.monsters.ReturnAll();
    lane.monsters.ReturnAll();
    EXPECT_EQ(reported, 1);
}

TEST_F(FighterTest, SoldiersChooseTargetsByTheirMasterStrategy) {
    Params healer = SoldierParams();
    healer.SetMasterStrategy(FighterStrategy::Healer);
    Params rear = SoldierParams();
    rear.SetMasterStrategy(FighterStrategy::RearBuffer);
    PlayerFighter& h = lane.SpawnPlayer(healer, 0.0f);
    PlayerFighter& hurtNear = lane.SpawnPlayer(soldier, 1.0f);
    PlayerFighter& hurtFar = lane.SpawnPlayer(soldier, 2.0f);
    MonsterFighter& m = lane.SpawnMonster(monster, 3.0f);
    PlayerFighter& beyond = lane.SpawnPlayer(soldier, 4.0f);
    // The lowest hp stands behind the monster at x 3, where the healer's search ends, so this
    // soldier must not be picked.
    beyond.hp = BigInteger(1);
    hurtNear.hp = BigInteger(50);
    hurtFar.hp = BigInteger(50);
    EXPECT_EQ(h.CheckNextTarget(), &hurtFar);  // equal scores: the farther one
    // At full hp hurtFar no longer scores as hurt, so hurtNear wins although it would lose a tie.
    hurtFar.hp = hurtFar.param->maxHp();
    EXPECT_EQ(h.CheckNextTarget(), &hurtNear);

    PlayerFighter& r = lane.SpawnPlayer(rear, -0.5f);
    hurtNear.Idle();
    hurtFar.Idle();
    EXPECT_EQ(r.CheckNextTarget(), nullptr);  // stops at the monster
    hurtFar.IdleForBattle();
    EXPECT_EQ(r.CheckNextTarget(), &hurtFar);
    EXPECT_EQ(hurtNear.CheckNextTarget(), &m);
    EXPECT_EQ(m.CheckNextTarget(), &hurtFar);
}

TEST_F(FighterTest, ANormalSoldierFightsOnWhenTheNextEnemyIsAlreadyInReach) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 0.0f);
    MonsterFighter& first = lane.SpawnMonster(monster, 0.2f);
    lane.SpawnMonster(monster, 0.3f);
    s.target = &first;
    s.IdleForBattle();
    first.hp = BigInteger(0);
    FighterStrategyManager::GetStrategy(FighterStrategy::Normal)->ThinkOnTargetIsDead(s, first);
    EXPECT_EQ(s.currentState(), CharaViewState::InBattle);
    EXPECT_NE(s.target, &first);
}

TEST_F(FighterTest, ABossMonsterHoldsAtItsAreaEdge) {
    Params boss = MonsterParams();
    boss.SetMasterStrategy(FighterStrategy::Boss);
    MonsterFighter& m = lane.SpawnMonster(boss, 6.0f);  // its area is at x 6
    ConsoleBattleView& view = lane.monsters.ViewAt(0);
    // The boss walks down from 6 and must come to rest just short of this 5.0, between 5.2 and
    // 5.3. The 200 steps below give it ten seconds.
    view.portalX_ = 5.0f;
    Step();
    EXPECT_EQ(m.currentState(), CharaViewState::Idle);      // nobody in sight
    lane.SpawnPlayer(soldier, 0.0f).currentAreaIndex = -1;  // stands where it is
    for (int i = 0; i < 200; ++i) Step(0.05f);
    EXPECT_LE(m.x, 5.3f);
    EXPECT_GT(m.x, 5.2f);
    EXPECT_EQ(m.currentState(), CharaViewState::Idle);
}

}  // namespace
}  // namespace solvane::testing
