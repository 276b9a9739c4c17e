/*
 * Checks the bar record, the party of soldiers and the recruiting record, mostly on how they
 * repair values read from JSON. Loading and validation are separate steps: a record first takes
 * over what the file holds, and validation then clamps counters and extends short arrays. The
 * party also keeps a lookup from soldier id to slot, which has to agree with the slot row after
 * each write, removal and copy. Two tests go through the save manager and a restart to show that
 * the values reach the file.
 */
#include <gtest/gtest.h>

#include <climits>

#include "RecordTablesFixture.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "soldiers/BarLogic.h"

using namespace solvane;

class BarAndFormingTest : public RecordTest {};

namespace {

// Each row pairs a slot number with whether that slot is open from the start.
std::vector<UnlockFormingSlot> TwelveRowsFirstTwoOpen() {
    std::vector<UnlockFormingSlot> rows;
    for (int i = 0; i < 12; ++i) rows.push_back({i, i < 2});
    return rows;
}

}  // namespace

TEST_F(BarAndFormingTest, NewBarRecordHasAdvertRecruitOffAndDefaultLodging) {
    BarData bar;
    ASSERT_TRUE(bar.ValidateWith(TwelveRowsFirstTwoOpen()));
    EXPECT_FALSE(bar.IsEnabledAdsRecruit());
    // The value -1 means that the advert recruit is switched off, which differs from 0 ms left,
    // where a recruit is ready.
    EXPECT_EQ(bar.GetAdsLeftCoolMsecs(), -1);
    EXPECT_EQ(static_cast<std::int32_t>(bar.lodgingMax), 40);
    EXPECT_EQ(static_cast<std::int32_t>(bar.barLevel), 1);
    EXPECT_EQ(bar.UnlockFormingCount(), 2);
    EXPECT_TRUE(bar.isUnlockForming[0] && bar.isUnlockForming[1]);
}

// Each case loads one field into a new record, so the other fields keep their defaults and cannot
// affect the result. The advert counter has two limits: -1, the off state, at the bottom and
// 43200000 ms, or 12 hours, at the top. Negative counts become 0, and lodging is raised to at
// least 40.
TEST_F(BarAndFormingTest, ValidationClampsTheCountersReadFromAFile) {
    struct Case {
        const char* field;
        std::int32_t stored;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"lodgingMax", 30, 40},
        {"lodgingMax", 55, 55},
        {"adsRecruitCoolMsecs", -7, -1},
        {"adsRecruitCoolMsecs", -1, -1},
        {"adsRecruitCoolMsecs", 50000000, 43200000},
        {"currentRecruitCeiling", -3, 0},
        {"currentRecruitSophie", -1, 0},
        {"sizeOfRecruit", -9, 0},
        {"defaultSophiaLoopCount", -2, 0},
        {"sophieClearCount", -5, 0},
        {"sizeOfAdsRecruit", -4, -4},  // not checked
        {"barLevel", -1, -1},          // not checked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.stored));
        BarData bar;
        bar.FromJson(Json{{c.field, c.stored}});
        bar.ValidateWith({});
        EXPECT_EQ(bar.ToJson().at(c.field).get<std::int32_t>(), c.expected);
    }
}

TEST_F(BarAndFormingTest, UnlockArrayGrowsToTheTableAndKeepsWhatTheFileUnlocked) {
    BarData bar;
    // A file of an older release with three slots, slot 2 bought.
    bar.FromJson(Json{{"isUnlockForming", {false, false, true}}});
    std::vector<UnlockFormingSlot> rows = TwelveRowsFirstTwoOpen();
    rows.push_back({12, false});
    rows.push_back({40, true});  // a table fault: no slot 40; it must not write outside
    bar.ValidateWith(rows);
    // The length follows the number of rows, 12 + 2 = 14, and not the highest slot number, so slot
    // 40 lies outside and is skipped. Of the three open slots, 0 and 1 come from the table
    // although the file had them closed, and 2 comes from the file.
    ASSERT_EQ(bar.isUnlockForming.size(), 14u);
    EXPECT_EQ(bar.UnlockFormingCount(), 3);
    EXPECT_TRUE(bar.isUnlockForming[2]);

    // A missing array becomes a new one; a longer one keeps its length.
    BarData missing;
    missing.FromJson(Json{{"isUnlockForming", nullptr}});
    missing.ValidateWith(TwelveRowsFirstTwoOpen());
    EXPECT_EQ(missing.isUnlockForming.size(), 12u);
    EXPECT_EQ(missing.UnlockFormingCount(), 2);
    BarData longer;
    longer.FromJson(Json{{"isUnlockForming", std::vector<bool>(20, true)}});
    longer.ValidateWith(TwelveRowsFirstTwoOpen());
    // The table opens only two slots, but the 20 read from the file stay open: validation adds
    // unlocks and takes none away.
    EXPECT_EQ(longer.UnlockFormingCount(), 20);
}

TEST_F(BarAndFormingTest, AdvertCounterEnablesOnceCapsAndCarriesTheSurplus) {
    BarData bar;
    // The first call moves the counter from off to running and reports it. Later calls report
    // false, so a caller can tell the moment of enabling from the state of being enabled.
    EXPECT_TRUE(bar.EnableAdsRecruitIfNeeded());
    EXPECT_FALSE(bar.EnableAdsRecruitIfNeeded());
    EXPECT_FALSE(bar.EnableAdsRecruitIfNeeded());
    EXPECT_EQ(bar.GetAdsLeftCoolMsecs(), BarLogic::GoalAdsRecruitCoolMsecs);

    bar.IncrementAdsRecruitCoolMsecs(30000000);
    // The counter is now 1200000 ms beyond the eight-hour goal of 28800000 ms. The time left stops
    // at 0 instead of going negative, while the surplus stays in the counter.
    EXPECT_EQ(bar.GetAdsLeftCoolMsecs(), 0);
    // Taking one advert recruit spends eight hours of the counter.
    bar.adsRecruitCoolMsecs = bar.adsRecruitCoolMsecs - BarLogic::GoalAdsRecruitCoolMsecs;
    EXPECT_EQ(static_cast<std::int32_t>(bar.adsRecruitCoolMsecs), 1200000);
    EXPECT_EQ(bar.GetAdsLeftCoolMsecs(), 27600000);

    // A long absence is capped at twelve hours, and a huge one does not wrap around.
    bar.IncrementAdsRecruitCoolMsecs(INT32_MAX);
    // Adding INT32_MAX to 1200000 does not fit in 32 bits, so the sum has to be limited before or
    // during the addition, not after it.
    EXPECT_EQ(static_cast<std::int32_t>(bar.adsRecruitCoolMsecs), BarLogic::MaxAdsRecruitCoolMsecs);
}

TEST_F(BarAndFormingTest, BarRecordSurvivesARestartThroughTheManager) {
    manager().OnGameStart();
    auto& bar = manager().Get<BarData>(SaveRecordSlot::bar);
    EXPECT_EQ(bar.Key(), "bar");
    bar.visitCount = 7;
    bar.adsRecruitCoolMsecs = 123;
    bar.isUnlockForming[5] = true;
    bar.Save(false);
    ASSERT_TRUE(Exists("bar.es3"));

    auto& again = Restart();
    again.OnGameStart();
    // The values are read from the restarted manager's own record, so they can only have come
    // through the file.
    const auto& loaded = again.Get<BarData>(SaveRecordSlot::bar);
    EXPECT_EQ(static_cast<std::int32_t>(loaded.visitCount), 7);
    EXPECT_EQ(static_cast<std::int32_t>(loaded.adsRecruitCoolMsecs), 123);
    EXPECT_TRUE(loaded.isUnlockForming[5]);
}

TEST_F(BarAndFormingTest, ShortPartyFromAFileIsExtendedAndKeepsItsIds) {
    UniqueSoldierFormingData party;
    // The file holds eight slots, and -1 marks an empty one. Validation appends four empty slots
    // and moves nobody, so id 7 stays at index 6, and five ids remain formed.
    party.ReadFields(Json{{"_formingUniqueSoldiers", {4, -1, 9, 1, -1, -1, 7, 2}}});
    party.Validate();
    ASSERT_EQ(party.Count(), 12);
    const std::int32_t expected[] = {4, -1, 9, 1, -1, -1, 7, 2, -1, -1, -1, -1};
    for (std::int32_t i = 0; i < 12; ++i) EXPECT_EQ(party[i], expected[i]) << "slot " << i;
    EXPECT_EQ(party.FormingCount(), 5);
    EXPECT_EQ(party.GetFormingIndex(7), 6);
    EXPECT_EQ(party.GetFormingIndex(3), -1);

    // A missing slot array is a new empty party.
    UniqueSoldierFormingData missing;
    missing.ReadFields(Json{{"_formingUniqueSoldiers", nullptr}});
    missing.Validate();
    EXPECT_EQ(missing.Count(), 12);
    EXPECT_FALSE(missing.IsFormingAny());
}

// Overwriting slot 2 has to do two things to the lookup: drop the old id 5 and enter the new id 9.
// If the old entry stayed, soldier 5 would still count as formed although no slot holds it.
TEST_F(BarAndFormingTest, RewritingASlotKeepsTheSlotIndexRight) {
    UniqueSoldierFormingData party;
    party.Set(2, 5);
    EXPECT_EQ(party.GetFormingIndex(5), 2);
    party.Set(2, 9);
    EXPECT_EQ(party.GetFormingIndex(5), -1);
    EXPECT_EQ(party.GetFormingIndex(9), 2);
    EXPECT_TRUE(party.CheckForming(9));
    EXPECT_FALSE(party.CheckForming(5));

    party.RemoveFormingSoldiers(9);
    EXPECT_EQ(party[2], -1);
    EXPECT_FALSE(party.CheckForming(9));

    // A write outside the row is refused and leaves the index alone.
    EXPECT_THROW(party.Set(12, 3), ArgumentOutOfRangeException);
    EXPECT_EQ(party.GetFormingIndex(3), -1);
    // Reading outside the row is allowed and gives -1, the same answer as an empty slot, whereas
    // writing there throws. The smallest int is included because it is an extreme negative index.
    for (std::int32_t slot : {12, -1, INT32_MIN}) {
        EXPECT_EQ(party[slot], -1);
        EXPECT_EQ(party.GetFormingUniqueSoldierIndex(slot), -1);
    }
}

TEST_F(BarAndFormingTest, AddingToAPartyIsIdempotentAndStopsWhenFull) {
    UniqueSoldierFormingData party;
    party.AddFormingSoldiers(5);
    party.AddFormingSoldiers(5);
    EXPECT_EQ(party.FormingCount(), 1);
    EXPECT_EQ(party[0], 5);

    // The lowest empty slot is used, also after a removal.
    party.AddFormingSoldiers(6);
    party.RemoveFormingSoldiers(5);
    party.AddFormingSoldiers(8);
    EXPECT_EQ(party[0], 8);
    EXPECT_EQ(party.GetFormingIndex(8), 0);

    // Ids 8 and 6 are already in, so the loop adds 100 to 109 and stops at twelve. It depends on
    // each new id raising the count; an id already in the party would not.
    for (int id = 100; party.FormingCount() < 12; ++id) party.AddFormingSoldiers(id);
    // Comparing the written JSON covers the whole row, so a full party that replaced some member
    // with 999 would be noticed.
    const Json before = [&] {
        Json j = Json::object();
        party.WriteFields(j);
        return j;
    }();
    party.AddFormingSoldiers(999);
    Json after = Json::object();
    party.WriteFields(after);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(party.IsForming(999));
    // Starting from 0, which is a real slot number, shows that a failed lookup overwrites the
    // output with -1 rather than leaving it alone.
    std::int32_t slot = 0;
    EXPECT_FALSE(party.TryGetFormingIndex(999, slot));
    EXPECT_EQ(slot, -1);
}

// The lookup must be copied along with the slots, both on construction and on assignment. If two
// parties shared it, writing id 4 into the copy would erase id 3 from the original's lookup while
// the original's slot 0 still held it.
TEST_F(BarAndFormingTest, ACopiedPartyKeepsItsOwnIndex) {
    UniqueSoldierFormingData original;
    original.Set(0, 3);
    UniqueSoldierFormingData copy = original;
    copy.Set(0, 4);
    EXPECT_EQ(original[0], 3);
    EXPECT_EQ(original.GetFormingIndex(3), 0);
    EXPECT_EQ(copy.GetFormingIndex(3), -1);
    EXPECT_EQ(copy.GetFormingIndex(4), 0);
    original = copy;
    original.Set(1, 6);
    EXPECT_EQ(copy[1], -1);
    EXPECT_EQ(original.GetFormingIndex(6), 1);
}

// Normal and Labyrinth parties have an unlockable count, while Defender and LabyrinthBoss do not.
// The cast value 2 throws instead of falling into either group.
TEST_F(BarAndFormingTest, PartyKindsAndTheirUnlockableCount) {
    using T = UniqueSoldierFormingDataType;
    EXPECT_TRUE(UniqueSoldierFormingDataTypeExtensions::ToIsFormingCountUnlockableMode(T::Normal));
    EXPECT_TRUE(
        UniqueSoldierFormingDataTypeExtensions::ToIsFormingCountUnlockableMode(T::Labyrinth));
    EXPECT_FALSE(
        UniqueSoldierFormingDataTypeExtensions::ToIsFormingCountUnlockableMode(T::Defender));
    EXPECT_FALSE(
        UniqueSoldierFormingDataTypeExtensions::ToIsFormingCountUnlockableMode(T::LabyrinthBoss));
    EXPECT_THROW(
        UniqueSoldierFormingDataTypeExtensions::ToIsFormingCountUnlockableMode(static_cast<T>(2)),
        ArgumentOutOfRangeException);
}

TEST_F(BarAndFormingTest, RecruitingResetKeepsTheSeedAndSurvivesARestart) {
    manager().OnGameStart();
    auto& recruiting =
        manager().Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    recruiting.seed = -123456789;
    recruiting.recruiting = true;
    recruiting.priceType = RecruitPriceType::AdsDraw;
    recruiting.masterIndex2HasCharacter.insert_or_assign(CryptoInt(4), true);
    recruiting.Save(false);
    ASSERT_TRUE(Exists("unique_soldier_recruiting.es3"));

    auto& again = Restart();
    again.OnGameStart();
    auto& loaded = again.Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    EXPECT_TRUE(loaded.recruiting);
    EXPECT_EQ(loaded.priceType, RecruitPriceType::AdsDraw);
    EXPECT_TRUE(loaded.masterIndex2HasCharacter.contains(CryptoInt(4)));
    // Reset clears the running recruit and its price type only. The seed and the dictionary of
    // characters survive it, so a caller that wants those cleared has to do so itself.
    loaded.Reset();
    EXPECT_FALSE(loaded.recruiting);
    EXPECT_EQ(loaded.priceType, RecruitPriceType::None);
    EXPECT_EQ(static_cast<std::int32_t>(loaded.seed), -123456789);
    EXPECT_EQ(loaded.masterIndex2HasCharacter.size(), 1u);

    // A missing dictionary comes back empty.
    UniqueSoldierRecruitingData fresh;
    fresh.FromJson(Json{{"masterIndex2HasCharacter", nullptr}});
    EXPECT_TRUE(fresh.Validate());
    EXPECT_TRUE(fresh.masterIndex2HasCharacter.empty());
}

// Validate takes its rows from the master table, unlike the other tests, which pass rows to
// ValidateWith. Only the rows of type Unlock open a slot; the ten locked by bar level stay closed.
// The table has to be filled before Validate is called.
TEST_F(BarAndFormingTest, TheSlotsOpenFromTheStartComeFromTheUnlockTable) {
    for (int slot = 0; slot < 12; ++slot) {
        UnlockFormingMaster row;
        row.rewardId = 707000000 + slot;
        row.unlockType =
            slot == 0 || slot == 1 ? LockFormingType::Unlock : LockFormingType::LockedByBarLevel;
        master().unlockFormingTable.rows.push_back(row);
    }
    BarData bar;
    bar.Validate();
    EXPECT_EQ(bar.UnlockFormingCount(), 2);
    EXPECT_TRUE(bar.isUnlockForming[0] && bar.isUnlockForming[1]);
}
