/*
 * Checks the event rows and their table: keys and paths, score texts, reward ranges, the clear
 * limit, look-ups over loaded rows, and the campaign in force on a server day. Row logic runs on a
 * row made in memory, whose fields the case tables change between checks. The table tests load
 * JSON, once from an asset put in for the test and once from the shipped data, because the
 * position of each event is checked and logged during the load. Fakes stand in for the texts and
 * the server's day.
 */
#include <gtest/gtest.h>

#include "FakeText.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/GameEventTable.h"
#include "server/CampaignTitleData.h"
#include "server/ServerTime.h"

namespace solvane {
namespace {

TEST(GameEvent, KeysAndPaths) {
    GameEventMaster e;
    e.eventId = 12;
    e.key = "harvest";
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Text keys carry the event id alone, image and UI paths the id and the key, and table paths
    // begin with the id. Changing an event's key therefore moves its images and UI templates but
    // leaves its texts and tables where they are.
    const Case cases[] = {
        {e.nameKey(), "event-name-12"},
        {e.descKey(), "event-desc-12"},
        {e.annotationKey(), "event-annotation-12"},
        {e.imageKey(), "event/12-harvest/event_banner"},
        {e.bgKey(), "event/12-harvest/bg"},
        {e.rankingUnitKey(), "event-ranking-unit-12"},
        {e.rankingDetailedUnitKey(), "event-ranking-detailed-unit-12"},
        {e.resultHeaderKey(), "event-result-header-12"},
        {e.resultUITemplateKey(), "event/12-harvest/EventResultUI"},
        {e.rowUITemplateKey(), "event/12-harvest/EventRowUI"},
        {e.specialUITemplateKey(), "event/12-harvest/EventSpecialUI"},
        {e.stageTablePath(), "12-event-StageTable"},
        {e.mainGoalTablePath(), "12-event-MainGoalTable"},
        {e.monsterCreationTunerPath(), "12-event-MonsterCreationTuner"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);

    struct Version {
        int32_t version;
        const char* name;
    };
    // The version counts tenths: 105 gives 10 and 5, so "v10.5", and 7 gives "v0.7".
    const Version versions[] = {{105, "v10.5"}, {0, "v0.0"}, {12, "v1.2"}, {7, "v0.7"}};
    for (const auto& v : versions) {
        e.version = v.version;
        EXPECT_EQ(e.GetVersionName(), v.name);
    }

    RankingReward r;
    r.eventId = 12;
    r.index = 3;
    EXPECT_EQ(r.descKey(), "gift_disp_event-12-3");
    // A ranking reward id is the event id times 1000 plus the index, so 12003 divides down to
    // event 12.
    EXPECT_EQ(RankingReward::ToEventId(12003), 12);

    // FakeText registers itself as the text source when built, so name reads go to it until the
    // test ends.
    testing::FakeText text;
    EXPECT_EQ(e.Name(), "");
    text.texts["event-name-12"] = "Harvest";
    EXPECT_EQ(e.Name(), "Harvest");
    EXPECT_FALSE(e.HasOverrideGem());
    // An id of 0 is already an override; a row without one holds -1.
    e.overrideGemRewardId = 0;
    EXPECT_TRUE(e.HasOverrideGem());
}

TEST(GameEvent, ScoreTexts) {
    testing::FakeText text;
    GameEventMaster e;
    e.eventId = 1;
    struct Case {
        bool detailed;
        EventScoreType type;
        int32_t maxMain;
        int32_t score;
        const char* main;
        const char* full;
    };
    // A Depth score packs two numbers: 1234567 / 100000 gives the main value 12, and the remainder
    // 34567 is shown as 99999 - 34567 = 65432, so a smaller remainder shows a larger detail. The
    // detail appears once the main value reaches maxMainScoreValue: 12 of 12 shows it, 12 of 13
    // does not. A MaxWave score splits at 10000 instead: 123456 gives 12 and 3456, shown as 34.56,
    // and a maximum of 99 does not hold it back.
    const Case cases[] = {
        {false, EventScoreType::Depth, 12, 1234567, "event-ranking-unit-1(1234567)",
         "event-ranking-unit-1(1234567)"},
        {true, EventScoreType::Depth, 12, 1234567, "event-ranking-unit-1(12)",
         "event-ranking-detailed-unit-1(12|65432)"},
        {true, EventScoreType::Depth, 13, 1234567, "event-ranking-unit-1(12)",
         "event-ranking-unit-1(12)"},
        {true, EventScoreType::Depth, 0, 99999, "event-ranking-unit-1(0)",
         "event-ranking-detailed-unit-1(0|0)"},
        {true, EventScoreType::MaxWave, 99, 123456, "event-ranking-unit-1(12)",
         "event-ranking-detailed-unit-1(12|34.56)"},
        {true, EventScoreType::ClearCount, 0, 777, "event-ranking-unit-1(0)",
         "event-ranking-detailed-unit-1(0|0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        // The row is reused, so each case sets all three fields; a value left from the case before
        // would change the text.
        e.hasDetailedScore = c.detailed;
        e.scoreType = c.type;
        e.maxMainScoreValue = c.maxMain;
        EXPECT_EQ(e.GetMainScoreText(c.score), c.main);
        EXPECT_EQ(e.GetDetailedScoreText(c.score), c.full);
    }
}

TEST(GameEvent, RewardsAndClearCount) {
    GameEventMaster e;
    RankingReward a, b;
    // Both ends of a range count: 20 still finds the second reward and 21 finds none. The ranges
    // overlap from 5 to 10, where the order of the list decides.
    a.first = 1, a.end = 10, a.index = 0;
    b.first = 5, b.end = 20, b.index = 1;
    e.rankingRewards = {a, b};
    EXPECT_EQ(e.SearchReward(7)->index, 0) << "overlapping ranges: the earlier reward";
    EXPECT_EQ(e.SearchReward(20)->index, 1);
    EXPECT_EQ(e.SearchReward(21), nullptr);
    EXPECT_EQ(e.SearchReward(0), nullptr);

    struct Case {
        int32_t max, count;
        bool over;
    };
    // A maximum of -1 means no limit, while 0 is a limit reached before the first clear. A count
    // equal to the maximum is already over: 3 of 3 is, 2 of 3 is not.
    const Case cases[] = {
        {-1, 0, false}, {-1, 1000000, false}, {3, 2, false}, {3, 3, true}, {0, 0, true}};
    for (const auto& c : cases) {
        e.maxClearCount = c.max;
        EXPECT_EQ(e.IsOverClearCount(c.count), c.over) << c.max << " " << c.count;
    }
}

TEST(GameEvent, TableLookUps) {
    engine::Assets::Put("master/TestEvents", engine::Json::parse(R"({"rows": [
        {"eventId": 12, "rankingRewards": [{"eventId": 12, "eventRewardId": 12000, "index": 0},
                                           {"eventId": 12, "eventRewardId": 12003, "index": 3}],
         "shopArtifacts": [{"key": "a", "rewardId": 301212000, "eventId": 12}]},
        {"eventId": 3, "shopArtifacts": [{"key": "b", "rewardId": 301203000, "eventId": 3},
                                          {"key": "c", "rewardId": 301212000, "eventId": 3}]}
    ]})"));
    // The capture must start before the load, which is when misplaced rows are logged.
    engine::LogCapture log;
    const auto t = LoadTable<GameEventTable>("master/TestEvents");
    engine::Assets::Remove("master/TestEvents");
    EXPECT_EQ(log.Errors(), 2) << "both rows sit away from the position of their id";
    EXPECT_TRUE(log.Contains("row 1 holds the event 3"));
    EXPECT_EQ(t.Find(3), &t[1]) << "Find searches by event id, not position";
    EXPECT_EQ(t.Find(1), nullptr);
    const GameEventMaster* found = nullptr;
    EXPECT_TRUE(t.TryGet(12, found));
    EXPECT_EQ(found, &t[0]);
    // The pointer still holds row 0 from the call before, so this also shows that a failed look-up
    // resets it.
    EXPECT_FALSE(t.TryGet(0, found));
    EXPECT_EQ(found, nullptr);

    // 12003 splits into event 12 and index 3. 12001 names the same event but an index that none of
    // its rewards has.
    ASSERT_NE(t.FindRankingReward(12003), nullptr);
    EXPECT_EQ(t.FindRankingReward(12003)->index, 3);
    EXPECT_EQ(t.FindRankingReward(12001), nullptr);
    EXPECT_EQ(t.FindRankingReward(3000), nullptr) << "an event without rewards";
    EXPECT_EQ(t.FindRankingReward(99000), nullptr) << "no such event";

    // Both rows sell 301212000: the table-wide search stops at row 0 and gives "a", while the
    // search within row 1 gives its own "c".
    EXPECT_EQ(t.FindByRewardId(301212000)->key, "a") << "events in table order";
    EXPECT_EQ(t.FindByRewardId(301203000)->key, "b");
    EXPECT_EQ(t.FindByRewardId(301299000), nullptr);
    EXPECT_EQ(t[1].FindByRewardId(301212000)->key, "c");
    EXPECT_EQ(t[1].FindByRewardId(301203000)->EventId(), 3);
    EXPECT_EQ(t[1].maxClearCount, -1) << "defaults of absent fields";
    EXPECT_EQ(t[1].overrideGemRewardId, -1);
}

TEST(GameEvent, ShippedTableKeepsEventsAtTheirIdPositions) {
    engine::LogCapture log;
    const auto t = LoadTable<GameEventTable>();
    EXPECT_EQ(log.Errors(), 0);
    // With fewer than two rows the loop below would prove next to nothing.
    ASSERT_GT(t.Count(), 1);
    for (int i = 0; i < t.Count(); ++i) {
        EXPECT_EQ(t[i].eventId, i) << "rules that take an event by position rely on this";
        for (const auto& r : t[i].rankingRewards)
            EXPECT_EQ(r.eventRewardId, r.eventId * 1000 + r.index);
        // The item number is taken from the id itself, while the event part comes from the row's
        // position, so an artifact listed under the wrong event does not match.
        for (const auto& a : t[i].shopArtifacts)
            EXPECT_EQ(a.rewardId, EventShopArtifactMaster::ToRewardId(
                                      RewardTypeExtensions::ToIndex(a.rewardId) % 1000, i));
    }
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// A server clock for tests. An empty day stands for a time that is not known: the call returns
// false but still writes Sunday, so code that ignores the result would find the Sunday campaign
// and fail the case without a server time.
class FakeServerTime : public IServerTime {
public:
    std::optional<DayOfWeek> day;
    bool TryGetServerTimeDayOfWeek(DayOfWeek& out) const override {
        out = day.value_or(DayOfWeek::Sunday);
        return day.has_value();
    }
};

TEST(GameEvent, CurrentCampaign) {
    GameEventMaster e;
    e.eventId = 2;
    CampaignTitleData data;
    // Monday appears only in another event's campaign and in the second entry of event 2, and
    // neither may answer for event 2.
    data.events = {{1, CampaignType::Exp2Times, {DayOfWeek::Monday}},
                   {2, CampaignType::Exp2Times, {DayOfWeek::Saturday, DayOfWeek::Sunday}},
                   {2, CampaignType::None, {DayOfWeek::Monday}}};
    CampaignTitleData noDays;
    noDays.events = {{2, CampaignType::Exp2Times, {}}};
    FakeServerTime server;
    struct Case {
        const CampaignTitleData* data;
        std::optional<DayOfWeek> day;
        CampaignType expected;
        const char* why;
    };
    const Case cases[] = {
        {&data, DayOfWeek::Sunday, CampaignType::Exp2Times, "a repeat day of the event's campaign"},
        {&data, DayOfWeek::Monday, CampaignType::None, "only the event's first campaign counts"},
        {&data, std::nullopt, CampaignType::None, "no server time yet"},
        {nullptr, DayOfWeek::Sunday, CampaignType::None, "no campaign data"},
        {&noDays, DayOfWeek::Sunday, CampaignType::None, "a campaign without repeat days"},
    };
    for (const auto& c : cases) {
        server.day = c.day;
        EXPECT_EQ(e.GetCurrentCampaignType(c.data, server), c.expected) << c.why;
    }
    // Event 1 does have a campaign on Monday, so a search that skipped the event id would not give
    // None here.
    e.eventId = 5;
    server.day = DayOfWeek::Monday;
    EXPECT_EQ(e.GetCurrentCampaignType(&data, server), CampaignType::None)
        << "no campaign for this event";
}

}  // namespace
}  // namespace solvane
