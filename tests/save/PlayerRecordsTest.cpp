/*
 * Covers the player's lasting record (PlayData with its flags, soldiers and statistics) and the
 * record of a single run (OnePlayData with its quests, roster, items and dungeon position). Many
 * tests edit a valid JSON document, load it and check what Validate made of it; others call the
 * mutating methods directly and check return values and limits. The save tests compare whole
 * documents or live state across two record objects. List lengths and valid ids come from the
 * fixture's master tables, so rows added in a test must be in place before the record is loaded.
 */
#include <gtest/gtest.h>

#include "RecordTablesFixture.h"
#include "engine/Log.h"
#include "save/ElapsedTime.h"
#include "save/FlagData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordFields.h"
#include "save/SavePasswords.h"
#include "save/SessionData.h"

using namespace solvane;
using platform::SaveFile;

namespace {

class PlayDataTest : public RecordTest {
protected:
    // A record of the current format with some fields replaced, loaded and validated.
    std::unique_ptr<PlayData> LoadWith(const std::function<void(Json&)>& edit) {
        // Starting from a complete document means that only the edited fields can differ from a
        // fresh record. The result of Validate is ignored here, because callers pass values that
        // need repair and check the fields themselves.
        PlayData written;
        written.Setup();
        Json doc = written.ToJson();
        edit(doc);
        auto loaded = std::make_unique<PlayData>();
        loaded->Setup();
        loaded->FromJson(doc);
        loaded->Validate();
        return loaded;
    }
};

// The guaranteed length is a minimum of 80, while a new record has 81 entries. A loaded list of 40
// is padded with zeros up to 80, not 81, and the 81 entries of the fresh record survive Validate.
TEST_F(PlayDataTest, ChestListKeepsEveryKindAndIsRepairedToTheGuaranteedLength) {
    PlayData fresh;
    EXPECT_EQ(fresh.chestType2Number.size(), 81u);
    fresh.Validate();
    EXPECT_EQ(fresh.chestType2Number.size(), 81u) << "a longer list is never shortened";

    auto loaded = LoadWith([](Json& doc) {
        Json list = Json::array();
        for (int i = 0; i < 40; ++i) list.push_back(i == 3 ? -3 : 2);
        doc["chestType2Number"] = list;
    });
    ASSERT_EQ(loaded->chestType2Number.size(), 80u);
    EXPECT_EQ(loaded->chestType2Number[3], 0) << "a negative count becomes 0";
    EXPECT_EQ(loaded->chestType2Number[39], 2);
    EXPECT_EQ(loaded->chestType2Number[40], 0);
    EXPECT_EQ(loaded->chestType2Number[79], 0);
}

// Two idle values are in use. Skill, quest and unique timers rest at -1, so -7 and -2 become -1
// while 0 and 25 are real times and stay. timeAttackMilisec and an event's gemElapsedMillisecs
// rest at 0, so -4 and -1 become 0.
TEST_F(PlayDataTest, TimersAreRepairedToTheirIdleValue) {
    auto loaded = LoadWith([](Json& doc) {
        doc["skillId2elapsedMillisecs"] = Json::array({-7, -1, 0, 25});
        doc["questElapsedMillisec"] = -7;
        doc["uniqueReviveMilliSec"] = -2;
        doc["uniqueSortieMilliSec"] = 5;
        doc["timeAttackMilisec"] = -4;
    });
    EXPECT_EQ(loaded->skillId2elapsedMillisecs[0], -1);
    EXPECT_EQ(loaded->skillId2elapsedMillisecs[1], -1);
    EXPECT_EQ(loaded->skillId2elapsedMillisecs[2], 0);
    EXPECT_EQ(loaded->skillId2elapsedMillisecs[3], 25);
    EXPECT_EQ(loaded->questElapsedMillisec, -1);
    EXPECT_EQ(loaded->uniqueReviveMilliSec, -1);
    EXPECT_EQ(loaded->uniqueSortieMilliSec, 5);
    EXPECT_EQ(loaded->timeAttackMilisec, 0);
    EXPECT_EQ(loaded->eventId2data[0].gemElapsedMillisecs, 0) << "a new event's -1 becomes 0";
}

TEST_F(PlayDataTest, AddChestRejectsKindsOutsideTheList) {
    PlayData play;
    engine::LogCapture log;
    EXPECT_FALSE(play.AddChest(-1, 5));
    EXPECT_EQ(log.Errors(), 0) << "-1 is the silent none";
    // A new list has 81 entries, so 81 is the first index past its end.
    EXPECT_FALSE(play.AddChest(81, 1));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("PlayData.AddChest: 不正な chestType: 81"));
    EXPECT_TRUE(play.AddChest(4, 2));
    EXPECT_EQ(play.GetChestNumber(ChestSampleType(4)), 2);
    // A lookup outside the list answers -1, which tells an unknown kind apart from a known kind
    // with a count of 0.
    EXPECT_EQ(play.GetChestNumber(ChestSampleType(90)), -1);
}

TEST_F(PlayDataTest, EventEntriesOutsideTheListAreLoggedAndSkipped) {
    // The table names an event id the saved list has no entry for: the load goes on.
    GameEventMaster far;
    far.eventId = 9;
    // The list holds four entries, so indexes 0 to 3 are valid and neither the table's 9 nor the 7
    // used below has one. The row is added before the load so that the record meets it while it is
    // being built.
    master().gameEventTable.rows.push_back(far);
    engine::LogCapture log;
    auto loaded = LoadWith([](Json&) {});
    EXPECT_GT(log.Errors(), 0);
    EXPECT_EQ(loaded->eventId2data.size(), 4u);
    EXPECT_EQ(loaded->GetEventMaxDepth(7), 0);
    loaded->UpdateEventMaxDepth(7, 100);  // logged, changes nothing, does not crash
}

TEST_F(PlayDataTest, ArtifactsAndPurchases) {
    PlayData play;
    EXPECT_EQ(play.DecreaseArtifact(301000001), 0);
    EXPECT_EQ(play.GetArtifactNum(), 1) << "a decrease writes the key even when it was missing";
    // The third argument is a cap on the total. Seven are held after this call; adding one with a
    // cap of 5 then gives min(8, 5) = 5, so a lower cap can also reduce what is held.
    play.AddArtifact(301000002, 7, 99);
    EXPECT_EQ(play.AddArtifact(301000002, 1, 5), 5);
    // Only the first purchase of an id returns true; the repeat reports that it was already
    // recorded.
    EXPECT_TRUE(play.OnPurchased(12));
    EXPECT_FALSE(play.OnPurchased(12));
    EXPECT_TRUE(play.IsPurchased(12));
}

TEST_F(PlayDataTest, LifetimeStatistics) {
    PlayData play;
    EXPECT_EQ(play.playStats.GetValue(PlayStatsCategory::Rebirth), 0.0);
    // Reported twice on purpose: a maximum stays at 123.9, where a sum would double. Event id -1
    // then reads this overall depth, cut to the whole number 123.
    play.playStats.UpdateMaxValue(PlayStatsCategory::MaxDepth, 123.9);
    play.playStats.UpdateMaxValue(PlayStatsCategory::MaxDepth, 123.9);
    EXPECT_EQ(play.GetEventMaxDepth(-1), 123);
}

TEST_F(PlayDataTest, LimitedPacksWithoutADateDisappearAtLoad) {
    auto loaded = LoadWith([](Json& doc) {
        // The map is stored as an array of key and value pairs. DateTime::MinValue stands for no
        // date, so pack 5 is dropped and pack 6 is kept.
        doc["limitedPackDate"] = Json::array(
            {Json::array({5, DateTime::MinValue}), Json::array({6, DateTime(2026, 1, 4)})});
    });
    EXPECT_EQ(loaded->limitedPackDate.size(), 1u);
    EXPECT_TRUE(loaded->limitedPackDate.contains(CryptoInt(6)));
}

TEST_F(PlayDataTest, SavedReloadedAndSavedAgainWritesTheSameDocument) {
    PlayData play;
    play.Setup();
    play.Validate();
    play.gem = BigInteger(1234.0);
    play.AddArtifact(301000002, 3, 9);
    play.flag.SetOn(FlagType::Stage1Clear);
    play.flag.AddIAPItemId("gift-1");
    play.mission.IncrementValue(MissionCategory::MonsterTap, 4);
    play.playerIndex2data[1].AddAbility(302001001, 1, 5);
    play.SaveImpl(false);
    // The file is read without going through PlayData, and before the second record saves, so this
    // copy is what the first save really wrote.
    const Json first = SaveFile::Load(
        "data", platform::SaveSettings{play.FilePath(), platform::EncryptionType::AES,
                                       SavePasswords::Current()});

    PlayData again;
    again.Setup();
    again.Load(false);
    again.Validate();
    again.SaveImpl(false);
    EXPECT_EQ(SaveFile::Load("data",
                             platform::SaveSettings{again.FilePath(), platform::EncryptionType::AES,
                                                    SavePasswords::Current()}),
              first);
    // Equal documents alone would not show a field that is lost in both saves, so the values are
    // also read back from the record.
    EXPECT_EQ(again.gem, BigInteger(1234.0));
    EXPECT_TRUE(again.flag.IsTrue(FlagType::Stage1Clear));
    EXPECT_TRUE(again.flag.ContainsIAPItemId("gift-1"));
    EXPECT_EQ(again.playerIndex2data[1].GetAbilityLevel(302001001), 1);
}

TEST_F(PlayDataTest, HostileFileEndsValidAndBounded) {
    engine::LogCapture log;
    auto loaded = LoadWith([](Json& doc) {
        doc["chestType2Number"] = Json::array();
        // Far more entries than a list may hold. The load cuts them to kMaxSavedEntries and logs a
        // warning instead of failing.
        for (int i = 0; i < 150000; ++i) doc["chestType2Number"].push_back(1);
        // A null object is tolerated and replaced by a new one, unlike the value of the wrong kind
        // at the end of this test, which throws.
        doc["flag"] = nullptr;
        doc["playerIndex2data"] = Json::array({nullptr});
        doc["mission"] = nullptr;
    });
    EXPECT_LE(loaded->chestType2Number.size(), kMaxSavedEntries);
    EXPECT_GT(log.Warnings(), 0);
    EXPECT_EQ(loaded->playerIndex2data.size(), 4u);
    EXPECT_TRUE(loaded->flag.IsTrue(FlagType::UnlockMenuPowerUp))
        << "a missing flag object is created new";
    // A field of the wrong kind fails the load as a damaged file does.
    PlayData bad;
    Json doc = bad.ToJson();
    doc["chestType2Number"] = "many";
    EXPECT_ANY_THROW(bad.FromJson(doc));
}

// --- flags -----------------------------------------------------------------------------------

class FlagDataTest : public RecordTest {};

TEST_F(FlagDataTest, NewRecordOpensThePowerUpAndSoldierMenusOnly) {
    FlagData flags;
    EXPECT_TRUE(flags.IsMenuUnlocked(MenuType::PowerUp));
    EXPECT_TRUE(flags.IsMenuUnlocked(MenuType::Soldier));
    EXPECT_FALSE(flags.IsMenuUnlocked(MenuType::Quest));
    EXPECT_FALSE(flags.IsMenuUnlocked(MenuType::None));
    EXPECT_EQ(flags.flags.size(), 2u);
    // The shop needs no flag, while the bar opens only once its own flag is set. Setting that flag
    // must not open the seasonal shop.
    EXPECT_TRUE(flags.IsRebirthMenuUnlocked(AfterDeadMenuType::AfterDeadShop));
    flags.SetOn(FlagType::UnlockMenuBar);
    EXPECT_TRUE(flags.IsRebirthMenuUnlocked(AfterDeadMenuType::Bar));
    EXPECT_FALSE(flags.IsRebirthMenuUnlocked(AfterDeadMenuType::SeasonalShop));
}

TEST_F(FlagDataTest, MissingFlagSetLoadsEmpty) {
    FlagData flags;
    Json doc = Json::object();
    flags.WriteFields(doc);
    // Only the inner set is null here. When the whole flag object is null, a new object with its
    // default flags is created; a present object with a null set ends up with no flags at all.
    doc["flags"] = nullptr;
    FlagData loaded;
    loaded.ReadFields(doc);
    loaded.Validate();
    EXPECT_TRUE(loaded.flags.empty()) << "the two construction defaults are not restored";
}

TEST_F(FlagDataTest, FirstDefeatsPerRoute) {
    FlagData flags;
    // The stored value records a defeat, while IsFirstDefeat answers whether the next one would
    // still be the first. After this call the Normal list answers false for index 2, and the
    // untouched Hard list still answers true.
    EXPECT_TRUE(flags.SetFirstDefeat(2, AcquisitionRouteType::Normal, true));
    EXPECT_FALSE(flags.SetFirstDefeat(2, AcquisitionRouteType::Normal, true));
    EXPECT_FALSE(flags.SetFirstDefeat(5, AcquisitionRouteType::Normal, true))
        << "index at the length";
    EXPECT_FALSE(flags.SetFirstDefeat(-1, AcquisitionRouteType::Hard, true));
    EXPECT_FALSE(flags.IsFirstDefeat(2, AcquisitionRouteType::NormalOrHard))
        << "a combined route reads the normal list";
    EXPECT_TRUE(flags.IsFirstDefeat(2, AcquisitionRouteType::Hard));
}

TEST_F(FlagDataTest, KindsThatCanNeitherBeDrawnNorAreUniqueAreSwitchedOffAtValidate) {
    FlagData flags;
    EXPECT_TRUE(flags.IsCharacterUnlocked(2)) << "appended with its first-unlock value";
    flags.Validate();
    EXPECT_FALSE(flags.IsCharacterUnlocked(2));
    EXPECT_TRUE(flags.IsCharacterUnlocked(0));
    EXPECT_EQ(flags.UnlockedCharactersCount(), 4);
    // The stamp marks real changes to the unlocks. Kind 0 is already on, so setting it again
    // returns false and must leave the stamp alone.
    const int stamp = flags.characterChangedFrameCount();
    EXPECT_FALSE(flags.SetCharacterUnlocked(0, true));
    EXPECT_EQ(flags.characterChangedFrameCount(), stamp);
    EXPECT_FALSE(flags.SetCharacterUnlocked(9, true));
}

// --- soldier growth ----------------------------------------------------------------------------

class SoldierDataTest : public RecordTest {};

TEST_F(SoldierDataTest, AbilityLevelsRiseFromEveryState) {
    struct Case {
        int state;
        int expected;
    };
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{4, 5}, Case{5, 5}}) {
        SoldierData soldier;
        // State 0 is the absence of an entry. For -1 an entry is first made with an amount of 0,
        // which SetFound then turns into the found state.
        if (c.state != 0) soldier.AddAbility(7, c.state == -1 ? 0 : c.state, 99);
        if (c.state == -1) soldier.SetFound(7);
        ASSERT_EQ(soldier.GetAbilityLevelInt(7), c.state);
        // One level from the found state gives 1, not -1 + 1 = 0: negative states are markers, not
        // amounts. At 5 the cap holds the level.
        EXPECT_EQ(soldier.AddAbility(7, 1, 5), c.expected) << "from state " << c.state;
    }
}

TEST_F(SoldierDataTest, AbilityStatesAndPoints) {
    SoldierData soldier;
    // Stored values below zero are states: -2 here, and -1 once found. GetAbilityLevelInt returns
    // them as they are, while GetAbilityLevel reports 0, so callers that calculate with levels
    // never see a marker.
    soldier.SetHidden(3, false);
    EXPECT_EQ(soldier.GetAbilityLevelInt(3), -2);
    EXPECT_EQ(soldier.GetAbilityLevel(3), 0);
    EXPECT_TRUE(soldier.IsAbilityFound(3));
    soldier.SetFound(3);
    EXPECT_EQ(soldier.GetAbilityLevelInt(3), -1);

    soldier.level = 150;
    soldier.ResetAp(0);
    EXPECT_EQ(soldier.ap, 201);
    soldier.level = 2'000'000'000;  // a damaged level: no long loop, no wrap
    soldier.ResetAp(0);
    EXPECT_EQ(soldier.ap, INT32_MAX);

    soldier.ap = 20;
    // A request for more points than there are fails but still uses up what is left: 20 becomes 0.
    EXPECT_FALSE(soldier.Consume(30));
    EXPECT_EQ(soldier.ap, 0);
    soldier.abilityAp = 5;
    // The argument is compared with abilityAp, and only a larger one succeeds. For 8 the
    // difference 8 - 5 = 3 is added to ap; for 3 nothing changes.
    EXPECT_FALSE(soldier.CheckAbilityAp(3));
    EXPECT_TRUE(soldier.CheckAbilityAp(8));
    EXPECT_EQ(soldier.ap, 3);
    EXPECT_EQ(SoldierData().MaxLevel(), 99);
}

// --- the run record ----------------------------------------------------------------------------

class RunRecordTest : public RecordTest {};

TEST_F(RunRecordTest, KeysAndNewRecordDefaults) {
    EXPECT_EQ(OnePlayDataEvent(12).Key(), "event12");
    EXPECT_EQ(OnePlayDataEvent().Key(), "event0");
    EXPECT_EQ(OneDefendPlayData().Key(), "defend");
    OnePlayData one;
    EXPECT_EQ(one.stats.coin, BigInteger(600));
    EXPECT_EQ(one.stats.skillStatus[0], SkillStatus::Locked);
    EXPECT_EQ(one.stats.powerUpLevels[0], 1);
    EXPECT_EQ(one.stats.sortieStatus, SkillStatus::CanUse);
    // The chest list stays unset until Validate creates it with 80 entries, so code that reads it
    // must run after Validate.
    EXPECT_FALSE(one.item.chestType2Number.has_value());
    one.Validate();
    EXPECT_EQ(one.item.chestType2Number->size(), 80u);
}

TEST_F(RunRecordTest, RunningQuestWithoutAnElapsedTimeIsStopped) {
    OnePlayData one;
    one.Setup();
    // A first Validate settles everything else, so the false result below can only come from the
    // quest fields set by hand.
    one.Validate();
    one.quest.questIndex2running = {true, false, false};
    one.quest.questIndex2endTime = {CryptoInt(-1), CryptoInt(-1), CryptoInt(0)};
    // Validate returns false when it had to repair something and true on the next pass. Quest 0
    // was running with a time of -1, so it is stopped and its time set to 0.
    EXPECT_FALSE(one.Validate());
    EXPECT_FALSE(one.quest.questIndex2running[0]);
    EXPECT_EQ(one.quest.questIndex2endTime[0], 0);
    EXPECT_EQ(one.quest.questIndex2endTime[1], -1) << "a quest not running keeps its time";
    EXPECT_TRUE(one.Validate());
}

TEST_F(RunRecordTest, SaveCopiesTheLiveQuestStateAndLoadRebuildsIt) {
    OnePlayData one;
    one.Setup();
    one.Validate();
    // SetLevel changes the live state only. SaveImpl copies it into the saved quest fields before
    // writing, and Load builds the live state from those fields again.
    one.enQuest.SetLevel(2, 7);
    one.SaveImpl(false);
    EXPECT_EQ(one.quest.level[2], 7);

    OnePlayData loaded;
    loaded.Setup();
    loaded.Load(false);
    EXPECT_EQ(loaded.enQuest.GetLevel(2), 7);
}

TEST_F(RunRecordTest, RosterCountsAndRepairs) {
    OnePlayData one;
    one.Validate();
    auto& chara = one.chara;
    EXPECT_EQ(chara.playerLevels[3], 1) << "the unique kind starts at level 1";
    chara.SetPlayerSize(2, 3);
    EXPECT_EQ(chara.GetTotalTypes(), 1);
    chara.AddPlayer(master().playerTable.rows[1]);
    EXPECT_EQ(chara.GetTotalTypes(), 2);
    // Three of kind 2 plus the one just added make 4.
    EXPECT_EQ(chara.totalNumber, 4);
    chara.Validate();
    EXPECT_EQ(chara.GetPlayerSize(2), 0) << "a kind that cannot be drawn leaves the lane";
    EXPECT_EQ(chara.totalNumber, 4) << "the total is not changed by the repair";
    EXPECT_EQ(chara.GetIndexFromUniqueId(0), -1);
    EXPECT_FALSE(chara.uniquePlayers[0]->isExist());
}

TEST_F(RunRecordTest, DungeonPosition) {
    DungeonData dungeon;
    dungeon.SetInitialDepth(8);
    EXPECT_EQ(dungeon.nextAreaIndex(), 2);
    // The next area changes between depth 8 and depth 9, so these two values sit on either side of
    // a boundary.
    dungeon.OnDepthUpdated(9);
    EXPECT_EQ(dungeon.nextAreaIndex(), 3);
    EXPECT_FALSE(dungeon.HasSecretBoss());
    dungeon.limitedSecretBossKey = "";
    EXPECT_FALSE(dungeon.HasSecretBoss());
    dungeon.limitedSecretBossKey = "boss-a";
    EXPECT_TRUE(dungeon.HasSecretBoss());
    ItemData items;
    items.AddItem(5, 3);
    // The return value is not the number held: adding 0 returns 0 while 3 are still there.
    EXPECT_EQ(items.AddItem(5, 0), 0);
    EXPECT_EQ(items.GetSize(5), 3);
}

}  // namespace

namespace {

TEST_F(RunRecordTest, TwentyFiveDaysAwaySaturateInsteadOfStoppingTheQuest) {
    OnePlayData one;
    one.Validate();
    one.quest.questIndex2running[1] = true;
    one.quest.questIndex2endTime[1] = 1000;
    // 25 days are 2,160,000,000 ms, more than the 2,147,483,647 an int32 can hold. The LL suffix
    // keeps the multiplication itself in 64 bits. A wrapped end time would be negative, and
    // Validate could take the quest for one without a time.
    const int64_t away = 25LL * 24 * 60 * 60 * 1000;  // past 2^31 ms
    AddClampedMillisecs(one.quest.questIndex2endTime[1], away);
    EXPECT_EQ(one.quest.questIndex2endTime[1], INT32_MAX);
    EXPECT_TRUE(one.quest.Validate()) << "the quest keeps running";
    EXPECT_TRUE(one.quest.questIndex2running[1]);
    // The play time is a 64-bit field, so the same helper adds the full amount without clamping.
    AddClampedMillisecs(one.statistics.playMilisec, away);
    EXPECT_EQ(one.statistics.playMilisec, away);
}

}  // namespace
