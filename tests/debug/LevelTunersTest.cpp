// The secret-boss and unique-soldier tuners: the level searches at both ends, the status-point
// tables, the per-row initial levels and the logged value texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "debug/LevelTuners.h"
#include "engine/Log.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {
namespace {

using S = BattleStatusType;

// Returns the texts of the plain log entries in the order they were written, so a test can match
// each entry to the call that made it. The capture has to be created before the tuner is called.
std::vector<std::string> TunerEntries(const engine::LogCapture& log) {
    std::vector<std::string> entries;
    for (const auto& line : log.Lines())
        if (line.type == engine::LogType::Log) entries.push_back(line.text);
    return entries;
}

TEST(UniqueLevelTunerSearch, BothSearchesAtTheirEnds) {
    const UniquePlayerParamMaster row;
    const float hp0 = UniqueLevelLogic::CalcBasicStatusValue(S::Hp, 0);
    const float cost0 = UniqueLevelLogic::CalcBasicStatusValue(S::BaseCost, 0);
    const float big = std::numeric_limits<float>::max();
    // Half of the hit points at level 0 lies below the whole curve, and the search answers with
    // -0.1, one step under level 0. A value above the whole curve gives the top level, 99.9.
    EXPECT_FLOAT_EQ(UniqueLevelTuner::CalcMinLevelNotOver(hp0 / 2, S::Hp, row), -0.1f);
    EXPECT_FLOAT_EQ(UniqueLevelTuner::CalcMinLevelNotOver(big, S::Hp, row), 99.9f);
    // The cost falls as the level rises, so this search runs the other way: twice the cost at
    // level 0 is more than any level has and gives -0.1, while a value below the whole curve gives
    // 99.9.
    EXPECT_FLOAT_EQ(UniqueLevelTuner::CalcMinLevelNotUnder(cost0 * 2, S::BaseCost, row), -0.1f);
    EXPECT_FLOAT_EQ(UniqueLevelTuner::CalcMinLevelNotUnder(-big, S::BaseCost, row), 99.9f);
}

TEST(UniqueLevelTunerSearch, AValueOnTheCurveFindsItsLevel) {
    const UniquePlayerParamMaster row;
    for (float level : {10.0f, 50.0f, 85.0f}) {
        const float hp = UniqueLevelLogic::CalcBasicStatusValue(S::Hp, level);
        // Levels are searched in steps of 0.1. The tolerance of 0.11 allows the neighbouring step,
        // which rounding can pick when the value lies exactly on the curve.
        EXPECT_NEAR(UniqueLevelTuner::CalcMinLevelNotOver(hp, S::Hp, row), level, 0.11f) << level;
        const float secs = UniqueLevelLogic::CalcBasicStatusValue(S::AttackSpd, level);
        EXPECT_NEAR(UniqueLevelTuner::CalcMinLevelNotUnder(secs, S::AttackSpd, row), level, 0.11f)
            << level;
    }
    // The levels run over indexes 0 to 10, so 11 is the first status value outside them and is
    // refused.
    EXPECT_THROW(UniqueLevelTuner::CalcMinLevelNotOver(1, static_cast<S>(11), row),
                 std::out_of_range);
}

TEST(UniqueLevelTunerSearch, InitialLevelsOfEveryRowOneEntry) {
    UniquePlayerParamMaster row;
    row.key = "mira";
    row.hp = 1;  // below every level: -0.1
    row.atk = 2000000000;
    // Seconds per attack fall with the level, so a very large value is worse than level 0 and
    // gives -0.1, whereas the very large attack above gives 99.9.
    row.secsPerAtk = 1000;
    const auto levels = UniqueLevelTuner::CalcUniqueInitialLevels(row);
    EXPECT_FLOAT_EQ(levels[0], -0.1f);
    EXPECT_FLOAT_EQ(levels[1], 99.9f);
    EXPECT_FLOAT_EQ(levels[5], -0.1f);
    EXPECT_FLOAT_EQ(levels[10], 10.0f);

    engine::LogCapture log;
    // The same row goes in twice to show that all rows share one log entry, with one line for
    // each.
    const TuningTable table = UniqueLevelTuner::CalcAndLogAllMasters({row, row});
    const auto entries = TunerEntries(log);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with("mira, -0.10, 99.90, ")) << entries[0];
    EXPECT_TRUE(entries[0].ends_with(", 10.00\n")) << entries[0];
    EXPECT_EQ(std::count(entries[0].begin(), entries[0].end(), '\n'), 2);
    ASSERT_EQ(table.rows.size(), 2u);
    // The key and the eleven levels make twelve columns, which puts GrowSpeed, the last level, at
    // header index 11.
    EXPECT_EQ(table.rows[0].size(), 12u);
    EXPECT_EQ(table.header[11], "GrowSpeed");

    log.Clear();
    EXPECT_TRUE(UniqueLevelTuner::CalcAndLogAllMasters({}).rows.empty());
    // An empty list still writes one entry, without text.
    EXPECT_EQ(TunerEntries(log), (std::vector<std::string>{""}));
}

TEST(UniqueLevelTunerPoints, RequiredPointsPerRank) {
    // A goal equal to the current level needs no points, and neither does one below it, as the
    // next line shows.
    EXPECT_EQ(UniqueLevelTuner::CalcRequiredSp(S::Hp, 0, 50, 50), 0);
    EXPECT_EQ(UniqueLevelTuner::CalcRequiredSp(S::Hp, 0, 60, 50), 0);
    // A status at its initial level gains one full level from its first point.
    EXPECT_EQ(UniqueLevelTuner::CalcRequiredSp(S::Hp, 0, 0, 1), 1);
    // One point reaches level 1 exactly. A goal a hundredth above it needs a second point, because
    // points are spent whole.
    EXPECT_EQ(UniqueLevelTuner::CalcRequiredSp(S::Hp, 0, 0, 1.01f), 2);

    engine::LogCapture log;
    const TuningTable toCap = UniqueLevelTuner::CalcRequiredSpEachRanks(S::Atk);
    const TuningTable oneRank = UniqueLevelTuner::CalcRequiredSpEachRanks1RankUp(S::Atk);
    const auto entries = TunerEntries(log);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].starts_with("initialLevel, goalLevel, requiredSp\n0, 99.9, "));
    ASSERT_EQ(toCap.rows.size(), 10u);
    ASSERT_EQ(oneRank.rows.size(), 10u);
    // Row i starts at level i x 10, so row 9 starts at 90.
    EXPECT_EQ(toCap.rows[9][0], "90");
    EXPECT_GE(std::stof(toCap.rows[9][2]), 1.0f);
    EXPECT_EQ(oneRank.rows[8][1], "90");
    // The last rank ends at the cap of 99.9 instead of 100. There both tables climb from 90 to the
    // same goal, so the comparison below leaves row 9 out.
    EXPECT_EQ(oneRank.rows[9][1], "99.9");
    // Climbing to the cap costs more from a lower start than one rank does.
    for (int i = 0; i < 9; ++i)
        EXPECT_GT(std::stof(toCap.rows[i][2]), std::stof(oneRank.rows[i][2])) << i;
}

TEST(UniqueLevelTunerPoints, InheritanceShortensTheClimb) {
    EXPECT_EQ(UniqueLevelTuner::CalcInheritanceLevelUp(S::Hp, 0, 0), 0);
    EXPECT_GT(UniqueLevelTuner::CalcInheritanceLevelUp(S::Hp, 0, 3), 0);
    engine::LogCapture log;
    // This table has to be made first, because the check below reads entry 0 of the log.
    const TuningTable with = UniqueLevelTuner::CalcRequiredSpEachRanksWithInheritance(S::Hp);
    const TuningTable without = UniqueLevelTuner::CalcRequiredSpEachRanks(S::Hp);
    EXPECT_TRUE(TunerEntries(log)[0].starts_with(
        "initialLevel, goalLevel, requiredSp, inheritanceLevelUp(100 size)\n0, 99.9, "));
    ASSERT_EQ(with.rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // The gain is read back from the table's text and compared with a direct call for the same
        // start level and a size of 100, so the printed text must keep enough digits.
        const float gain = std::stof(with.rows[i][3]);
        EXPECT_FLOAT_EQ(
            gain, UniqueLevelTuner::CalcInheritanceLevelUp(S::Hp, static_cast<float>(i * 10), 100));
        // Less or equal, because a gain need not save a whole point in every row.
        EXPECT_LE(std::stof(with.rows[i][2]), std::stof(without.rows[i][2])) << i;
    }
}

TEST(SecretBossLevelTuner, ValuesAndTheirTexts) {
    engine::LogCapture log;
    // Two equal levels give a ratio of exactly 1, and in the next two lines level 1 returns the
    // base value unchanged.
    EXPECT_DOUBLE_EQ(SecretBossLevelTuner::LogLabyrinthLevelRatio(37, 37).Value(), 1);
    EXPECT_DOUBLE_EQ(SecretBossLevelTuner::LogLabyrinthLevel(5, 1).Value(), 5);
    EXPECT_DOUBLE_EQ(SecretBossLevelTuner::LogHardLevel(7, 1).Value(), 7);
    const double ratio = SecretBossLevelTuner::LogLabyrinthLevelRatio(1, 2).Value();
    EXPECT_NEAR(ratio, 1.3585, 1e-6);
    // The value has to pass 10,000 here, since the last check on the log expects a unit in this
    // entry.
    EXPECT_GT(SecretBossLevelTuner::LogLabyrinthLevel(1, 200).Value(), 1e4);
    const auto entries = TunerEntries(log);
    // Each of the five calls writes one entry in call order, so entry 3 is the ratio and entry 4
    // the large value.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0], "1");
    EXPECT_EQ(entries[1], "5");
    EXPECT_EQ(entries[2], "7");
    EXPECT_NE(entries[4].find_first_not_of("0123456789."), std::string::npos)
        << "a value of 10,000 and above takes a myriad unit: " << entries[4];

    // 9999 is the last whole number written in plain digits. Values that are not finite get words
    // of their own instead of a number.
    EXPECT_EQ(SecretBossLevelTuner::ValueText(BigInteger(9999)), "9999");
    EXPECT_EQ(SecretBossLevelTuner::ValueText(BigInteger(std::nan(""))), "NaN");
    EXPECT_EQ(SecretBossLevelTuner::ValueText(BigInteger(HUGE_VAL)), "Infinity");
}

}  // namespace
}  // namespace solvane
