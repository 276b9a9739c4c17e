/*
 * Covers the daily login bonus: when it is offered, which row comes next, how large the amount is
 * and how it is announced. A position consists of a track and an index into that track's rows in
 * the master table. The First track is passed through once and leads into General, which then
 * repeats. Server time, configuration and abilities are reached through global pointers, so the
 * tests set their own and take them away again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FakeServer.h"
#include "RecordTablesFixture.h"
#include "growth/AbilityManager.h"
#include "masterdata/GameConfig.h"
#include "masterdata/LoginBonusTable.h"
#include "save/DailyBonusData.h"
#include "save/DebugData.h"
#include "story/commands/RewardCommands.h"

using namespace solvane;

class LoginBonusTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        Mgr::SetConfig(&config_);
    }
    // The configuration is a member of the fixture and dies with it, so the global pointer is
    // cleared first. The fake server needs no line here because its own constructor and destructor
    // register and remove it.
    void TearDown() override {
        Mgr::SetConfig(nullptr);
        RecordTest::TearDown();
    }
    // Indexes start from 0 on each call, so a track should be filled with a single call to keep
    // them unique within it.
    void AddRows(LoginBonusRankType rank, int count) {
        for (int i = 0; i < count; ++i) {
            LoginBonusMaster row;
            row.bonusRank = rank;
            row.index = i;
            master().loginBonus.rows.push_back(row);
        }
    }

    GameConfig config_;
    FakeServer server_;
};

TEST_F(LoginBonusTest, OfferedOncePerServerDayAndForcedOnlyInDevelopmentBuilds) {
    DailyBonusData bonus;
    server_.now = DateTime(2026, 5, 2, 0, 0, 1, DateTimeKind::Local);
    EXPECT_FALSE(bonus.IsReceivable());  // the server time is not known yet
    server_.fetched = true;
    EXPECT_TRUE(bonus.IsReceivable());

    // Only two seconds separate this receipt from the server's present time. It is the change of
    // calendar day that counts, not the passing of 24 hours.
    bonus.lastReceiveDate = DateTime(2026, 5, 1, 23, 59, 59, DateTimeKind::Local);
    EXPECT_TRUE(bonus.IsReceivable());  // yesterday, however late
    bonus.lastReceiveDate = DateTime(2026, 5, 2, 0, 0, 0, DateTimeKind::Local);
    EXPECT_FALSE(bonus.IsReceivable());

    auto& debug = manager().Get<DebugData>(SaveRecordSlot::debug);
    debug.forceDailyBonus = true;
    config_.development = false;
    EXPECT_FALSE(bonus.IsReceivable());  // a release build ignores the switch
    config_.development = true;
    EXPECT_TRUE(bonus.IsReceivable());
}

TEST_F(LoginBonusTest, ReceivingMovesAlongTheTrackAndLeavesFirstForGood) {
    AddRows(LoginBonusRankType::First, 3);
    AddRows(LoginBonusRankType::General, 2);
    DailyBonusData bonus;
    const DateTime day(2026, 5, 2);
    struct Step {
        LoginBonusRankType rank;
        int index;
    };
    // Each entry is the position after one more receipt. The first track's three rows end with the
    // third receipt, which moves to General 0; two receipts later General wraps back to 0.
    const Step expected[] = {{LoginBonusRankType::First, 1},
                             {LoginBonusRankType::First, 2},
                             {LoginBonusRankType::General, 0},
                             {LoginBonusRankType::General, 1},
                             {LoginBonusRankType::General, 0}};
    for (const Step& s : expected) {
        bonus.ApplyReceived(day);
        EXPECT_EQ(bonus.currentRank, s.rank);
        EXPECT_EQ(static_cast<std::int32_t>(bonus.currentIndex), s.index);
        ASSERT_NE(bonus.GetNextBonusMaster(), nullptr);
    }
    EXPECT_EQ(bonus.lastReceiveDate, day);

    bonus.currentIndex = -4;  // damaged: starts over
    bonus.ApplyReceived(day);
    // The damaged index is treated as 0 and the receipt then moves on by one, so the result is 1.
    EXPECT_EQ(static_cast<std::int32_t>(bonus.currentIndex), 1);
}

TEST_F(LoginBonusTest, AnEmptyTrackWrapsAtOnce) {
    AddRows(LoginBonusRankType::General, 2);  // no First rows at all
    DailyBonusData bonus;
    bonus.currentIndex = 5;
    bonus.ApplyReceived(DateTime(2026, 5, 2));
    // The index 5 is already past the end of a track with no rows, so this receipt leaves First
    // immediately and starts General at 0.
    EXPECT_EQ(static_cast<std::int32_t>(bonus.currentIndex), 0);
    EXPECT_EQ(bonus.currentRank, LoginBonusRankType::General);  // the player reaches the rows there
    EXPECT_EQ(bonus.lastReceiveDate, DateTime(2026, 5, 2));
    EXPECT_NE(bonus.GetNextBonusMaster(), nullptr);

    master().loginBonus.rows.clear();  // no rows at all
    bonus.currentIndex = 1;
    bonus.ApplyReceived(DateTime(2026, 5, 3));
    EXPECT_EQ(static_cast<std::int32_t>(bonus.currentIndex), 0);
    EXPECT_EQ(bonus.currentRank, LoginBonusRankType::General);
    // With no rows there is no next bonus, so callers must be ready for null. The receipt above
    // still completed without one.
    EXPECT_EQ(bonus.GetNextBonusMaster(), nullptr);
}

// An update that cut a track's rows below the saved position: the bonus goes on with the rows
// that are left instead of stopping for good.
TEST_F(LoginBonusTest, APositionPastTheRowsWrapsOntoThem) {
    AddRows(LoginBonusRankType::General, 3);
    DailyBonusData bonus;
    bonus.currentRank = LoginBonusRankType::General;
    // The index is taken modulo the three rows: 4 gives 1 and 6 gives 0. The case -1 has to give
    // 2, while the plain C++ remainder would be -1 and point outside the rows.
    const int cases[][2] = {{2, 2}, {4, 1}, {6, 0}, {-1, 2}};
    for (const auto& c : cases) {
        bonus.currentIndex = c[0];
        const LoginBonusMaster* row = bonus.GetNextBonusMaster();
        ASSERT_NE(row, nullptr) << c[0];
        EXPECT_EQ(row->index, c[1]) << c[0];
    }
}

namespace {
// Answers with a value the test sets for the login bonus ability and with 0 for the others, so an
// amount that used the wrong ability would come out without the raise.
class FixedAbilities : public AbilityManager {
public:
    int64_t Get(AbilityType type) const override {
        return type == AbilityType::LoginBonusUp ? up : 0;
    }
    int64_t up = 0;
};
}  // namespace

TEST_F(LoginBonusTest, TheAmountIsRaisedByTheAbilityAndRoundedDown) {
    FixedAbilities abilities;
    Mgr::SetAbility(&abilities);
    LoginBonusMaster row;
    // Each case holds the raise in percent, the base value and the expected amount. A raise of 50
    // on 3 makes 4.5 and gives 4; 33 on 3 makes 3.99 and still gives 3, so nothing is rounded up.
    const int64_t cases[][3] = {{50, 3, 4}, {0, 1, 1}, {0, 7, 7}, {100, 5, 10}, {33, 3, 3}};
    for (const auto& c : cases) {
        abilities.up = c[0];
        row.value = static_cast<int32_t>(c[1]);
        EXPECT_EQ(events::DailyBonusAmount(row), c[2]) << c[0] << " " << c[1];
    }
    // The ability object is local to this test, so the global pointer must be cleared before it
    // goes out of scope.
    Mgr::SetAbility(nullptr);
}

TEST_F(LoginBonusTest, AnnouncingWithoutRowsOrWithAnUnknownRewardIsADataFault) {
    EXPECT_THROW(events::TalkNextBonus::ComposeLine("{0}"), std::runtime_error);
    AddRows(LoginBonusRankType::First, 1);
    master().loginBonus.rows[0].rewardId = 987654321;
    // The exception is caught by hand because its text matters too: it must name the reward id, so
    // that the faulty row can be found in the table.
    try {
        events::TalkNextBonus::ComposeLine("{0}");
        ADD_FAILURE() << "an unknown reward was announced";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("987654321"), std::string::npos) << e.what();
    }
}
