// The soldier comparison: what A's coins buy for B, the hero's free levels (which once counted
// for ever), the four log entries, the empty average and rows outside the table.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "debug/PlayerParamTest.h"
#include "engine/Log.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/PlayerParamTable.h"

namespace solvane {
namespace {

// Fills just the five fields the comparison tests rely on; the rest of the row keeps its defaults.
// secsPerAtk is the time of one attack, so attack per second is atk / secsPerAtk: the knight's 4
// every 2 seconds is 2.
PlayerParamMaster Kind(std::string key, int hp, int atk, float secsPerAtk, int baseCost) {
    PlayerParamMaster row;
    row.key = std::move(key);
    row.hp = hp;
    row.atk = atk;
    row.secsPerAtk = secsPerAtk;
    row.baseCost = baseCost;
    return row;
}

// gtest builds a new fixture for each TEST_F, so indices, levels and log entries set in one test
// do not reach the next.
class ParamCompare : public ::testing::Test {
protected:
    // Copies the captured texts in the order they were logged, so one comparison checks wording,
    // number and order of the entries together.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (const auto& line : log.Lines()) entries.push_back(line.text);
        return entries;
    }

    // The position in this list is the index the tests use: 0 knight, 1 hero, 2 archer. It is
    // declared before test because members are built in that order and test is built from it. The
    // hero's base cost of 0 makes the levels free.
    std::vector<PlayerParamMaster> rows = {Kind("knight", 10, 4, 2, 10), Kind("hero", 5, 8, 2, 0),
                                           Kind("archer", 20, 6, 1, 10)};
    PlayerParamTest test{rows};
    // Exists before the test body runs, so entries written by the first call in a test are already
    // caught.
    engine::LogCapture log;
};

// The total to level N is the sum of the costs of levels 2 to N. Level 1 is where a soldier
// starts, so it costs nothing, and a level below 1 such as -3 gives 0 instead of a negative sum.
TEST_F(ParamCompare, TotalCostCountsTheLevelsAfterTheFirst) {
    EXPECT_EQ(test.CalcTotalCost(0, 1).Value(), 0);
    EXPECT_EQ(test.CalcTotalCost(0, -3).Value(), 0);
    EXPECT_DOUBLE_EQ(test.CalcTotalCost(0, 2).Value(), PlayerLevelLogic::CalcCost(10, 2).Value());
    EXPECT_DOUBLE_EQ(
        test.CalcTotalCost(0, 3).Value(),
        (PlayerLevelLogic::CalcCost(10, 2) + PlayerLevelLogic::CalcCost(10, 3)).Value());
}

// A level is bought only if coins are left over afterwards. With exactly the cost of level 2 the
// soldier stays at 1, and one coin more gives 2; with the costs of levels 2 and 3 together, the
// second purchase would leave nothing, so the answer is 2.
TEST_F(ParamCompare, LevelOnCoinsSkipsAPurchaseThatLeavesNothing) {
    const double level2 = PlayerLevelLogic::CalcCost(10, 2).Value();
    const double level3 = PlayerLevelLogic::CalcCost(10, 3).Value();
    const struct {
        int index;
        double coins;
        int level;
    } cases[] = {
        {0, 0, 1},
        {0, -50, 1},
        {0, level2, 1},
        {0, level2 + 1, 2},
        {0, level2 + level3, 2},
        {0, level2 + level3 + 1, 3},
        {1, 1e9, 1},  // the hero's levels cost nothing: no count for ever
        {1, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test.CalcLevelUsingCoin(c.index, BigInteger(c.coins)), c.level)
            << c.index << " " << c.coins;
    // Coins beyond every cost end where the costs become infinite.
    EXPECT_GT(test.CalcLevelUsingCoin(0, BigInteger(1e300)), 1000);
}

TEST_F(ParamCompare, ASecondKindOnTheSameCoinsAndBelowLevelTwoNothingIsSpent) {
    // The same kind on its own coins reaches the level again, or one short where the summed
    // costs round above the ones subtracted.
    for (int level : {2, 10, 57, 195}) {
        // Both answers must be accepted. For level 2 the coins are exactly the cost of level 2,
        // which by the rule that something must remain gives level 1, one short.
        const int reached = test.CalcLevelUsingCoin(0, test.CalcTotalCost(0, level));
        EXPECT_TRUE(reached == level || reached == level - 1) << level << " " << reached;
    }
    // The knight is A, whose level is given, and the archer is B, who is levelled with the coins A
    // has spent.
    test.playerIndex0 = 0;
    test.playerIndex1 = 2;
    // Below level 2 A spends nothing and B stays at level 1: archer 6 per second and 20 hit
    // points against knight 4 / 2 and 10.
    const auto [atk, hp] = test.CalcRatio(1);
    // B's figure is divided by A's, so a value above 1 means B is stronger: 6 / 2 = 3 for attack
    // per second and 20 / 10 = 2 for hit points.
    EXPECT_FLOAT_EQ(atk, 3.0f);
    EXPECT_FLOAT_EQ(hp, 2.0f);
}

// With A at level 1 the total cost is 0, so the hero stays at level 1 too. The attacks shown are
// per second: 4 / 2 = 2 and 8 / 2 = 4, giving the ratio 2.00, and the hit points give 5 / 10 =
// 0.50.
TEST_F(ParamCompare, SingleComparisonWritesFourEntries) {
    test.playerIndex0 = 0;
    test.playerIndex1 = 1;
    test.level0 = 1;
    const TuningTable table = test.LogPlayer1LevelAndAtk();
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             "TotalCost: 0", "Player0 knight ATK=2, HP=10 LV=1",
                             "Player1 hero ATK=4, HP=5 LV=1", "ATK Ratio=2.00, HP Ratio=0.50"}));
    // An assertion that ends the test, because the next line indexes the first row.
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0][9], "2");
}

// Both ends of the level range count, so 1 to 1 is one level and one row, and the averages are
// simply that level's ratios, 3 and 2.
TEST_F(ParamCompare, AverageOverLevelsAndTheEmptyRange) {
    test.playerIndex0 = 0;
    test.playerIndex1 = 2;
    test.fromLevel = 1;
    test.toLevel = 1;
    EXPECT_EQ(test.LogAverageRatio().rows.size(), 1u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"knight vs archer", "Average Atk Ratio: 3",
                                                   "Average Hp Ratio: 2"}));
    // Drops the entries of the first run so that the last check sees just what the failing call
    // wrote.
    log.Clear();
    test.fromLevel = 5;
    test.toLevel = 4;
    // From 5 to 4 holds no level, and an average over nothing has no value, so the call throws.
    // The heading with the two names is written before that, which is why one entry remains.
    EXPECT_THROW(test.LogAverageRatio(), std::invalid_argument);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"knight vs archer"}));
}

TEST_F(ParamCompare, ARowOutsideTheTableStopsBeforeAnyEntry) {
    // Three rows have the indices 0 to 2, so 3 is the first one past the end.
    test.playerIndex1 = 3;
    EXPECT_THROW(test.LogPlayer1LevelAndAtk(), std::out_of_range);
    EXPECT_THROW(test.LogAverageRatio(), std::out_of_range);
    // B's index is made valid again so that A's -1 is the sole reason for the exceptions below.
    test.playerIndex1 = 0;
    test.playerIndex0 = -1;
    EXPECT_THROW(test.LogTotalCostPlayer0(), std::out_of_range);
    EXPECT_THROW(test.CalcCostPlayer0(), std::out_of_range);
    EXPECT_THROW(test.LogPlayerAtk(), std::out_of_range);
    EXPECT_THROW(test.LogPlayerHp(), std::out_of_range);
    // One check covers all the calls above: each must look up its row before it logs, or a
    // half-written comparison would stay in the log.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(ParamCompare, SingleCurvesOfKindA) {
    // At level 2 the total is the cost of a single purchase, so the total cost and the cost of the
    // level give the same text twice.
    test.level0 = 2;
    test.LogTotalCostPlayer0();
    test.CalcCostPlayer0();
    test.LogPlayerAtk();  // 4 + 2: not per second
    test.LogPlayerHp();   // 10 + 5
    const std::string cost = PlayerLevelLogic::CalcCost(10, 2).ToReadableString();
    EXPECT_EQ(Entries(), (std::vector<std::string>{cost, cost, "6", "15"}));
}

// LogParamTest is static and so does not use the fixture's three rows. It logs one entry for each
// table row, levels 0 to 199, with the level padded to three digits.
TEST_F(ParamCompare, MonsterCurvesStartAtLevelZero) {
    const TuningTable table = PlayerParamTest::LogParamTest();
    const auto entries = Entries();
    // Must hold before entries 1 and 199 are read.
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_TRUE(entries[0].starts_with("000: ATK=")) << entries[0];
    EXPECT_TRUE(entries[1].starts_with("001: ATK=32, 32   1.000")) << entries[1];
    EXPECT_TRUE(entries[199].starts_with("199: ATK=")) << entries[199];
    ASSERT_EQ(table.rows.size(), 200u);
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"1", "32", "32", "1"}));
}

}  // namespace
}  // namespace solvane
