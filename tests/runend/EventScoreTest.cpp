/*
 * Follows an event score on its way to the server, first through the sending call alone and then
 * through the end of a run. A fake server replaces the fixture's, answers with a code the test
 * picks and keeps each event and value it receives. Session fields decide whether a run's score is
 * sent at all; they are shared beyond one test, so they are put back afterwards. A refusal must
 * reach the caller or the log, yet must not hold up the end of the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RunEndFixture.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_GameEvent.h"
#include "app/usecases/UseCase_Return.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "save/SessionData.h"

namespace {

// A backend that answers the event-score function with a set code and keeps what it was sent.
struct ScoreServer : CountingServer {
    engine::Task<std::pair<solvane::TarvoServerCode, std::string>> SendScoreEvAsync(
        int32_t eventId, int32_t value) override {
        // Noted before the answer is given, so a refused score counts as sent too.
        sent.emplace_back(eventId, value);
        co_return std::pair<solvane::TarvoServerCode, std::string>{answer, message};
    }
    solvane::TarvoServerCode answer = solvane::TarvoServerCode::Success();
    std::string message;
    std::vector<std::pair<int32_t, int32_t>> sent;
};

class EventScoreTest : public RunEndTest {
protected:
    void SetUp() override {
        RunEndTest::SetUp();
        // Comes after the base SetUp, so that this server is the one in place when the test
        // begins.
        solvane::Mgr::SetServer(&scores);
    }
    void TearDown() override {
        // The session object outlives the test. An index of -1 means no event, so later tests do
        // not inherit this one.
        solvane::SessionData::Current().currentEventIndex = -1;
        solvane::SessionData::Current().debugStopRanking = false;
        RunEndTest::TearDown();
    }
    ScoreServer scores;
};

TEST_F(EventScoreTest, ARefusedScoreIsLoggedAndReportedFalse) {
    struct Case {
        solvane::TarvoServerCode code;
        bool sent;
        int errors;
    };
    // The refusal leaves two errors in the log, and both the code's name and the server's own
    // message must be found there.
    for (const Case& c : {Case{solvane::TarvoServerCode::Success(), true, 0},
                          Case{solvane::TarvoServerCode::NotLogin(), false, 2}}) {
        scores.answer = c.code;
        scores.message = "the board is closed";
        engine::LogCapture log;
        // Starts as the opposite of what is expected, so a send that never finishes fails the
        // check below.
        bool result = !c.sent;
        // The lambda captures nothing and takes all it needs as parameters. A coroutine copies its
        // parameters into its own frame, but captures stay in the closure and could be gone after
        // a suspension.
        auto run = [](solvane::UseCase_GameEvent& uc, bool& out) -> engine::Task<> {
            engine::Task<bool> send = uc.SendScoreAsync(3, 1234);
            out = co_await send;
        };
        run(main->useCase->gameEvent, result).Forget();
        EXPECT_EQ(result, c.sent) << c.code.ToString();
        EXPECT_EQ(log.Errors(), c.errors);
        if (!c.sent) {
            EXPECT_TRUE(log.Contains("ランキングの登録に失敗: NotLogin"));
            EXPECT_TRUE(log.Contains("the board is closed"));
        }
    }
    // Two entries for two calls: a refused score is not sent a second time.
    EXPECT_EQ(scores.sent, (std::vector<std::pair<int32_t, int32_t>>{{3, 1234}, {3, 1234}}));
}

TEST_F(EventScoreTest, TheRunEndSendsAnEventRunsScoreBehindTheLoadingScreenOnly) {
    solvane::IGameMode* mode = main->useCase->doReturn.currentMode();
    ASSERT_TRUE(mode);
    ASSERT_FALSE(solvane::MasterManager::Current().gameEventTable.rows.empty());
    // A real event id is taken from the table, which the line above has shown not to be empty,
    // since front() needs a row.
    const int32_t index = solvane::MasterManager::Current().gameEventTable.rows.front().eventId;
    struct Case {
        int32_t eventIndex;
        bool stopRanking;
        bool sends;
    };
    // Only the third case sends. The others stop on no event, on ranking switched off, and on an
    // id that the table does not hold.
    for (const Case& c : {Case{-1, false, false}, Case{index, true, false},
                          Case{index, false, true}, Case{987654, false, false}}) {
        scores.sent.clear();
        solvane::SessionData::Current().currentEventIndex = c.eventIndex;
        solvane::SessionData::Current().debugStopRanking = c.stopRanking;
        scores.answer =
            solvane::TarvoServerCode::NotLogin();  // a refusal ends the run all the same
        solvane::RebirthRewards rewards;
        bool done = false;
        auto run = [](solvane::UseCase_Return& uc, solvane::IGameMode& m,
                      solvane::RebirthRewards& r, bool& out) -> engine::Task<> {
            engine::Task<> send = uc.SendEventScoreAsync(m, r);
            co_await send;
            out = true;
        };
        engine::LogCapture log;
        // The count is taken before the call and compared afterwards, so the test does not depend
        // on it starting at zero.
        const int32_t locks = solvane::Mgr::UI().eventSystemLockCount;
        run(main->useCase->doReturn, *mode, rewards, done).Forget();
        // done is set only after the awaited send has returned, so the checks below see the
        // finished state.
        RunUntil(done);
        EXPECT_TRUE(done);
        EXPECT_EQ(scores.sent.size(), c.sends ? 1u : 0u) << c.eventIndex << " " << c.stopRanking;
        if (c.sends) {
            const solvane::GameEventMaster* event =
                solvane::MasterManager::Current().gameEventTable.Find(index);
            // The expected score is worked out again from the same mode, event and rewards that
            // the run end was given.
            EXPECT_EQ(scores.sent.front(),
                      std::make_pair(index, mode->GetFinalEventScoreValue(*event, rewards)));
        }
        // Checked in all four cases: the loading screen must be gone and the input lock released
        // whether the score was refused or not sent at all.
        EXPECT_FALSE(solvane::Screens::Get<solvane::ISimpleLoadingUI>().IsShown());
        EXPECT_EQ(solvane::Mgr::UI().eventSystemLockCount, locks);
    }
}

}  // namespace
