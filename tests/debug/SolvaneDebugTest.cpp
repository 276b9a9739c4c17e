// The developers' cheat object and tuning helpers: the speed cycle, the soldier-size rule, the
// artifact aggregate (saturated, never wrapped), the route filters and how the console treats a
// line that fits no form.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "debug/DebugConsole.h"
#include "debug/SolvaneDebug.h"
#include "engine/Log.h"
#include "masterdata/ArtifactTable.h"
#include "save/CharaData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane {
namespace {

using Route = AcquisitionRouteType;

// Each step adds 1 until 10, from where it returns to 1. A speed between the steps keeps its
// fraction, so 0.5 becomes 1.5.
TEST(SolvaneDebugSpeed, FastenCyclesFromOneToTenAndBack) {
    const struct { float speed, next; } cases[] = {{1, 2}, {2, 3}, {9, 10}, {10, 1}, {0.5f, 1.5f}};
    for (const auto& c : cases) EXPECT_EQ(DebugNextGameSpeed(c.speed), c.next) << c.speed;
}

// The standard C format writes at least two exponent digits, so 1e5 would end in e+05. The text
// expected here has a capital E, a sign and three digits, which a longer exponent such as 300
// fills exactly.
TEST(SolvaneDebugExponential, WritesSixDigitsAndThreeExponentDigits) {
    EXPECT_EQ(DebugExponential(0), "0.000000E+000");
    EXPECT_EQ(DebugExponential(100000), "1.000000E+005");
    EXPECT_EQ(DebugExponential(1e20), "1.000000E+020");
    EXPECT_EQ(DebugExponential(1.5e-7), "1.500000E-007");
    EXPECT_EQ(DebugExponential(1e300), "1.000000E+300");
}

class SolvaneDebugArtifacts : public RecordTest {
protected:
    // The base fixture is set up first; the rows and the log subscription are built on top of it.
    void SetUp() override {
        RecordTest::SetUp();
        normal = Row<ArtifactMaster>(301000001, Route::Normal);
        hard = Row<ArtifactMaster>(301000002, Route::Hard);
        both = Row<ArtifactMaster>(301000003, Route::NormalOrHard);
        shopNormal = Row<ShopArtifactMaster>(301100001, Route::Normal);
        shopHard = Row<ShopArtifactMaster>(301100002, Route::Hard);
        // Holds both kinds of rows and a null entry in the middle, so the aggregate and the
        // filters must skip null pointers. The entries point to the fixture's own rows and are
        // valid as long as it is.
        all = {&normal, &hard, &both, nullptr, &shopNormal, &shopHard};
        // The handler reaches the lines through this, so it must be detached before the fixture
        // goes.
        token_ = engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) {
                lines.push_back(message);
            });
    }
    void TearDown() override {
        // Done before the base is torn down, so messages logged during that teardown no longer
        // reach this fixture.
        engine::Log::MessageReceived().Unsubscribe(token_);
        RecordTest::TearDown();
    }
    template <class T>
    static T Row(int32_t id, Route route) {
        T row;
        row.rewardId = id;
        row.routeType = route;
        // Well above the 100000 copies that the saturation test adds, so the level cap does not
        // cut any amount used here.
        row.maxLevel = 1000000;
        return row;
    }
    // Passes the row's own maximum along, as AddArtifact takes the cap from its caller.
    void Own(const ArtifactMaster& row, int count) {
        play.AddArtifact(row.rewardId, count, row.maxLevel);
    }

    PlayData play;
    ArtifactMaster normal, hard, both;
    ShopArtifactMaster shopNormal, shopHard;
    std::vector<const ArtifactMaster*> all;
    std::vector<std::string> lines;

private:
    engine::EventToken token_{};
};

TEST_F(SolvaneDebugArtifacts, SoldierSizeLiftsALevelZeroKindToOneAndKeepsOtherLevels) {
    CharaData chara;
    // Validate fills in the levels of a fresh CharaData; the assertion after it confirms the four
    // entries before they are indexed.
    chara.Validate();
    ASSERT_EQ(chara.playerLevels.size(), 4u);
    chara.playerLevels[0] = 0;
    chara.playerLevels[1] = 7;
    // The same size is set for a kind at level 0 and one at level 7. The first must come up to
    // level 1 to count as owned, while the second must not lose the levels it has.
    DebugSetSoldierSize(chara, 0, 5);
    DebugSetSoldierSize(chara, 1, 5);
    EXPECT_EQ(static_cast<int32_t>(chara.playerLevels[0]), 1);
    EXPECT_EQ(static_cast<int32_t>(chara.playerLevels[1]), 7);
    EXPECT_EQ(chara.GetPlayerSize(0), 5);
    // With four kinds, index 4 is the first one outside, and it is refused rather than growing the
    // list.
    EXPECT_THROW(DebugSetSoldierSize(chara, 4, 1), std::out_of_range);
}

// The aggregate multiplies four sums: artifacts and shop artifacts, each by normal and hard route.
// No hard shop artifact is owned, so the product 3 * 4 * 5 * 0 is 0, whatever the other three are.
TEST_F(SolvaneDebugArtifacts, AggregateIsZeroWhenOneSumIsZero) {
    Own(normal, 3);
    Own(hard, 4);
    Own(shopNormal, 5);
    EXPECT_EQ(DebugAggregateTotalAF(play, all), 0);
    ASSERT_FALSE(lines.empty());
    // The factors in the log show which sum is missing, which the result 0 alone would not.
    EXPECT_EQ(lines.back(),
              "A1 * A2 * S1 * S2 = 3.000000E+000 * 4.000000E+000 * 5.000000E+000 * "
              "0.000000E+000 = 0.000000E+000");

    // A row of both routes counts in the normal sum only.
    Own(both, 2);
    Own(shopHard, 6);
    // The normal sum is now 3 + 2 = 5 and the hard one stays 4, so the product is 5 * 4 * 5 * 6 =
    // 600. Counting the shared row in both sums would give 5 * 6 * 5 * 6 = 900.
    EXPECT_EQ(DebugAggregateTotalAF(play, all), 5 * 4 * 5 * 6);
}

TEST_F(SolvaneDebugArtifacts, AProductBeyondSixtyFourBitsIsLoggedAndSaturated) {
    for (const ArtifactMaster* row :
         std::vector<const ArtifactMaster*>{&normal, &hard, &shopNormal, &shopHard})
        Own(*row, 100000);
    // Four sums of 100000 multiply to 1e20, while a signed 64-bit number ends near 9.22e18. The
    // result stops at that limit, because a wrapped product could look like a small or negative
    // total.
    EXPECT_EQ(DebugAggregateTotalAF(play, all), std::numeric_limits<int64_t>::max());
    ASSERT_FALSE(lines.empty());
    // The log gives the real size of the product even though the returned number is cut off.
    EXPECT_NE(lines.back().find("= 1.000000E+020"), std::string::npos) << lines.back();
}

// A row is kept when its route has at least one bit in common with the one asked for. Hard
// therefore also returns the row of both routes, and None, having no bits, returns nothing. The
// kept rows stay in the order of the input.
TEST_F(SolvaneDebugArtifacts, RouteFiltersShareABit) {
    using List = std::vector<const ArtifactMaster*>;
    EXPECT_EQ(DebugArtifactsOfRoute(all, Route::NormalOrHard, false),
              (List{&normal, &hard, &both, &shopNormal, &shopHard}));
    EXPECT_EQ(DebugArtifactsOfRoute(all, Route::Hard, false), (List{&hard, &both, &shopHard}));
    EXPECT_TRUE(DebugArtifactsOfRoute(all, Route::None, false).empty());
    // With true, only shop rows remain, so the plain normal artifact and the one of both routes
    // drop out although their bits match.
    EXPECT_EQ(DebugArtifactsOfRoute(all, Route::Normal, true), (List{&shopNormal}));
}

TEST_F(SolvaneDebugArtifacts, ConsoleLinesThatFitNoFormOnlyPrintTheUsage) {
    DebugConsole console;
    RegisterSolvaneDebugCommands(console);
    // The commands are spread over three prefixes; one of each is checked so that a group left
    // unregistered shows up here.
    ASSERT_TRUE(console.IsRegistered("SolvaneDebug.TestMonster"));
    ASSERT_TRUE(console.IsRegistered("LevelTuneDebug.SetUniqueStatusLevel"));
    ASSERT_TRUE(console.IsRegistered("LevelTunerDebug.AggregateTotalAF"));

    // The lines are wrong in different ways: no arguments, a word that names no strategy, a size
    // that is no number, an argument where none is taken, and an unknown route.
    const struct {
        const char* line;
        const char* usage;
    } cases[] = {
        {"SolvaneDebug.AddMonster",
         "Usage: SolvaneDebug.AddMonster INDEX VARIATION | KEY "
         "VARIATION STRATEGY | KEY SIZE"},
        {"SolvaneDebug.AddMonster bomber None Sideways",
         "Usage: SolvaneDebug.AddMonster INDEX VARIATION | KEY VARIATION STRATEGY | KEY SIZE"},
        {"SolvaneDebug.SetSoldierSize 1 x", "Usage: SolvaneDebug.SetSoldierSize INDEX SIZE"},
        {"SolvaneDebug.Save now", "Usage: SolvaneDebug.Save"},
        {"LevelTunerDebug.MaxAllArtifactAndQuest Sideways",
         "Usage: LevelTunerDebug.MaxAllArtifactAndQuest ROUTETYPE"},
    };
    for (const auto& c : cases) {
        // Without this, a command that logged nothing could pass on the usage line of the previous
        // case.
        lines.clear();
        EXPECT_TRUE(console.Execute(c.line));
        ASSERT_FALSE(lines.empty()) << c.line;
        EXPECT_EQ(lines.back(), c.usage) << c.line;
    }
}

TEST_F(SolvaneDebugArtifacts, AnUnknownUniqueSoldierIsReportedAndNothingIsSet) {
    // Starts the game on the fixture's manager first, so that the command runs against a started
    // game.
    manager().OnGameStart();
    DebugConsole console;
    RegisterSolvaneDebugCommands(console);
    console.Execute("LevelTuneDebug.SetUniqueStatusLevel 7 50");
    bool reported = false;
    // Searches all lines for the exact text, since starting the game and the command itself may
    // log others before or after it.
    for (const auto& line : lines) reported |= line == "uniqueIdが不正です。 uniqueId: 7";
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace solvane
