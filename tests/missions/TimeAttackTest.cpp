// The time attack: its start chance and option, its clock, its single end, the rebirth that cuts
// it short, the score, the rewards by depth once a day and the result flow's stop.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_TimeAttack.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "runend/RunEndFixture.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "screens/menu/TimeAttackResultUI.h"

namespace {

// An ability total that gives the time attack's chance as set.
struct ChanceAbility : solvane::AbilityManager {
    using solvane::AbilityManager::Get;
    // Every type other than the two time-attack ones totals 0, so no other ability can influence a
    // test.
    int64_t Get(solvane::AbilityType type) const override {
        return type == solvane::AbilityType::TimeAttack ||
                       type == solvane::AbilityType::HardTimeAttack
                   ? chance
                   : 0;
    }
    int64_t chance = 0;
};

// A backend that keeps the time-attack scores it was sent.
struct ScoreBoard : CountingServer {
    // The score is noted before the answer is given, so a refused score is in `sent` as well.
    engine::Task<std::pair<solvane::TarvoServerCode, std::string>> SendScoreTAAsync(
        solvane::GameModeType mode, int32_t value) override {
        sent.emplace_back(mode, value);
        co_return std::pair<solvane::TarvoServerCode, std::string>{answer, "refused"};
    }
    solvane::TarvoServerCode answer = solvane::TarvoServerCode::Success();
    std::vector<std::pair<solvane::GameModeType, int32_t>> sent;
};

class TimeAttackTest : public RunEndTest {
protected:
    // The base fixture comes first, since its server and abilities are then replaced. The previous
    // ability manager is remembered, and may be null.
    void SetUp() override {
        RunEndTest::SetUp();
        solvane::Mgr::SetServer(&board);
        board.fetched = true;
        kept_ = solvane::Mgr::AbilityOrNull();
        solvane::Mgr::SetAbility(&ability);
        result = dynamic_cast<solvane::TimeAttackResultUI*>(
            solvane::Screens::Find<solvane::ITimeAttackResultUI>());
        ASSERT_TRUE(result);
    }
    void TearDown() override {
        // `ability` is a member of this fixture, so the earlier manager is put back before the
        // base tears down and the global pointer would dangle.
        solvane::Mgr::SetAbility(kept_);
        RunEndTest::TearDown();
    }
    solvane::UseCase_TimeAttack& uc() { return main->useCase->timeAttack; }
    solvane::CachedData& cached() {
        return solvane::Mgr::Save().Get<solvane::CachedData>(solvane::SaveRecordSlot::cache);
    }
    solvane::ConfigData& config() {
        return solvane::Mgr::Save().Get<solvane::ConfigData>(solvane::SaveRecordSlot::config);
    }
    // The flag is cleared first so that a start from an earlier case is not mistaken for a new
    // one. The check is asynchronous and gets five frames to finish.
    bool Starts() {
        play().inTimeAttackMode = false;
        uc().CheckStartTimeAttackAsync().Forget();
        for (int i = 0; i < 5; ++i) Frame();
        return play().inTimeAttackMode;
    }
    // Runs the result flow to its end (the result closes by itself when nobody answers).
    void RunResult(int32_t count) {
        bool done = false;
        // The lambda captures nothing and takes what it needs as parameters: a coroutine's frame
        // keeps its parameters, whereas captures live in the lambda object and would be lost if
        // that went away during a wait.
        auto run = [](solvane::UseCase_TimeAttack& t, int32_t n, bool& out) -> engine::Task<> {
            engine::Task<> flow = t.ShowResultAndReceiveRewardsAsync(n);
            co_await flow;
            out = true;
        };
        run(uc(), count, done).Forget();
        RunUntil(done, 600);
        ASSERT_TRUE(done);
    }

    ScoreBoard board;
    ChanceAbility ability;
    solvane::TimeAttackResultUI* result = nullptr;

private:
    solvane::AbilityManager* kept_ = nullptr;
};

TEST_F(TimeAttackTest, TheChanceAndTheOptionDecideTheStart) {
    struct Case {
        int64_t chance;
        int32_t option;
        bool rewardTaken;
        bool starts;
    };
    // Chance 0 does not start and 100 does, as does 250, which is over the full chance. Option 0
    // starts even when the day's reward is taken, option 1 only while it is still open, and option
    // 2 not even at full chance.
    for (const Case& c :
         {Case{0, 0, false, false}, Case{100, 0, false, true}, Case{250, 0, true, true},
          Case{100, 1, false, true}, Case{100, 1, true, false}, Case{100, 2, false, false}}) {
        ability.chance = c.chance;
        config().timeAttackOptionNo = c.option;
        cached().dailyData.isRecieveTimeAttackDailyReward = c.rewardTaken;
        EXPECT_EQ(Starts(), c.starts) << c.chance << " " << c.option << " " << c.rewardTaken;
        if (c.starts) {
            // Counted from 0 over the few frames the start took.
            EXPECT_LT(static_cast<int32_t>(play().timeAttackMilisec), 100);
        }
    }
}

TEST_F(TimeAttackTest, TheClockTruncatesEachFrameRunsWithGameSpeedAndStopsWithTheWorld) {
    ability.chance = 100;
    config().timeAttackOptionNo = 0;
    ASSERT_TRUE(Starts());
    struct Case {
        float scale;
        bool stopped;
        int32_t added;
    };
    // A frame of 0.0167 s is 16.7 ms and adds 16. At double speed it is 33.4 ms and adds 33. The
    // fraction is dropped in each frame, not carried over, and a stopped world adds nothing.
    for (const Case& c : {Case{1.0f, false, 16}, Case{2.0f, false, 33}, Case{1.0f, true, 0}}) {
        play().timeAttackMilisec = 1000;
        engine::Time::SetTimeScale(c.scale);
        main->world->stop = c.stopped;
        // The frame length is set by hand and OnUpdate called directly, so exactly one tick is
        // measured.
        engine::Time::BeginFrame(0.0167);
        uc().OnUpdate();
        EXPECT_EQ(static_cast<int32_t>(play().timeAttackMilisec), 1000 + c.added) << c.scale;
    }
    // The time scale is global, so it is put back for the frames that follow and for later tests.
    engine::Time::SetTimeScale(1.0f);
    main->world->stop = false;

    // The time is up: the end runs once and the clock stops counting.
    cached().dailyData.isRecieveTimeAttackDailyReward = true;
    uc().Test_FinishTimeAttack();
    // The capture begins before the update that ends the time attack, so every result line is
    // caught.
    engine::LogCapture log;
    uc().OnUpdate();
    EXPECT_FALSE(play().inTimeAttackMode);
    EXPECT_EQ(static_cast<int32_t>(play().timeAttackMilisec), 0);
    // With the mode off, a second update must neither count nor start another result.
    uc().OnUpdate();
    EXPECT_EQ(static_cast<int32_t>(play().timeAttackMilisec), 0);
    // The first loop waits for the result to be logged and the second for it to close, so a
    // repeated result would have had time to appear before the lines are counted.
    for (int i = 0; i < 600 && !log.Contains("TimeAttackResultUI:"); ++i) Frame();
    for (int i = 0; i < 600 && !result->IsClosed(); ++i) Frame();
    int results = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("TimeAttackResultUI:") != std::string::npos) ++results;
    EXPECT_EQ(results, 1);
}

TEST_F(TimeAttackTest, ARebirthEndsItWithoutAResult) {
    ability.chance = 100;
    ASSERT_TRUE(Starts());
    // Any value but 0 will do; it makes the clearing of the clock visible.
    play().timeAttackMilisec = 12345;
    engine::LogCapture log;
    uc().FinishTimeAttackMode();
    EXPECT_FALSE(play().inTimeAttackMode);
    EXPECT_EQ(static_cast<int32_t>(play().timeAttackMilisec), 0);
    // The result flow is asynchronous, so a few frames pass before its absence means anything.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(log.Contains("TimeAttackResultUI:"));
    EXPECT_TRUE(board.sent.empty());
}

TEST_F(TimeAttackTest, TheScoreCountsDepthAndTheTimeLeft) {
    struct Case {
        int32_t depth;
        int64_t left;
        int32_t score;
    };
    // The score is depth × 10000 plus the milliseconds left divided by 600, truncated. For depth 3
    // and 61000 ms that is 30000 + 101 = 30101. Time below zero counts as 0, so an overrun of 16
    // ms does not lower the score.
    for (const Case& c : {Case{25, 300000, 250500}, Case{25, 0, 250000}, Case{25, -16, 250000},
                          Case{3, 61000, 30101}})
        EXPECT_EQ(solvane::UseCase_TimeAttack::GetTimeAttackScore(c.depth, c.left), c.score)
            << c.depth << " " << c.left;
}

TEST_F(TimeAttackTest, RewardsAddUpToTheDepthReachedWithTheHighestTier) {
    const auto route = static_cast<int32_t>(solvane::AcquisitionRouteType::Normal);
    const auto& rows = solvane::MasterManager::Current()
                           .GetTimeAttackRewardTable(solvane::AcquisitionRouteType::Normal)
                           .rows;
    ASSERT_GE(rows.size(), 2u);
    // The sum checked below needs two rows paying the same reward id; if the table changes, the
    // test stops here instead of failing for an unclear reason.
    ASSERT_EQ(rows[0].rewardId, rows[1].rewardId);
    // One short of the first row: nothing is collected and the rank stays at its lowest value.
    const auto below = solvane::UseCase_TimeAttack::CollectRewards(rows[0].depth - 1, route);
    EXPECT_TRUE(below.amounts.empty());
    EXPECT_EQ(below.rank, solvane::RankingType::Bronze0);
    // A depth equal to a row's counts it; the rows past it do not; one id twice is summed.
    const auto two = solvane::UseCase_TimeAttack::CollectRewards(rows[1].depth, route);
    ASSERT_EQ(two.amounts.size(), 1u);
    // The first value is widened to 64 bits before the addition, so the sum cannot overflow 32
    // bits.
    EXPECT_EQ(two.amounts.at(rows[0].rewardId), int64_t{rows[0].value} + rows[1].value);
    EXPECT_EQ(two.rank, rows[1].rankType);
}

TEST_F(TimeAttackTest, TheResultSendsTheScoreEveryTimeAndPaysOnceADayGivingBackTheStop) {
    solvane::IGameMode* mode = main->world->currentMode;
    ASSERT_TRUE(mode && mode->one());
    // The rewards depend on the mode's route, so the rows are taken from the table for that route.
    const auto& rows =
        solvane::MasterManager::Current().GetTimeAttackRewardTable(mode->routeType()).rows;
    ASSERT_FALSE(rows.empty());
    // The depth is exactly that of the first row, the least that pays anything.
    mode->one()->dungeon.OnDepthUpdated(rows[0].depth);
    cached().dailyData.isRecieveTimeAttackDailyReward = false;
    const int32_t depth = rows[0].depth;

    // The first result of the day pays; the second pays nothing but still sends the score.
    struct Case {
        bool stopHeld;
        bool pays;
    };
    // The order of the cases matters: the first sets the daily flag that keeps the second from
    // paying. They also differ in whether the world was already stopped, so both values have to be
    // restored.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        main->world->stop = c.stopHeld;
        RunResult(600000);
        EXPECT_EQ(result->shown().rewards.empty(), !c.pays);
        EXPECT_EQ(result->shown().depth, depth);
        EXPECT_TRUE(cached().dailyData.isRecieveTimeAttackDailyReward);
        EXPECT_EQ(main->world->stop, c.stopHeld) << "the stop is given back as it was found";
    }
    EXPECT_EQ(board.sent.size(), 2u);
    // The 600000 passed to RunResult leaves no time bonus, so the score is the depth part alone.
    EXPECT_EQ(board.sent.back().second, depth * 10000);
    main->world->stop = false;

    // No server time: no score, the day's reward is granted as usual.
    board.fetched = false;
    // The reward is opened again, so the payment below shows that missing server time holds back
    // only the score.
    cached().dailyData.isRecieveTimeAttackDailyReward = false;
    RunResult(600000);
    EXPECT_EQ(board.sent.size(), 2u);
    EXPECT_FALSE(result->shown().rewards.empty());
    EXPECT_EQ(result->shown().position, -1);

    // A refused score: two error lines, no ranking.
    board.fetched = true;
    board.answer = solvane::TarvoServerCode::NotLogin();
    engine::LogCapture log;
    // The daily reward is already taken at this point, so this run is about the answer to the
    // score; a total of -1 means that there is no ranking to show.
    RunResult(600000);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(result->shown().total, -1);
}

}  // namespace
