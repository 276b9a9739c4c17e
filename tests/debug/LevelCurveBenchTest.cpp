// The level-curve bench: its damage, hit-point, reward and cost curves, the greedy run's strict
// comparisons and its attack limit, and the level search that finds no level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/LevelTest.h"
#include "engine/Log.h"

namespace solvane {
namespace {

// Checks the level-curve formulas by value and the longer runs by both their log text and the
// table they return. A test sets the fields of a LevelTest, calls a calculation and compares the
// result with numbers worked out by hand. For methods that log, an engine::LogCapture must exist
// before the call; this helper then picks the plain log entries out of it, in order, and passes
// over other types.
std::vector<std::string> InfoEntries(const engine::LogCapture& log) {
    std::vector<std::string> entries;
    for (const auto& line : log.Lines())
        if (line.type == engine::LogType::Log) entries.push_back(line.text);
    return entries;
}

TEST(LevelCurveBench, DamageCurvesInBothForms) {
    // The two forms agree at levels 1 and 10 and differ by level 100: 100 x 4096 = 409600 in the
    // old one, 99 x 4096 = 405504 in the new one. Level 0 and a negative level are also given a
    // value instead of being refused.
    const struct {
        bool newForm;
        int level;
        double damage;
    } cases[] = {
        {false, 1, 1}, {false, 9, 9},       {false, 10, 20},     {false, 100, 409600},
        {true, 1, 1},  {true, 10, 2 * 10},  {true, 100, 405504}, {true, 101, 1024 * 199 * 4},
        {false, 0, 0}, {false, -1, -0.125},
    };
    for (const auto& c : cases) {
        LevelTest t;
        t.isNewCalc1 = c.newForm;
        EXPECT_DOUBLE_EQ(t.Calc1(1, 1, c.level).Value(), c.damage)
            << (c.newForm ? "new " : "old ") << c.level;
    }
    EXPECT_DOUBLE_EQ(LevelTest::Calc1A(1, 1, 100).Value(), 409600);
    EXPECT_DOUBLE_EQ(LevelTest::Calc1B(1, 1, 100).Value(), 405504);
}

TEST(LevelCurveBench, RewardsDoubleOneAreaBeforeHitPoints) {
    const LevelTest t;
    const double ec = static_cast<double>(t.Ec), rc = static_cast<double>(t.Rc);
    EXPECT_DOUBLE_EQ(t.CalcRewardByAreaIndex(1, 8) / t.CalcRewardByAreaIndex(1, 7), rc);
    // From area 8 to 9 the reward grows by its usual factor and doubles on top. Hit points take
    // the same extra doubling one step later, from area 9 to 10.
    EXPECT_DOUBLE_EQ(t.CalcRewardByAreaIndex(1, 9) / t.CalcRewardByAreaIndex(1, 8), 2 * rc);
    EXPECT_DOUBLE_EQ(t.Calc3(1, 9) / t.Calc3(1, 8), ec);
    EXPECT_DOUBLE_EQ(t.Calc3(1, 10) / t.Calc3(1, 9), 2 * ec);
    // The single-precision growth enters the powers widened, not as the decimal.
    EXPECT_DOUBLE_EQ(t.Calc3(1, 2).Value(), 1.2999999523162842);
}

TEST(LevelCurveBench, TotalCostSumsFromLevelOne) {
    const LevelTest t;
    EXPECT_EQ(t.CalcTotalCost(1, 0).Value(), 0);
    // A level below 1 sums nothing, so a negative level gives 0 just as level 0 does.
    EXPECT_EQ(t.CalcTotalCost(1, -5).Value(), 0);
    EXPECT_DOUBLE_EQ(t.CalcTotalCost(1, 1).Value(), 1);
    // The first argument scales the whole sum: level 1 costs 2 and level 2 costs 2 x 1.18, about
    // 4.36 together.
    EXPECT_DOUBLE_EQ(t.CalcTotalCost(2, 2).Value(), 2 + 2 * 1.1799999475479126);
}

TEST(LevelCurveBench, FindNWithoutALevelGivesMinusOneAndATotalOfZero) {
    // The search returns the first level that reaches the target: 10 and 20 fall short of 25, and
    // 30 at level 3 is enough.
    EXPECT_EQ(LevelTest::FindN([](int32_t n) { return n * 10.0; }, 25), 3);
    // A curve that stays at 0 finds no level even for a target of 0.
    EXPECT_EQ(LevelTest::FindN([](int32_t) { return 0.0; }, 0), -1);
    engine::LogCapture log;
    const LevelTest t;
    const TuningTable table = t.Find_N_On_AreaIndex(0, 0, 2, 5);
    const auto entries = InfoEntries(log);
    ASSERT_EQ(entries.size(), 1u);
    // Hit points below 10,000 read as whole numbers.
    EXPECT_EQ(entries[0], "1, -1, 1, 0\n2, -1, 1, 0\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"1", "-1", "1", "0"}));
}

// One attack fells each monster, each area pays 1 and every level-up costs 1.
LevelTest FlatBench() {
    LevelTest t;
    // Growth factors of 1 keep rewards and hit points level across the few areas simulated here;
    // the extra doublings come only at areas 9 and 10.
    t.Rc = 1;
    t.Ec = 1;
    t.Ca = 1;
    t.Cc = 1;
    return t;
}

TEST(LevelCurveBench, SimulateBuysOnlyWithMoreCoinsThanTheCost) {
    engine::LogCapture log;
    // After area 1 there is 1 coin, which is not more than the cost of 1, so nothing is bought.
    // After area 2 there are 2 coins: one level is bought and 1 coin is left. Area 3 repeats this.
    const TuningTable table = FlatBench().Simulate(3);
    const auto entries = InfoEntries(log);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(
        entries[0],
        "AreaIndex=1 倒すのにかかった時間=1, 現在のレベル=1, 今回レベルアップ=0, トータル時間=1\n"
        "AreaIndex=2 倒すのにかかった時間=1, 現在のレベル=2, 今回レベルアップ=1, トータル時間=2\n"
        "AreaIndex=3 倒すのにかかった時間=1, 現在のレベル=3, 今回レベルアップ=1, トータル時間=3\n");
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"2", "1", "2", "1", "2"}));
}

TEST(LevelCurveBench, SimulateGoesOnAtTheLimitAndStopsOneAttackAfter) {
    // Three areas need three attacks. A limit of 3 is reached but not passed, so the run ends
    // normally; with a limit of 2 the third attack passes it, which keeps two rows and logs a
    // second entry.
    const struct {
        int trial;
        std::size_t entries, rows;
    } cases[] = {{3, 1, 3}, {2, 2, 2}, {0, 2, 0}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        LevelTest t = FlatBench();
        t.Trial = c.trial;
        const TuningTable table = t.Simulate(3);
        const auto entries = InfoEntries(log);
        ASSERT_EQ(entries.size(), c.entries) << c.trial;
        EXPECT_EQ(table.rows.size(), c.rows) << c.trial;
        EXPECT_EQ(entries.back() == "Trial 超えた", c.entries == 2) << c.trial;
    }
}

TEST(LevelCurveBench, SimulateEndsWithoutDamageOrWithFreeLevels) {
    {
        engine::LogCapture log;
        LevelTest t;
        t.Pa = 0;
        t.Pb = 0;
        // With no damage the first area never falls, so this limit is the only thing that ends the
        // run. No area is finished, which is why the first entry is empty.
        t.Trial = 1000;
        t.Simulate(5);
        const auto entries = InfoEntries(log);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], "");
        EXPECT_EQ(entries[1], "Trial 超えた");
    }
    // A level-up costing 0 ends the purchases instead of looping for ever.
    LevelTest t;
    t.Ca = 0;
    const TuningTable table = t.Simulate(2);
    ASSERT_EQ(table.rows.size(), 2u);
    // Column 2 is the level and column 3 the levels bought, so a free level is not bought at all.
    EXPECT_EQ(table.rows[1][2], "1");
    EXPECT_EQ(table.rows[1][3], "0");
}

TEST(LevelCurveBench, NoAreasWriteOneEmptyEntryEach) {
    engine::LogCapture log;
    const LevelTest t;
    EXPECT_TRUE(t.LogCalc1(0).rows.empty());
    // A negative count of areas behaves like 0: no rows, but still one entry in the log.
    EXPECT_TRUE(t.Simulate(-1).rows.empty());
    EXPECT_TRUE(t.Find_N_On_AreaIndex(1, 1, 0, 1).rows.empty());
    EXPECT_EQ(InfoEntries(log), (std::vector<std::string>{"", "", ""}));
}

TEST(LevelCurveBench, LogCalc1WritesTheReadableValues) {
    engine::LogCapture log;
    LevelTest t;
    t.Pa = 3;
    const TuningTable table = t.LogCalc1(10);
    const auto entries = InfoEntries(log);
    ASSERT_EQ(entries.size(), 1u);
    // The first value is now 3 and each level adds 1, so level 2 gives 4. Level 10 reaches 3 + 9 =
    // 12, doubled to 24.
    EXPECT_TRUE(entries[0].starts_with("1, 3\n2, 4\n")) << entries[0];
    EXPECT_TRUE(entries[0].ends_with("10, 24\n")) << entries[0];
    EXPECT_EQ(table.rows.back(), (std::vector<std::string>{"10", "24"}));
}

}  // namespace
}  // namespace solvane
