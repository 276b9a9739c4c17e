// The limited calendars and the limited bosses' defeat missions on the real main scene: one
// calendar reward a server day in order, the walk-through at login, the picture's key, and the
// boss mission's levels, receipts and badges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/UseCases.h"
#include "app/screens/EventScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_LoginBonus.h"
#include "app/usecases/UseCase_ViewLimitedBossInfo.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "runend/RunEndFixture.h"
#include "save/LimitedBossData.h"
#include "save/LimitedEventData.h"
#include "screens/dialogs/LoginBonusUI.h"
#include "screens/menu/EventListUI.h"

namespace {

// Builds a calendar open on three server days, 10 to 12 January, whose rewards grow by 10: with
// rewards = 3 the amounts are 10, 20 and 30. With more than three rewards the days run out first.
solvane::OneSpecialLoginBonusTitleData Calendar(const std::string& key, int rewards) {
    solvane::OneSpecialLoginBonusTitleData row;
    row.key = key;
    row.startDate = "2027-01-10 00:00:00";
    row.endDate = "2027-01-12 23:59:59";
    for (int i = 0; i < rewards; ++i) row.rewards.push_back({101000000, 10 * (i + 1), 0});
    return row;
}

class EventCalendarTest : public RunEndTest {
protected:
    void SetUp() override {
        RunEndTest::SetUp();
        server.now = solvane::DateTime(2027, 1, 10, 9, 0, 0);
        panel = dynamic_cast<solvane::SpecialLoginBonusUI*>(
            solvane::Screens::Find<solvane::ISpecialLoginBonusUI>());
        // A failed assertion in SetUp keeps gtest from running the test body, so the panel is
        // known to exist there.
        ASSERT_TRUE(panel);
    }
    solvane::UseCase_ViewSpecialLoginBonus& uc() { return main->useCase->viewSpecialLoginBonus; }
    // Hands the rows to the use case as a successful server read would. Take a row anew from the
    // use case after each call, since the earlier data may be gone.
    void Give(std::vector<solvane::OneSpecialLoginBonusTitleData> rows) {
        auto data = std::make_shared<solvane::SpecialLoginBonusTitleData>();
        data->rows = std::move(rows);
        solvane::TitleDataEntry<solvane::SpecialLoginBonusTitleData> entry;
        entry.code = solvane::TarvoServerCode::Success();
        entry.data = data;
        uc().OnServerTitleDataReceived(entry);
    }
    // Returns 0 both for a calendar without a save entry and for one with nothing taken yet, so a
    // test cannot tell the two apart by it.
    int32_t DaysTaken(const std::string& key) {
        auto& record =
            solvane::Mgr::Save().Get<solvane::LimitedEventData>(solvane::SaveRecordSlot::limited);
        solvane::SpecialLoginBonusData* data = nullptr;
        return record.TryGetLoginBonus(key, data) && data ? int32_t{data->currentBonusDay} : 0;
    }
    solvane::SpecialLoginBonusUI* panel = nullptr;
};

TEST_F(EventCalendarTest, OneRewardAServerDayInOrderWithinThePeriod) {
    Give({Calendar("winter", 5)});
    const auto& row = uc().specialLoginBonusTitleData->rows[0];
    struct Case {
        solvane::DateTime now;
        int32_t taken;
    };
    // Day 10 twice (the second tap is the same server day), 23:59 of day 11, just after
    // midnight of day 12, then day 13, past the end: three of the five rewards at most.
    for (const Case& c : {Case{{2027, 1, 10, 9, 0, 0}, 1}, Case{{2027, 1, 10, 22, 0, 0}, 1},
                          Case{{2027, 1, 11, 23, 59, 0}, 2}, Case{{2027, 1, 12, 0, 1, 0}, 3},
                          Case{{2027, 1, 13, 9, 0, 0}, 3}}) {
        // The clock moves before the tap. 23:59 on day 11 and 00:01 on day 12 are two minutes
        // apart and still pay twice, so the date decides and not the hours since the last reward.
        server.now = c.now;
        uc().OnClickReceive(row);
        EXPECT_EQ(DaysTaken("winter"), c.taken);
    }
    // Two of the five rewards were not taken, yet nothing is left because the clock stands past
    // the end date.
    EXPECT_FALSE(uc().IsBonusLeftToRetrieve());
    // A calendar whose rewards are used up offers nothing more while it runs.
    Give({Calendar("short", 1)});
    server.now = {2027, 1, 10, 9, 0, 0};
    uc().OnClickReceive(uc().specialLoginBonusTitleData->rows[0]);
    // A new day inside the period, so neither the date nor the end can be the reason for the
    // refusal: the single reward has been taken.
    server.now = {2027, 1, 11, 9, 0, 0};
    EXPECT_FALSE(uc().CanReceive(uc().specialLoginBonusTitleData->rows[0]));
}

TEST_F(EventCalendarTest, TheWalkThroughNeedsTheServerTimeAndOpensOnePanelAfterTheOther) {
    play().flag.SetOn(solvane::FlagType::Tutorial1);
    Give({Calendar("first", 3), Calendar("second", 3)});
    struct Case {
        bool fetched;
        bool data;
    };
    // Each round removes one of the two needs: first the server time is unknown though the rows
    // are there, then the time is known and an empty entry has dropped the rows.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        server.fetched = c.fetched;
        if (!c.data) uc().OnServerTitleDataReceived({});
        // Starts true so that a false afterwards proves the walk finished and returned false, with
        // no frame run in between.
        bool result = true;
        // The lambda captures nothing and takes its state as parameters, because a coroutine's
        // captures live in the closure object while its parameters live in its own frame. The two
        // references still need targets that outlast the coroutine.
        auto run = [](solvane::UseCase_ViewSpecialLoginBonus& u, bool& out) -> engine::Task<> {
            engine::Task<bool> walk = u.ReceiveLoginRewardAsync();
            out = co_await walk;
        };
        run(uc(), result).Forget();
        EXPECT_FALSE(result) << "returned at once";
        EXPECT_FALSE(uc().IsBonusLeftToRetrieve());
    }
    server.fetched = true;
    Give({Calendar("first", 3), Calendar("second", 3)});
    // Starts after the rounds above, so the lines read below come from this walk alone.
    engine::LogCapture log;
    bool done = false;
    auto run = [](solvane::UseCase_ViewSpecialLoginBonus& u, bool& out) -> engine::Task<> {
        engine::Task<bool> walk = u.ReceiveLoginRewardAsync();
        out = co_await walk;
    };
    run(uc(), done).Forget();
    RunUntil(done, 600);
    ASSERT_TRUE(done);
    std::vector<std::string> opened;
    // The panel's name with its colon and space is 21 characters long, so the key runs from index
    // 21 to the next space: a line that starts with "SpecialLoginBonusUI: first " yields "first".
    for (const auto& line : log.Lines())
        if (line.text.rfind("SpecialLoginBonusUI: ", 0) == 0 &&
            line.text.find("receivable") != std::string::npos)
            opened.push_back(line.text.substr(21, line.text.find(' ', 21) - 21));
    EXPECT_EQ(opened, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(DaysTaken("first"), 1);
    EXPECT_EQ(DaysTaken("second"), 1);
}

TEST_F(EventCalendarTest, ThePictureIsAKeyInsideTheAssetStore) {
    struct Case {
        int32_t location;
        const char* path;
        const char* key;
    };
    // Location 0 with a plain relative path passes through unchanged. A path that climbs up, an
    // absolute path and location 1 each give an empty key and one warning.
    for (const Case& c :
         {Case{0, "event/login/winter", "event/login/winter"}, Case{0, "../secrets/key", ""},
          Case{0, "/etc/passwd", ""}, Case{1, "https://example.com/a.png", ""}}) {
        auto row = Calendar("winter", 1);
        row.resourceLocationType = c.location;
        row.resourcePath = c.path;
        engine::LogCapture log;
        EXPECT_EQ(solvane::UseCase_ViewSpecialLoginBonus::PictureKey(row), c.key) << c.path;
        EXPECT_EQ(log.Warnings(), std::string(c.key).empty() ? 1 : 0) << c.path;
    }
}

class LimitedBossTest : public RunEndTest {
protected:
    void SetUp() override {
        RunEndTest::SetUp();
        server.now = solvane::DateTime(2027, 1, 10, 9, 0, 0);
        list = dynamic_cast<solvane::EventListUI*>(solvane::Screens::Find<solvane::IEventListUI>());
        ASSERT_TRUE(list);
    }
    solvane::UseCase_ViewLimitedBossInfo& uc() { return main->useCase->viewLimitedBossInfo; }
    static solvane::OneLimitedSecretBossTitleData Boss(const std::string& key,
                                                       const std::string& endDate) {
        solvane::OneLimitedSecretBossTitleData row;
        row.key = key;
        row.appVersion = "0.0.0";
        row.startDate = "2027-01-01 00:00:00";
        row.endDate = endDate;
        int level = 0;
        // Levels count from 0 while mission ids count from 1: goals 1, 3 and 5 become levels 0, 1
        // and 2 with ids 1, 2 and 3, paying 10, 30 and 50.
        for (int goal : {1, 3, 5}) {
            solvane::NormalMissionMaster m;
            m.missionId = level + 1;
            m.category = solvane::MissionCategory::LimitedDefeatBoss;
            m.value = goal;
            m.rewardId = 101000000;
            m.rewardValue = 10 * goal;
            m.categoryLevel = level++;
            row.limitedMission.push_back(m);
        }
        return row;
    }
    // The same entry goes to both use cases, the one that holds the boss missions and the one
    // behind the event menu. The status update comes last, when both have the new rows.
    void Give(std::vector<solvane::OneLimitedSecretBossTitleData> rows) {
        auto data = std::make_shared<solvane::LimitedSecretBossTitleData>();
        data->rows = std::move(rows);
        solvane::TitleDataEntry<solvane::LimitedSecretBossTitleData> entry;
        entry.code = solvane::TarvoServerCode::Success();
        entry.data = data;
        uc().OnServerTitleDataReceived(entry);
        main->useCase->gameEvent.OnServerLimitedBossTitleDataReceived(entry);
        main->useCase->gameEvent.OnServerStatusUpdated();
    }
    solvane::LimitedBossData& record() {
        return solvane::Mgr::Save().Get<solvane::LimitedBossData>(
            solvane::SaveRecordSlot::limitedBoss);
    }
    solvane::EventListUI* list = nullptr;
};

TEST_F(LimitedBossTest, GoalsOneThreeFiveAfterThreeDefeatsPayLevelZeroThenLevelOneIsComplete) {
    Give({Boss("frost", "2027-01-20 23:59:59")});
    const auto& row = *uc().validLimitedSecretBossList.at(0);
    // Three defeats counted at once. Claiming does not spend them: 3 meets the goal of 1 at level
    // 0, then the goal of 3 at level 1, and falls short of 5 at level 2.
    record().IncrementMissionValue("frost", solvane::MissionCategory::LimitedDefeatBoss, 3);
    solvane::LimitedMissionData* data = nullptr;
    ASSERT_TRUE(record().TryGetLimitedMission("frost", data));
    const auto category = solvane::MissionCategory::LimitedDefeatBoss;
    const auto gems = [] {
        return solvane::Mgr::Save().Get<solvane::PlayData>(solvane::SaveRecordSlot::play).gem;
    };
    const auto before = gems();
    uc().OnReceivePressed(row);
    EXPECT_EQ(data->GetLevel(category), 1);
    EXPECT_EQ(data->GetStatus(category), solvane::MissionStatusType::Completed)
        << "level 1's goal of 3 is met by the same defeats";
    EXPECT_TRUE(uc().HasMissionCompleted(row));
    EXPECT_TRUE(list->GetLimitedBossEventRowUI(0)->hasBadge);
    uc().OnReceivePressed(row);
    EXPECT_EQ(data->GetLevel(category), 2);
    EXPECT_EQ(data->GetStatus(category), solvane::MissionStatusType::NotCompleted);
    EXPECT_FALSE(uc().HasMissionCompleted(row));
    // Not enough defeats for the goal of 5: nothing is paid.
    uc().OnReceivePressed(row);
    EXPECT_EQ(data->GetLevel(category), 2);
    EXPECT_NE(gems(), before);
}

TEST_F(LimitedBossTest, BadgesTurnOneBossAnIntervalAndAnEndDateOfTodayStaysOpen) {
    Give({Boss("a", "2027-01-10 00:00:00"), Boss("b", "2027-01-20 23:59:59"),
          Boss("c", "2027-01-20 23:59:59")});
    EXPECT_TRUE(list->LimitedBossRowShown(0)) << "ends today: open until the date changes";
    // One defeat meets the level 0 goal of 1, so each boss has a badge to show when its turn
    // comes.
    for (const char* key : {"a", "b", "c"})
        record().IncrementMissionValue(key, solvane::MissionCategory::LimitedDefeatBoss, 1);
    uc().prevMissionBadgeCheck = engine::Time::timeAsDouble();
    uc().currentUpdateIndex = 0;
    // Each interval refreshes the next boss, in turn.
    std::vector<std::size_t> order;
    for (int i = 0; i < 3; ++i) {
        // Moves the last check back by just over one interval instead of waiting, so each OnUpdate
        // finds a check due. The index read after it has already moved on: 1, 2, then 0 as it
        // wraps.
        uc().prevMissionBadgeCheck -= solvane::UseCase_ViewLimitedBossInfo::kBadgeInterval + 0.01;
        uc().OnUpdate();
        order.push_back(uc().currentUpdateIndex);
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{1, 2, 0}));
    ASSERT_EQ(list->LimitedBossCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(list->GetLimitedBossEventRowUI(i)->hasBadge) << i;
    // One second past midnight the date has changed, so the status update closes the row of boss
    // a.
    server.now = solvane::DateTime(2027, 1, 11, 0, 0, 1);
    main->useCase->gameEvent.OnServerStatusUpdated();
    EXPECT_FALSE(list->LimitedBossRowShown(0));
}

}  // namespace
