// What a kill pays: the experience campaign, the coin skill, the coin-luck roll and the backup
// turns of boss defeats.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Random.h"
#include "run/KillPay.h"
#include "save/SessionData.h"

namespace solvane {
namespace {

// Calls KillPayCalc directly and checks experience, coins, luck and backup turns. Generators have
// fixed seeds, so a failing draw comes back on the next run. Inputs are changed step by step
// within a test, so fields set for an earlier check still count in later ones.
TEST(KillPayTest, CoinLuckOverSeededKills) {
    struct Case {
        std::string name;
        int64_t up3, up10;
        // Expected share of each outcome, or -1 for "some".
        bool plainPossible, times3Possible, times10Possible;
    };
    // Plain gets what the abilities leave of 100: 100 for 0/0, 90 for 10/0 and nothing for 50/50.
    // For 80/40 that would be -20, which has to become 0.
    const Case cases[] = {
        {"no luck abilities: always plain", 0, 0, true, false, false},
        {"50/50: plain has no weight", 50, 50, false, true, true},
        {"80/40: over 100 together, plain clamped to none", 80, 40, false, true, true},
        {"10/0: mostly plain, never x10", 10, 0, true, true, false},
    };
    for (const Case& c : cases) {
        engine::RandomGenerator random(7);
        std::map<CoinLuck, int> seen;
        KillPayInput in;
        in.coin = BigInteger(10);
        in.coinUp3 = c.up3;
        in.coinUp10 = c.up10;
        for (int i = 0; i < 3000; ++i) {
            const KillPay pay = KillPayCalc::Calc(in, &random);
            ++seen[pay.luck];
            const double expected = pay.luck == CoinLuck::Plain    ? 10
                                    : pay.luck == CoinLuck::Times3 ? 30
                                                                   : 100;
            ASSERT_EQ(pay.coin.Value(), expected) << c.name;
        }
        // Reading a missing key adds it with 0, so an outcome never drawn compares as not
        // possible.
        EXPECT_EQ(seen[CoinLuck::Plain] > 0, c.plainPossible) << c.name;
        EXPECT_EQ(seen[CoinLuck::Times3] > 0, c.times3Possible) << c.name;
        EXPECT_EQ(seen[CoinLuck::Times10] > 0, c.times10Possible) << c.name;
        // Some 2000 of the 3000 draws should be x3 and 1000 x10, so the tolerance leaves room for
        // chance.
        if (c.up3 == 80) {
            const double ratio =
                static_cast<double>(seen[CoinLuck::Times3]) / seen[CoinLuck::Times10];
            EXPECT_NEAR(ratio, 2.0, 0.25) << "x3 to x10 follow the abilities 80:40";
        }
    }
    const auto w = KillPayCalc::CoinLuckWeights(80, 40);
    EXPECT_EQ(w[0], 0.0f) << "the plain weight never goes negative";
}

TEST(KillPayTest, ExperienceCampaignAndCoinSkill) {
    engine::RandomGenerator random(3);
    KillPayInput in;
    in.exp = 7;
    in.coin = BigInteger(10);
    EXPECT_EQ(KillPayCalc::Calc(in, &random).exp, 7);
    in.exp2Times = true;
    EXPECT_EQ(KillPayCalc::Calc(in, &random).exp, 14);

    in.coinSkillInUse = true;
    in.coinSkillPercent = 200;
    // 200 percent of 10 coins; no luck ability is set yet, so the roll stays plain.
    EXPECT_EQ(KillPayCalc::Calc(in, &random).coin.Value(), 20.0);
    in.coinUp3 = 50;
    in.coinUp10 = 50;
    for (int i = 0; i < 200; ++i) {
        const double coin = KillPayCalc::Calc(in, &random).coin.Value();
        // Skill and luck multiply: 20 x 3 = 60 or 20 x 10 = 200. A plain 20 has no weight at
        // 50/50.
        EXPECT_TRUE(coin == 60.0 || coin == 200.0) << coin;
    }
    in.coinSkillInUse = false;
    // Luck is still on, so the pay is now 30 or 100.
    EXPECT_NE(KillPayCalc::Calc(in, &random).coin.Value(), 20.0)
        << "the skill's percentage counts only while it runs";
}

TEST(KillPayTest, BossDefeatBackupsAreAtLeast300SecondsApart) {
    SessionData session;
    EXPECT_TRUE(KillPayCalc::TakeBossBackupTurn(session, 5.0f)) << "the first of a launch";
    EXPECT_FALSE(KillPayCalc::TakeBossBackupTurn(session, 205.0f));
    // The refused request at 205 must not restart the wait: counted from there, only 101 s would
    // have passed.
    EXPECT_TRUE(KillPayCalc::TakeBossBackupTurn(session, 306.0f)) << "301 s after the first";
    EXPECT_FALSE(KillPayCalc::TakeBossBackupTurn(session, 306.0f));
}

}  // namespace
}  // namespace solvane
