// The cheat object's balance checks (a thousand levels, the line format, the ratio of the mode's
// two values), the chance probe at its edges, the music-position probes, the merged list and how
// the console reports a line that fits no form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MonsterParams.h"
#include "debug/DebugConsole.h"
#include "debug/SolvaneDebugChecks.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"

namespace solvane {
namespace {

// Formulas simple enough to read the lines by eye: every cost is twice the level, the rewards,
// values and coins the level itself, a monster's attack the row's times the level.
class LinearMode : public IGameMode {
public:
    // The row and the last argument are ignored, so a default row is enough for the tests and the
    // cost depends on the level alone.
    LevelCost CalcQuestCost(const QuestMaster&, int32_t level, int32_t) const override {
        return Cost(level);
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t level, int32_t) const override {
        return Cost(level);
    }
    LevelCost CalcSoldierCost(const PlayerParamMaster&, int32_t level, int32_t) const override {
        return Cost(level);
    }
    // Equal to the level, while the cost is twice the level, so the quest ratio is one half at any
    // level: 3 / 6 = 0.500.
    BigInteger CalcQuestReward(double, double, int32_t level) const override { return level; }
    BigInteger CalcPowerUpValue(int32_t, int32_t, int32_t level, PowerUpType) const override {
        return level;
    }
    BigInteger CalcCoin(int32_t level) const override { return level; }
    // Multiplies the attack already in params, so a caller that reused them without resetting
    // would compound: from 4, levels 1 to 3 would give 4, 8 and 24 instead of 12 at level 3.
    void CalcMonsterParam(MonsterParams& params, int32_t level,
                          const MonsterParamMaster&) const override {
        params.SetAtk(params.atk() * BigInteger(level));
    }

private:
    // Level 3 costs 6. The level is stored along with the amount because LevelCost carries both.
    static LevelCost Cost(int32_t level) {
        LevelCost cost;
        cost.amount = BigInteger(2.0 * level);
        cost.level = level;
        return cost;
    }
};

TEST(DebugBalanceChecks, EachWritesLevelsOneToOneThousandWithTheRatioOfItsTwoValues) {
    LinearMode mode;
    QuestMaster quest;
    PowerUpMaster powerUp;
    PlayerParamMaster soldier;
    // With attack 5 and a level 1 cost of 2, the soldier's first line must show the ratio 5 / 2 =
    // 2.50000.
    soldier.atk = 5;
    MonsterParamMaster monster;
    // At level 3 the monster's attack is 4 * 3 = 12 against 3 coins, which gives 3 / 12 = 0.250.
    monster.atk = 4;
    // A line reads level, ratio, first value, second value, where the ratio is the first value
    // divided by the second. Quest and monster show three decimals, the power-up five.
    const struct {
        const char* check;
        std::vector<std::string> lines;
        const char* third;  // the line of level 3
    } cases[] = {
        {"quest", DebugQuestCostLines(mode, quest), "3 : 0.500 : 3 : 6"},
        {"power-up", DebugPowerUpCostLines(mode, powerUp), "3 : 0.50000 : 3 : 6"},
        // The attack is set from the row before every level, so it never compounds.
        {"monster", DebugMonsterCoinLines(mode, monster), "3 : 0.250 : 3 : 12"},
    };
    for (const auto& c : cases) {
        // Ends the test on a wrong size, since front, back and the third line are read next.
        ASSERT_EQ(c.lines.size(), 1000u) << c.check;
        // rfind with position 0 can match only at the start, so this is a prefix test. The blank
        // after the number keeps "1 : " from matching "1000 : ".
        EXPECT_EQ(c.lines.front().rfind("1 : ", 0), 0u) << c.check;
        // The list starts at level 1, so index 2 is level 3.
        EXPECT_EQ(c.lines[2], c.third) << c.check;
        EXPECT_EQ(c.lines.back().rfind("1000 : ", 0), 0u) << c.check;
    }
    // The soldier's attack comes from the level formula itself; its ratio has five decimals.
    const auto soldierLines = DebugSoldierCostLines(mode, soldier);
    ASSERT_EQ(soldierLines.size(), 1000u);
    // Just the beginning is compared, because anything after the cost's leading 2 is left open
    // here.
    EXPECT_EQ(soldierLines.front().rfind("1 : 2.50000 : 5 : 2", 0), 0u) << soldierLines.front();
    EXPECT_EQ(soldierLines.back().rfind("1000 : ", 0), 0u);
}

TEST(DebugProbes, BinaryChooseAlwaysHitsFromOneHundredAndNeverAtZero) {
    // A fixed seed makes the draws the same on each run, so the bounds further down cannot fail by
    // chance now and then.
    engine::Random::InitState(7);
    const struct {
        float val;
        bool always, never;
    } cases[] = {{100, true, false}, {250, true, false}, {0, false, true}, {-5, false, true}};
    // The edges must hold for all 2000 draws; a single miss at 100 or a single hit at 0 fails the
    // test. Values outside 0 to 100 act like the nearer edge.
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < 2000; ++i) hits += DebugBinaryChoose(c.val);
        if (c.always) {
            EXPECT_EQ(hits, 2000) << c.val;
        }
        if (c.never) {
            EXPECT_EQ(hits, 0) << c.val;
        }
    }
    // A chance of 25 in 100 gives about 1000 hits in 4000 draws. The standard deviation is about
    // 27, so the bounds of 800 and 1200 leave ample room while still catching a wrong scale.
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += DebugBinaryChoose(25);
    EXPECT_GT(hits, 800);
    EXPECT_LT(hits, 1200);
}

// The rows fit a position of x / 3. For 45 that is 15: the first probe takes 16 mod 10 - 1 = 5,
// the second 10 mod 10 - 5 = -5. The first keeps its upper edge 5 and the second its lower edge
// -5, so the same position shows with opposite signs there and alike in the other rows.
TEST(DebugProbes, MusicPositionsWrapIntoTheirWindows) {
    const struct {
        float x, bgm, bgm2;
    } cases[] = {
        {0, 0, 0},     // fmod(1, 10) - 1; fmod(-5, 10) - 5, the remainder taken positive
        {15, 5, -5},   // 5 is kept, only above it wraps
        {18, -4, -4},  // fmod(7, 10) - 1 = 6 -> -4
        {45, 5, -5},  {-3, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DebugTestBgm(c.x), c.bgm) << c.x;
        EXPECT_FLOAT_EQ(DebugTestBgm2(c.x), c.bgm2) << c.x;
    }
}

TEST(DebugProbes, MergedListSumsEachRewardInTheOrderOfItsFirstAddition) {
    ArtifactMaster a, b, c;
    // The ids are not ascending, so a list sorted by id would put 301000001 first and fail. The
    // amounts 7, 4 and 3 come from the probe itself, which adds some of the rewards more than
    // once.
    a.rewardId = 301000003;
    b.rewardId = 301000001;
    c.rewardId = 301000002;
    EXPECT_EQ(DebugMergeListLines(a, b, c),
              (std::vector<std::string>{"301000003: 7", "301000001: 4", "301000002: 3"}));
}

TEST(DebugProbes, RewardLinesFollowTheResultsOrder) {
    RebirthRewards rewards;
    // The larger id goes in first. The expected lines keep that order, so the rewards must be held
    // in the order of insertion and not by key.
    rewards.rewardIds[900000002] = BigInteger(30);
    rewards.rewardIds[900000001] = BigInteger(5);
    EXPECT_EQ(DebugRewardLines(rewards),
              (std::vector<std::string>{"900000002: 30", "900000001: 5"}));
    // No rewards give no lines, not a line with a placeholder.
    EXPECT_TRUE(DebugRewardLines(RebirthRewards{}).empty());
}

TEST(DebugProbes, ConsoleRunsTheProbesAndAnswersAWrongLineWithItsUsage) {
    std::vector<std::string> lines;
    // The handler writes into the local list by reference; the token is what detaches it again.
    const engine::EventToken token = engine::Log::MessageReceived().Subscribe(
        [&lines](const std::string& message, const std::string&, engine::LogType) {
            lines.push_back(message);
        });
    DebugConsole console;
    RegisterSolvaneDebugCheckCommands(console);
    // A well-formed line logs the probe's result, and a lookup that finds nothing still counts as
    // well formed and logs "None". The usage answers cover a missing value, a value that is no
    // number, one value too many, and a reward id without its amount.
    const struct {
        const char* line;
        const char* logged;
    } cases[] = {
        {"SolvaneDebug.TestBgm2 15", "-5"},
        {"SolvaneDebug.TestBgm 0", "0"},
        {"SolvaneDebug.Test_BinaryChoose 100", "True"},
        {"SolvaneDebug.Test_BinaryChoose 0", "False"},
        {"SolvaneDebug.DebugMaxValue", "3155378975999999999"},
        {"SolvaneDebug.GetEvTypeByName EvSet", "solvane::events::EvSet"},
        {"SolvaneDebug.GetEvTypeByName EvNoSuchCommand", "None"},
        {"SolvaneDebug.Test_BinaryChoose", "Usage: SolvaneDebug.Test_BinaryChoose VAL"},
        {"SolvaneDebug.TestBgm x", "Usage: SolvaneDebug.TestBgm X"},
        {"SolvaneDebug.CheckCostAndLevelProp 1 2",
         "Usage: SolvaneDebug.CheckCostAndLevelProp QUESTINDEX"},
        {"SolvaneDebug.Test_ShowRewardGetUI 1",
         "Usage: SolvaneDebug.Test_ShowRewardGetUI REWARDID AMOUNT [REWARDID AMOUNT]..."},
    };
    for (const auto& c : cases) {
        // Cleared before each command so that the last line cannot be left over from the one
        // before.
        lines.clear();
        // Execute answers true for the malformed lines too: the command was found and has replied
        // with its usage.
        EXPECT_TRUE(console.Execute(c.line)) << c.line;
        ASSERT_FALSE(lines.empty()) << c.line;
        // Only the last line is compared, so a command may log other lines before its answer.
        EXPECT_EQ(lines.back(), c.logged) << c.line;
    }
    engine::Log::MessageReceived().Unsubscribe(token);
}

}  // namespace
}  // namespace solvane
