/*
 * Checks how the mission, achievement, leaderboard, login bonus, bar level and goal tables find
 * their rows. Most tests fill the public rows directly, and some go through TableFromJson to
 * exercise parsing as well. The mission and achievement tables group their rows by category in a
 * cache that the first look-up builds, so errors about bad rows are logged then and not when rows
 * are assigned. Look-ups differ in how they report a miss: some return null or false, some an
 * empty list, and the mission search by category and level falls back to another row.
 */
#include <gtest/gtest.h>

#include "TableFromJson.h"
#include "engine/Log.h"
#include "masterdata/AchievementTable.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/DailyMissionTable.h"
#include "masterdata/LeaderboardTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/NormalMissionTable.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/TimeAttackRewardTable.h"

namespace solvane {
namespace {

using testing::TableFromJson;

// Only the fields that the category cache depends on are set, and the rest keep their defaults.
NormalMissionMaster Mission(int id, MissionCategory category, int level) {
    NormalMissionMaster m;
    m.missionId = id;
    m.missionType = MissionType::Normal;
    m.category = category;
    m.categoryLevel = level;
    return m;
}

TEST(NormalMissionTable, LevelGapLogsOnceAndKeepsEveryRowUnknownCategoryIsLeftOut) {
    NormalMissionTable table;
    table.rows = {Mission(1, MissionCategory::Depth, 0), Mission(2, MissionCategory::Depth, 1),
                  Mission(3, MissionCategory::Depth, 3),
                  Mission(4, static_cast<MissionCategory>(99), 0)};
    engine::LogCapture log;
    table.CreateCache();
    // One error is for the Depth row with level 3, which stands where level 2 was due, and the
    // other is for category 99. The row after the gap is still kept.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("不正な missionLevel: 3"));
    EXPECT_TRUE(log.Contains("不正な missionCategory: 99"));
    ASSERT_EQ(table.ListOf(MissionCategory::Depth).size(), 3u);
    // After a gap, position and level no longer agree: index 2 of the list holds the row of level
    // 3.
    EXPECT_EQ(table.ListOf(MissionCategory::Depth)[2]->missionId, 3);
    EXPECT_TRUE(table.ListOf(static_cast<MissionCategory>(99)).empty());
}

TEST(NormalMissionTable, LookUpsBuildTheCacheFirst) {
    NormalMissionTable table;
    table.rows = {Mission(1, MissionCategory::Quest, 0)};
    EXPECT_FALSE(table.cached());
    const NormalMissionMaster* row = nullptr;
    // Rows were assigned without calling CreateCache, so this look-up has to build the cache
    // before it can answer.
    EXPECT_TRUE(table.TryGetMission(MissionCategory::Quest, 0, row));
    EXPECT_TRUE(table.cached());
    EXPECT_EQ(row->missionId, 1);
}

TEST(NormalMissionTable, TryGetMissionAndOrMax) {
    NormalMissionTable table;
    for (int i = 0; i < 3; ++i) table.rows.push_back(Mission(10 + i, MissionCategory::Login, i));
    struct Case {
        int level;
        bool exact;
        int exactId;
        int orMaxId;
    };
    // Ids are 10 plus the level, and the top level is 2. Level 3 and level -1 both miss exactly
    // and both give the top row, 12, so a negative level is not clamped to level 0.
    for (const Case& c : {Case{0, true, 10, 10}, Case{2, true, 12, 12}, Case{3, false, 0, 12},
                          Case{-1, false, 0, 12}}) {
        SCOPED_TRACE(c.level);
        const NormalMissionMaster* row = nullptr;
        EXPECT_EQ(table.TryGetMission(MissionCategory::Login, c.level, row), c.exact);
        EXPECT_EQ(row ? row->missionId : 0, c.exactId);
        EXPECT_TRUE(table.TryGetMissionOrMax(MissionCategory::Login, c.level, row));
        EXPECT_EQ(row->missionId, c.orMaxId);
    }
    // The pointer starts out non-null so the test can tell that a failed look-up resets it to null
    // and does not just leave it alone.
    NormalMissionMaster sentinel;
    const NormalMissionMaster* row = &sentinel;
    EXPECT_FALSE(table.TryGetMissionOrMax(MissionCategory::Cooking, 0, row));
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(table.GetMaxLevelMaster(MissionCategory::Cooking), nullptr);
}

TEST(NormalMissionTable, FindFallsBackAndNeverReturnsNothing) {
    NormalMissionTable table;
    table.rows.push_back(Mission(100, MissionCategory::Quest, 0));
    for (int i = 0; i < 5; ++i) table.rows.push_back(Mission(1 + i, MissionCategory::Depth, i));

    {
        engine::LogCapture log;
        // Depth ids are the level plus 1, so level 3 is row 4. An exact hit logs nothing.
        EXPECT_EQ(table.Find(MissionCategory::Depth, 3).missionId, 4);
        EXPECT_EQ(log.Errors(), 0);
    }
    {
        engine::LogCapture log;
        // The highest Depth level is 4, so asking for 7 gives its row, id 5, and logs the category
        // and level that were asked for.
        EXPECT_EQ(table.Find(MissionCategory::Depth, 7).missionId, 5);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains("指定のミッションマスターが見つかりません: Depth, 7"));
    }
    {
        engine::LogCapture log;
        // No Cooking rows: the first row of the table.
        EXPECT_EQ(table.Find(MissionCategory::Cooking, 0).missionId, 100);
    }

    NormalMissionTable empty;
    engine::LogCapture log;
    // This overload returns a reference and so cannot signal a miss. With no rows to fall back on,
    // it gives a row with default values, and a caller can recognise that by mission id 0.
    const NormalMissionMaster& none = empty.Find(MissionCategory::Depth, 7);
    EXPECT_EQ(none.missionId, 0);
    EXPECT_EQ(none.categoryLevel, 0);
}

TEST(NormalMissionTable, CopyBuildsItsOwnCache) {
    NormalMissionTable table;
    table.rows = {Mission(1, MissionCategory::Depth, 0)};
    table.CreateCache();
    NormalMissionTable copy = table;
    // The cache hands out pointers to rows. If the copy went on using the cache of the source, its
    // look-up would still see id 1 instead of the 9 written here.
    copy.rows[0].missionId = 9;
    EXPECT_EQ(copy.Find(MissionCategory::Depth, 0).missionId, 9);
    EXPECT_EQ(table.Find(MissionCategory::Depth, 0).missionId, 1);
}

TEST(MissionTables, FindByIdAndDescKey) {
    NormalMissionTable normal;
    normal.rows = {Mission(5, MissionCategory::Depth, 0), Mission(6, MissionCategory::Depth, 1)};
    // The overload with one number searches by mission id and gives null on a miss, unlike the one
    // with category and level, which falls back.
    ASSERT_NE(normal.Find(6), nullptr);
    EXPECT_EQ(normal.Find(6)->categoryLevel, 1);
    EXPECT_EQ(normal.Find(7), nullptr);
    // The key is made of the names of the type and the category. The level is not part of it, so
    // rows of one category share a text.
    EXPECT_EQ(normal.rows[0].descKey(), "mission-Normal-Depth");

    auto daily = TableFromJson<DailyMissionTable>(
        R"({"rows":[{"missionId":3,"missionType":0,"category":4,"value":2,"rewardId":102000000,"rewardValue":5}]})");
    ASSERT_NE(daily.Find(3), nullptr);
    EXPECT_EQ(daily.Find(3)->rewardValue, 5);
    EXPECT_EQ(daily.Find(3)->descKey(), "mission-Daily-RewardAds");
    EXPECT_EQ(daily.Find(4), nullptr);
}

TEST(MissionTables, UnknownCategoryNumberLoadsAndIsLeftOutByTheCache) {
    engine::LogCapture log;
    auto table = TableFromJson<NormalMissionTable>(
        R"({"rows":[{"missionId":1,"missionType":1,"category":99,"categoryLevel":0},
                    {"missionId":2,"missionType":1,"category":9,"categoryLevel":0}]})");
    // Parsing accepts a category number that has no name, and both rows count. The row drops out
    // when Find below builds the cache, which also writes the message checked last.
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Find(MissionCategory::Depth, 0).missionId, 2);
    EXPECT_TRUE(log.Contains("不正な missionCategory: 99"));
}

TEST(MissionTables, MalformedRowNamesFileRowAndField) {
    try {
        // Row numbers in the message start at 0, so the bad second row is reported as row 1.
        TableFromJson<NormalMissionTable>(R"({"rows":[{"missionId":1},{"missionId":"two"}]})",
                                          "data/master/NormalMissionTable.json");
        FAIL() << "expected a load error";
    } catch (const MasterDataError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("NormalMissionTable.json"), std::string::npos) << text;
        EXPECT_NE(text.find("row 1"), std::string::npos) << text;
        EXPECT_NE(text.find("missionId"), std::string::npos) << text;
    }
}

AchievementMaster Achievement(int id, AchievementCategory category, int value) {
    AchievementMaster a;
    a.achievementId = id;
    a.category = category;
    a.value = value;
    return a;
}

TEST(AchievementTable, GroupsByCategoryAndHandsOutTheCachedList) {
    AchievementTable table;
    table.rows = {Achievement(1, AchievementCategory::NormalDepth, 100),
                  Achievement(2, static_cast<AchievementCategory>(42), 1),
                  Achievement(3, AchievementCategory::NormalDepth, 200),
                  Achievement(4, AchievementCategory::AFCount, 10)};
    // The capture has to exist before the first look-up, because that is when the cache is built
    // and category 42 is reported.
    engine::LogCapture log;
    const AchievementTable::List* list = nullptr;
    ASSERT_TRUE(table.TryGetAchievementsByCategory(AchievementCategory::NormalDepth, list));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("不正な achievementCategory: 42"));
    ASSERT_EQ(list->size(), 2u);
    const AchievementTable::List* again = nullptr;
    table.TryGetAchievementsByCategory(AchievementCategory::NormalDepth, again);
    // Equal addresses show that the caller gets the table's own list and not a copy, so the
    // pointer depends on the table staying alive.
    EXPECT_EQ(list, again);

    const AchievementMaster* row = nullptr;
    // The number is a position within the category and not a value or an id. Position 1 of
    // NormalDepth is achievement 3, since row 2 belongs to another category, and position 2 is
    // past the end.
    EXPECT_TRUE(table.TryGetAchievement(AchievementCategory::NormalDepth, 1, row));
    EXPECT_EQ(row->achievementId, 3);
    EXPECT_FALSE(table.TryGetAchievement(AchievementCategory::NormalDepth, 2, row));
    EXPECT_EQ(row, nullptr);
    // The list pointer still holds the result from above, so this also shows that a miss clears
    // it.
    EXPECT_FALSE(table.TryGetAchievementsByCategory(AchievementCategory::HardDepth, list));
    EXPECT_EQ(list, nullptr);
}

TEST(SmallMissionTables, FindersMatchExactlyOrGiveNothing) {
    LeaderboardTable boards;
    boards.rows = {{1, LeaderboardCategory::NormalDepth, "lb.normal"},
                   {2, LeaderboardCategory::HardDepth, "lb.hard"}};
    EXPECT_EQ(boards.Find(2)->accessId, "lb.hard");
    EXPECT_EQ(boards.Find(LeaderboardCategory::NormalDepth)->leaderboardId, 1);
    EXPECT_EQ(boards.Find(LeaderboardCategory::ArtifactCount), nullptr);

    TimeAttackRewardTable timeAttack;
    timeAttack.rows = {{100, 1, 1, RankingType::Bronze0}, {200, 1, 2, RankingType::Bronze1}};
    EXPECT_EQ(timeAttack.Find(200)->rankType, RankingType::Bronze1);
    // 150 lies between the keys 100 and 200 and still gives null: the search does not round down
    // to the nearest row.
    EXPECT_EQ(timeAttack.Find(150), nullptr);

    RecordTotalRankTable ranks;
    ranks.rows = {{0, EvalRankType::G}, {100, EvalRankType::F}};
    EXPECT_EQ(ranks.Find(EvalRankType::F)->totalSoulValue, 100);
    EXPECT_EQ(ranks.Find(EvalRankType::SSS), nullptr);
}

TEST(LoginBonusTable, FindReturnsAFreshListPerCall) {
    LoginBonusTable table;
    table.rows = {{LoginBonusRankType::First, 0, 1, 1},
                  {LoginBonusRankType::General, 0, 1, 2},
                  {LoginBonusRankType::First, 1, 1, 3}};
    auto first = table.Find(LoginBonusRankType::First);
    ASSERT_EQ(first.size(), 2u);
    // The list keeps table order and skips the General row in between, so its second entry is the
    // third row.
    EXPECT_EQ(first[1]->value, 3);
    // The list is returned by value, so clearing it leaves the table and later calls untouched.
    first.clear();
    EXPECT_EQ(table.Find(LoginBonusRankType::First).size(), 2u);
    EXPECT_EQ(table.Count(), 3);

    LoginBonusTable empty;
    EXPECT_TRUE(empty.Find(LoginBonusRankType::General).empty());
}

TEST(BarLevelTable, FindFromExp) {
    BarLevelTable table;
    // Out of order on purpose: the look-ups go by level.
    table.rows = {{2, 30, {}, {}}, {0, 10, {}, {}}, {1, 20, {}, {}}};
    struct Case {
        int exp;
        int level;
    };
    // The answer is the highest level whose required experience has been reached: 19 is short of
    // 20 and stays at level 0, while 20 gives level 1. Below the smallest requirement, as with 0
    // and 9, the lowest level is returned instead of null.
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 0}, Case{19, 0}, Case{20, 1},
                          Case{29, 1}, Case{30, 2}, Case{1000000, 2}}) {
        SCOPED_TRACE(c.exp);
        ASSERT_NE(table.FindFromExp(c.exp), nullptr);
        EXPECT_EQ(table.FindFromExp(c.exp)->level, c.level);
    }
    // The two lists run in parallel: entry i of both belongs to the same row once rows are sorted
    // by level, whatever their order in the table.
    EXPECT_EQ(table.sortedBarLevelMasterIndex2Level(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(table.sortedBarLevelMasterIndex2Exp(), (std::vector<int32_t>{10, 20, 30}));
}

TEST(BarLevelTable, FindByLevelAndEmptyTable) {
    BarLevelTable table;
    table.rows = {{3, 30, {1}, {2}}, {1, 10, {}, {}}};
    EXPECT_EQ(table.Find(3)->requiredExperience, 30);
    // Level 2 falls between the existing 1 and 3, and 4 is above both. Neither is replaced by a
    // neighbour, in contrast to the search by experience.
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_EQ(table.Find(4), nullptr);

    BarLevelTable empty;
    // An empty table is the case where the search by experience does give null, so callers need to
    // check the result.
    EXPECT_EQ(empty.FindFromExp(5), nullptr);
    EXPECT_EQ(empty.Find(0), nullptr);
}

TEST(MainGoalTable, GoalAreaIsTheAreaOfItsBoss) {
    auto table = TableFromJson<MainGoalTable>(
        R"({"rows":[{"mainGoalIndex":0,"bossIndex":0,"routeType":1},{"mainGoalIndex":1,"bossIndex":4,"routeType":2}]})");
    // A boss stands in every tenth area.
    EXPECT_EQ(table[0].areaIndex(), 9);
    // With zero-based areas the formula is (bossIndex + 1) * 10 - 1, so boss 4 gives 49. The
    // goal's own index, 1, plays no part.
    EXPECT_EQ(table[1].areaIndex(), 49);
    EXPECT_EQ(table[1].routeType, AcquisitionRouteType::Hard);
}

}  // namespace
}  // namespace solvane
