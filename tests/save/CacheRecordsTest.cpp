/*
 * Checks the cached record with its daily missions, chest and secret boss counts, and the missions
 * of limited bosses. Data read from JSON passes through Validate, which replaces what cannot be
 * used and keeps the values beside it, so one damaged field does not cost the player the rest.
 * Some limits come from the master tables, which a test must fill before validating. Round trips
 * through the file close the main cases.
 */
#include <gtest/gtest.h>

#include "RecordTablesFixture.h"
#include "save/CachedData.h"
#include "save/DailyMissionData.h"
#include "save/LimitedBossData.h"
#include "save/SaveFileUtils.h"

using namespace solvane;

class CacheRecordsTest : public RecordTest {};

TEST_F(CacheRecordsTest, DailyMissionValuesByMissionId) {
    DailyMissionData daily;
    daily.tap = 12;
    daily.quest = 3;
    daily.cooking = 2;
    daily.ads = 1;
    struct Case {
        int playTime, missionId, expected;
    };
    // Missions 0 to 3 return their own counters. Mission 4 gives play time in whole minutes,
    // rounded down: 119 s is 1, 59 s is 0 and 3600 s is 60.
    for (const Case& c : {Case{0, 0, 12}, Case{0, 1, 3}, Case{0, 2, 2}, Case{0, 3, 1},
                          Case{119, 4, 1}, Case{59, 4, 0}, Case{3600, 4, 60}}) {
        SCOPED_TRACE(::testing::Message() << c.missionId << " at " << c.playTime);
        daily.playTime = c.playTime;
        EXPECT_EQ(daily.GetValue(c.missionId), c.expected);
    }
    using S = MissionStatusType;
    // Mission 5 counts the earlier missions whose reward was received. Among the first five those
    // are 0, 1 and 3, so the value is 3; mission 2 is completed but not yet received and adds
    // nothing.
    const S statuses[] = {S::Received, S::Received,     S::Completed,
                          S::Received, S::NotCompleted, S::Received};
    for (int i = 0; i < 6; ++i) daily.UpdateStatus(i, statuses[i]);
    EXPECT_EQ(daily.GetValue(5), 3);  // the sixth mission's own state does not count
    EXPECT_EQ(daily.GetValue(99), 3);

    daily.UpdateStatus(6, S::Received);  // outside: ignored
    // Reading outside the six entries gives NotCompleted on both sides, so callers need no range
    // check of their own.
    EXPECT_EQ(daily.GetStatus(6), S::NotCompleted);
    EXPECT_EQ(daily.GetStatus(-1), S::NotCompleted);
    daily.Reset();
    EXPECT_EQ(daily.GetValue(0), 0);
    EXPECT_EQ(daily.GetValue(5), 0);
    // Reset leaves a list of six entries rather than an empty one, which keeps the length that
    // validation demands.
    EXPECT_EQ(daily.Status(), std::vector<S>(6, S::NotCompleted));
}

// The list must have exactly six entries. With five, seven or null, the whole list is replaced by
// NotCompleted instead of being padded or cut, and Validate returns false to report the repair.
// The stored number 2 stands for Received, which is how the valid case shows that its list was
// kept.
TEST_F(CacheRecordsTest, ADailyStatusListOfTheWrongLengthIsReplaced) {
    struct Case {
        Json status;
        bool valid;
    };
    for (const Case& c : {Case{Json::array({2, 2, 1, 2, 0}), false},
                          Case{Json::array({2, 2, 1, 2, 0, 1, 1}), false}, Case{nullptr, false},
                          Case{Json::array({2, 2, 1, 2, 0, 1}), true}}) {
        SCOPED_TRACE(c.status.dump());
        CachedData cached;
        cached.FromJson({{"dailyMission", {{"status", c.status}, {"tap", 4}}}});
        EXPECT_EQ(cached.Validate(), c.valid);
        ASSERT_EQ(cached.dailyMission.Status().size(), 6u);
        EXPECT_EQ(cached.dailyMission.GetStatus(0),
                  c.valid ? MissionStatusType::Received : MissionStatusType::NotCompleted);
        EXPECT_EQ(cached.dailyMission.GetValue(0), 4);  // counters are kept
    }
}

TEST_F(CacheRecordsTest, SecretBossDefinitionsByDungeonAndStage) {
    CachedData cached;
    cached.DecreaseSecretBossDef(GameModeType::Normal, 1, -1);
    // Decreasing a count that does not exist leaves 0 and not -1.
    EXPECT_EQ(cached.GetSecretBossDefSize(GameModeType::Normal, 1, -1), 0);

    // 902005: dungeon 900 + Hard, stage 5; the reward id's kind digits are dropped.
    const int rewardId = 706 * 1000000 + 902005;
    cached.AddSecretBossDef(rewardId, 3);
    EXPECT_EQ(cached.GetSecretBossDefSize(GameModeType::Hard, 5, -1), 3);
    // Both ways of asking meet at one entry: 706902005 loses its leading 706, and the remaining
    // 902005 splits into dungeon 902 and stage 5.
    EXPECT_EQ(cached.GetSecretBossDefSize(rewardId), 3);
    EXPECT_EQ(cached.GetSecretBossDefSize(GameModeType::Hard, 5, 2),
              0);  // an event stage is another dungeon
    cached.DecreaseSecretBossDef(GameModeType::Hard, 5, -1);
    EXPECT_EQ(cached.GetSecretBossDefSize(GameModeType::Hard, 5, -1), 2);

    cached.SetAchievementLevel(AchievementCategory::AFCount, 4);
    EXPECT_EQ(cached.GetAchievementLevel(AchievementCategory::AFCount), 4);
    EXPECT_EQ(cached.GetAchievementLevel(AchievementCategory::HardDepth), 0);
}

// With four rows the valid chest types are 0 to 3, so 4 is the first one rejected and 3 the last
// one kept. A rejected type becomes -1, the value for no chest, and the seed is left as it was.
TEST_F(CacheRecordsTest, LoadRepairsTheModeAndAChestBeyondTheTable) {
    master().chestSampleTable.rows.resize(4);
    struct Case {
        int chestType, expected;
    };
    for (const Case& c : {Case{4, -1}, Case{99, -1}, Case{3, 3}, Case{-1, -1}}) {
        SCOPED_TRACE(c.chestType);
        CachedData cached;
        cached.FromJson(
            {{"currentMode", -1}, {"openingChest", {{"type", c.chestType}, {"seed", 77}}}});
        cached.Validate();
        EXPECT_EQ(cached.currentMode, GameModeType::Normal);
        EXPECT_EQ(static_cast<std::int32_t>(cached.openingChest.type), c.expected);
        EXPECT_EQ(static_cast<std::int32_t>(cached.openingChest.seed), 77);
    }
    CachedData hard;
    hard.FromJson({{"currentMode", 2}, {"nextModeAfterRebirth", 40}});
    hard.Validate();
    EXPECT_EQ(hard.currentMode, GameModeType::Hard);
    // The two modes have different fallbacks: an unusable current mode becomes Normal, since the
    // game needs one to run in, while an unknown next mode becomes None.
    EXPECT_EQ(hard.nextModeAfterRebirth, GameModeType::None);
}

TEST_F(CacheRecordsTest, CachedRecordRoundTripsThroughItsFile) {
    CachedData cached;
    cached.Setup();
    cached.Validate();
    EXPECT_FALSE(cached.HasSuspendStory());
    EXPECT_EQ(cached.nextModeAfterRebirth, GameModeType::None);
    EXPECT_EQ(static_cast<std::int32_t>(cached.currentEventId), -1);
    cached.playingStoryKey = "story_07";
    cached.currentMode = GameModeType::Labyrinth;
    cached.currentEventId = 2;
    cached.readNewsSet.insert("n1");
    cached.clickLinkSet.insert("https://example.invalid/a");
    cached.receivedLinkRewardSet.insert("r");
    // The ids are deliberately not sorted, so finding 3 first after loading shows that the list
    // keeps its order.
    cached.unlockedCharacterGachaList = {CryptoInt(3), CryptoInt(1)};
    cached.dailyMission.playTime = 125;
    cached.dailyData.SetRecommendShown(RecommendType::Artifact);
    cached.openingChest.PreOpenChest(ChestGroupType::Event, 1, 99);
    cached.isAfterDead = true;
    cached.AddSecretBossDef(902005, 2);
    cached.Save(false);

    CachedData read;
    read.Setup();
    read.Load(true);
    EXPECT_TRUE(read.Validate());
    EXPECT_TRUE(read.HasSuspendStory());
    EXPECT_EQ(read.currentMode, GameModeType::Labyrinth);
    EXPECT_EQ(static_cast<std::int32_t>(read.currentEventId), 2);
    EXPECT_TRUE(read.readNewsSet.contains("n1"));
    EXPECT_TRUE(read.clickLinkSet.contains("https://example.invalid/a"));
    EXPECT_TRUE(read.receivedLinkRewardSet.contains("r"));
    ASSERT_EQ(read.unlockedCharacterGachaList.size(), 2u);
    EXPECT_EQ(static_cast<std::int32_t>(read.unlockedCharacterGachaList[0]), 3);
    // The 125 s of play time come back as 2 whole minutes.
    EXPECT_EQ(read.dailyMission.GetValue(4), 2);
    EXPECT_TRUE(read.dailyData.IsRecommendShown(RecommendType::Artifact));
    EXPECT_EQ(read.openingChest.groupType, ChestGroupType::Event);
    EXPECT_EQ(static_cast<std::int32_t>(read.openingChest.seed), 99);
    EXPECT_TRUE(read.isAfterDead);
    // The definition was added without the leading kind digits and is found under the same dungeon
    // and stage.
    EXPECT_EQ(read.GetSecretBossDefSize(GameModeType::Hard, 5, -1), 2);

    // Missing parts of an older or damaged file come back new.
    CachedData partial;
    partial.FromJson({{"dailyMission", nullptr},
                      {"dailyData", nullptr},
                      {"openingChest", nullptr},
                      {"readNewsSet", nullptr}});
    // A part that is null as a whole is simply made new and does not count as damage, so Validate
    // returns true. A null status list inside an existing daily mission does make it false.
    EXPECT_TRUE(partial.Validate());
    // The new daily data already holds an entry for each of 14 recommend types instead of starting
    // empty.
    EXPECT_EQ(partial.dailyData.recommendType2Shown.size(), 14u);
    EXPECT_EQ(static_cast<std::int32_t>(partial.openingChest.type), -1);
    EXPECT_TRUE(partial.readNewsSet.empty());
}

TEST_F(CacheRecordsTest, LimitedBossMissionsAreMadeForANewBoss) {
    LimitedBossData bosses;
    bosses.Setup();
    LimitedMissionData* missions = nullptr;
    // Only a lookup that finds the boss sets the pointer; asking for an unknown boss makes no
    // missions.
    EXPECT_FALSE(bosses.TryGetLimitedMission("dragon", missions));
    EXPECT_EQ(missions, nullptr);

    bosses.IncrementMissionValue("dragon", MissionCategory::LimitedDefeatBoss, 2);
    ASSERT_TRUE(bosses.TryGetLimitedMission("dragon", missions));
    EXPECT_EQ(missions->GetValue(MissionCategory::LimitedDefeatBoss), 2.0);
    bosses.IncrementMissionValue("dragon", MissionCategory::LimitedDefeatBoss, 3);
    // The increment adds to the stored value, 2 + 3 = 5, and the pointer obtained before it still
    // sees the result.
    EXPECT_EQ(missions->GetValue(MissionCategory::LimitedDefeatBoss), 5.0);
    missions->UpdateLevel(MissionCategory::LimitedDefeatBoss, 2);
    missions->UpdateStatus(MissionCategory::LimitedDefeatBoss, MissionStatusType::Completed);
    bosses.Save(false);

    LimitedBossData read;
    read.Setup();
    read.Load(true);
    // Until this lookup the pointer refers to the missions of the first record, so the checks
    // below would prove nothing about the file without it.
    ASSERT_TRUE(read.TryGetLimitedMission("dragon", missions));
    EXPECT_EQ(missions->GetValue(MissionCategory::LimitedDefeatBoss), 5.0);
    EXPECT_EQ(missions->GetLevel(MissionCategory::LimitedDefeatBoss), 2);
    EXPECT_EQ(missions->GetStatus(MissionCategory::LimitedDefeatBoss),
              MissionStatusType::Completed);
}
