// The simulations' table: a sample's row read back exactly, rows that are not samples refused,
// one order for the merged rows whatever order the workers finished in, the percentiles and the
// summary the plots read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "debug/SimulationTable.h"

namespace solvane {
namespace {

// The values are picked to show any loss: the seed is the largest 64-bit unsigned number, which a
// signed type or a double could not hold, and the coins have 17 significant digits, the number
// needed to tell any two doubles apart. The fields are therefore compared exactly, without a
// tolerance.
TEST(SimulationTable, ARowReadsBackAsTheSameSample) {
    SimulationSample s;
    s.build = "shipped";
    s.seed = 18446744073709551615ull;
    s.seconds = 300;
    s.depth = 7;
    s.coins = 1.2345678901234567e40;
    s.levels = 123;
    s.rebirths = 1;
    const std::string row = SimulationCsvRow(s);
    const auto back = ParseSimulationCsvRow(row);
    ASSERT_TRUE(back.has_value()) << row;
    EXPECT_EQ(back->build, s.build);
    EXPECT_EQ(back->seed, s.seed);
    EXPECT_EQ(back->seconds, s.seconds);
    EXPECT_EQ(back->depth, s.depth);
    EXPECT_EQ(back->coins, s.coins);
    EXPECT_EQ(back->levels, s.levels);
    EXPECT_EQ(back->rebirths, s.rebirths);
    // Writing the parsed sample must give the same text again, so rows can be read and rewritten
    // without drifting.
    EXPECT_EQ(SimulationCsvRow(*back), row);
}

// A sample has exactly seven fields. Besides an empty line and the header, the cases have six
// fields, eight fields, a space in the build, a negative seed, a time that is no number and an
// empty build.
TEST(SimulationTable, LinesThatAreNotSamplesAreRefused) {
    for (const char* line : {"", "build,seed,seconds,depth,coins,levels,rebirths", "a,1,0,0,600,1",
                             "a,1,0,0,600,1,0,9", "a b,1,0,0,600,1,0", "a,-1,0,0,600,1,0",
                             "a,1,x,0,600,1,0", ",1,0,0,600,1,0"})
        EXPECT_FALSE(ParseSimulationCsvRow(line).has_value()) << line;
    // A carriage return at the end is tolerated, so lines of a file with Windows line ends still
    // count as samples.
    EXPECT_TRUE(ParseSimulationCsvRow("a,1,0,0,600,1,0\r").has_value());
    // Space, comma and quote each become an underscore, which keeps the label to one plain CSV
    // cell. An empty label becomes "_" because the parser refuses a row without a build.
    EXPECT_EQ(SimulationBuildLabel("my build,v2\"x"), "my_build_v2_x");
    EXPECT_EQ(SimulationBuildLabel(""), "_");
}

TEST(SimulationTable, MergedRowsGoByBuildOrderSeedAndTime) {
    // Sets just the three fields that decide the order; the others keep their defaults.
    auto sample = [](const char* build, unsigned seed, int seconds) {
        SimulationSample s;
        s.build = build;
        s.seed = seed;
        s.seconds = seconds;
        return s;
    };
    // The input breaks the order on each key: builds alternate, seed 1 comes before seed 0, and
    // time 10 comes before time 0 for the same build and seed.
    std::vector<SimulationSample> rows = {sample("b", 1, 10), sample("a", 2, 0), sample("b", 1, 0),
                                          sample("a", 1, 10), sample("a", 1, 0), sample("b", 0, 0)};
    // "b" is the first build given: its rows lead although "a" sorts first by name.
    SortSimulationSamples(rows, {"b", "a"});
    // Each row is shortened to build, seed and time, so "b1@10" is build b, seed 1, 10 seconds,
    // and a failure prints the whole order readably.
    std::vector<std::string> order;
    for (const auto& s : rows)
        order.push_back(s.build + std::to_string(s.seed) + "@" + std::to_string(s.seconds));
    EXPECT_EQ(order, (std::vector<std::string>{"b0@0", "b1@0", "b1@10", "a1@0", "a1@10", "a2@0"}));
}

// The percentile p sits at position p * (n - 1) of the sorted values. For ten values and 0.1 that
// is 0.9, nine tenths of the way from 1 to 2, so 1.9; for 0.9 it is 8.1, so 9.1.
TEST(SimulationTable, PercentilesInterpolateBetweenNeighbours) {
    const std::vector<double> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_DOUBLE_EQ(SimulationPercentile(ten, 0.1), 1.9);
    EXPECT_DOUBLE_EQ(SimulationPercentile(ten, 0.5), 5.5);
    EXPECT_DOUBLE_EQ(SimulationPercentile(ten, 0.9), 9.1);
    // One value has no neighbour to interpolate with and is its own percentile at either end. No
    // value at all gives NaN instead of a number that could be taken for a result.
    EXPECT_DOUBLE_EQ(SimulationPercentile({4}, 0.1), 4);
    EXPECT_DOUBLE_EQ(SimulationPercentile({4}, 0.9), 4);
    EXPECT_TRUE(std::isnan(SimulationPercentile({}, 0.5)));
}

TEST(SimulationTable, SummaryHasNineColumnsPerBuildAndARowPerTime) {
    std::vector<SimulationSample> rows;
    for (unsigned seed = 1; seed <= 3; ++seed)
        for (int seconds : {0, 10}) {
            SimulationSample s;
            s.build = "x";
            s.seed = seed;
            s.seconds = seconds;
            // Gives depths 1, 2, 3 at time 0 and 11, 22, 33 at time 10. At time 10 the p10 sits at
            // position 0.2, so 11 + 0.2 * 11 = 13.2, and the p90 at 1.8, so 22 + 0.8 * 11 = 30.8.
            s.depth = static_cast<int>(seed) * (seconds + 1);
            s.coins = 100.0 * seed;
            s.levels = seed;
            rows.push_back(s);
        }
    // Build "y" has no runs: its cells stay empty, so the plots draw no point for it.
    const std::string summary = SimulationSummaryCsv(rows, {"x", "y"});
    // Columns are grouped by build in the order given, then by depth, coins and levels, with p10,
    // median and p90 for each.
    const std::string header =
        "seconds,x depth p10,x depth median,x depth p90,x coins p10,x coins median,x coins p90,"
        "x levels p10,x levels median,x levels p90,y depth p10,y depth median,y depth p90,"
        "y coins p10,y coins median,y coins p90,y levels p10,y levels median,y levels p90\n";
    // The nine commas at the end of each row are the empty cells of "y". They must be there so
    // that the rows stay as wide as the header.
    EXPECT_EQ(summary, header + "0,1.2,2,2.8,120,200,280,1.2,2,2.8,,,,,,,,,\n" +
                           "10,13.2,22,30.8,120,200,280,1.2,2,2.8,,,,,,,,,\n");
}

}  // namespace
}  // namespace solvane
