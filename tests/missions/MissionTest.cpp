// The mission panel's rules: a daily goal completes at its value and pays once, the sixth daily
// mission counts the other five received, a normal chain moves on a level per receipt and stays
// received at its end until the table grows, today's play time counts in whole minutes also
// while the battle stands still, the login bonus needs the server clock; and a receipt killed
// half-way is paid once or not at all, never lost.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_LoginBonus.h"
#include "app/usecases/UseCase_Mission.h"
#include "app/usecases/UseCase_ReceiveReward.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "save/CachedData.h"
#include "save/ConsumeData.h"
#include "save/DebugData.h"
#include "save/FakeServer.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane {
namespace {

constexpr int32_t kGem = 101000000;
constexpr int32_t kPotion = 501000000;

// Gives the flows their run record; the costs stay empty because no mission test buys anything.
class MissionMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

DailyMissionMaster Daily(int32_t id, MissionCategory category, int32_t goal, int32_t rewardId,
                         int32_t amount) {
    DailyMissionMaster row;
    row.missionId = id;
    row.missionType = MissionType::Daily;
    row.category = category;
    row.value = goal;
    row.rewardId = rewardId;
    row.rewardValue = amount;
    return row;
}

// The reward grows with the level, 100 gems for level 0 and 200 for level 1, so the balance tells
// which level was paid: 100 after the first receipt, 300 after both.
NormalMissionMaster Normal(int32_t id, MissionCategory category, int32_t level, int32_t goal) {
    NormalMissionMaster row;
    row.missionId = id;
    row.missionType = MissionType::Normal;
    row.category = category;
    row.categoryLevel = level;
    row.value = goal;
    row.rewardId = kGem;
    row.rewardValue = 100 * (level + 1);
    return row;
}

// The data is spread over three save records: daily counters in the cache, normal missions and
// gems in the play record, potion time in the consume record. One receipt can therefore touch more
// than one of them, which the kill test relies on.
class MissionTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        PotionMaster potion;
        potion.key = "potion0";
        potion.rewardId = kPotion;
        potion.rewardType = RewardType::Potion;
        // One potion is worth 60000 milliseconds, the amount the kill test looks for after a
        // receipt.
        potion.useTime = 60000;
        master().potionTable.rows.push_back(potion);
        // Taps, quests, cookings, ads, minutes, and the five others received.
        master().dailyMissions.rows = {Daily(0, MissionCategory::MonsterTap, 3, kGem, 10),
                                       Daily(1, MissionCategory::Quest, 1, kGem, 10),
                                       Daily(2, MissionCategory::Cooking, 1, kGem, 10),
                                       Daily(3, MissionCategory::RewardAds, 1, kPotion, 1),
                                       Daily(4, MissionCategory::PlayTime, 2, kGem, 10),
                                       Daily(5, MissionCategory::AllDailyMissions, 4, kGem, 50)};
        NormalMissionTable normal;
        normal.rows = {Normal(1, MissionCategory::Rebirth, 0, 1),
                       Normal(2, MissionCategory::Rebirth, 1, 5),
                       Normal(3, MissionCategory::Quest, 0, 10)};
        master().normalMissions = normal;
        // The mission and potion tables are complete before the records start and before the flows
        // are set up on them.
        manager().OnGameStart();
        Wire();
    }
    // The flows of one launch, on the current save manager.
    void Wire() {
        run_.Validate();
        mode_.run = &run_;
        world_.currentMode = &mode_;
        root_.world = &world_;
        root_.useCase = &useCases_;
        rewards_.Setup();
        useCases_.receiveReward.Setup(&root_);
        mission().Setup(&root_);
    }

    UseCase_Mission& mission() { return useCases_.mission; }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    DailyMissionData& daily() {
        // The record is looked up on each call, so after a Restart this is the newly loaded one.
        return manager().Get<CachedData>(SaveRecordSlot::cache).dailyMission;
    }
    ConsumeData& consume() { return manager().Get<ConsumeData>(SaveRecordSlot::consume); }
    double gems() { return play().gem.Value(); }

    OnePlayData run_;
    MissionMode mode_;
    World world_;
    Main root_;
    UseCases useCases_;
    RewardManager rewards_;
    FakeServer server_;
};

TEST_F(MissionTest, DailyGoalsCompleteAtTheirValuePayOnceAndTheSixthCountsTheOthers) {
    // The counters are written directly and do not change a status by themselves; CheckDailyBadge
    // below compares them with the goals.
    daily().tap = 3;  // exactly the goal
    daily().quest = 1;
    daily().cooking = 1;
    mission().CheckDailyBadge();
    EXPECT_TRUE(mission().hasDailyCompleted);
    EXPECT_EQ(daily().GetStatus(0), MissionStatusType::Completed);
    EXPECT_EQ(daily().GetStatus(3), MissionStatusType::NotCompleted);

    // Three receipts of 10 gems each make 30. For daily missions the second argument is the
    // mission's row.
    for (int row = 0; row < 3; ++row) mission().OnReceivePressed(MissionType::Daily, row);
    EXPECT_EQ(gems(), 30);
    mission().OnReceivePressed(MissionType::Daily, 0);  // a second tap
    mission().OnReceivePressed(MissionType::Daily, 3);  // not reached
    EXPECT_EQ(gems(), 30);
    // The sixth mission counts receipts, not completed goals. Its goal is 4, so three leave it
    // open, and with the others collected the badge goes out.
    EXPECT_EQ(daily().GetValue(5), 3);
    EXPECT_FALSE(mission().hasDailyCompleted);

    // The status is not refreshed here, so the press itself has to notice that the goal is now
    // reached. This mission pays a potion, which is why the gems stay at 30.
    daily().ads = 1;
    mission().OnReceivePressed(MissionType::Daily, 3);
    EXPECT_EQ(daily().GetValue(5), 4) << "four received, the minutes still open";
    EXPECT_EQ(daily().GetStatus(5), MissionStatusType::Completed);
    mission().OnReceivePressed(MissionType::Daily, 5);
    // The sixth mission adds its 50 to the 30 from before.
    EXPECT_EQ(gems(), 80);
    EXPECT_EQ(daily().GetValue(5), 4) << "the sixth does not count itself";
    EXPECT_EQ(daily().GetStatus(5), MissionStatusType::Received);
    mission().OnReceivePressed(MissionType::Daily, 9);  // no such row
    EXPECT_EQ(gems(), 80);
}

TEST_F(MissionTest, ANormalChainMovesOnPerReceiptAndReopensWhenTheTableGrows) {
    engine::LogCapture log;
    // A value of 5 meets the goals of both levels, 1 and 5, so the second level can be received
    // straight after the first.
    play().mission.IncrementValue(MissionCategory::Rebirth, 5);
    // For normal missions the second argument is the category's number and not a row, since each
    // category has one open level at a time.
    mission().OnReceivePressed(MissionType::Normal, static_cast<int32_t>(MissionCategory::Rebirth));
    EXPECT_EQ(gems(), 100);
    EXPECT_EQ(play().mission.GetLevel(MissionCategory::Rebirth), 1);
    EXPECT_EQ(play().mission.GetStatus(MissionCategory::Rebirth), MissionStatusType::Completed)
        << "the next level is open and its goal already reached";
    mission().OnReceivePressed(MissionType::Normal, static_cast<int32_t>(MissionCategory::Rebirth));
    EXPECT_EQ(gems(), 300);
    EXPECT_EQ(play().mission.GetLevel(MissionCategory::Rebirth), 1) << "the last level stays";
    EXPECT_EQ(play().mission.GetStatus(MissionCategory::Rebirth), MissionStatusType::Received);
    // Neither a new check nor another tap may reopen the last level: its goal is still met, so
    // only the Received status prevents a second payment.
    mission().CheckNormalMission();
    mission().OnReceivePressed(MissionType::Normal, static_cast<int32_t>(MissionCategory::Rebirth));
    EXPECT_EQ(play().mission.GetStatus(MissionCategory::Rebirth), MissionStatusType::Received);
    EXPECT_EQ(gems(), 300);

    NormalMissionTable grown = master().normalMissions;
    // The new level 2 asks for 10 while the saved value is still 5, so it opens as not completed.
    // The value is carried along the chain and not reset per level.
    grown.rows.push_back(Normal(4, MissionCategory::Rebirth, 2, 10));
    master().normalMissions = grown;
    mission().CheckIfNewMissionAdded();
    EXPECT_EQ(play().mission.GetLevel(MissionCategory::Rebirth), 2);
    EXPECT_EQ(play().mission.GetStatus(MissionCategory::Rebirth), MissionStatusType::NotCompleted);

    // A saved level the table no longer has: nothing is paid.
    play().mission.IncrementValue(MissionCategory::Quest, 50);
    play().mission.UpdateLevel(MissionCategory::Quest, 7);
    mission().OnReceivePressed(MissionType::Normal, static_cast<int32_t>(MissionCategory::Quest));
    EXPECT_TRUE(log.Contains("指定のミッションが見つかりません: Quest, 7"));
    EXPECT_EQ(gems(), 300);
}

TEST_F(MissionTest, PlayTimeCountsUnscaledSecondsAlsoWhileStoppedInWholeMinutes) {
    engine::Time::SetTimeScale(0.0f);  // the battle stands still
    // 1800 frames of a sixtieth make 30 seconds. Whole seconds built from float steps can fall a
    // little short, so 28 to 30 are accepted.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        engine::Runtime::Step(1.0f / 60.0f);
        mission().OnUpdate();
    }
    // The time scale is global and is set back so that a standstill does not leak into later
    // tests.
    engine::Time::SetTimeScale(1.0f);
    const int32_t seconds = daily().playTime;
    EXPECT_GE(seconds, 28);
    EXPECT_LE(seconds, 30);
    EXPECT_EQ(play().playStats.GetValue(PlayStatsCategory::PlayTime), seconds);
    // At most 30 seconds have been counted, so the mission's value is still 0 minutes.
    EXPECT_EQ(daily().GetValue(4), 0);
    daily().playTime = 119;
    EXPECT_EQ(daily().GetValue(4), 1) << "whole minutes";
    // 119 seconds are one minute and 120 are two, which is exactly the goal of this mission.
    daily().playTime = 120;
    mission().CheckDaily();
    EXPECT_EQ(daily().GetStatus(4), MissionStatusType::Completed);
}

TEST_F(MissionTest, TheLoginBonusNeedsTheServerClockEvenWhenForced) {
    UseCase_LoginBonus bonus;
    // The force switch is on for the first check, so the refusal can come only from the clock that
    // has not been fetched.
    manager().Get<DebugData>(SaveRecordSlot::debug).forceDailyBonus = true;
    server_.fetched = false;
    EXPECT_FALSE(bonus.CanReceive());
    server_.fetched = true;
    server_.now = DateTime(2026, 5, 2, 9, 0, 0);
    // The last receipt was at 8:00 and the clock says 9:00 on the same day, so the bonus is taken.
    // The force switch goes off before the check, as it could hide that.
    play().dailyBonus.lastReceiveDate = DateTime(2026, 5, 2, 8, 0, 0);
    manager().Get<DebugData>(SaveRecordSlot::debug).forceDailyBonus = false;
    EXPECT_FALSE(bonus.CanReceive());
    bonus.ResetLoginBonus();
    EXPECT_TRUE(bonus.CanReceive());
}

// A process killed at each write of a potion receipt in turn: after the restart the potion and
// the mission's mark are both there or both not, so it is never lost and never paid twice.
TEST_F(MissionTest, AReceiptKilledAnywhereIsPaidOnceOrNotAtAll) {
    engine::LogCapture quiet;
    // Only the counter is saved, not a completed status, so each child completes and receives the
    // mission in one press.
    daily().ads = 1;
    manager().SaveAll(false);
    const auto base = Snapshot();
    bool finished = false;
    int kills = 0;
    for (int killAt = 1; !finished && killAt < 200; ++killAt) {
        // Removing all files first keeps leftovers of the previous killed child out of the next
        // round.
        for (const auto& name : Files()) std::filesystem::remove_all(PathOf(name));
        for (const auto& [name, bytes] : base) Write(name, bytes);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The forked memory holds what the parent loaded after the last round, so the child
            // loads the restored files before it does anything.
            Restart();
            manager().OnGameStart();
            Wire();
            int calls = 0;
            // Set after the start and Wire, so the count begins with the first write of the
            // receipt. SIGKILL cannot be caught, so nothing is flushed or cleaned up after it.
            platform::SaveFile::SetTestHook(
                [&calls, killAt](platform::SaveFileStage, const std::string&) {
                    if (++calls == killAt) ::raise(SIGKILL);
                });
            mission().OnReceivePressed(MissionType::Daily, 3);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        kills += finished ? 0 : 1;
        Restart();
        // Whatever the child left on disk, even a write cut in the middle, must load without an
        // exception.
        ASSERT_NO_THROW(manager().OnGameStart());
        const int32_t potion = consume().potionLeftMillisecs.at(0);
        const bool received = daily().GetStatus(3) == MissionStatusType::Received;
        // The potion time and the mission's mark are in different records, so a kill between two
        // writes could separate them. Time without the mark would be paid twice, and the mark
        // without time would be lost.
        EXPECT_TRUE((potion == 0 && !received) || (potion == 60000 && received))
            << "killed at write " << killAt << ": potion " << potion << " ms, received "
            << received;
        if (finished) {
            EXPECT_TRUE(received);
            // The parent has just restarted, so the flows are set up again before the press. A
            // second payment would show as 120000.
            Wire();
            mission().OnReceivePressed(MissionType::Daily, 3);
            EXPECT_EQ(static_cast<int32_t>(consume().potionLeftMillisecs.at(0)), 60000)
                << "paid once";
        }
    }
    EXPECT_TRUE(finished);
    // Several kills must have happened, or the receipt made too few hook calls for this loop to
    // prove anything.
    EXPECT_GT(kills, 3);
}

}  // namespace
}  // namespace solvane
