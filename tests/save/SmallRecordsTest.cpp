/*
 * Checks four small records: the debug switches, the date of the last loss of focus, the daily
 * flags and the chest being opened. The debug tests depend on the GameConfig that Mgr points to,
 * and the date tests on a fake server whose time counts only once it is marked as fetched. Fields
 * are compared both directly and after a trip through JSON or a file, which shows what is stored
 * and what is worked out when asked.
 */
#include <gtest/gtest.h>

#include "FakeServer.h"
#include "SaveTestFixture.h"
#include "engine/Log.h"
#include "masterdata/GameConfig.h"
#include "save/DailyData.h"
#include "save/DebugData.h"
#include "save/LastUnforcusData.h"
#include "save/SaveFileUtils.h"

using namespace solvane;

class SmallRecordsTest : public SaveTest {
protected:
    void TearDown() override {
        // Tests give Mgr the address of a GameConfig on their own stack, which is gone by now.
        // Without this line a later test would start with that old pointer, and the check without
        // any settings needs a null one.
        Mgr::SetConfig(nullptr);
        SaveTest::TearDown();
    }
    // Reads into an object the caller supplies, so a test can fill it beforehand and see whether
    // loading replaces old values.
    template <class R>
    void RoundTrip(const R& from, R& to) {
        SaveFileUtils::FromJson(SaveFileUtils::ToJson(from, platform::EncryptionType::None), to,
                                platform::EncryptionType::None);
    }
};

TEST_F(SmallRecordsTest, DebugSwitchesActOnlyInADevelopmentBuild) {
    DebugData debug;
    debug.debug = debug.autoQuestUp = debug.autoPlayerLevelUp = debug.forceDailyBonus = true;
    debug.nextDrawUniqueSoldierMasterIndexes = std::vector<std::int32_t>{4, 5, 6};

    // No build settings at all counts as a release build.
    EXPECT_FALSE(debug.IsForceDailyBonus());

    GameConfig config;
    Mgr::SetConfig(&config);
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        // Mgr holds the address of config, so changing the field is enough and SetConfig need not
        // be called again.
        config.development = development;
        EXPECT_EQ(debug.IsForceDailyBonus(), development);
        EXPECT_EQ(debug.IsDebug(), development);
        EXPECT_EQ(debug.IsAutoQuestUp(), development);
        EXPECT_EQ(debug.IsAutoPlayerLevelUp(), development);
        EXPECT_EQ(debug.HasNextDrawUniqueSoldier(), development);
    }

    // A release build keeps the switches in the file it writes.
    config.development = false;
    DebugData back;
    RoundTrip(debug, back);
    EXPECT_TRUE(back.forceDailyBonus);
    EXPECT_TRUE(back.debug);
    ASSERT_TRUE(back.nextDrawUniqueSoldierMasterIndexes.has_value());
    EXPECT_EQ(*back.nextDrawUniqueSoldierMasterIndexes, (std::vector<std::int32_t>{4, 5, 6}));
    // The switch was loaded as true, yet the question is still answered by the build setting,
    // which is false here.
    EXPECT_FALSE(back.IsForceDailyBonus());
}

TEST_F(SmallRecordsTest, NextDrawNeedsExactlyThreeRows) {
    GameConfig config;
    config.development = true;
    Mgr::SetConfig(&config);
    DebugData debug;
    EXPECT_FALSE(debug.HasNextDrawUniqueSoldier());  // missing
    for (std::size_t n : {0u, 2u, 3u, 4u}) {
        SCOPED_TRACE(n);
        debug.nextDrawUniqueSoldierMasterIndexes = std::vector<std::int32_t>(n, 1);
        EXPECT_EQ(debug.HasNextDrawUniqueSoldier(), n == 3);
    }
    // A missing list stays missing through the file.
    DebugData none, back;
    // Filled beforehand so that the load has to clear the list; leaving the old value in place
    // would fail the check below.
    back.nextDrawUniqueSoldierMasterIndexes = std::vector<std::int32_t>{1, 2, 3};
    RoundTrip(none, back);
    EXPECT_FALSE(back.nextDrawUniqueSoldierMasterIndexes.has_value());
}

TEST_F(SmallRecordsTest, UnfocusDateIsStampedOnlyWithServerTime) {
    FakeServer server;
    LastUnforcusData last;
    last.Setup();
    EXPECT_EQ(last.LastUnfocusDate(), DateTime::MinValue);

    server.now = DateTime(2026, 5, 1, 10, 0, 0, DateTimeKind::Local);
    // The server already has a time, but fetched is still false, so the call neither stamps the
    // date nor writes the file, even though saving was asked for.
    last.UpdateLastUnfocusDate(true);  // not fetched yet
    EXPECT_EQ(last.LastUnfocusDate(), DateTime::MinValue);
    EXPECT_FALSE(Exists("last.es3"));

    server.fetched = true;
    // The argument decides only about saving: with false the date changes in memory and no file
    // appears.
    last.UpdateLastUnfocusDate(false);
    EXPECT_EQ(last.LastUnfocusDate(), server.now);
    EXPECT_FALSE(Exists("last.es3"));  // not asked to save

    server.now = DateTime(2026, 5, 1, 11, 0, 0, DateTimeKind::Local);
    last.UpdateLastUnfocusDate(true);
    EXPECT_TRUE(Exists("last.es3"));
    EXPECT_FALSE(Exists("last.es3.bac"));  // written without a backup copy
    LastUnforcusData read;
    read.Setup();
    read.Load(true);
    EXPECT_EQ(read.LastUnfocusDate(), server.now);
}

TEST_F(SmallRecordsTest, ForcedUnfocusDateSkipsExactlyOneUpdate) {
    FakeServer server;
    server.fetched = true;
    server.now = DateTime(2026, 5, 2, 9, 0, 0, DateTimeKind::Local);
    LastUnforcusData last;
    last.Setup();
    const DateTime past(2026, 5, 1, 21, 0, 0, DateTimeKind::Local);
    // Stores the given date, saves it at once and arms the skip for the next update.
    last.Debug_UpdateLastUnfocusDateForce(past);
    EXPECT_TRUE(Exists("last.es3"));

    engine::LogCapture log;
    last.UpdateLastUnfocusDate(true);
    EXPECT_TRUE(log.Contains(LastUnforcusData::kSkipMessage));
    EXPECT_EQ(last.LastUnfocusDate(), past);
    // The skipped call used up the flag, so this one stamps the server's time again.
    last.UpdateLastUnfocusDate(true);
    EXPECT_EQ(last.LastUnfocusDate(), server.now);

    // The skip flag is not saved: a restart does not skip.
    LastUnforcusData read;
    read.Setup();
    read.Load(true);
    EXPECT_FALSE(read.skipNextUpdate);
}

TEST_F(SmallRecordsTest, RecommendationFlagsAreBoundedByTheirList) {
    DailyData daily;
    ASSERT_EQ(daily.recommendType2Shown.size(), 14u);
    daily.SetRecommendShown(RecommendType::Unique);
    daily.SetRecommendShown(RecommendType::Discount);  // 64: no entry, ignored
    // Negative values are ignored like those past the end, and neither kind makes the list grow.
    daily.SetRecommendShown(static_cast<RecommendType>(-1));
    EXPECT_TRUE(daily.IsRecommendShown(RecommendType::Unique));
    EXPECT_FALSE(daily.IsRecommendShown(RecommendType::Discount));
    EXPECT_FALSE(daily.IsRecommendShown(static_cast<RecommendType>(-1)));
    EXPECT_FALSE(daily.IsRecommendShown(RecommendType::None));
    EXPECT_EQ(daily.recommendType2Shown.size(), 14u);

    // A short list from an older file grows; a longer one is kept.
    daily.recommendType2Shown = {true, false, true};
    daily.Validate();
    EXPECT_EQ(daily.recommendType2Shown.size(), 14u);
    // LongTap is among the flags set in the short list, so growing has to keep the existing
    // entries and add false ones behind them.
    EXPECT_TRUE(daily.IsRecommendShown(RecommendType::LongTap));
    daily.recommendType2Shown.assign(20, true);
    daily.Validate();
    EXPECT_EQ(daily.recommendType2Shown.size(), 20u);

    daily.isBuyDailyPack = daily.drawnFreeAbility = daily.isRecieveTimeAttackDailyReward = true;
    // Reset also brings the list of 20 back to 14 entries, which Validate does not do.
    daily.Reset();
    EXPECT_FALSE(daily.isBuyDailyPack || daily.drawnFreeAbility ||
                 daily.isRecieveTimeAttackDailyReward);
    EXPECT_EQ(daily.recommendType2Shown, std::vector<bool>(14, false));
}

TEST_F(SmallRecordsTest, OpeningChestRemembersTheDrawUntilReset) {
    OpeningChestData chest;
    EXPECT_EQ(static_cast<std::int32_t>(chest.type), -1);
    chest.Unlock();
    chest.PreOpenChest(ChestGroupType::AF, 7, 12345);
    EXPECT_FALSE(chest.unlocked);  // a new opening starts locked
    // PreOpenChest cleared the flag, so it is set again to give the round trip a true value to
    // carry.
    chest.Unlock();

    nlohmann::json j = nlohmann::json::object();
    chest.WriteFields(j);
    OpeningChestData back;
    back.ReadFields(j);
    EXPECT_EQ(back.groupType, ChestGroupType::AF);
    EXPECT_EQ(static_cast<std::int32_t>(back.type), 7);
    EXPECT_EQ(static_cast<std::int32_t>(back.seed), 12345);
    EXPECT_TRUE(back.unlocked);

    // Only the group falls back to a default; an unknown number must not make the whole read fail.
    j["groupType"] = 99;  // damaged: read as the default group
    back.ReadFields(j);
    EXPECT_EQ(back.groupType, ChestGroupType::Material);

    back.Reset();
    // A type of -1 means that no chest is being opened, the same state as a new object.
    EXPECT_EQ(static_cast<std::int32_t>(back.type), -1);
    EXPECT_EQ(static_cast<std::int32_t>(back.seed), 0);
    EXPECT_FALSE(back.unlocked);
}
