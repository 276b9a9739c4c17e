/*
 * Checks how a soldier's parameter record is computed from its master row, the mode's growth and
 * the ability totals, and how it is read afterwards. CharaManager rebuilds a record on
 * UpdateParam; PlayerParams then applies potion and skill boosts on each read, and
 * PlayerScaledParams multiplies a shared record for variation soldiers. Tests file totals first
 * and recompute after, because a record keeps its old numbers until it is updated. The remaining
 * tests cover the event for rising maximum HP and the handling of bad indexes.
 */
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "engine/Log.h"
#include "growth/CharaManager.h"
#include "growth/IPlayerParamsExtension.h"
#include "growth/PlayerParams.h"
#include "growth/PlayerScaledParams.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane::testing_growth {
namespace {

using A = AbilityType;

class PlayerParamsTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        chara.Setup(master());
        chara.SetCurrentMode(&mode);
        // Skill values are percentages in which 100 changes nothing, so both start neutral and a
        // test raises the one it needs.
        chara.skill1Value = 100;
        chara.skill2Value = 100;
        // A PlayerParams made on its own gets no reference to this manager, yet its getters use
        // the boosts, so the manager has to be registered globally.
        Mgr::SetChara(&chara);
        // Two soldiers of kind 0 and one of kind 1: the solitary bonus below depends on this
        // difference.
        run->chara.SetPlayerSize(0, 2);
        run->chara.SetPlayerSize(1, 1);
    }
    void TearDown() override {
        Mgr::SetChara(nullptr);
        GrowthTest::TearDown();
    }
    // Kind 0 (two hired Soldiers) recomputed at level 1.
    const PlayerParamValues& Kind0() {
        // The result refers to the manager's own record, so a later call rewrites what an earlier
        // reference shows.
        chara.UpdateParam(0, 1);
        return chara.GetPlayerParam(0).values();
    }

    CharaManager chara;
};

// The stored values stay free of boosts. With a 50 percent potion a stored 1000 reads as 1500, and
// setting 1500 stores 1500 / 1.5 = 1000, so the boost is not counted twice.
TEST_F(PlayerParamsTest, BoostsApplyOnEveryReadAndTheHpSetterUndoesThePotion) {
    PlayerParams p;
    p.values().maxHp1 = BigInteger(1000);
    p.values().atk1 = BigInteger(100);
    p.values().walkSpd1 = 2;
    EXPECT_DOUBLE_EQ(p.maxHp().Value(), 1000);
    chara.potionHpUp = 50;
    EXPECT_DOUBLE_EQ(p.maxHp().Value(), 1500);
    p.SetMaxHp(BigInteger(1500));
    EXPECT_DOUBLE_EQ(p.values().maxHp1.Value(), 1000);
    chara.skill1Value = 150;
    chara.potionAtkUp = 20;
    // Skill and potion multiply: 100 x 1.5 x 1.2 = 180. Walking speed does not react to the first
    // skill; it follows the second, 2 x 1.3 = 2.6.
    EXPECT_DOUBLE_EQ(p.atk().Value(), 180);
    EXPECT_FLOAT_EQ(p.walkSpd(), 2.0f);
    chara.skill2Value = 130;
    EXPECT_FLOAT_EQ(p.walkSpd(), 2.6f);
}

TEST_F(PlayerParamsTest, ANewRecordAndACopy) {
    PlayerParams fresh;
    // This starting 10 also matters for the HP event: the first computation counts as a rise from
    // 10.
    EXPECT_DOUBLE_EQ(fresh.values().maxHp1.Value(), 10);
    EXPECT_DOUBLE_EQ(fresh.values().atk1.Value(), 1);
    EXPECT_FLOAT_EQ(fresh.atkRange(), 0.1f);
    EXPECT_FLOAT_EQ(fresh.attackAnimMult(), 1.0f);
    EXPECT_FLOAT_EQ(fresh.creationSecs(), 10.0f);
    EXPECT_EQ(fresh.master, nullptr);
    // The fighter type comes from the master row, so asking for it before a row is attached
    // throws.
    EXPECT_THROW(fresh.type(), std::logic_error);

    PlayerParams& cached = chara.GetPlayerParam(0);
    chara.UpdateParam(0, 1);
    PlayerParams copy(cached);
    EXPECT_EQ(copy.master, cached.master);
    PlayerParams other;
    other.CopyFrom(cached);
    EXPECT_DOUBLE_EQ(other.values().atk1.Value(), cached.values().atk1.Value());
}

// Gives the neutral value of each field: multipliers rest at 1, guard values at 0, the critical
// rate at 1 and critical damage at 2.
TEST_F(PlayerParamsTest, WithoutAbilitiesARecordHoldsTheRowGrownByTheMode) {
    mode.growByLevel = true;
    master().playerTable.rows[0].key = "swordsman";
    const PlayerParamValues& v = Kind0();
    EXPECT_DOUBLE_EQ(v.atk1.Value(), PlayerLevelLogic::Calc1(100, 50, 1).Value());
    EXPECT_DOUBLE_EQ(v.maxHp1.Value(), PlayerLevelLogic::Calc1(1000, 500, 1).Value());
    EXPECT_FLOAT_EQ(v.attackAnimMult, 1);
    EXPECT_FLOAT_EQ(v.guardRate, 0);
    EXPECT_FLOAT_EQ(v.hpGuard, 0);
    EXPECT_FLOAT_EQ(v.damageUpSmall, 1);
    EXPECT_EQ(v.criticalRate, 1);
    EXPECT_FLOAT_EQ(v.criticalDamageRate, 2);
    EXPECT_FLOAT_EQ(v.resist, 1);
    EXPECT_FLOAT_EQ(v.maxDashRatio, 1);
    const PlayerParams& p = chara.GetPlayerParam(0);
    EXPECT_EQ(p.variation(), FighterVariationType::None);
    EXPECT_TRUE(p.isPlayer());
    EXPECT_FALSE(p.isYouPlayer());
    // Only kind 0 has been updated, so the record of kind 3 still has no row.
    EXPECT_TRUE(chara.GetPlayerParam(3).master == nullptr);
    EXPECT_EQ(p.attackAnimKey(), "player/swordsman/swordsman-attack");
}

TEST_F(PlayerParamsTest, AbilitiesOnTheRecord) {
    struct Case {
        const char* name;
        std::vector<std::pair<A, int32_t>> soldierAbilities;
        float PlayerParamValues::*member;
        float expected;
    };
    // Guard chances combine as independent ones: 1 - 0.5 x 0.5 = 0.75. Walking adds its percent
    // and per mille parts, 1 + 0.10 + 0.05 = 1.15, whereas the two small-target bonuses multiply,
    // 1.5 x 2 = 3. A 100 percent faster attack divides the 2 second interval by 2. Reductions
    // beyond 100 percent stop at 0, so neither damage nor rebirth time turns negative.
    const Case cases[] = {
        {"attack speed halves the interval",
         {{A::AtkPerSecUp, 100}},
         &PlayerParamValues::secsPerAtk,
         1.0f},
        {"and the animation", {{A::AtkPerSecUp, 100}}, &PlayerParamValues::attackAnimMult, 0.5f},
        {"two guard chances",
         {{A::GuardUp, 50}, {A::GuardUpUnique, 50}},
         &PlayerParamValues::guardRate,
         0.75f},
        {"damage down never below 0", {{A::DamageDown, 150}}, &PlayerParamValues::resist, 0.0f},
        {"rebirth time floor",
         {{A::SolderRebirthTime, 120}},
         &PlayerParamValues::creationSecs,
         0.0f},
        {"hp guard", {{A::GuardByHp, 1}}, &PlayerParamValues::hpGuard, 0.1f},
        {"walk",
         {{A::WalkSpdUp, 10}, {A::WalkSpdUpPerMille, 50}},
         &PlayerParamValues::walkSpd1,
         1.15f},
        {"weight", {{A::WeightUp, 50}}, &PlayerParamValues::weight, 15.0f},
        {"small target damage",
         {{A::DamageUpSmall, 50}, {A::DamageUpSmallUnique, 100}},
         &PlayerParamValues::damageUpSmall,
         3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Totals from the previous case would otherwise still count in this one.
        ability_.artifact->ClearCache();
        for (const auto& [type, value] : c.soldierAbilities)
            Give(type, value, FighterType::Soldier);
        EXPECT_NEAR(Kind0().*c.member, c.expected, 1e-6f);
    }
}

TEST_F(PlayerParamsTest, AttackFactorsAndTheirConditions) {
    struct Case {
        const char* name;
        int32_t kind;
        std::vector<std::pair<A, int32_t>> abilities;
        double atk;
    };
    // Separate attack abilities multiply instead of adding: two of 100 percent give 2 x 2 x 100 =
    // 400, not 300, and two of 50 percent give 225.
    const Case cases[] = {
        // 4 kinds hired: 10 x 4 = 40 percent.
        {"per kind hired", 0, {{A::AtkUpTypes, 10}}, 140},
        {"factors multiply", 0, {{A::AtkUp, 100}, {A::AtkUp2, 100}}, 400},
        {"two factors", 0, {{A::BufAtkUp, 50}, {A::AtkUpSoldier, 50}}, 225},
        // Kind 0 has two soldiers: no solitary bonus; kind 1 has one.
        {"not alone", 0, {{A::SolitaryAtkUp, 100}}, 100},
        {"alone", 1, {{A::SolitaryAtkUp, 100}}, 200},
    };
    // Together with the two kinds hired in SetUp this makes four kinds, which the per-kind case
    // needs.
    run->chara.SetPlayerSize(2, 1);
    run->chara.SetPlayerSize(3, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ability_.artifact->ClearCache();
        for (const auto& [type, value] : c.abilities) {
            // Filed for both types because the cases use kind 0, a Soldier, and kind 1, an Archer.
            Give(type, value, FighterType::Soldier);
            Give(type, value, FighterType::Archer);
        }
        chara.UpdateParam(c.kind, 1);
        EXPECT_DOUBLE_EQ(chara.GetPlayerParam(c.kind).values().atk1.Value(), c.atk);
    }
}

// Chances are kept within 0 to 100, so 250 becomes 100 and -5 becomes 0. Plain totals are added to
// the base: the critical rate is 1 + 4 = 5.
TEST_F(PlayerParamsTest, ExtraHitChancesAreClampedAndIntegerTotalsAdded) {
    Give(A::DoubleAttack, 250, FighterType::Soldier);
    Give(A::DoubleAttack2, -5, FighterType::Soldier);
    Give(A::Guard, 3, FighterType::Soldier);
    Give(A::CriticalUp, 4, FighterType::Soldier);
    Give(A::Critical100RateUpSmall, 6, FighterType::Soldier);
    const PlayerParamValues& v = Kind0();
    EXPECT_EQ(v.doubleAttackProp, 100);
    EXPECT_EQ(v.doubleAttack2Prop, 0);
    EXPECT_EQ(v.guard, 3);
    EXPECT_EQ(v.criticalRate, 5);
    EXPECT_EQ(v.critical100RateSmall, 6);
    // Recomputing does not add up: every value starts again from the row.
    EXPECT_EQ(Kind0().guard, 3);
}

TEST_F(PlayerParamsTest, MaxHpRisesAreReportedOnce) {
    std::vector<std::tuple<bool, int32_t, double>> raised;
    chara.UpdateParam(0, 1);  // 10 -> 1000 before anybody listens
    auto token =
        chara.onCharaMaxHpUpdated.Subscribe([&](bool unique, int32_t index, BigInteger diff) {
            raised.emplace_back(unique, index, diff.Value());
        });
    // 20 percent of 1000 HP lifts the maximum to 1200, so the event carries the difference of 200
    // and not the new maximum.
    Give(A::HpUp, 20, FighterType::Soldier);
    chara.UpdateParam(0, 1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], std::make_tuple(false, 0, 200.0));
    ability_.artifact->ClearCache();
    chara.UpdateParam(0, 1);  // a drop raises nothing
    // Here the second argument is the difference itself; zero counts as no rise, while 30 on the
    // last call is reported.
    chara.UpdateCharaMaxHp(1, BigInteger(0));
    EXPECT_EQ(raised.size(), 1u);
    chara.UpdateCharaMaxHp(1, BigInteger(30));
    EXPECT_EQ(raised.size(), 2u);
    // The callback holds a reference to the local list, and the manager outlives this function.
    chara.onCharaMaxHpUpdated.Unsubscribe(token);
}

TEST_F(PlayerParamsTest, BadIndexesAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    chara.UpdateParam(4, 1);
    EXPECT_TRUE(log.Contains("CharaManager.UpdateParam: 不正な index: 4"));
    chara.UpdateUniqueParam(12, 1);
    EXPECT_TRUE(log.Contains("CharaManager.UpdateUniqueParam: 不正な index: 12"));
    EXPECT_EQ(chara.GetPlayerParam(0).master, nullptr);
    // A non-null marker, so the null check after the call shows that the call itself cleared the
    // pointer for an index out of range. It is never dereferenced.
    UniquePlayerParams* found = reinterpret_cast<UniquePlayerParams*>(1);
    EXPECT_FALSE(chara.TryGetUniquePlayerParam(12, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(chara.TryGetUniquePlayerParam(-1, found));
    EXPECT_THROW(chara.GetPlayerParam(4), std::out_of_range);

    CharaManager idle;
    idle.Setup(master());
    idle.UpdateAll();  // no mode: nothing
    EXPECT_EQ(idle.GetPlayerParam(0).master, nullptr);
}

TEST_F(PlayerParamsTest, VariationSoldiersScaleTheSharedRecord) {
    chara.UpdateParam(0, 1);
    PlayerParams& kind = chara.GetPlayerParam(0);
    // Without a variation the shared record itself is handed back, not a scaled wrapper, so the
    // addresses match.
    EXPECT_EQ(PlayerScaledParams::BuildParams(kind, FighterVariationType::None).get(), &kind);

    struct Case {
        const char* name;
        int32_t flags;
        float hp, atk, walk, knock, weight, interval;
    };
    // Variations are bit flags: 3 is 1 + 2 and 5 is 1 + 4. For the elite giant the factors
    // multiply, which puts elite HP at 105 / 7 = 15 times. Where super giant and giant are both
    // set, the super giant's factors apply alone. A faster attack shortens the interval, so 125
    // percent speed gives 100 / 125.
    const Case cases[] = {
        {"giant", 1, 7, 3, 0.6f, 1.5f, 1.8f, 1},
        {"super giant wins over giant", 3, 20, 5, 0.6f, 3, 3, 1},
        {"elite giant", 5, 105, 45, 0.9f, 1.8f, 1.8f, 100.0f / 125},
        {"luminous", 16, 2, 2, 1.05f, 1.05f, 2, 100.0f / 105},
        {"boss changes nothing", 8, 1, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerScaledParams s(kind, static_cast<FighterVariationType>(c.flags));
        EXPECT_NEAR(s.maxHp().Value(), kind.maxHp().Value() * c.hp, 1e-3);
        EXPECT_NEAR(s.atk().Value(), kind.atk().Value() * c.atk, 1e-3);
        EXPECT_NEAR(s.walkSpd(), kind.walkSpd() * c.walk, 1e-5);
        EXPECT_NEAR(s.knockBack(), kind.knockBack() * c.knock, 1e-5);
        EXPECT_NEAR(s.weight(), kind.weight() * c.weight, 1e-4);
        EXPECT_NEAR(s.secsPerAtk(), kind.secsPerAtk() * c.interval, 1e-5);
    }
    // The bonus multiplies the giant's factor, 7 x 1.5 = 10.5, and leaves the shared record as it
    // was.
    Give(A::RareSolderHpUp, 50);
    PlayerScaledParams giant(kind, FighterVariationType::Giant);
    EXPECT_NEAR(giant.maxHp().Value(), kind.maxHp().Value() * 10.5, 1e-3);
    // A later level-up reaches the placed soldier at the next read.
    const double before = giant.maxHp().Value();
    mode.growByLevel = true;
    // The wrapper made before this update must show the new HP at the same ratio, so it reads
    // through to the shared record and keeps no numbers of its own.
    chara.UpdateParam(0, 5);
    EXPECT_GT(giant.maxHp().Value(), before);
    EXPECT_NEAR(giant.maxHp().Value(), kind.maxHp().Value() * 10.5, 1e-3);
    master().playerTable.rows[0].key = "swordsman";
    PlayerScaledParams elite(kind, FighterVariationType::Elite);
    // Elite changes both the folder and the file prefix of the animation key.
    EXPECT_EQ(elite.attackAnimKey(), "player/swordsman-elite/swordsman-elite-attack");
}

}  // namespace
}  // namespace solvane::testing_growth
