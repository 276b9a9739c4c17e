// The developer panel's command row: how names are shown, what a typed filter keeps, the order of
// the command table, and what running a command by name does.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "debug/DebugCommands.h"
#include "debug/DebugOptionRow.h"
#include "engine/Log.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "platform/VendorManagers.h"
#include "save/FlagType.h"
#include "save/LastUnforcusData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SoldierData.h"
#include "save/UserData.h"
#include "server/ServerManager.h"

namespace solvane {
namespace {

// A new word starts at a capital after a small letter and at a change between letters and digits,
// while an underscore or hyphen turns into a blank. In a run of capitals the last one goes with
// the small letter after it, so IAPPack becomes IAP Pack; AP999 splits just before the digits.
TEST(DebugDisplayName, ShowsWordsOfANameOrKey) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"SetMaxCoin", "Set Max Coin"},
        {"Elapse_1Hour", "Elapse 1 Hour"},
        {"GetUniqueSoldierAP999", "Get Unique Soldier AP 999"},
        {"SellAllIAPPack", "Sell All IAP Pack"},
        {"Test_GetRandom1000NormalArtifacts", "Test Get Random 1000 Normal Artifacts"},
        {"FireAttributionEvent_Depth300", "Fire Attribution Event Depth 300"},
        {"story-1-tutorial", "story 1 tutorial"},
        {"301000007", "301000007"},
        {"a  B", "a  B"},  // a word takes the place of one blank before it, not of two
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DebugDisplayName(c.name), c.shown) << c.name;
}

// The entire text has to be a number within range; 5x is not read as 5. As 0 also stands for a
// failure, a caller cannot tell a typed 0 from bad input.
TEST(DebugParseIntOrZero, ReadsWholeNumbersOnly) {
    EXPECT_EQ(DebugParseIntOrZero("301000007"), 301000007);
    EXPECT_EQ(DebugParseIntOrZero("-5"), -5);
    EXPECT_EQ(DebugParseIntOrZero("x"), 0);
    EXPECT_EQ(DebugParseIntOrZero("5x"), 0);
    EXPECT_EQ(DebugParseIntOrZero(""), 0);
    EXPECT_EQ(DebugParseIntOrZero("99999999999"), 0);  // beyond 32 bits
}

// Types into the row and returns what is left, as raw option names and not the shown words. The
// result is a copy, so a later call does not change an earlier one.
std::vector<std::string> Kept(DebugOptionRow& row, const char* typed) {
    row.OnValueChanged(typed);
    return row.filteredOption();
}

TEST(DebugOptionRow, FiltersCommandsBySubsequenceCaseSensitively) {
    DebugOptionRow row;
    row.SetOptions(DebugCommandNames());
    ASSERT_EQ(row.shown().front(), "Set Max Coin");
    EXPECT_EQ(row.GetCurrentOption(), "SetMaxCoin");  // the raw name, not the shown one

    // A name is kept when the typed letters occur in it in the same order, with any others between
    // them. S, M and C are found that way in SetMaxCoin; the small letters s, m and c are found in
    // Test, Random and Artifacts instead.
    EXPECT_EQ(Kept(row, "SMC"), std::vector<std::string>{"SetMaxCoin"});
    EXPECT_EQ(Kept(row, "smc"), (std::vector<std::string>{"Test_GetRandom1000NormalArtifacts",
                                                          "Test_GetRandom1000HardArtifacts",
                                                          "Test_GetRandom1000EventArtifacts"}));
    // A typed blank is ignored; the first kept entry is selected.
    row.Select(1);
    EXPECT_EQ(Kept(row, "Max Depth"),
              (std::vector<std::string>{"SetMaxDepthMinusOne", "SetMaxDepth"}));
    // Entry 1 was selected before typing, so 0 here shows that a new filter moves the selection
    // back; a kept index could point past the end of a shorter list.
    EXPECT_EQ(row.selected(), 0);
    EXPECT_EQ(row.GetCurrentOption(), "SetMaxDepthMinusOne");
    EXPECT_EQ(row.GetOption(1), "SetMaxDepth");

    // Nothing kept: no current option.
    EXPECT_TRUE(Kept(row, "Zzz").empty());
    EXPECT_EQ(row.GetCurrentOption(), "");
    EXPECT_EQ(row.GetOption(-1), "");
}

TEST(DebugOptionRow, SetOptionsAppliesTheTypedFilter) {
    DebugOptionRow row;
    // Text already in the field before the options arrive, with no OnValueChanged call, must still
    // filter them.
    row.inputText = "Minus";
    row.SetOptions(DebugCommandNames());
    EXPECT_EQ(row.GetCurrentOption(), "SetMaxDepthMinusOne");
    // Minutes matches Minus too: M, i, n, u and then the final s, with t and e skipped.
    EXPECT_EQ(row.shown(),
              (std::vector<std::string>{"Set Max Depth Minus One",
                                        "Set Next Free Recruit Time After 3 Minutes"}));
}

TEST(DebugOptionRow, TheTwoInputRowKeepsBlanksAndRawEntries) {
    DebugOptionRow row(/*displayNames=*/false);
    row.SetOptions({"story-1-tutorial", "story 2", "Elapse_1Hour"});
    EXPECT_EQ(row.shown(),
              (std::vector<std::string>{"story-1-tutorial", "story 2", "Elapse_1Hour"}));
    // The filter needs y, then a blank, then 2. The entry story-1-tutorial has the y but no blank
    // after it, so it drops out.
    EXPECT_EQ(Kept(row, "y 2"), std::vector<std::string>{"story 2"});
}

// Names sampled along the table pin its order, so a command added, removed or moved can mean new
// numbers here.
TEST(DebugCommands, ListsTheTableInDeclarationOrder) {
    const auto names = DebugCommandNames();
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(names.front(), "SetMaxCoin");
    EXPECT_EQ(names[9], "Elapse_1Hour");
    EXPECT_EQ(names[23], "SetMaxMedal");
    EXPECT_EQ(names[53], "GetAllEliteAbility");
    // Compares each pair once, 5151 pairs for 102 names. Commands are looked up by name, so a
    // repeated one could not be told from its twin.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
    }
}

// The records are plain members, not those of the save manager, so a test can set and read them
// directly. Hooks that MakeContext leaves empty are added by the tests that need them.
class DebugCommandRun : public RecordTest {
protected:
    bool Run(const char* name) { return ExecuteDebugCommand(name, context); }

    PlayData play;
    OnePlayData one;
    int saves = 0;
    DebugCommandContext context = MakeContext();

private:
    DebugCommandContext MakeContext() {
        DebugCommandContext c;
        c.play = &play;
        c.one = &one;
        c.savePlay = [this] { ++saves; };
        return c;
    }
};

TEST_F(DebugCommandRun, LogsTheNameAndRunsTheCommandOfExactlyThatName) {
    std::vector<std::string> lines;
    // The handler writes to the local lines by reference, so it has to be unsubscribed before the
    // test ends; otherwise later log messages would reach a destroyed vector.
    auto token = engine::Log::MessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, engine::LogType) {
            lines.push_back(message);
        });
    EXPECT_TRUE(Run("SetMaxCoin"));
    EXPECT_FALSE(Run("setmaxcoin"));
    EXPECT_FALSE(Run("Set Max Coin"));
    engine::Log::MessageReceived().Unsubscribe(token);
    // Names that match no command are logged as well, so the log line alone does not show that
    // something ran.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"ExecuteCommand: SetMaxCoin", "ExecuteCommand: setmaxcoin",
                                        "ExecuteCommand: Set Max Coin"}));
    EXPECT_EQ(one.stats.coin, BigInteger(std::numeric_limits<double>::max()));
}

TEST_F(DebugCommandRun, CurrencyAndExperienceCommands) {
    const BigInteger full(std::numeric_limits<double>::max());
    EXPECT_TRUE(Run("SetMaxDia"));
    EXPECT_TRUE(Run("SetMaxGem"));
    EXPECT_TRUE(Run("SetMaxEmerald"));
    EXPECT_TRUE(Run("SetMaxMedal"));
    EXPECT_EQ(play.dia, full);
    EXPECT_EQ(play.gem, full);
    EXPECT_EQ(play.emerald, full);
    EXPECT_EQ(one.stats.medal, BigInteger(99999.0));

    one.stats.totalExp = 5;
    EXPECT_TRUE(Run("Add1000Exp"));
    EXPECT_TRUE(Run("Add10000Exp"));
    EXPECT_TRUE(Run("Add100000Exp"));
    // 5 + 1000 + 10000 + 100000: the commands add to the total and do not replace it.
    EXPECT_EQ(static_cast<int32_t>(one.stats.totalExp), 111005);
    EXPECT_EQ(saves, 0);  // these leave the records to the next ordinary save
}

TEST_F(DebugCommandRun, FlagAndDailyBonusCommandsSaveThePlayRecord) {
    // Moved off MinValue first, or the reset would have nothing to change and the check would pass
    // without it.
    play.dailyBonus.lastReceiveDate = DateTime::MinValue + TimeSpan::FromDays(3);
    EXPECT_TRUE(Run("UnlockHardMode"));
    EXPECT_TRUE(play.flag.IsTrue(FlagType::HardUnlocked));
    EXPECT_TRUE(Run("ResetDailyBonus"));
    EXPECT_EQ(play.dailyBonus.lastReceiveDate, DateTime::MinValue);
    EXPECT_EQ(saves, 2);
}

TEST_F(DebugCommandRun, WithoutARunRecordTheRunCommandsChangeNothing) {
    // Just the context loses the run record. The fixture's own one still exists, so its coin can
    // be checked afterwards; 600 is what a new record starts with.
    context.one = nullptr;
    EXPECT_TRUE(Run("SetMaxCoin"));
    EXPECT_TRUE(Run("Add1000Exp"));
    EXPECT_EQ(one.stats.coin, BigInteger(600));
}

TEST(DebugCommands, EveryCommandRunsAndWithNothingToReachChangesNothing) {
    // Nothing is put into this context, so each command has to check a pointer or hook before
    // using it. True means that the name was found, not that something changed.
    DebugCommandContext nothing;
    for (const auto& name : DebugCommandNames()) {
        // The crash-report test throws whatever it reaches.
        if (name == "ThrowException")
            EXPECT_THROW(ExecuteDebugCommand(name, nothing), std::runtime_error);
        else
            EXPECT_TRUE(ExecuteDebugCommand(name, nothing)) << name;
    }
}

TEST_F(DebugCommandRun, DepthCommandsPutTheRunAtOrJustShortOfTheModesLimit) {
    int oneSaves = 0;
    std::vector<float> portalX;
    context.saveOne = [&] { ++oneSaves; };
    context.setPortalX = [&](float x) { portalX.push_back(x); };
    // The commands take the limit from here: 300 gives depth 299 for the first and 300 for the
    // second.
    context.maxDepth = 300;
    one.stats.powerUpLevels.assign(3, CryptoInt(4));
    // These seeds differ from the values SetMaxDepth writes, 9 and 0, so both an untouched and a
    // written index can be recognised.
    one.dungeon.currentBossHpIndex = 3;
    one.dungeon.secretBossIndex = 2;

    // One short of the limit leaves the boss HP and secret boss indexes alone.
    EXPECT_TRUE(Run("SetMaxDepthMinusOne"));
    EXPECT_EQ(one.dungeon.Depth(), 299);
    EXPECT_EQ(static_cast<int32_t>(one.dungeon.defeatBossIndex), 8);
    EXPECT_EQ(static_cast<int32_t>(one.dungeon.currentBossHpIndex), 3);
    EXPECT_EQ(static_cast<int32_t>(one.dungeon.secretBossIndex), 2);
    EXPECT_EQ(static_cast<int32_t>(one.stats.portalLevel()), 293);

    EXPECT_TRUE(Run("SetMaxDepth"));
    EXPECT_EQ(one.dungeon.Depth(), 300);
    EXPECT_EQ(static_cast<int32_t>(one.dungeon.defeatBossIndex), 9);
    EXPECT_EQ(static_cast<int32_t>(one.dungeon.currentBossHpIndex), 9);
    EXPECT_EQ(static_cast<int32_t>(one.dungeon.secretBossIndex), 0);
    EXPECT_EQ(static_cast<int32_t>(one.stats.portalLevel()), 290);
    EXPECT_EQ(portalX, (std::vector<float>{293.0f, 290.0f}));
    EXPECT_EQ(oneSaves, 2);

    context.one = nullptr;  // no run record: nothing moves, nothing is saved
    EXPECT_TRUE(Run("SetMaxDepth"));
    EXPECT_EQ(oneSaves, 2);
}

TEST_F(DebugCommandRun, UnlockCommandsSetTheFlagsAndRefreshWithoutSaving) {
    int footer = 0;
    int refreshes = 0;
    // The second event uses a flag that UnlockAllMenu does not set, so the check between the two
    // commands proves that the event command set it.
    std::vector<GameEventMaster> events(2);
    events[0].unlockFlag = FlagType::UnlockMenuQuest;
    events[1].unlockFlag = FlagType::HardUnlocked;
    context.events = &events;
    context.updateFooterUnlock = [&] { ++footer; };
    context.refreshEvents = [&] { ++refreshes; };

    EXPECT_TRUE(Run("UnlockAllMenu"));
    for (FlagType flag :
         {FlagType::UnlockMenuQuest, FlagType::UnlockMenuPowerUp, FlagType::UnlockMenuPlayer,
          FlagType::UnlockMenuCooking, FlagType::UnlockMenuShop, FlagType::UnlockMenuEvent,
          FlagType::UnlockMenuBar}) {
        EXPECT_TRUE(play.flag.IsTrue(flag)) << static_cast<int>(flag);
    }
    EXPECT_EQ(footer, 1);
    EXPECT_FALSE(play.flag.IsTrue(FlagType::HardUnlocked));
    EXPECT_TRUE(Run("UnlockAllEvent"));
    EXPECT_TRUE(play.flag.IsTrue(FlagType::HardUnlocked));
    EXPECT_EQ(refreshes, 2);  // once per event row
    EXPECT_EQ(saves, 0);
}

TEST_F(DebugCommandRun, ResetAllEventClearCountSkipsAnEventOutsideTheSavedList) {
    int backups = 0;
    context.savePlayWithBackup = [&] { ++backups; };
    std::vector<GameEventMaster> events(2);
    events[0].eventId = 1;
    events[1].eventId = 50;  // past the saved list
    context.events = &events;
    // The event id is the index into this list. Three entries allow ids 0 to 2, so id 50 has to be
    // skipped and not looked up.
    play.eventId2data.resize(3);
    play.eventId2data[1].clearCount = 4;
    play.eventId2data[2].clearCount = 7;
    EXPECT_TRUE(Run("ResetAllEventClearCount"));
    EXPECT_EQ(static_cast<int32_t>(play.eventId2data[1].clearCount), 0);
    EXPECT_EQ(static_cast<int32_t>(play.eventId2data[2].clearCount), 7);  // not an event row
    EXPECT_EQ(backups, 1);
}

TEST_F(DebugCommandRun, TimeShiftsCountFromTheServerTimeOfEachCall) {
    LastUnforcusData last;
    // Read through a reference by the hook below, so assigning now later changes the time the
    // commands see; while it is empty they have no server time.
    std::optional<DateTime> now;
    int logins = 0;
    context.last = &last;
    context.serverTimeNow = [&] { return now; };
    context.startLogin = [&] { ++logins; };

    // Without a fetched server time nothing changes.
    EXPECT_TRUE(Run("Elapse_1Hour"));
    EXPECT_TRUE(Run("SetLastUnfocusDate1Hour"));
    EXPECT_EQ(last.LastUnfocusDate(), DateTime::MinValue);
    EXPECT_FALSE(last.skipNextUpdate);
    EXPECT_EQ(logins, 0);

    const DateTime base = DateTime::MinValue + TimeSpan::FromDays(800);
    now = base;
    const struct {
        const char* name;
        int hours;
    } cases[] = {{"Elapse_1Hour", 1},
                 {"Elapse_2Hour", 2},
                 {"Elapse_3Hour", 3},
                 {"Elapse_6Hour", 6},
                 {"Elapse_6Hour", 6}};
    int expectedLogins = 0;
    // The repeated Elapse_6Hour shows that shifts do not add up: both runs give base minus 6
    // hours, not minus 12 the second time.
    for (const auto& c : cases) {
        EXPECT_TRUE(Run(c.name));
        EXPECT_EQ(last.LastUnfocusDate(), base - TimeSpan::FromHours(c.hours)) << c.name;
        EXPECT_TRUE(last.skipNextUpdate);
        EXPECT_EQ(logins, ++expectedLogins);
    }

    std::vector<std::string> lines;
    auto token = engine::Log::MessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, engine::LogType) {
            lines.push_back(message);
        });
    EXPECT_TRUE(Run("SetLastUnfocusDate1Hour"));
    engine::Log::MessageReceived().Unsubscribe(token);
    const DateTime hourAgo = base - TimeSpan::FromHours(1);
    EXPECT_EQ(last.LastUnfocusDate(), hourAgo);
    ASSERT_GE(lines.size(), 2u);
    // Index 0 holds the ExecuteCommand line; the command's own message follows it.
    EXPECT_EQ(lines[1], "Update last unfocus date: " + hourAgo.ToString());
    EXPECT_EQ(logins, expectedLogins);  // the shift waits for the next ordinary login
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

SoldierAbilityMaster AbilityRow(int32_t rewardId, AbilityType type, int32_t maxLevel) {
    SoldierAbilityMaster row;
    row.rewardId = rewardId;
    row.abilityType = type;
    row.maxLevel = maxLevel;
    return row;
}

// Two soldier kinds with records and ability rows, and a third kind the player table counts but
// no record holds.
class DebugSoldierCommands : public DebugCommandRun {
protected:
    void SetUp() override {
        DebugCommandRun::SetUp();
        // Two records against soldierKinds = 3 below: a command that loops over the kinds must
        // stop at the records it has, or it would index past the end.
        play.playerIndex2data.resize(2);
        tables.resize(2);
        tables[0].randomRows = {AbilityRow(1001, AbilityType::PlayerEliteUp, 3),
                                AbilityRow(1002, AbilityType::None, 5)};
        tables[0].rows = {AbilityRow(1003, AbilityType::None, 2)};
        tables[1].randomRows = {AbilityRow(2001, AbilityType::None, 4)};
        context.soldierKinds = 3;
        context.soldierAbilities = &tables;
        context.reflectArtifact = [this] { ++reflects; };
        context.rebuildSoldiers = [this] { ++rebuilds; };
        context.savePlayWithBackup = [this] { ++backups; };
    }
    // Gives 0 for an ability with no entry, -1 for one found but not learned, and otherwise its
    // level. kind must be 0 or 1, as there are just two records to index.
    int Level(int kind, int rewardId) {
        return play.playerIndex2data[static_cast<std::size_t>(kind)].GetAbilityLevelInt(rewardId);
    }

    std::vector<EachSoldierAbilityTable> tables;
    int reflects = 0;
    int rebuilds = 0;
    int backups = 0;
};

TEST_F(DebugSoldierCommands, EliteAbilitiesAloneThenEveryAbilityAtItsMaximumOnceOrTwice) {
    play.playerIndex2data[0].SetFound(1002);  // found, not learned: -1
    play.playerIndex2data[1].AddAbility(2001, 1, 4);

    EXPECT_TRUE(Run("GetAllEliteAbility"));
    EXPECT_EQ(Level(0, 1001), 3);
    EXPECT_EQ(Level(0, 1002), -1);
    EXPECT_EQ(Level(0, 1003), 0);
    EXPECT_EQ(Level(1, 2001), 1);  // no elite row for this kind
    EXPECT_EQ(reflects, 1);
    EXPECT_EQ(rebuilds, 0);  // the sums catch up with the next rebuild elsewhere

    for (int round = 1; round <= 2; ++round) {
        EXPECT_TRUE(Run("GetAllSoldierAbilities"));
        EXPECT_EQ(Level(0, 1001), 3) << round;
        // This ability starts at -1, so simply adding its maximum would end at 4; the command has
        // to arrive at 5. The second round must leave it there.
        EXPECT_EQ(Level(0, 1002), 5) << round;
        EXPECT_EQ(Level(0, 1003), 2) << round;
        EXPECT_EQ(Level(1, 2001), 4) << round;
        EXPECT_EQ(rebuilds, round);
    }
    // One save for the elite command and one for each of the two rounds.
    EXPECT_EQ(saves, 3);
}

TEST_F(DebugSoldierCommands, ResetThenFullPointsLeavesNoAbilities) {
    play.playerIndex2data[0].AddAbility(1003, 2, 2);
    play.playerIndex2data[1].ap = 12;
    EXPECT_TRUE(Run("ResetAllSoldierData"));
    // The reset writes through the backup hook, while SetMaxSoldierAp uses the ordinary save
    // counted at the end.
    EXPECT_EQ(backups, 1);
    EXPECT_TRUE(Run("SetMaxSoldierAp"));
    for (int kind = 0; kind < 2; ++kind) {
        EXPECT_EQ(static_cast<int32_t>(play.playerIndex2data[static_cast<std::size_t>(kind)].ap),
                  999999);
    }
    EXPECT_EQ(Level(0, 1003), 0);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The length is kept: twelve characters become eight stars and 3456. An id of four is covered
// entirely, since its last four would be the whole id.
TEST(DebugMaskedId, ShowsOnlyTheLastFourCharacters) {
    const struct {
        const char* id;
        const char* shown;
    } cases[] = {{"ABCDEF123456", "********3456"}, {"12345", "*2345"}, {"1234", "****"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(DebugMaskedId(c.id), c.shown) << c.id;
}

// A backend that refuses the device link: the base class answers "not logged in".
class RefusingServer : public ServerManager {
public:
    // Sixteen characters, so the masked form expected in the log is twelve stars and 4321.
    std::string deviceId() const override { return "DEVICE-0000-4321"; }
};

TEST_F(DebugCommandRun, DeviceCommandsReachThePlatformServices) {
    platform::NotificationManager notification;
    platform::AttributionManager attribution;
    RefusingServer server;
    UserData user;
    int reviews = 0;
    context.notification = &notification;
    context.attribution = &attribution;
    context.server = &server;
    context.user = &user;
    context.startAppReview = [&] { ++reviews; };

    // The rating request: again and again when forced, only before a rating otherwise.
    user.lastReviewValue = 0;
    EXPECT_TRUE(Run("RequestReview"));
    user.lastReviewValue = 4;
    EXPECT_TRUE(Run("RequestReview"));
    EXPECT_TRUE(Run("RequestReviewForce"));
    // Value 0 lets the plain request through, 4 blocks it, and the forced one ignores the value: 1
    // + 0 + 1.
    EXPECT_EQ(reviews, 2);

    // Twice in a row: one pending notice, under the return bonus's id.
    EXPECT_TRUE(Run("ScheduleNotificationInstant"));
    EXPECT_TRUE(Run("ScheduleNotificationInstant"));
    const auto* notice = notification.Find(1000);
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->deliveryTicks, 0);

    EXPECT_TRUE(Run("FireAttributionEvent_Depth300"));
    EXPECT_TRUE(Run("FireAttributionEvent_Depth600"));
    EXPECT_EQ(attribution.firedEvents, (std::vector<std::string>{"dp300m", "dp600m"}));

    std::vector<std::string> lines;
    auto token = engine::Log::MessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, engine::LogType) {
            lines.push_back(message);
        });
    EXPECT_TRUE(Run("LinkDeviceId"));
    EXPECT_TRUE(Run("LogDeviceId"));
    // The inspector closes with an error while the ads service is not initialised.
    platform::AdsManager ads;
    context.ads = &ads;
    EXPECT_TRUE(Run("StartAdsInspector"));
    ads.isInitialized = true;
    EXPECT_TRUE(Run("StartAdsInspector"));
    engine::Log::MessageReceived().Unsubscribe(token);
    // Four command runs log nine lines: LinkDeviceId 0 to 2 (name, failure, masked id),
    // LogDeviceId 3 and 4, and the two inspector runs 5 and 6, then 7 and 8. A command that logs
    // one more line shifts the indexes after it.
    ASSERT_EQ(lines.size(), 9u);
    // rfind with position 0 looks for the text at the very start, so this checks the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(lines[1].rfind("デバイスIDのリンクに失敗しました。", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "************4321");
    EXPECT_EQ(lines[4], "************4321");
    EXPECT_EQ(lines[6], "The ads service is not initialized.");
    EXPECT_EQ(lines[8].rfind("Ad inspector: ", 0), 0u) << lines[8];
    // The opening that ended in an error counts as well, so this number is attempts and not
    // successes.
    EXPECT_EQ(ads.inspectorOpenCount, 2);
}

}  // namespace
}  // namespace solvane
