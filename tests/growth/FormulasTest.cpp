/*
 * Pins the growth formulas to worked numbers: experience and points per level, costs, attack and
 * health, and the outcome of a soldier's experience gain. The inputs sit on both sides of the
 * points where a curve changes, such as levels 9 and 10 or 99 and 100. The last test takes the
 * level step through a whole result row, using a run and its saved soldier, and checks that the
 * saved level is left alone.
 */
#include <gtest/gtest.h>

#include "growth/LevelLogic.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/SoldierAbilityTable.h"
#include "save/SoldierData.h"

namespace solvane {
namespace {

TEST(LevelFormulas, ExperienceCurveAndPointSteps) {
    struct Case {
        int32_t level, needed, ap;
    };
    // The experience needed is 10 + level x (level - 1) / 2, so 10 + 45 = 55 at level 10. The
    // points are 1 plus one for each full hundred levels, hence the pairs 99 and 100, 199 and 200.
    for (const Case c :
         {Case{1, 10, 1}, Case{2, 11, 1}, Case{3, 13, 1}, Case{10, 55, 1}, Case{99, 4861, 1},
          Case{100, 4960, 2}, Case{199, 19711, 2}, Case{200, 19910, 3}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelLogic::CalcLevelUpExp(c.level), c.needed);
        EXPECT_EQ(LevelLogic::CalcAPOnLevelUp(c.level), c.ap);
        EXPECT_EQ(LevelLogic::CalcStatusPointOnLevelUp(c.level), c.ap);
    }
}

TEST(LevelFormulas, RankRatesAndMonsterExperience) {
    // The position in the array is the rank. Rank 0 and the negative rank below both give 1.
    const int32_t rates[] = {1, 10, 8, 6, 4, 4, 3, 2, 2, 1};
    for (int32_t rank = 0; rank <= 9; ++rank)
        EXPECT_EQ(LevelLogic::ConvertRankToExpRate(rank), rates[rank]);
    EXPECT_EQ(LevelLogic::ConvertRankToExpRate(-3), 1);
    EXPECT_EQ(LevelLogic::CalcMonsterExp(5, 149), 7);
    EXPECT_EQ(LevelLogic::CalcMonsterExp(5, 49), 5);
}

TEST(LevelFormulas, RowValueAndAbilityCost) {
    EquipMaster row;
    row.initialValue = 10;
    row.diffValue = 5;
    EXPECT_EQ(LevelLogic::CalcEquipValue(row, 0), 0);
    EXPECT_EQ(LevelLogic::CalcEquipValue(row, 1), 10);
    // Level 1 is the plain initial value, so level 3 adds two steps: 10 + 2 x 5. Level 0 is a case
    // of its own and gives 0, not 5.
    EXPECT_EQ(LevelLogic::CalcEquipValue(row, 3), 20);
    SoldierAbilityMaster ability;
    ability.baseCostExp = 7;
    EXPECT_EQ(LevelLogic::CalcAbilityCost(ability, 1), 7);
    // The cost is the same at level 50 as at level 1.
    EXPECT_EQ(LevelLogic::CalcAbilityCost(ability, 50), 7);
}

TEST(LevelFormulas, CostGrowth) {
    EXPECT_DOUBLE_EQ(LevelLogic::CalcCostSimple(100, 1).Value(), 100.0);
    // The odd digits come from the growth rate being a float: 1.2f widened to double is slightly
    // more than 1.2.
    EXPECT_DOUBLE_EQ(LevelLogic::CalcCostSimple(100, 2).Value(), 120.00000476837158);
    EXPECT_DOUBLE_EQ(PlayerLevelLogic::CalcCost(100, 1).Value(), 100.0);
    EXPECT_NEAR(PlayerLevelLogic::CalcCost(100, 2).Value(), 115.99999666, 1e-6);
    // The 1.5 factor first applies at level 10.
    EXPECT_NEAR(PlayerLevelLogic::CalcCost(100, 9).Value(), 100 * std::pow(double{1.16f}, 8), 1e-6);
    // Nine growth steps and one extra factor: 100 x 1.16^9 x 1.5. Level 20 has nineteen steps and
    // the factor twice, 100 x 1.16^19 x 2.25.
    EXPECT_NEAR(PlayerLevelLogic::CalcCost(100, 10).Value(), 570.444, 1e-3);
    EXPECT_NEAR(PlayerLevelLogic::CalcCost(100, 20).Value(), 3774.71, 1e-2);
    EXPECT_DOUBLE_EQ(PlayerLevelLogic::CalcPlayerCost(100, 10).Value(),
                     PlayerLevelLogic::CalcCost(100, 10).Value());
}

TEST(LevelFormulas, AttackAndHpCurve) {
    struct Case {
        int32_t n;
        double value;
    };
    // Up to 99 the value is 10 + 5 x (n - 1), doubled for each full ten: 55 x 2 = 110 at 10 and
    // 500 x 512 = 256000 at 99. Level 100 is then eight times level 99, and 101 twice level 100.
    // At 0 the line runs one step below the base and gives 5.
    for (const Case c : {Case{0, 5}, Case{1, 10}, Case{2, 15}, Case{9, 50}, Case{10, 110},
                         Case{99, 256000}, Case{100, 2048000}, Case{101, 4096000}}) {
        SCOPED_TRACE(c.n);
        EXPECT_DOUBLE_EQ(PlayerLevelLogic::Calc1(BigInteger(10), BigInteger(5), c.n).Value(),
                         c.value);
    }
    // With only a base given, the step is half of it, so this agrees with the 15 above.
    EXPECT_DOUBLE_EQ(PlayerLevelLogic::CalcAtkOrHp(BigInteger(10), 2).Value(), 15.0);
}

TEST(LevelFormulas, NextSoldierLevel) {
    struct Case {
        int32_t level, exp, gain, limitBreaks;
        bool unique;
        int32_t nextLevel, leftExp, ap, statusPoints;
    };
    // Points are those of the level reached, so going from 99 to 100 gives 2 and from 98 to 99
    // gives 1. Only unique soldiers get status points as well. In the third case 5 + 4 = 9 falls
    // short of 10, so the sum is just kept.
    const Case cases[] = {
        // 10 and 11 spent; level 3 would need 13.
        {1, 0, 25, 0, false, 3, 4, 2, 0},
        {1, 0, 25, 0, true, 3, 4, 2, 2},
        {1, 5, 4, 0, false, 1, 9, 0, 0},
        // Into level 100: 2 points; the cap of 99 without a limit break eats the rest.
        {99, 0, 4861, 1, true, 100, 0, 2, 2},
        {98, 0, 100000, 0, false, 99, 0, 1, 0},
        // Already at the maximum: no level, no experience kept.
        {99, 30, 500, 0, false, 99, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " + " << c.gain);
        SoldierData soldier;
        soldier.level = c.level;
        soldier.exp = c.exp;
        soldier.SetLevelLimitIndex(c.limitBreaks);
        // None of the expected results is -1, so an output left unset would fail its check.
        int32_t next = -1, left = -1, ap = -1, sp = -1;
        LevelLogic::CalcNextSoldierLevel(soldier, c.gain, c.unique, next, left, ap, sp);
        EXPECT_EQ(next, c.nextLevel);
        EXPECT_EQ(left, c.leftExp);
        EXPECT_EQ(ap, c.ap);
        EXPECT_EQ(sp, c.statusPoints);
        EXPECT_EQ(static_cast<int32_t>(soldier.level), c.level);  // only computes
    }
}

}  // namespace
}  // namespace solvane

#include "GrowthFixture.h"
#include "save/PlayData.h"

namespace solvane::testing_growth {
namespace {

using ExperienceResultTest = GrowthTest;

TEST_F(ExperienceResultTest, TheTapRowAndTheFiveFoldResult) {
    run->statistics.IncreaseValue(OnePlayStatsCategory::TapDamage, 500);
    SoldierResultInfo tap = LevelLogic::CalcTapResult(mode);
    EXPECT_EQ(tap.Index, -1);
    EXPECT_EQ(tap.CharaCount, 1);
    // With a play time of 0 there is nothing to divide by, and the rate must come out as 0.
    EXPECT_DOUBLE_EQ(tap.Contribution.Value(), 0);  // no play time yet
    run->statistics.IncreaseValue(OnePlayStatsCategory::PlayTime, 250);
    tap = LevelLogic::CalcTapResult(mode);
    // Damage per second, with the play time in milliseconds: 500 x 1000 / 250.
    EXPECT_DOUBLE_EQ(tap.Contribution.Value(), 2000);
    EXPECT_DOUBLE_EQ(tap.Damage.Value(), 500);
    // The tap row belongs to no soldier, and its index of -1 must pass through unchanged.
    EXPECT_EQ(LevelLogic::ApplyMultipleExp(*run, tap).Index, -1);

    SoldierData& soldier = *play().GetSoldierData(0);
    soldier.level = 1;
    soldier.exp = 0;
    soldier.ap = 7;
    run->chara.SetPlayerSize(0, 3);
    run->chara.charaAttacked[0] = 11;
    // Only the index, gain, soldier and contribution are filled in. The old level and points must
    // come from the soldier, and the head count and attack count from the run.
    SoldierResultInfo single;
    single.Index = 0;
    single.GainExp = 5;
    single.soldierData = &soldier;
    single.Contribution = BigInteger(42);
    // Five times 5 from level 1: 10 and 11 spent, 4 left.
    const SoldierResultInfo five = LevelLogic::ApplyMultipleExp(*run, single);
    EXPECT_EQ(five.GainExp, 25);
    EXPECT_EQ(five.OldLevel, 1);
    EXPECT_EQ(five.OldAP, 7);
    EXPECT_EQ(five.NewLevel, 3);
    EXPECT_EQ(five.LeftExp, 4);
    EXPECT_EQ(five.GainAP, 2);
    EXPECT_EQ(five.CharaCount, 3);
    EXPECT_EQ(five.Attacked, 11);
    EXPECT_DOUBLE_EQ(five.Contribution.Value(), 42);
    // The soldier is the saved one, passed by pointer; working out the result must not raise its
    // level.
    EXPECT_EQ(static_cast<int32_t>(soldier.level), 1);
}

}  // namespace
}  // namespace solvane::testing_growth
