// The developer panel's commands on the clock, timed perks, login bonuses, shop, flags, secure
// store, bar and unique soldiers: what each changes, what it saves and what it leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugCommands.h"
#include "engine/Log.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "masterdata/ShopTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/FlagType.h"
#include "save/LimitedEventData.h"
#include "save/PlayData.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "server/ScriptedServerManager.h"
#include "soldiers/SoldiersFixture.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {
namespace {

// A server clock that moves only when told to.
struct FakeClock {
    // The fixed start at noon lets the tests write expected dates as plain text: three moves of
    // one hour take it to 15:00.
    DateTime now = DateTime(2030, 5, 1, 12, 0, 0);
    bool fetched = true;
};

// Wires a DebugCommandContext to the soldier fixture's records and to counters that stand in for
// the save calls, so a test can tell a record that was changed from one that was also saved.
// Commands run by name through Run, or through a direct call such as DebugSetFlag that takes the
// same context. The context holds pointers into records owned elsewhere, so it must not be used
// after TearDown.
class DebugStateCommands : public testing_soldiers::SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        // Subscribing after the base set-up keeps that set-up's own messages out of lines. The
        // handler captures this, which ties it to the life of the fixture.
        token_ = engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) {
                lines.push_back(message);
            });
        c.play = &play();
        // The save callbacks count and write nothing. A command that changes a record without
        // calling its callback therefore leaves the counter behind, which is how the tests catch a
        // forgotten or a needless save.
        c.savePlay = [this] { ++playSaves; };
        c.clockNow = [this] { return clock.now; };
        // Moves the same clock that clockNow reads, so a command that reads, moves and reads again
        // sees both the old and the new time.
        c.moveClock = [this](double seconds) {
            clock.now = clock.now + TimeSpan::FromSeconds(seconds);
        };
        c.toast = [this](const std::string& text) { toasts.push_back(text); };
        c.toastMiddle = [this](const std::string& text) { middleToasts.push_back(text); };
        c.session = &session;
        c.limited = &manager().Get<LimitedEventData>(SaveRecordSlot::limited);
        c.saveLimited = [this] { ++limitedSaves; };
        c.bar = &bar();
        c.saveBar = [this] { ++barSaves; };
        c.uniqueIndex = &index();
        c.saveUniqueIndex = [this] { ++indexSaves; };
        c.master = &master();
        c.updateFooterUnlock = [this] { ++footerUpdates; };
    }
    void TearDown() override {
        // The log event outlives the test, so the handler has to go before the fixture does;
        // otherwise the next message would be appended to a destroyed vector.
        engine::Log::MessageReceived().Unsubscribe(token_);
        SoldiersTest::TearDown();
    }
    bool Run(const char* name) { return ExecuteDebugCommand(name, c); }
    // Compares whole lines, not parts of them, and searches all messages since SetUp, so a line
    // logged by an earlier command in the same test also counts.
    bool Logged(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    BarData& bar() { return manager().Get<BarData>(SaveRecordSlot::bar); }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // Adds a soldier and returns the copy the index loads for its id, so that a test edits the
    // same data the commands reach through the index. This save does not go through
    // saveUniqueIndex: the slot test adds two soldiers and still expects indexSaves to be 1.
    UniqueSoldierData& AddSoldier(int masterIndex) {
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(masterIndex));
        // The local soldier is built with -1, so the real id is taken from what the index returns.
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        UniqueSoldierData* loaded = nullptr;
        EXPECT_TRUE(index().TryLoadSoldierData(id, loaded));
        return *loaded;
    }

    DebugCommandContext c;
    FakeClock clock;
    SessionData session;
    std::vector<std::string> lines, toasts, middleToasts;
    // The test framework builds a new fixture for each test, so the counts start at zero and the
    // expected numbers cover one test alone.
    int playSaves = 0, limitedSaves = 0, barSaves = 0, indexSaves = 0, footerUpdates = 0;

private:
    engine::EventToken token_{};
};

TEST(DebugStateCommandTable, FollowsTheFirstHalfInRegistryOrder) {
    const auto names = DebugCommandNames();
    // An assert, not an expect: with fewer names the fixed positions below would read past the
    // end. With 102 names the last index is 101.
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(names[53], "GetAllEliteAbility");
    EXPECT_EQ(names[54], "StartTimeAttack");
    EXPECT_EQ(names[66], "ResetLastLoginDate");
    EXPECT_EQ(names[77], "GoToBar");
    EXPECT_EQ(names[101], "ResetUniqueSoldierReviveCoolDown");
    // A command listed without an operation would otherwise show up only when someone runs it.
    for (const DebugCommand& command : DebugCommands()) EXPECT_NE(command.operation, nullptr);
}

TEST_F(DebugStateCommands, MovingTheClockShowsBothDatesAfterTwoBlanks) {
    play().lastLoginDate = clock.now - TimeSpan::FromDays(1);
    // Each move starts where the one before ended, 12:00 to 13:00 to 14:00 to 15:00, so the toasts
    // also prove that the moves add up.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Run("MoveForward1Hour"));
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"Prev:  2030/05/01 12:00:00\nNew:  2030/05/01 13:00:00",
                                        "Prev:  2030/05/01 13:00:00\nNew:  2030/05/01 14:00:00",
                                        "Prev:  2030/05/01 14:00:00\nNew:  2030/05/01 15:00:00"}));
    EXPECT_EQ(playSaves, 0);  // the last login lay behind: nothing to reset

    // A last login at or after now is brought to now first (and saved).
    play().lastLoginDate = clock.now + TimeSpan::FromDays(3);
    Run("MoveForward1Minute");
    // The login takes the time before the move, 15:00, while the clock goes on to 15:01. After the
    // command the last login therefore lies behind the clock again.
    EXPECT_EQ(play().lastLoginDate, DateTime(2030, 5, 1, 15, 0, 0));
    EXPECT_EQ(playSaves, 1);
    EXPECT_EQ(clock.now, DateTime(2030, 5, 1, 15, 1, 0));
}

TEST_F(DebugStateCommands, PerksEndTenSecondsFromNowEvenWhenNoneRuns) {
    // With the smallest date stored, a command that shortened the stored end would give a wrong
    // result; the end has to be counted from the clock.
    play().endRemoveAdsDate = DateTime::MinValue;
    Run("ElapseAdsTrial");
    EXPECT_EQ(play().endRemoveAdsDate, clock.now + TimeSpan::FromSeconds(10));
    Run("ElapseGameSpeedUpTrial");
    EXPECT_EQ(play().endGameSpeedUpDate, clock.now + TimeSpan::FromSeconds(10));
    EXPECT_EQ(playSaves, 2);
}

TEST_F(DebugStateCommands, LoginBonusResetsEmptyTheMapOrKeepTheDay) {
    LimitedEventData& limited = *c.limited;
    limited.IncrementLoginBonusDay("spring", 3);
    limited.UpdateReceiveDate("spring", clock.now);

    // Only the receive date goes back to its smallest value; the day count of 3 stays. The reset
    // command further down removes the whole entry instead.
    Run("ElapseSpecialLoginBonusTime");
    SpecialLoginBonusData* spring = nullptr;
    ASSERT_TRUE(limited.TryGetLoginBonus("spring", spring));
    EXPECT_EQ(spring->lastReceiveDate, DateTime::MinValue);
    EXPECT_EQ(static_cast<int32_t>(spring->currentBonusDay), 3);

    Run("ResetSpecialLoginBonusData");
    EXPECT_TRUE(limited.LoginBonuses().empty());
    EXPECT_EQ(limitedSaves, 2);
}

TEST_F(DebugStateCommands, RankingToggleNamesWhatSendingBecomes) {
    // The argument says whether to stop, while the toast tells the state of sending, so true gives
    // Off and false gives On.
    DebugStopRanking(c, true);
    EXPECT_TRUE(session.debugStopRanking);
    DebugStopRanking(c, false);
    EXPECT_FALSE(session.debugStopRanking);
    EXPECT_EQ(middleToasts, (std::vector<std::string>{"ランキング送信 Off", "ランキング送信 On"}));
}

TEST_F(DebugStateCommands, SellingPacksAndAdRemovalFlags) {
    ShopMaster pack;
    pack.shopId = 7001;
    pack.isPack = true;
    ShopMaster plain;
    plain.shopId = 7002;
    // Three cases come from two rows: 7001 is a pack, 7002 is a plain item, and 9007, bought
    // below, has no row at all.
    master().shopTable.rows = {pack, plain};

    // Nothing bought: the record is saved unchanged.
    Run("SellAllIAPPack");
    EXPECT_EQ(playSaves, 1);
    EXPECT_TRUE(play().purchasedItems.empty());

    play().purchasedItems.insert(CryptoInt(7001));
    play().purchasedItems.insert(CryptoInt(7002));
    play().purchasedItems.insert(CryptoInt(9007));
    // The resale flags hold the shop id as text, unlike the purchases, which hold it as a number.
    play().resalePurchaseItemFlags.insert("7001");
    Run("SellAllIAPPack");
    EXPECT_FALSE(play().purchasedItems.contains(CryptoInt(7001)));
    // An id without a shop row is removed along with the packs. A purchase survives here when its
    // row exists and is not a pack.
    EXPECT_FALSE(play().purchasedItems.contains(CryptoInt(9007)));
    EXPECT_TRUE(play().purchasedItems.contains(CryptoInt(7002)));  // not a pack
    EXPECT_TRUE(play().resalePurchaseItemFlags.empty());

    Run("SetAdsRemoveOn");
    EXPECT_TRUE(play().flag.IsTrue(FlagType::NoLimitAdsRemoved));
    EXPECT_TRUE(play().flag.IsTrue(FlagType::ShopRemoveAds));
    // A real date is stored first, so the smallest date expected afterwards must have been written
    // by the command.
    play().endRemoveAdsDate = clock.now;
    Run("SetAdsRemoveOff");
    for (FlagType flag :
         {FlagType::ShopRemoveAds, FlagType::NoLimitAdsRemoved, FlagType::ShopRemoveAdsOneDay})
        EXPECT_FALSE(play().flag.IsTrue(flag)) << static_cast<int>(flag);
    EXPECT_EQ(play().endRemoveAdsDate, DateTime::MinValue);
}

TEST_F(DebugStateCommands, FinishingTheStoriesSetsItsFlagsAndUnlocksTheMenus) {
    Run("FinishNormalStoriesAndTutorials");
    for (FlagType flag : {FlagType::Tutorial0, FlagType::HardUnlocked, FlagType::Stage10Clear,
                          FlagType::Stage21Clear, FlagType::Stage30Clear, FlagType::FirstYouDead,
                          FlagType::UnlockMenuBar, FlagType::UnlockMenuQuest})
        EXPECT_TRUE(play().flag.IsTrue(flag)) << static_cast<int>(flag);
    EXPECT_FALSE(play().flag.IsTrue(FlagType::MeetSophie));  // not one of them
    EXPECT_EQ(playSaves, 1);
    // The save and the footer refresh happen once for the whole batch, not once for each flag set.
    EXPECT_EQ(footerUpdates, 1);
}

TEST_F(DebugStateCommands, FlagRowsLogTheNameAndSaveOnlyARealFlag) {
    DebugSetFlag(c, "None", true);
    EXPECT_TRUE(Logged("FlagType: None"));
    // The name None is logged but counts as no flag, so nothing is saved. An unknown name likewise
    // ends without a save.
    EXPECT_EQ(playSaves, 0);
    DebugSetFlag(c, "NoSuchFlag", true);
    EXPECT_EQ(playSaves, 0);

    DebugSetFlag(c, "MeetSophie", true);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::MeetSophie));
    DebugSetFlag(c, "MeetSophie", false);
    EXPECT_FALSE(play().flag.IsTrue(FlagType::MeetSophie));
    // Setting and clearing each save once; the two refused names before them add nothing.
    EXPECT_EQ(playSaves, 2);
}

TEST_F(DebugStateCommands, SecretDataShowsOnlyTheLastFourCharacters) {
    std::vector<std::string> removed;
    c.secureGet = [](const std::string& key) {
        return key == "userId" ? std::string("ABCDEF123456") : std::string();
    };
    c.secureRemove = [&removed](const std::string& key) { removed.push_back(key); };
    std::string title, message;
    c.showMessage = [&](const std::string& t, const std::string& m) {
        title = t;
        message = m;
    };
    Run("ShowSecretData");
    EXPECT_EQ(title, "SecretData");
    // Of the twelve characters of the id, the first eight give way to stars and the last four,
    // 3456, stay readable.
    EXPECT_EQ(message, "<color=#aaa>userId: </color>********3456\n<color=#aaa>backupKey: </color>");

    Run("RemoveSecretData");
    // Both keys are removed in the order in which they are shown, and one toast covers the two.
    EXPECT_EQ(removed, (std::vector<std::string>{"userId", "backupKey"}));
    EXPECT_EQ(toasts, std::vector<std::string>{"Deleted"});
}

TEST_F(DebugStateCommands, TheRecruitChargeNeedsTheServerTimeOnlyForTheShortWaits) {
    ScriptedServerManager server;
    c.server = &server;
    Run("SetNextFreeRecruitTimeAfter3Minutes");
    EXPECT_TRUE(Logged("No server connected."));
    // A server object is attached, but it has no time yet, and the command treats that as not
    // connected: it logs and leaves the bar record unsaved.
    EXPECT_EQ(barSaves, 0);

    server.SetServerTimeNow(clock.now);
    Run("SetNextFreeRecruitTimeAfter3Minutes");
    // Three minutes are 180,000 ms, and 28,800,000 - 180,000 = 28,620,000. The full 28,800,000 ms,
    // or eight hours, is what the next command stores.
    EXPECT_EQ(static_cast<int32_t>(bar().adsRecruitCoolMsecs), 28620000);
    Run("SetNextRecruitSophie");
    EXPECT_EQ(static_cast<int32_t>(bar().currentRecruitSophie), 14);
    EXPECT_EQ(static_cast<int32_t>(bar().adsRecruitCoolMsecs), 28800000);
    // The two runs that went through saved once each; the refused first run is not counted.
    EXPECT_EQ(barSaves, 2);
}

TEST_F(DebugStateCommands, LockingTheSlotsKeepsTheAlwaysOpenOnesAndTheirSoldiers) {
    auto slot = [](int32_t i, LockFormingType type) {
        UnlockFormingMaster row;
        row.rewardId = 708000000 + i;
        row.unlockType = type;
        return row;
    };
    // One slot is open by its type and the other is locked by the bar level, so a single command
    // has to treat them differently.
    master().unlockFormingTable.rows = {slot(0, LockFormingType::Unlock),
                                        slot(1, LockFormingType::LockedByBarLevel)};
    // Both slots start open and both hold a soldier, so whatever differs afterwards comes from the
    // command.
    bar().isUnlockForming.assign(2, true);
    const int32_t first = AddSoldier(0).UniqueId();
    const int32_t second = AddSoldier(1).UniqueId();
    UniqueSoldierFormingData& forming = index().GetMainFormingData();
    forming.Set(0, first);
    forming.Set(1, second);

    Run("LockFormingAllIndex");
    EXPECT_EQ(bar().isUnlockForming, (std::vector<bool>{true, false}));
    EXPECT_EQ(forming[0], first);
    // -1 marks an empty place. Locking a slot also takes its soldier out, so that no soldier stays
    // placed in a locked slot.
    EXPECT_EQ(forming[1], -1);
    EXPECT_EQ(barSaves, 1);
    // The formation belongs to the soldier index and the open slots to the bar, so the command has
    // to save both records.
    EXPECT_EQ(indexSaves, 1);
}

TEST_F(DebugStateCommands, StatusPointsStopAtTheMaximumOrWhenTheyRunOut) {
    UniqueSoldierData& soldier = AddSoldier(0);
    UniqueStatusData& status = soldier.uniqueStatus;
    const float before = status.GetTotalLevel(BattleStatusType::Hp);

    EXPECT_EQ(DebugUseStatusPointToMaxStatus(soldier, BattleStatusType::Hp, 0), 0);
    ASSERT_FALSE(lines.empty());
    // A search for the prefix that may match only at position 0, so this asks whether the line
    // starts with the text. Even a call with 0 points logs its line.
    EXPECT_EQ(lines.back().rfind("Use 0 points to ", 0), 0u) << lines.back();
    EXPECT_EQ(status.GetTotalLevel(BattleStatusType::Hp), before);

    // Already at the maximum: one point is spent, no level added, the rest is given back.
    const float max = UniqueLevelLogic::GetMaxBasicStatusLevel(BattleStatusType::Hp);
    status.AddLevel(BattleStatusType::Hp, max - before);
    // The level is read back instead of being taken as max, because before + (max - before) can
    // differ from max by a rounding error.
    const float full = status.GetTotalLevel(BattleStatusType::Hp);
    EXPECT_EQ(DebugUseStatusPointToMaxStatus(soldier, BattleStatusType::Hp, 300), 299);
    EXPECT_FLOAT_EQ(status.GetTotalLevel(BattleStatusType::Hp), full);

    // A few points on a low status are all spent, each adding its step.
    const float atk = status.GetTotalLevel(BattleStatusType::Atk);
    // The return value is the number of points left over: 3 go in and 0 come back, since the
    // status is still below its maximum after the third.
    EXPECT_EQ(DebugUseStatusPointToMaxStatus(soldier, BattleStatusType::Atk, 3), 0);
    EXPECT_GT(status.GetTotalLevel(BattleStatusType::Atk), atk);
    EXPECT_LT(status.GetTotalLevel(BattleStatusType::Atk), max);
}

// The hand-given ability row beside the drawable ones.
class DebugDefeatCoinAbility : public DebugStateCommands {
protected:
    // Puts the one row that the command needs into the master data. Its reward id is what the test
    // looks for, and its maxLevel of 10 is the level expected at the end.
    void AddRows(MasterManager& m) override {
        UniqueSoldierAbilityMaster row;
        row.key = "u-defeat-coin-up";
        row.rewardId = 303000804;
        row.rewardType = RewardType::UniqueSoldierAbility;
        row.choseGroupType = UniqueAbilityChooseType::None;
        row.maxLevel = 10;
        m.uniqueSoldierAbilityTable.rows.push_back(row);
    }
};

TEST_F(DebugDefeatCoinAbility, IsListedOnceForEveryRunAndAtItsMaximum) {
    const int32_t id = AddSoldier(2).UniqueId();

    Run("AddDefeatCoinUpAbilitiesAndMax");
    Run("AddDefeatCoinUpAbilitiesAndMax");
    UniqueSoldierData* soldier = nullptr;
    ASSERT_TRUE(index().TryLoadSoldierData(id, soldier));
    int listed = 0;
    // The comparison adds 1 for a match and 0 otherwise, so this counts how often the id is
    // listed.
    for (const auto& ability : soldier->acquiredAbilityIds)
        listed += static_cast<int32_t>(ability) == 303000804;
    EXPECT_EQ(listed, 2);
    // The second run adds another list entry but does not raise the level further: it stays at 10,
    // not 20.
    EXPECT_EQ(soldier->soldierData.GetAbilityLevel(303000804), 10);
}

}  // namespace
}  // namespace solvane
