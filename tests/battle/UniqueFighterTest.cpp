/*
 * Tests soldiers that pay SP to attack, recover while idle, retreat behind a portal when worn down
 * and remain on the lane when dead. The first half calls the fighter's own methods; the second
 * hands a fighter in a prepared state to a strategy's Think methods and reads the resulting view
 * state and target. Fighters read their parameters through a shared object, so a test can change a
 * cost after spawning. A walk takes its length from the current frame, so BeginFrame comes before
 * direct calls that may walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/UniqueFighterStrategies.h"
#include "battle/UniquePlayerFighter.h"

namespace solvane::testing {
namespace {

// A unique soldier's parameters: the plain parameters with the SP values beside them.
class UniqueParams : public Params, public IUniqueFighterParams {
public:
    int32_t uniqueId() const override { return 77; }
    bool IsImmortal() const override { return immortal; }
    float maxSp() const override { return maxSp_; }
    float attackSp() const override { return attackSp_; }
    float reduceAttackSp() const override { return reduceAttackSp_; }
    float spAttackMultiplier() const override { return spAttackMultiplier_; }
    float recoverSp() const override { return recoverSp_; }
    float recoverHp() const override { return recoverHp_; }
    float spGuard() const override { return spGuard_; }
    float resurrectionTime() const override { return 10.0f; }

    // By default an attack costs 10 of 100 SP and there is neither SP guard nor hp recovery. A
    // test sets only the value it is about.
    bool immortal = false;
    float maxSp_ = 100.0f;
    float attackSp_ = 10.0f;
    float reduceAttackSp_ = 0.0f;
    float spAttackMultiplier_ = 0.0f;
    float recoverSp_ = 10.0f;
    float recoverHp_ = 0.0f;
    float spGuard_ = 0.0f;
};

class UniqueFighterTest : public BattleTest {
protected:
    // Each fighter spawned by these tests shares this one parameter object: 1000 hp, attack radius
    // 1 and walking speed 1. With the portal at 5, slot 0 rests at 4.3.
    void SetUp() override {
        BattleTest::SetUp();
        unique.SetMaxHp(BigInteger(1000));
        unique.SetAtkRange(1.0f);
        unique.SetWalkSpd(1.0f);
        unique.SetMasterStrategy(FighterStrategy::Unique);
        lane.portalX = 5.0f;
    }

    UniquePlayerFighter& Spawn(float x, int32_t slot = 0) {
        UniquePlayerFighter& f = lane.SpawnUnique(unique, x, slot);
        // A fixed attack radius, whatever the spawn roll gave.
        f.atkRangeMult = 1.0f;
        // Likewise fixes the walking speed, so that a frame of 0.1 s moves the fighter by exactly
        // 0.1.
        f.walkSpdMult = 1.0f;
        return f;
    }
    // Finds the view by the fighter's address, because fighters spawned from the same parameters
    // can hold equal values. A fighter from outside the pool throws instead of yielding a wrong
    // view.
    HeadlessUniqueView& ViewOf(const UniquePlayerFighter& f) {
        for (std::size_t i = 0; i < lane.uniques.size(); ++i)
            if (&lane.uniques.FighterAt(i) == &f) return lane.uniques.ViewAt(i);
        throw std::logic_error("not a pooled unique soldier");
    }
    // The ratio is taken of the fixture's maximum of 1000, so 0.19 means 190 hp. The field is
    // assigned directly, without going through the damage step.
    void SetHpRatio(UniquePlayerFighter& f, double ratio) { f.hp = BigInteger(1000 * ratio); }

    UniqueParams unique;
    Params enemy = MonsterParams(100, 0);
};

TEST_F(UniqueFighterTest, AnAttackCostsItsSpAfterReductionAndMultiplier) {
    struct Row {
        float reduce;
        float multiplier;
        float cost;
    };
    // A reduction of 30 % turns 10 into 7. A multiplier of 0 leaves that unchanged, while 0.5
    // triples it to 21, so the multiplier is not itself the factor. A reduction of 150 % gives a
    // cost of 0, not a negative one.
    for (const Row& r : std::vector<Row>{{30, 0, 7}, {30, 0.5f, 21}, {150, 0, 0}}) {
        unique.reduceAttackSp_ = r.reduce;
        unique.spAttackMultiplier_ = r.multiplier;
        EXPECT_FLOAT_EQ(Spawn(0.0f).GetConsumeAttackSp(), r.cost)
            << r.reduce << " " << r.multiplier;
    }
    // Spending is not floored.
    unique.reduceAttackSp_ = 30;
    unique.spAttackMultiplier_ = 0;
    UniquePlayerFighter& f = Spawn(0.0f);
    f.SetSp(3.0f);
    // 3 - 7 = -4. The view is told the negative value too.
    f.OnConsumeAttackSp();
    EXPECT_FLOAT_EQ(f.sp, -4.0f);
    EXPECT_DOUBLE_EQ(ViewOf(f).spShown.Value(), -4.0);
}

// Both comparisons are strict. SP 30 exceeds the cost of 10 and a fifth of the maximum, 20.
// Raising the cost to 30 afterwards makes the same fighter fail, since the parameters are read at
// each call.
TEST_F(UniqueFighterTest, EnoughSpNeedsMoreThanTheCostAndMoreThanAFifth) {
    UniquePlayerFighter& f = Spawn(0.0f);  // cost 10, max 100
    f.SetSp(30.0f);
    EXPECT_TRUE(f.IsEnoughAttackSp());
    unique.attackSp_ = 30.0f;
    EXPECT_FALSE(f.IsEnoughAttackSp()) << "exactly the cost";
    unique.attackSp_ = 10.0f;
    // 20 is twice the cost, so here only the rule about a fifth of the maximum refuses.
    f.SetSp(20.0f);
    EXPECT_FALSE(f.IsEnoughAttackSp()) << "exactly a fifth";
}

// The cost is the overkill as a share of maximum hp, times the guard value: 50 / 1000 x 40 = 2.
// The share is capped at a quarter, so 300 / 1000 still costs 0.25 x 40 = 10, and SP 12 leaves 2.
// In the second row the guard fails and the SP is nevertheless spent down to 0.
TEST_F(UniqueFighterTest, SpGuardSurvivesALethalHitWhileSpLasts) {
    struct Row {
        float guard;
        double hpAfterHit;
        float sp;
        bool survives;
        float spAfter;
    };
    const std::vector<Row> rows = {
        {40, -50, 5, true, 3},     // overkill 5 % costs 2
        {40, -50, 2, false, 0},    // exactly the cost is not enough
        {40, -300, 12, true, 2},   // overkill 30 % is capped at 10
        {0, -1, 500, false, 500},  // no guard: dies whatever its SP
    };
    for (const Row& r : rows) {
        unique.spGuard_ = r.guard;
        UniquePlayerFighter& f = Spawn(0.0f);
        // Assigned directly, so the last row can hold 500 although the maximum is 100.
        f.sp = r.sp;
        f.hp = BigInteger(r.hpAfterHit);
        EXPECT_EQ(f.TrySpGuard(BigInteger(100)), r.survives) << r.hpAfterHit << " " << r.sp;
        EXPECT_FLOAT_EQ(f.sp, r.spAfter);
        if (r.survives) {
            // A successful guard leaves exactly 1 hp, however large the overkill was.
            EXPECT_DOUBLE_EQ(f.hp.Value(), 1.0);
        }
    }
}

TEST_F(UniqueFighterTest, ALethalHitOnTheLaneIsSurvivedThroughTheDamageStep) {
    unique.spGuard_ = 40.0f;
    UniquePlayerFighter& f = Spawn(0.0f);
    f.SetSp(12.0f);
    // Far beyond a quarter of the maximum whatever the damage roll: the capped cost of 10.
    Params strong = MonsterParams(100, 5000);
    MonsterFighter& m = lane.SpawnMonster(strong, 0.5f);
    // The guard is reached from inside the ordinary attack path, before the soldier is put into
    // the Dead state: hp becomes 1 and SP 12 - 10 = 2.
    BattleLogic::AttackSingle(m, f, AttackType::Damage, DamageType::Bite, 1, 1.0f, 1.0f);
    EXPECT_DOUBLE_EQ(f.hp.Value(), 1.0);
    EXPECT_FLOAT_EQ(f.sp, 2.0f);
    EXPECT_NE(f.currentState(), CharaViewState::Dead);
}

// Whether the resting place is reached depends on the direction. Walking back, the soldier must be
// at or behind 3.58; walking forward, at or beyond it. That is why 3.57 and 3.59 give opposite
// answers for -1 and 1.
TEST_F(UniqueFighterTest, EachSlotRestsFurtherBehindThePortal) {
    UniquePlayerFighter& f = Spawn(0.0f, 3);  // rests at 5 - 1.42 = 3.58
    f.x = 3.59f;
    EXPECT_FALSE(f.CheckPortalReached(-1.0f));
    f.x = 3.57f;
    EXPECT_TRUE(f.CheckPortalReached(-1.0f));
    EXPECT_FALSE(f.CheckPortalReached(1.0f));
    f.x = 3.59f;
    EXPECT_TRUE(f.CheckPortalReached(1.0f));
    // The left end counts as arrived when walking back.
    lane.portalX = 0.0f;
    // With the portal at 0, slot 3 would rest at -1.42, beyond the lane's edge at -1. Without the
    // rule for the left end the soldier would never arrive.
    UniquePlayerFighter& g = Spawn(-1.0f, 3);
    EXPECT_TRUE(g.CheckPortalReached(-1.0f));
    // Near: within 2 + 0.125 x slot of the portal.
    f.x = 5.0f - 2.37f;
    // For slot 3 the limit is 2 + 0.375 = 2.375, which lies between the two distances tried here.
    EXPECT_TRUE(f.CheckPortalNearReached());
    f.x = 5.0f - 2.38f;
    EXPECT_FALSE(f.CheckPortalNearReached());
}

TEST_F(UniqueFighterTest, IdleRecoveryGivesAtMostOneSecondPerFrame) {
    unique.recoverHp_ = 10.0f;
    UniquePlayerFighter& f = Spawn(0.0f);
    f.SetSp(0.0f);
    f.hp = BigInteger(500);
    f.strategyInstance = nullptr;  // it only stands where it is told to
    // Stamps the last recovery as now, so the loop below puts exactly five seconds between it and
    // the next one.
    f.prevSpChageTime = GameTime::time();
    f.SetCurrentState(CharaViewState::Walk);
    for (int i = 0; i < 300; ++i) Step();  // five seconds away from idling
    f.Idle();
    // Five seconds have passed but only one is credited: 10 SP, not 50. The hp value is a
    // percentage of the maximum per second, so 10 gives 100 hp and 500 becomes 600.
    f.OnUpdateIdle();
    EXPECT_NEAR(f.sp, 10.0f, 1e-3f);
    EXPECT_NEAR(f.hp.Value(), 600.0, 1e-2);
    Step();  // the base update recovers once more in this idle frame
    EXPECT_NEAR(f.sp, 10.0f + 10.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(ViewOf(f).spShown.Value(), f.sp, 1e-3);
    // Both values are so close to full that one more frame would overshoot; they must stop at
    // exactly 100 and 1000.
    f.SetSp(99.99f);
    f.hp = BigInteger(999.9);
    f.OnUpdateIdle();
    Step();
    EXPECT_FLOAT_EQ(f.sp, 100.0f);
    EXPECT_DOUBLE_EQ(f.hp.Value(), 1000.0);
}

// Out on the lane a soldier carries on while hp and SP are above low limits. At rest it sets out
// only when both are full, so even 99 % hp keeps it there. The distance between the two thresholds
// stops it from turning round after each small recovery.
TEST_F(UniqueFighterTest, MotivationHasTwoThresholds) {
    UniquePlayerFighter& out = Spawn(4.5f);  // beyond its resting place (4.3)
    SetHpRatio(out, 0.25);
    out.SetSp(35.0f);
    EXPECT_TRUE(out.IsMotivated());
    SetHpRatio(out, 0.19);
    EXPECT_FALSE(out.IsMotivated());
    UniquePlayerFighter& resting = Spawn(4.0f);
    SetHpRatio(resting, 0.99);
    resting.SetSp(100.0f);
    EXPECT_FALSE(resting.IsMotivated());
    SetHpRatio(resting, 1.0);
    EXPECT_TRUE(resting.IsMotivated());
}

// Both walks use the same frame of 0.1 s: forward 0.1 to 3.1, then back 0.15 to 2.95.
TEST_F(UniqueFighterTest, RetreatingWalksOneAndAHalfTimesAsFast) {
    UniquePlayerFighter& f = Spawn(3.0f);
    engine::Time::BeginFrame(0.1f);
    f.Walk(1.0f);
    EXPECT_NEAR(f.x, 3.1f, 1e-5f);
    f.Walk(-1.0f);
    EXPECT_TRUE(f.isEscapeDash);
    EXPECT_NEAR(f.x, 2.95f, 1e-5f);
    EXPECT_EQ(f.currentState(), CharaViewState::Escape);
}

TEST_F(UniqueFighterTest, TheDeadStayOnTheLaneAndReportEveryDeathOnce) {
    UniquePlayerFighter& f = Spawn(0.0f);
    int reported = 0;
    f.onDeadAnimationEnd = [&](IUniquePlayerView* v) {
        // The cast makes both sides pointers to the same interface, so the comparison is about the
        // object and not its concrete type.
        EXPECT_EQ(v, static_cast<IUniquePlayerView*>(&ViewOf(f)));
        ++reported;
    };
    EXPECT_TRUE(f.IsCameraTargetAble());
    f.ExecuteDead();
    EXPECT_FALSE(f.IsCameraTargetAble());
    // Ten seconds, well past the death animation, so both a second report and a return to the pool
    // would have had time to happen.
    for (int i = 0; i < 60 * 10; ++i) Step();
    EXPECT_EQ(f.currentState(), CharaViewState::Dead);
    EXPECT_TRUE(f.isActive) << "never faded out and returned";
    EXPECT_EQ(reported, 1);

    f.SetSp(10.0f);
    // Revive fills hp and SP to their maximum, whatever was left, and re-arms the death report, as
    // the second death below shows.
    f.Revive();
    EXPECT_DOUBLE_EQ(f.hp.Value(), 1000.0);
    EXPECT_FLOAT_EQ(f.sp, 100.0f);
    EXPECT_EQ(f.currentState(), CharaViewState::Idle);
    // A second death hands over to the camera again.
    f.ExecuteDead();
    for (int i = 0; i < 60 * 4; ++i) Step();
    EXPECT_EQ(reported, 2);

    // Placed dead, the death counts as already reported; placed alive, the next one reports.
    f.Place(BigInteger(0), 0.0f, 2, f.onDeadAnimationEnd);
    EXPECT_TRUE(f.isDeadAnimationEnd);
    f.Place(BigInteger(1000), 50.0f, 2, f.onDeadAnimationEnd);
    EXPECT_FALSE(f.isDeadAnimationEnd);
    EXPECT_EQ(f.formedIndex, 2);
}

// --- strategies -------------------------------------------------------------------------------

class UniqueStrategyTest : public UniqueFighterTest {
protected:
    // Strategies are fetched by kind and not taken from the fighter, so a test can apply one to a
    // fighter whose parameters name another, or to an ordinary soldier.
    IFighterStrategy& Unique() {
        return *FighterStrategyManager::GetStrategy(FighterStrategy::Unique);
    }
    IFighterStrategy& Healer() {
        return *FighterStrategyManager::GetStrategy(FighterStrategy::UniqueHealer);
    }
};

TEST_F(UniqueStrategyTest, ATiredSoldierOutOnTheLaneTurnsBackAndDropsItsTarget) {
    UniquePlayerFighter& f = Spawn(8.0f);
    MonsterFighter& m = lane.SpawnMonster(enemy, 8.5f);
    f.SetSp(100.0f);
    SetHpRatio(f, 0.19);
    f.target = &m;
    engine::Time::BeginFrame(1.0f / 60.0f);
    // The monster is within reach, yet 19 % hp overrides that. The target is dropped as well, so
    // the retreating soldier no longer holds on to it.
    Unique().ThinkOnInRangeTarget(f, m);
    EXPECT_EQ(f.currentState(), CharaViewState::Escape);
    EXPECT_EQ(f.target, nullptr);

    UniquePlayerFighter& g = Spawn(8.0f);
    // 21 % hp and SP 31 lie just above the limits, so this soldier stays and keeps its target.
    SetHpRatio(g, 0.21);
    g.SetSp(31.0f);
    g.target = &m;
    Unique().ThinkOnInRangeTarget(g, m);
    EXPECT_EQ(g.currentState(), CharaViewState::InBattle);
    EXPECT_EQ(g.target, &m);
}

TEST_F(UniqueStrategyTest, ARestingSoldierStrikesOnlyWithSpToSpare) {
    MonsterFighter& m = lane.SpawnMonster(enemy, 4.5f);
    UniquePlayerFighter& f = Spawn(4.0f);  // at rest, near the portal
    SetHpRatio(f, 0.5);
    f.SetSp(50.0f);
    // At half hp the soldier is not fit to walk out, but SP 50 is enough to strike whatever comes
    // within reach.
    Unique().ThinkOnInRangeTarget(f, m);
    EXPECT_EQ(f.currentState(), CharaViewState::InBattle);
    // 15 would pay the cost of 10 but is not above a fifth of the maximum, so the soldier saves it
    // and stands still.
    f.SetSp(15.0f);
    Unique().ThinkOnInRangeTarget(f, m);
    EXPECT_EQ(f.currentState(), CharaViewState::Idle) << "stands facing forward";
    // Without a target it rests; once both are full it walks out in that frame.
    Unique().ThinkOnNoTarget(f);
    EXPECT_EQ(f.currentState(), CharaViewState::Idle);
    SetHpRatio(f, 1.0);
    f.SetSp(100.0f);
    engine::Time::BeginFrame(1.0f / 60.0f);
    Unique().ThinkOnNoTarget(f);
    EXPECT_EQ(f.currentState(), CharaViewState::Walk);
}

// For slot 0, near means within 2 of the portal, and this soldier is 3 away. It therefore walks
// forward although it is tired, and fights a monster on the way even with SP 10, which would not
// be enough to strike near the portal.
TEST_F(UniqueStrategyTest, ATiredSoldierFarBehindThePortalWalksUpToIt) {
    UniquePlayerFighter& f = Spawn(2.0f);  // 3 behind the portal: at rest, not near
    SetHpRatio(f, 0.5);
    f.SetSp(10.0f);
    engine::Time::BeginFrame(1.0f / 60.0f);
    Unique().ThinkOnNoTarget(f);
    EXPECT_EQ(f.currentState(), CharaViewState::Walk);
    MonsterFighter& m = lane.SpawnMonster(enemy, 2.5f);
    Unique().ThinkOnInRangeTarget(f, m);
    EXPECT_EQ(f.currentState(), CharaViewState::InBattle);
}

// The radius is 1, so the healer wants at least 0.5 between itself and its ally. Exactly 0.5 is
// accepted. At the lane's edge it stays and keeps its target even at 0.1, because it cannot back
// away.
TEST_F(UniqueStrategyTest, AHealerKeepsHalfItsRadiusFromItsAlly) {
    Params ally = SoldierParams();
    struct Row {
        float selfX;
        float allyX;
        CharaViewState state;
        bool keepsTarget;
    };
    const std::vector<Row> rows = {
        {6.0f, 6.4f, CharaViewState::Escape, false},     // 0.4 of the radius
        {6.0f, 6.5f, CharaViewState::InBattle, true},    // half of it
        {-1.0f, -0.9f, CharaViewState::InBattle, true},  // nowhere further back to go
    };
    engine::Time::BeginFrame(1.0f / 60.0f);
    for (const Row& r : rows) {
        UniquePlayerFighter& h = Spawn(r.selfX);
        h.SetSp(100.0f);
        PlayerFighter& a = lane.SpawnPlayer(ally, r.allyX);
        h.target = &a;
        Healer().ThinkOnInRangeTarget(h, a);
        EXPECT_EQ(h.currentState(), r.state) << r.selfX;
        EXPECT_EQ(h.target != nullptr, r.keepsTarget) << r.selfX;
    }
}

TEST_F(UniqueStrategyTest, AFitHealerWithoutTargetBacksUpToTheLeftEnd) {
    unique.SetMasterStrategy(FighterStrategy::UniqueHealer);
    unique.SetWalkSpd(3.0f);
    lane.portalX = 0.5f;
    UniquePlayerFighter& h = Spawn(1.0f);
    // Two seconds at speed 3 allow 6 units, far more than the 2 needed from 1 to -1. The healer
    // passes its resting place at -0.2 and stops only at the edge, still in the Escape state.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_FLOAT_EQ(h.x, -1.0f);
    EXPECT_EQ(h.currentState(), CharaViewState::Escape);
}

TEST_F(UniqueStrategyTest, AMotivatedSoldierWhoseTargetDiesFightsTheNextInRange) {
    UniquePlayerFighter& f = Spawn(8.0f);
    MonsterFighter& dead = lane.SpawnMonster(enemy, 8.3f);
    MonsterFighter& next = lane.SpawnMonster(enemy, 8.6f);
    f.IdleForBattle();
    dead.ExecuteDead();
    // The dead monster is nearer but is passed over. The strategy itself assigns the new target,
    // 0.6 away and so within the radius of 1.
    Unique().ThinkOnTargetIsDead(f, dead);
    EXPECT_EQ(f.target, &next);
    EXPECT_EQ(f.currentState(), CharaViewState::InBattle);
    // Now 4 away and out of reach, so with nothing to fight the soldier walks on.
    next.x = 12.0f;
    engine::Time::BeginFrame(1.0f / 60.0f);
    Unique().ThinkOnTargetIsDead(f, dead);
    EXPECT_EQ(f.currentState(), CharaViewState::Walk);
}

// An ordinary fighter has no SP to check, so the strategy lets it walk out and fight freely. The
// healer's distance rule still applies to it, even with a monster as the target: it backs off and
// drops the target.
TEST_F(UniqueStrategyTest, AnOrdinaryFighterCountsAsFitAndNeverShort) {
    Params plain = SoldierParams();
    PlayerFighter& p = lane.SpawnPlayer(plain, 0.0f);
    MonsterFighter& m = lane.SpawnMonster(enemy, 0.3f);
    engine::Time::BeginFrame(1.0f / 60.0f);
    Unique().ThinkOnNoTarget(p);
    EXPECT_EQ(p.currentState(), CharaViewState::Walk);
    Unique().ThinkOnInRangeTarget(p, m);
    EXPECT_EQ(p.currentState(), CharaViewState::InBattle);
    p.target = &m;
    Healer().ThinkOnInRangeTarget(p, m);
    EXPECT_EQ(p.currentState(), CharaViewState::Escape);
    EXPECT_EQ(p.target, nullptr);
}

}  // namespace
}  // namespace solvane::testing
