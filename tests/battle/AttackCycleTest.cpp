/*
 * Drives the attack cycle by hand: the tests set the battle clock and a fighter's attack fields,
 * call BattleLogic directly, and read the outcome from hp, flags and target lists. A cycle has two
 * halves, one check that starts an attack and a later one that lands the pending hit, and
 * PendingHit jumps straight to the second. Monsters get 1e6 hp so that damage can be read as an
 * exact difference without a death getting in the way. Tests that need other pool sizes build
 * their own HeadlessLane beside the fixture's.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace solvane::testing {
namespace {

class AttackCycleTest : public BattleTest {
protected:
    // A pending hit that lands at the next check.
    static void PendingHit(Fighter& attacker, Fighter& target) {
        // The next CheckAttack needs all three fields: whom to hit, that an attack is under way,
        // and a hit time already one second in the past.
        attacker.target = &target;
        attacker.isAttacking = true;
        attacker.attackHitTime = GameTime::time() - 1.0f;
    }
    Params soldier = SoldierParams();
    Params monster = MonsterParams(1e6);
};

TEST_F(AttackCycleTest, TheIntervalIsDividedByTheBuff) {
    Params slow = SoldierParams();
    slow.SetSecsPerAtk(1.5f);
    PlayerFighter& s = lane.SpawnPlayer(slow, 0.0f);
    // The interval becomes 1.5 / (1 + 1.0) = 0.75 s, so after an attack at 10.0 the next is due at
    // 10.75: 10.74 is too early and 10.76 is late enough.
    s.atkSpdUpBuffValue = 1.0f;
    s.prevAttackTime = 10.0f;
    GameTime::SetTime(10.74f);
    EXPECT_FALSE(BattleLogic::CheckAttackTiming(s));
    GameTime::SetTime(10.76f);
    EXPECT_TRUE(BattleLogic::CheckAttackTiming(s));
    EXPECT_FLOAT_EQ(s.GetSecsPerAtk(), 0.75f);
}

TEST_F(AttackCycleTest, AnAttackStartsOnlyInBattleAndItsHitLandsWithinTheTolerance) {
    PlayerFighter& s = lane.SpawnPlayer(soldier, 0.0f);
    MonsterFighter& near = lane.SpawnMonster(monster, 0.6f);  // 0.1 beyond the reach
    // A multiplier of 1 leaves the reach at atkRange, 0.5, which the distances 0.6 and 0.7 in this
    // test are measured against.
    s.atkRangeMult = 1.0f;
    GameTime::SetTime(5.0f);
    s.target = &near;
    s.Idle();
    BattleLogic::CheckAttack(s);
    EXPECT_FALSE(s.isAttacking);  // not in battle: no attack starts
    s.IdleForBattle();
    BattleLogic::CheckAttack(s);
    EXPECT_TRUE(s.isAttacking);
    // A headless view has no attack animation: Attacking ends at once, the hit stays pending.
    EXPECT_EQ(s.currentState(), CharaViewState::InBattle);
    EXPECT_EQ(s.prevAttackTime, 5.0f);
    // The check at 5.0 only started the attack; it takes another check, with the clock moved on,
    // to apply the 10 damage.
    GameTime::SetTime(5.01f);
    BattleLogic::CheckAttack(s);
    EXPECT_EQ(near.hp.Value(), 1e6 - 10);

    near.SetX(0.7f);  // 0.2 beyond: the hit is lost
    PendingHit(s, near);
    BattleLogic::CheckAttack(s);
    EXPECT_EQ(near.hp.Value(), 1e6 - 10);
    EXPECT_FALSE(s.isAttacking);
}

TEST_F(AttackCycleTest, DoubleAttackChancesAddHits) {
    struct Row {
        int32_t p1, p2, p3, hits;
    };
    // Chances of 100 and 0 percent leave nothing to the random draw: 1 + 1 = 2 hits, 1 + 3 = 4
    // hits, or the plain single hit.
    for (const Row& r : {Row{100, 0, 0, 2}, Row{100, 100, 100, 4}, Row{0, 0, 0, 1}}) {
        Params p = SoldierParams();
        p.SetDoubleAttackProp(r.p1);
        p.SetDoubleAttack2Prop(r.p2);
        p.SetDoubleAttack3Prop(r.p3);
        PlayerFighter& s = lane.SpawnPlayer(p, 0.0f);
        MonsterFighter& m = lane.SpawnMonster(monster, 0.3f);
        const double before = m.hp.Value();
        s.ExecuteAttack(&m, DamageType::Slash);
        EXPECT_EQ(before - m.hp.Value(), 10.0 * r.hits) << r.p1 << r.p2 << r.p3;
        // Both sides are cleared so that the next row's pair does not share the lane with this
        // one.
        lane.players.ReturnAll();
        lane.monsters.ReturnAll();
    }
}

TEST_F(AttackCycleTest, AreaAttacksAreCappedAndAttenuatedByDistance) {
    HeadlessLane big(100, 8);
    Params area = SoldierParams(100, 160);
    area.SetAttackTargetType(AttackTargetType::Multiple);
    area.SetMultipleRange(2.0f);
    Params wideMonster = MonsterParams(1e6);
    wideMonster.SetMultipleRange(2.0f);
    Params narrowMonster = wideMonster;
    narrowMonster.SetMultipleRange(1.0f);
    // All 160 fighters stand within 0.79 of x = 5.0, inside even the 1.0 range used below, so the
    // list sizes show the caps and not who is in reach.
    for (int i = 0; i < 80; ++i) big.SpawnMonster(monster, 5.0f + 0.01f * static_cast<float>(i));
    for (int i = 0; i < 80; ++i) big.SpawnPlayer(soldier, 5.0f - 0.01f * static_cast<float>(i));
    PlayerFighter& s = big.players.FighterAt(0);
    MonsterFighter& center = big.monsters.FighterAt(0);
    EXPECT_EQ(BattleLogic::ChooseMultipleTargets(s, &center).size(), 1u);  // no area range
    s.SetParam(area, FighterStrategy::Normal);
    EXPECT_EQ(BattleLogic::ChooseMultipleTargets(s, &center).size(), 32u);
    MonsterFighter& wide = big.monsters.FighterAt(1);
    wide.SetParam(wideMonster, FighterStrategy::Normal);
    EXPECT_EQ(BattleLogic::ChooseMultipleTargets(wide, &s).size(), 64u);
    // Only the monster's range changes here, from 2.0 to 1.0, and its cap falls from 64 to 32.
    wide.SetParam(narrowMonster, FighterStrategy::Normal);
    EXPECT_EQ(BattleLogic::ChooseMultipleTargets(wide, &s).size(), 32u);
    const auto& list = BattleLogic::ChooseMultipleTargets(wide, &s);
    EXPECT_EQ(list.front(), &s);  // the center first
    for (Fighter* f : list) EXPECT_FALSE(f->isMonster());

    // One lane unit around the center takes full damage; two units take 1/16.
    lane.SpawnPlayer(area, 4.0f);
    MonsterFighter& c = lane.SpawnMonster(monster, 5.0f);
    MonsterFighter& far = lane.SpawnMonster(monster, 6.9f);
    Params areaWide = area;
    areaWide.SetMultipleRange(3.0f);
    PlayerFighter& shooter = lane.SpawnPlayer(areaWide, 4.5f);
    // Exactly 2.0 from the center the damage is 160 / 16 = 10. The shooter's range of 3.0 keeps
    // this target inside the area.
    far.SetX(7.0f);
    BattleLogic::AttackMultiple(shooter, &c, 1);
    EXPECT_EQ(1e6 - c.hp.Value(), 160.0);
    EXPECT_EQ(1e6 - far.hp.Value(), 10.0);
}

TEST_F(AttackCycleTest, EachFurtherAreaTargetTakesTheAttenuatedKnockBack) {
    Params area = SoldierParams(100, 1);
    area.SetAttackTargetType(AttackTargetType::Multiple);
    area.SetMultipleRange(3.0f);
    area.SetKnockBack(1.0f);
    area.SetKnockBackAttenuation(0.5f);
    PlayerFighter& s = lane.SpawnPlayer(area, 4.5f);
    MonsterFighter& a = lane.SpawnMonster(monster, 5.0f);
    MonsterFighter& b = lane.SpawnMonster(monster, 5.5f);
    MonsterFighter& c = lane.SpawnMonster(monster, 6.0f);
    // Each target after the first gets the previous velocity times the attenuation of 0.5: 3.0,
    // then 1.5, then 0.75.
    BattleLogic::AttackMultiple(s, &a, 1);
    EXPECT_FLOAT_EQ(a.knockBackVelocity, 3.0f);  // weight 20: 60 / 20 per unit of knock-back
    EXPECT_FLOAT_EQ(b.knockBackVelocity, 1.5f);
    EXPECT_FLOAT_EQ(c.knockBackVelocity, 0.75f);
}

TEST_F(AttackCycleTest, ShootersHitWhenTheirProjectileArrivesAndLoseTheShotWithoutOne) {
    Params archer = SoldierParams();
    archer.SetBulletType(BulletType::Bow);
    archer.SetAtkRange(3.0f);
    PlayerFighter& s = lane.SpawnPlayer(archer, 0.0f);
    MonsterFighter& m = lane.SpawnMonster(monster, 2.0f);
    s.atkRangeMult = 1.0f;
    PendingHit(s, m);
    BattleLogic::CheckAttack(s);
    ASSERT_EQ(s.bullets.size(), 1u);
    EXPECT_EQ(m.hp.Value(), 1e6);
    // The flight takes about 2 / 10 = 0.2 s, or 10 steps; 20 steps leave time for the hit and for
    // the projectile view to go back to its pool.
    for (int i = 0; i < 20; ++i) Step(0.02f);  // 2 units at 10 units per second
    EXPECT_TRUE(s.bullets.empty());
    EXPECT_LT(m.hp.Value(), 1e6);
    EXPECT_EQ(lane.bullets.RentedCount(), 0u);

    HeadlessLane dry(4, 0);  // no projectile view to be had
    PlayerFighter& d = dry.SpawnPlayer(archer, 0.0f);
    MonsterFighter& t = dry.SpawnMonster(monster, 2.0f);
    d.atkRangeMult = 1.0f;
    PendingHit(d, t);
    // Without a view the shot is dropped as a whole: no bullet is kept, and the damage is not
    // dealt directly instead.
    BattleLogic::CheckAttack(d);
    EXPECT_TRUE(d.bullets.empty());
    EXPECT_EQ(t.hp.Value(), 1e6);
}

TEST_F(AttackCycleTest, ASkillAimedBetweenTwoMonstersHitsTheLowerX) {
    lane.SpawnPlayer(soldier, 5.0f);
    MonsterFighter& low = lane.SpawnMonster(monster, 4.0f);
    lane.SpawnMonster(monster, 6.0f);
    // Both monsters are 1.0 away and the tie goes to the lower x; the soldier at 5.0 is no
    // candidate, as false selects the monsters' side here. The radius is exclusive, so a search
    // with 1.0 finds neither.
    EXPECT_EQ(BattleLogic::SearchTargetAroundX(lane.lane, false, 5.0f, 1.5f), &low);
    EXPECT_EQ(BattleLogic::SearchTargetAroundX(lane.lane, false, 5.0f, 1.0f), nullptr);
}

}  // namespace
}  // namespace solvane::testing
