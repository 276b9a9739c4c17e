/*
 * Checks how one hit turns into damage, guard counts, an effect type and remaining hp. Most tests
 * call BattleLogic::ReflectSingle directly, with no attack cycle before it, and compare the
 * DefendInfo it returns with the state left on the defender. The table test isolates one factor
 * per case on a fresh pair, while the later tests use the fixture's lane and its attribute matrix.
 * Expected values start from a small base attack, mostly 10, so each can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"

namespace solvane::testing {
namespace {

// Parameters whose constant members (the further critical chances, the small-target factor and
// the resist) can be set, as the soldier and monster records allow.
class RichParams : public Params {
public:
    // These getters are virtual, so the damage code must read them through the object itself. A
    // copy sliced down to Params would lose the values, and the resist case would then give 10
    // instead of 5.
    int32_t critical2Rate() const override { return crit2; }
    int32_t critical100Rate() const override { return crit100; }
    int32_t critical100RateSmall() const override { return crit100Small; }
    float damageUpSmall() const override { return upSmall; }
    float resist() const override { return resistValue; }
    int32_t crit2 = 0, crit100 = 0, crit100Small = 0;
    float upSmall = 0.0f, resistValue = 1.0f;
};

// The cases fill this struct by position, so a field added or moved in the middle shifts the
// values after it. Trailing fields may be left out and keep their defaults.
struct DamageCase {
    std::string name;
    std::function<void(RichParams& attacker, RichParams& defender, FakeAbilities&)> setup;
    AttackType attackType = AttackType::Damage;
    int32_t hits = 1;
    double defenderHp = 1e9;  // before the hit; maxHp is 1e9 unless setup changes it
    double expectedDamage = 0;
    int32_t expectedGuarded = 0;
    DamageEffectType expectedEffect = DamageEffectType::Normal;
    int64_t expectedAttrTotal = 0;
    double expectedHpAfter = -1;  // -1: not checked
    bool monsterDefender = false;
    // Takes effect only together with monsterDefender, since the flag is set on a MonsterFighter.
    bool boss = false;
};

class DamageTest : public BattleTest {};

TEST_F(DamageTest, ResolvesEachFactorInItsOrder) {
    const std::vector<DamageCase> cases = {
        {"critical chain x1.5 x2 x100",
         [](RichParams& a, RichParams&, FakeAbilities&) {
             // The factors multiply: 10 x 1.5 = 15, x 2 = 30, x 100 = 3000. The effect reported is
             // that of the last critical step reached.
             a.SetCriticalRate(100);
             a.SetCriticalDamageRate(1.5f);
             a.crit2 = 100;
             a.crit100 = 100;
         },
         AttackType::Damage, 1, 1e9, 3000, 0, DamageEffectType::Critical100},
        {"small-target terms only against variation None",
         [](RichParams& a, RichParams& d, FakeAbilities&) {
             // The attacker has both small-target bonuses, but the Giant variation switches them
             // off and the plain 10 remains.
             a.crit100Small = 100;
             a.upSmall = 2.0f;
             d.SetVariation(FighterVariationType::Giant);
         },
         AttackType::Damage, 1, 1e9, 10, 0, DamageEffectType::Normal},
        {"small target x100 x2",
         [](RichParams& a, RichParams&, FakeAbilities&) {
             // The defender keeps its default variation, which counts as None, so both terms
             // apply: 10 x 100 x 2 = 2000.
             a.crit100Small = 100;
             a.upSmall = 2.0f;
         },
         AttackType::Damage, 1, 1e9, 2000, 0, DamageEffectType::Critical100},
        {"boss percent", [](RichParams& a, RichParams&, FakeAbilities&) { a.SetBossDamageUp(50); },
         AttackType::Damage, 1, 1e9, 15, 0, DamageEffectType::Normal, 16, -1, true, true},
        {"three hits against four charges", [](RichParams&, RichParams&, FakeAbilities&) {},
         AttackType::Damage, 3, 1e9, 10, 2, DamageEffectType::Normal},
        {"every hit guarded by chance",
         [](RichParams&, RichParams& d, FakeAbilities&) { d.SetGuardRate(1.0f); },
         AttackType::Damage, 2, 1e9, 0, 2, DamageEffectType::Normal},
        {"below the hp guard",
         [](RichParams& a, RichParams& d, FakeAbilities&) {
             // The guard threshold is 1000 x 0.1 = 100. An attack of 99 stays below it and does
             // nothing, so hp remains 1000.
             a.SetAtk(BigInteger(99));
             d.SetMaxHp(BigInteger(1000));
             d.SetHpGuard(0.1f);
         },
         AttackType::Damage, 1, 1000, 0, 0, DamageEffectType::Normal, 0, 1000},
        {"resist", [](RichParams&, RichParams& d, FakeAbilities&) { d.resistValue = 0.5f; },
         AttackType::Damage, 1, 1e9, 5, 0, DamageEffectType::Normal},
        {"heal clamps at the maximum",
         [](RichParams& a, RichParams& d, FakeAbilities&) {
             // 80 + 50 would be 130, so hp stops at 100, yet the reported value is the full -50
             // and not the 20 actually gained. A kill is reported the same way: 500 damage against
             // 100 hp.
             a.SetAtk(BigInteger(50));
             d.SetMaxHp(BigInteger(100));
         },
         AttackType::Heal, 1, 80, -50, 0, DamageEffectType::Heal, 0, 100},
        {"a kill leaves 0 hp",
         [](RichParams& a, RichParams&, FakeAbilities&) { a.SetAtk(BigInteger(500)); },
         AttackType::Damage, 1, 100, 500, 0, DamageEffectType::Normal, 0, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        RichParams attacker;
        attacker.SetAtk(BigInteger(10));
        attacker.SetAttackAttr({AttrType::Physics});
        RichParams defender;
        defender.SetMaxHp(BigInteger(1e9));
        defender.SetType(c.monsterDefender ? FighterType::Monster : FighterType::Soldier);
        // The guard charges are tied to the case's name, here and in the check at the end, so
        // renaming the case means changing all three places.
        defender.SetGuard(c.name == "three hits against four charges" ? 4 : 0);
        // Runs after the defaults, so a case can override them, and before SetParam hands the
        // parameters to the fighter.
        c.setup(attacker, defender, abilities_);
        ConsoleBattleView view;
        // Declared after the parameters and the view, so the fighter is destroyed first and the
        // objects it was given outlive it.
        std::unique_ptr<Fighter> f;
        if (c.monsterDefender) {
            auto m = std::make_unique<MonsterFighter>(&view);
            // Set while the pointer still has the monster type, before it is moved into the
            // Fighter pointer.
            m->isBoss = c.boss;
            f = std::move(m);
        } else {
            f = std::make_unique<PlayerFighter>(&view);
        }
        view.Setup(*f, nullptr, nullptr);
        f->SetParam(defender, FighterStrategy::Normal);
        // Comes after SetParam so that the case's own starting hp, such as 80 of 100 for the heal,
        // is what the hit meets.
        f->hp = BigInteger(c.defenderHp);
        const DefendInfo info =
            BattleLogic::ReflectSingle(attacker, *f, c.attackType, attacker.attackAttr(),
                                       AttrType::None, DamageType::Slash, c.hits, 1.0f, 1.0f);
        // The tolerance scales with the expected value, so a case that expects 0 must match
        // exactly.
        EXPECT_NEAR(info.damage.Value(), c.expectedDamage, 1e-6 * std::abs(c.expectedDamage));
        EXPECT_EQ(info.guardCount, c.expectedGuarded);
        EXPECT_EQ(info.effectType, c.expectedEffect);
        EXPECT_EQ(info.totalAttrVal, c.expectedAttrTotal);
        EXPECT_EQ(info.attackCount, c.hits);
        // Zero is a real expectation, used by the kill case; only negative values skip the check.
        if (c.expectedHpAfter >= 0) {
            EXPECT_EQ(f->hp.Value(), c.expectedHpAfter);
        }
        if (c.name == "three hits against four charges") {
            // Two of the three hits were guarded and each used a charge, 4 - 2 = 2; the third got
            // through for 10.
            EXPECT_EQ(f->guard, 2);
        }
    }
}

TEST_F(DamageTest, AttributeValuesCombineWithAbilitiesAndAreFlooredAtMinus99Point9) {
    SetMatrix(AttrType::Undead, AttrType::Physics, -50);
    // Defence bonuses are keyed by the defender's attribute first and count against the attack:
    // -50 - 60 - 40 = -150, which the floor raises to -99.9. The reported total is cut to the
    // whole number -99.
    abilities_.attr[{static_cast<int>(AttrType::Undead), static_cast<int>(AttrType::Physics),
                     AbilityType::AttrDefUp}] = 60;
    abilities_.player[{1, static_cast<int>(AttrType::Physics), AbilityType::PlayerAttrDefUp}] = 40;
    Params attacker = MonsterParams(100, 1000);
    Params defender = SoldierParams(1e9);
    defender.SetAttr(AttrType::Undead);
    PlayerFighter& s = lane.SpawnPlayer(defender, 0.0f);
    const DefendInfo info =
        BattleLogic::ReflectSingle(attacker, s, AttackType::Damage, attacker.attackAttr(),
                                   AttrType::None, DamageType::Bite, 1, 1.0f, 1.0f);
    EXPECT_NEAR(info.damage.Value(), 1.0, 1e-4);  // 0.1 % of 1000
    EXPECT_EQ(info.totalAttrVal, -99);

    // Against a monster the attack bonus is added instead.
    SetMatrix(AttrType::Undead, AttrType::Magic, 20);
    // The attack bonus is keyed the other way round, attack attribute first. 20 + 30 = 50 percent
    // turns 100 into 150, and the leading None in the mage's list adds nothing.
    abilities_.attr[{static_cast<int>(AttrType::Magic), static_cast<int>(AttrType::Undead),
                     AbilityType::AttrAtkUp}] = 30;
    Params mage = SoldierParams(100, 100);
    mage.SetAttackAttr({AttrType::None, AttrType::Magic});
    Params undead = MonsterParams(1e9);
    undead.SetAttr(AttrType::Undead);
    MonsterFighter& m = lane.SpawnMonster(undead, 3.0f);
    const DefendInfo hit =
        BattleLogic::ReflectSingle(mage, m, AttackType::Damage, mage.attackAttr(), AttrType::None,
                                   DamageType::Burn, 1, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(hit.damage.Value()), 150.0f);
    EXPECT_EQ(hit.totalAttrVal, 50);
}

TEST_F(DamageTest, FlightTermDependsOnArrowsAndTheAttackersFlight) {
    SetMatrix(AttrType::Flight, AttrType::Arrow, 100);
    SetMatrix(AttrType::Flight, AttrType::Physics, -50);
    Params flyer = MonsterParams(1e9);
    // The flight type is separate from the defender's attribute, which stays unset here, so the
    // differences between the rows come from the flight term alone.
    flyer.SetFlightType(AttrType::Flight);
    MonsterFighter& m = lane.SpawnMonster(flyer, 3.0f);
    struct Row {
        std::vector<AttrType> attrs;
        AttrType attackerFlight;
        double expected;
    };
    const std::vector<Row> rows = {
        {{AttrType::Arrow}, AttrType::Flight, 20},    // arrows always take it
        {{AttrType::Physics}, AttrType::Flight, 10},  // a flying attacker's melee does not
        {{AttrType::Physics}, AttrType::None, 5},     // a walking attacker's melee does
        {{}, AttrType::None, 10},                     // no attributes: no index 0 is read
    };
    for (const Row& r : rows) {
        Params attacker = SoldierParams(100, 10);
        attacker.SetAttackAttr(r.attrs);
        // The damage type is Bow in each row, which shows that the arrow rule follows the attack
        // attributes and not the way the hit is displayed.
        const DefendInfo info =
            BattleLogic::ReflectSingle(attacker, m, AttackType::Damage, attacker.attackAttr(),
                                       r.attackerFlight, DamageType::Bow, 1, 1.0f, 1.0f);
        EXPECT_NEAR(info.damage.Value(), r.expected, 1e-9) << r.attrs.size();
    }
}

TEST_F(DamageTest, BuffsCapAtOneAndKnockBackFollowsWeight) {
    Params buffer = SoldierParams();
    Params ally = SoldierParams();
    PlayerFighter& s = lane.SpawnPlayer(ally, 0.0f);
    // Only 0.1 of room is left below the cap of 1.0, and that actual gain is what the result
    // reports, unlike a heal, which reports its full amount.
    s.atkSpdUpBuffValue = 0.9f;
    const DefendInfo buff =
        BattleLogic::ReflectSingle(buffer, s, AttackType::BuffAtkSpdUp, buffer.attackAttr(),
                                   AttrType::None, DamageType::Heal, 3, 1.0f, 1.0f);
    EXPECT_EQ(s.atkSpdUpBuffValue, 1.0f);
    EXPECT_NEAR(buff.damage.Value(), 0.1, 1e-6);
    EXPECT_EQ(buff.effectType, DamageEffectType::BufSpdUp);
    EXPECT_FLOAT_EQ(s.atkSpdUpBuffVelocity, 1.0f / 3.33f);
    // Also establishes the state before the push, so the knock-back below can only come from the
    // pusher.
    EXPECT_FALSE(s.isKnockBacking);

    Params pusher = MonsterParams();
    pusher.SetKnockBack(1.0f);
    BattleLogic::ReflectSingle(pusher, s, AttackType::Damage, pusher.attackAttr(), AttrType::None,
                               DamageType::Bite, 1, 1.0f, 1.0f);
    EXPECT_TRUE(s.isKnockBacking);
    // The size is 60 / weight 20 x knock-back 1.0 = 3.0.
    EXPECT_FLOAT_EQ(s.knockBackVelocity, -3.0f);  // against the soldier's own direction

    Params bossParams = MonsterParams(1e9);
    MonsterFighter& boss = lane.SpawnMonster(bossParams, 5.0f);
    boss.isBoss = true;
    // The same pusher moves a soldier of equal weight, so it is the boss flag that stops the
    // knock-back here.
    BattleLogic::ReflectSingle(pusher, boss, AttackType::Damage, pusher.attackAttr(),
                               AttrType::None, DamageType::Bite, 1, 1.0f, 1.0f);
    EXPECT_FALSE(boss.isKnockBacking);
}

}  // namespace
}  // namespace solvane::testing
