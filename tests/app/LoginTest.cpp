// The login flow against the scripted backend: its triggers and locks, the unknown-account
// re-login, the restore offer and the timer; then the new day and the time away.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "AppFixture.h"
#include "app/MainParts.h"
#include "app/MgrHost.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "platform/SecureKeyStore.h"
#include "save/AnalyticsData.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/ScriptedServerManager.h"

namespace {

using solvane::DateTime;
using solvane::ScriptedServerManager;
using solvane::TimeSpan;
using Op = ScriptedServerManager::Op;

// A root UI whose confirmation dialog answers as told and counts its showings.
struct DialogUI : solvane::SolvaneUI {
    // The overrides with empty bodies only complete the interface; the login tests look at nothing
    // but the confirmation dialog.
    void Setup(solvane::Main*) override {}
    void SetupTalkScreens(solvane::Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    // Answers without awaiting anything, so no test has to play the part of the user. The answer
    // is read at the time of the call, so a test sets answerOk before it triggers the login.
    engine::Task<bool> ConfirmAsync(std::string, std::string, std::string, std::string) override {
        ++confirms;
        co_return answerOk;
    }
    int confirms = 0;
    bool answerOk = false;
};

class LoginTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // These tests script the backend's answers.
        solvane::MgrState::Get().useScriptedServer = true;
        // Registers the main scene again, over the one from the base fixture, so that the dialog
        // fake is in place as soon as the scene is built and before the start-up task can log in.
        // It therefore has to follow the base SetUp and precede LoadMain.
        engine::SceneManager::RegisterScene("Main", [this] {
            solvane::BuildMainScene();
            engine::Object::FindObjectOfType<solvane::Main>()->ui = &ui;
        });
        main_ = LoadMain();
        ASSERT_NE(main_, nullptr);
        ASSERT_TRUE(main_->useCase->startGame.isStartGame);
        for (int i = 0; i < 10; ++i) Frame();  // the start-up's login has ended
        // The cast also proves that the scripted backend is the one in use; with another one the
        // tests could not script any answers.
        server_ = dynamic_cast<ScriptedServerManager*>(&solvane::Mgr::Server());
        ASSERT_NE(server_, nullptr);
        ASSERT_FALSE(login().isChecking());
    }
    solvane::UseCase_Login& login() { return main_->useCase->login; }
    // Runs frames until no login runs any more.
    void Settle() {
        // Runs a fixed number of frames and does not test for the end, so the scripted delays must
        // fit into 60 frames. The frames also move the automatic login timer on by about a second.
        for (int i = 0; i < 60; ++i) Frame();
    }
    template <class T>
    static T& Record(solvane::SaveRecordSlot slot) {
        // The reference points into the running save manager, so a test that keeps it sees what
        // later logins write.
        return solvane::Mgr::Save().Get<T>(slot);
    }

    // The scene points at this member. TearDown resets the engine while the fixture's members
    // still exist, so the scene is gone first.
    DialogUI ui;
    solvane::Main* main_ = nullptr;
    ScriptedServerManager* server_ = nullptr;
};

// A run is counted by its server time request. While a login runs, a further focus trigger is
// dropped but a date change is queued and runs afterwards. A date change that finds no login
// running starts one at once.
TEST_F(LoginTest, TriggersRunOneLoginAtATimeAndADateChangeQueuesOne) {
    // Without the delay the first login could end before the second trigger arrives, and nothing
    // would overlap.
    server_->delayFrames = 3;  // every backend call takes a few frames
    struct Case {
        const char* name;
        void (*triggers)(solvane::UseCase_Login&);
        bool lockHeld;
        int runs;
    };
    const Case cases[] = {
        {"focus, then a date change in the same frame",
         [](solvane::UseCase_Login& l) {
             // The date change meets a running login, so it is queued and gives a second run.
             l.LoginAsync(false).Forget();
             l.OnDateChanged();
         },
         false, 2},
        {"a date change, then focus",
         [](solvane::UseCase_Login& l) {
             // In this order the date change starts the run itself and the focus trigger is
             // dropped, which leaves one run.
             l.OnDateChanged();
             l.LoginAsync(false).Forget();
         },
         false, 1},
        {"two focus triggers",
         [](solvane::UseCase_Login& l) {
             l.LoginAsync(false).Forget();
             l.LoginAsync(false).Forget();
         },
         false, 1},
        {"a held lock drops every trigger",
         [](solvane::UseCase_Login& l) {
             l.LoginAsync(false).Forget();
             l.OnDateChanged();
             // Far beyond the timer's 300 seconds, so without the lock this update would log in.
             l.autoLoginCounter = 1000;
             l.OnUpdate();
         },
         true, 0},
    };
    for (const Case& c : cases) {
        // The backend's counters run on through the whole test, so each case compares with the
        // count at its start.
        const int before = server_->CallCount(Op::ServerTime);
        const int lock = c.lockHeld ? login().Lock() : -1;
        c.triggers(login());
        Settle();
        EXPECT_EQ(server_->CallCount(Op::ServerTime) - before, c.runs) << c.name;
        // A trigger that met the lock leaves nothing in the queue: it is dropped, not put off.
        EXPECT_FALSE(login().isLoginProcessQueued) << c.name;
        if (c.lockHeld) {
            login().Unlock(lock);
            // The total is 1 and not more, so the triggers from the locked time are not replayed.
            login().LoginAsync(false).Forget();
            Settle();
            EXPECT_EQ(server_->CallCount(Op::ServerTime) - before, 1)
                << c.name << ": after the unlock the next trigger logs in";
        }
    }
    // Lock ids count up from where they are; an unknown id changes nothing.
    const int first = login().Lock();
    EXPECT_EQ(login().Lock(), first + 1);
    login().Unlock(999);
    // Only the two locks just taken are left, so the id taken in the loop was released and the
    // unknown 999 removed nothing.
    EXPECT_EQ(login().allLocks.size(), 2u);
}

// When the server does not know the saved id, the login moves that id to the backup field, clears
// it and tries once more without one.
TEST_F(LoginTest, AnUnknownAccountLogsInAfreshOncePerProcess) {
    auto& user = Record<solvane::UserData>(solvane::SaveRecordSlot::user);
    const std::string savedId = user.userId;
    ASSERT_FALSE(savedId.empty()) << "the start-up's login made an account";
    const int before = server_->CallCount(Op::Login);

    // Two failures are scripted, one for each expected attempt. A third attempt would find no
    // scripted failure left and would raise the count to 3.
    server_->Script(Op::Login, {1001, 1001});
    login().LoginAsync(true).Forget();
    Settle();
    EXPECT_EQ(server_->CallCount(Op::Login) - before, 2) << "one re-login, not two";
    EXPECT_EQ(user.userIdBackup, savedId) << "the first saved id is kept";
    EXPECT_TRUE(user.userId.empty());
    EXPECT_EQ(solvane::SessionData::Current().lastLoginErrorCode.value(), 1001);
    EXPECT_FALSE(server_->isLoggedIn());

    // The next trigger logs in without a saved id and so makes a new account.
    login().LoginAsync(false).Forget();
    Settle();
    EXPECT_TRUE(server_->isLoggedIn());
    EXPECT_FALSE(user.userId.empty());
    EXPECT_NE(user.userId, savedId);
    // The new account gets its own id, and the backup still holds the one from before the failure.
    EXPECT_EQ(user.userIdBackup, savedId);
    EXPECT_EQ(solvane::SessionData::Current().lastLoginErrorCode, solvane::TarvoServerCode::None());
}

TEST_F(LoginTest, TheRestoreOfferIsAskedUntilDeclined) {
    auto& config = Record<solvane::ConfigData>(solvane::SaveRecordSlot::config);
    ASSERT_TRUE(config.isRejectFirstLoginRestore)
        << "with nothing stored to offer, the offer is never evaluated again";
    EXPECT_EQ(ui.confirms, 0);

    // Declared before its registration, so the store outlives the service entry that points to it.
    platform::SecureKeyStore keys;
    keys.Set("userId", "P-OTHER-PLAYER");
    keys.Set("backupKey", "backup-key");
    engine::ScopedService<platform::SecureKeyStore> registered(&keys);
    // The start-up had already closed the offer, so it is opened again by hand now that there is
    // something to offer.
    config.isRejectFirstLoginRestore = false;
    auto& user = Record<solvane::UserData>(solvane::SaveRecordSlot::user);
    // Clearing the mark makes a device link due, which lets the test see that declining the offer
    // does not end the login early.
    user.isLinkedDeviceId = false;
    const int links = server_->CallCount(Op::LinkDevice);
    ui.answerOk = false;
    login().LoginAsync(false).Forget();
    Settle();
    EXPECT_EQ(ui.confirms, 1);
    EXPECT_TRUE(config.isRejectFirstLoginRestore);
    EXPECT_TRUE(main_->world->allLocks.empty()) << "the world is unlocked again";
    EXPECT_EQ(server_->CallCount(Op::LinkDevice) - links, 1)
        << "the device link follows in the same run";
    EXPECT_TRUE(user.isLinkedDeviceId);

    // Declined once, never offered again.
    login().LoginAsync(false).Forget();
    Settle();
    // The second login finds the rejection stored in the config and does not open the dialog, so
    // the count stays at 1.
    EXPECT_EQ(ui.confirms, 1);
}

TEST_F(LoginTest, TheTimerLogsInOnlyStrictlyAfterItsInterval) {
    // Logged out first, so that the timer's login has to send a real login request, which is what
    // this test counts.
    server_->ForgetCredentials();
    ASSERT_FALSE(server_->isLoggedIn());
    const int before = server_->CallCount(Op::Login);
    // 299.5 + 0.5 is exactly 300 in binary floating point, so the first frame tests the limit
    // itself and does not log in. The second frame reaches 300.5, logs in and sets the counter
    // back to 0.
    login().autoLoginCounter = 299.5f;
    Frame(0.5f);  // exactly 300 s
    EXPECT_EQ(server_->CallCount(Op::Login), before);
    EXPECT_FLOAT_EQ(login().autoLoginCounter, 300.0f);
    Frame(0.5f);
    EXPECT_EQ(server_->CallCount(Op::Login), before + 1);
    EXPECT_FLOAT_EQ(login().autoLoginCounter, 0.0f);

    // Not before the game has started.
    server_->ForgetCredentials();
    main_->useCase->startGame.isStartGame = false;
    login().autoLoginCounter = 1000;
    login().OnUpdate();
    EXPECT_EQ(server_->CallCount(Op::Login), before + 1);
    // Before the game has started the update neither logs in nor touches the counter, so the value
    // stays at 1000.
    EXPECT_FLOAT_EQ(login().autoLoginCounter, 1000.0f);
}

// A day counts as new only if the server's calendar date is later than the stored one; the hours
// between do not matter. Two minutes across midnight count, 18 hours within one day do not, and a
// clock set back changes neither the mission nor the stored date.
TEST_F(LoginTest, ANewServerDayIsProcessedOnce) {
    auto& play = Record<solvane::PlayData>(solvane::SaveRecordSlot::play);
    using Category = solvane::MissionCategory;
    struct Case {
        const char* name;
        DateTime last;
        DateTime now;
        bool processed;
    };
    const Case cases[] = {
        {"23:59 then 00:01 the next day", DateTime(2026, 3, 1, 23, 59, 0),
         DateTime(2026, 3, 2, 0, 1, 0), true},
        {"a second login the same day", DateTime(2026, 3, 2), DateTime(2026, 3, 2, 18, 0, 0),
         false},
        {"the server clock set back", DateTime(2026, 3, 5), DateTime(2026, 3, 4, 12, 0, 0), false},
    };
    for (const Case& c : cases) {
        play.lastLoginDate = c.last;
        server_->SetServerTimeNow(c.now);
        const double days = play.mission.GetValue(Category::Login);
        login().CheckLoginDay();
        EXPECT_EQ(play.mission.GetValue(Category::Login) - days, c.processed ? 1.0 : 0.0) << c.name;
        // A processed day is stored as its date without the time, so 00:01 on 2 March is kept as
        // midnight of 2 March.
        EXPECT_EQ(play.lastLoginDate, c.processed ? c.now.Date() : c.last) << c.name;
    }

    // The bar's newcomer mark ends only strictly after 30 days.
    auto& analytics = Record<solvane::AnalyticsData>(solvane::SaveRecordSlot::analytics);
    server_->SetServerTimeNow(DateTime(2026, 4, 1, 12, 0, 0));
    // The unlock time is stored in UTC, so the time away is subtracted from the server's UTC clock
    // and not from its local one.
    const DateTime utcNow = server_->UtcNow();
    for (const auto& [away, cleared] :
         {std::pair{TimeSpan::FromDays(30), false},
          std::pair{TimeSpan::FromDays(30) + TimeSpan::FromSeconds(1), true}}) {
        analytics.barNewbie = true;
        analytics.unlockedBarUtcDateTime = utcNow - away;
        // The earliest possible date makes each pass a new day. Otherwise the second pass would
        // fall on the day just processed and the mark would not be looked at.
        play.lastLoginDate = DateTime::MinValue;
        login().CheckLoginDay();
        EXPECT_EQ(analytics.barNewbie, !cleared) << away.TotalSeconds();
    }
}

// Adds the time away, in milliseconds, to the shop and event counters. An event counter at 0 is
// not running and stays at 0. 40 days are 3,456,000,000 ms, more than a 32-bit counter can hold,
// so the sum stops at 2,147,483,647 instead of wrapping.
TEST_F(LoginTest, TimeAwayAdvancesTheRunningCountersClamped) {
    auto& play = Record<solvane::PlayData>(solvane::SaveRecordSlot::play);
    // The test needs two events, one with a running counter and one with a stopped one.
    ASSERT_GE(play.eventId2data.size(), 2u);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        TimeSpan span;
        int32_t shop, gemRunning, gemStopped;
    };
    const Case cases[] = {
        {"one minute", TimeSpan::FromMinutes(1), 5 + 60000, 1 + 60000, 0},
        {"40 days are 2,147,483,647 ms", TimeSpan::FromDays(40), kMax, kMax, 0},
        {"a negative span changes nothing", TimeSpan::FromMinutes(-1), 5, 1, 0},
    };
    for (const Case& c : cases) {
        // The counters are set anew for each case, because the case before has already moved them.
        play.shopId2elapsedMillisecs[solvane::CryptoInt(7)] = 5;
        play.eventId2data[0].gemElapsedMillisecs = 1;
        play.eventId2data[1].gemElapsedMillisecs = 0;
        login().CalcServerTimeDiff(c.span);
        EXPECT_EQ(static_cast<int32_t>(play.shopId2elapsedMillisecs[solvane::CryptoInt(7)]), c.shop)
            << c.name;
        EXPECT_EQ(static_cast<int32_t>(play.eventId2data[0].gemElapsedMillisecs), c.gemRunning)
            << c.name;
        EXPECT_EQ(static_cast<int32_t>(play.eventId2data[1].gemElapsedMillisecs), c.gemStopped)
            << c.name;
    }
}

}  // namespace
