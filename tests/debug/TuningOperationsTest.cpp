// The balance operations of the developers' tool: settings with the objects' defaults, the
// faults a typed setting can have, and the CSV of their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/LevelTest.h"
#include "debug/TuningOperations.h"
#include "engine/Log.h"

namespace solvane {
namespace {

TEST(TuningOperations, SettingsLeftOutTakeTheBenchDefaults) {
    const TuningOperation* op = FindTuningOperation("LevelTest.Simulate");
    ASSERT_NE(op, nullptr);
    // Words come in pairs of a name with two dashes and its value. The two settings given replace
    // their defaults; the rest are filled in.
    const TuningArgs args = op->Parse({"--N", "4", "--Ca", "2.5"});
    // The expected defaults are read from a fresh object instead of being written out, so the test
    // still holds when a default is tuned.
    const LevelTest d;
    EXPECT_EQ(args.Int("N"), 4);
    EXPECT_EQ(args.Float("Ca"), 2.5f);
    EXPECT_EQ(args.Float("Ec"), d.Ec);
    EXPECT_EQ(args.Float("Rc"), d.Rc);
    EXPECT_EQ(args.Int("Trial"), d.Trial);
    EXPECT_FALSE(args.Bool("isNewCalc1"));
    // An unknown name gives null, so callers have to check the pointer before they parse.
    EXPECT_EQ(FindTuningOperation("LevelTest.Nothing"), nullptr);
}

TEST(TuningOperations, BadSettingsAreRefusedWithTheirName) {
    const TuningOperation* op = FindTuningOperation("LevelTest.Find_N_On_AreaIndex");
    ASSERT_NE(op, nullptr);
    // Some cases have two faults. "--a" given twice or without a value also lacks the required
    // --b, --N and --baseC, yet the fault in the words is the one named. "inf" reads as a number
    // but is refused as not finite, and 99999999999 does not fit a 32-bit integer.
    const struct {
        std::vector<std::string> words;
        std::string says;
    } cases[] = {
        {{"--a", "1", "--b", "1", "--N", "3"}, "needs --baseC"},
        {{"--a", "1", "--b", "1", "--N", "3", "--baseC", "1", "--Pz", "1"}, "no setting --Pz"},
        {{"--a", "1.5", "--b", "1", "--N", "3", "--baseC", "1"}, "--a needs a whole number"},
        {{"--a", "1", "--b", "1", "--N", "3", "--baseC", "inf"}, "--baseC needs a finite number"},
        {{"--a", "1", "--a", "2"}, "--a is given twice"},
        {{"--a"}, "--a needs a value"},
        {{"--isNewCalc1", "yes"}, "--isNewCalc1 needs true or false"},
        {{"--N", "99999999999"}, "--N needs a whole number"},
        {{"a", "1"}, "no setting a"},
    };
    for (const auto& c : cases) {
        try {
            op->Parse(c.words);
            // Reached only if Parse accepted the words, which is the failure being tested for.
            ADD_FAILURE() << c.says;
        } catch (const TuningArgumentError& e) {
            // Looks for the text anywhere in the message, so the message may say more around it.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    const TuningOperation* sp = FindTuningOperation("UniqueLevelTuner.CalcRequiredSpEachRanks");
    ASSERT_NE(sp, nullptr);
    // A status is given by its name, here AttackSpd; a near miss such as Speed is refused instead
    // of falling back to some status.
    EXPECT_EQ(sp->Parse({"--statusType", "AttackSpd"}).Status("statusType"),
              BattleStatusType::AttackSpd);
    EXPECT_THROW(sp->Parse({"--statusType", "Speed"}), TuningArgumentError);
}

TEST(TuningOperations, EveryOperationRunsOnItsUsageValues) {
    engine::LogCapture log;
    for (const auto& op : TuningOperations()) {
        // Operations that need master data are skipped, as this test loads none.
        if (op.needsMaster) continue;
        std::vector<std::string> words;
        for (const auto& s : op.settings) {
            // Settings with a default are left out, so this also runs the defaults. The others get
            // "3", which reads as a whole number and as a float, or the name of a status.
            if (s.defaultText) continue;
            words.push_back("--" + s.name);
            words.push_back(s.kind == TuningValueKind::Status ? "Hp" : "3");
        }
        const TuningTable table = op.run(op.Parse(words));
        EXPECT_FALSE(table.header.empty()) << op.name;
        EXPECT_FALSE(table.rows.empty()) << op.name;
        // A row that is narrower or wider than the header would shift its cells under the wrong
        // columns in the CSV.
        for (const auto& row : table.rows) EXPECT_EQ(row.size(), table.header.size()) << op.name;
    }
    EXPECT_EQ(log.Errors(), 0);
}

// A comma or a quote makes a cell quoted, and quotes inside are doubled, so say "hi" gains two
// more around hi. An empty cell stays empty, without quotes.
TEST(TuningTable, CsvQuotesOnlyCellsThatNeedIt) {
    const TuningTable table{{"key", "value"}, {{"a,b", "1"}, {"say \"hi\"", "2.5"}, {"x", ""}}};
    EXPECT_EQ(table.ToCsv(), "key,value\n\"a,b\",1\n\"say \"\"hi\"\"\",2.5\nx,\n");
    EXPECT_EQ(TuningTable::Cell(0.1), "0.1");
    // A float is written with the digits a float needs. Widened to double first, 1.3f would show
    // as about 1.29999995.
    EXPECT_EQ(TuningTable::Cell(1.3f), "1.3");
    // A whole value is written without a decimal point or exponent.
    EXPECT_EQ(TuningTable::Cell(409600.0), "409600");
}

}  // namespace
}  // namespace solvane
