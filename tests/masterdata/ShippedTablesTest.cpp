// Every table the game ships loads cleanly and keeps the rules its look-ups rely on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "masterdata/AchievementTable.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/DailyMissionTable.h"
#include "masterdata/LeaderboardTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/NormalMissionTable.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/TimeAttackRewardTable.h"

namespace solvane {
namespace {

TEST(ShippedTables, MissionAndRankingTablesLoadWithoutErrors) {
    engine::LogCapture log;
    auto normal = LoadTable<NormalMissionTable>();
    normal.CreateCache();
    auto achievements = LoadTable<AchievementTable>();
    achievements.CreateCache();
    EXPECT_GT(LoadTable<DailyMissionTable>().Count(), 0);
    EXPECT_GT(LoadTable<LeaderboardTable>().Count(), 0);
    EXPECT_GT(LoadTable<LoginBonusTable>().Count(), 0);
    EXPECT_GT(LoadTable<TimeAttackRewardTable>().Count(), 0);
    EXPECT_GT(LoadTable<TimeAttackRewardTable>(TimeAttackRewardTable::HardAssetKey).Count(), 0);
    EXPECT_EQ(log.Errors(), 0);

    auto ranks = LoadTable<RecordTotalRankTable>();
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) {
        return a.totalSoulValue < b.totalSoulValue;
    }));
    auto bar = LoadTable<BarLevelTable>();
    const auto& exps = bar.sortedBarLevelMasterIndex2Exp();
    EXPECT_TRUE(std::is_sorted(exps.begin(), exps.end()));
}

}  // namespace
}  // namespace solvane
