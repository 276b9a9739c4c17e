/*
 * Checks the unlock rules by calling UnlockTypeExtensions::Meets against fake player records and a
 * fake table lookup. The fixture fills both fakes with a small world: a shop artifact, an
 * artifact, a material, an event at position 3, and some flags and depths. The first test walks a
 * table of rule, value and owned amounts; the second takes records away and counts the errors
 * logged. Event rules pack two numbers in one value: position times 1000000 plus a depth or an
 * item index.
 */
#include <gtest/gtest.h>

#include "FakeLookup.h"
#include "FakeRecords.h"
#include "engine/Log.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/types/ShopUnlockType.h"

namespace solvane {
namespace {

// The lookup keeps pointers to the rows held here, so a row has to stay a member and not become a
// local of SetUp.
class Unlock : public ::testing::Test {
protected:
    testing::FakeRecords records_;
    testing::FakeLookup lookup_;
    ShopArtifactMaster shopArtifact_;
    ArtifactMaster artifact_;
    EventShopArtifactMaster eventShopArtifact_;
    MaterialMaster material_;
    GameEventMaster event3_;

    void SetUp() override {
        shopArtifact_.rewardId = ShopArtifactMaster::ToRewardId(5);
        shopArtifact_.maxLevel = 3;
        lookup_.shopArtifacts[shopArtifact_.rewardId] = &shopArtifact_;
        artifact_.rewardId = 301000010;
        lookup_.rewards[artifact_.rewardId] = &artifact_;
        material_.rewardId = 200000001;
        lookup_.rewards[material_.rewardId] = &material_;
        // Set before the row is copied into event3_ below; a later change to eventShopArtifact_
        // would not reach the event's list.
        eventShopArtifact_.rewardId = EventShopArtifactMaster::ToRewardId(2, 3);
        event3_.eventId = 3;
        event3_.shopArtifacts = {eventShopArtifact_};
        lookup_.eventsByPosition[3] = &event3_;
        records_.definedFlags = {0, 211, 1483};
        // 999 is on but not defined, and 0 is defined but off, so the flag rule has to look at
        // both sets.
        records_.onFlags = {211, 999};
        records_.stats[PlayStatsCategory::MaxDepth] = 150;
        records_.stats[PlayStatsCategory::MaxDepth_Hard] = 30;
        records_.eventDepths[3] = 150;
    }
};

TEST_F(Unlock, Rules) {
    struct Case {
        int type;
        int32_t value;
        std::map<int32_t, int64_t> sizes;
        bool met;
        const char* why;
    };
    const int32_t eventItem = EventShopArtifactMaster::ToRewardId(2, 3);
    // Worked value: 3000150 splits into position 3 and depth 150, which equals that event's record
    // and passes, while 3000151 asks for 151 and fails.
    const Case cases[] = {
        {0, 12345, {}, true, "None always holds"},
        {12, 1, {}, true, "an unknown rule always holds"},
        {-3, 1, {}, true, "an unknown rule always holds"},
        {1, 5, {{301100005, 3}}, true, "level max reached"},
        {1, 5, {{301100005, 2}}, false, "level below max"},
        {1, 6, {}, true, "no shop artifact with that index: passes"},
        {2, 5, {{301100005, 1}}, true, "owned shop artifact"},
        {2, 5, {}, false, "not owned"},
        {2, 6, {{301100006, 1}}, false, "a missing row fails"},
        {3, 150, {}, true, "normal depth at the boundary"},
        {3, 151, {}, false, "normal depth above"},
        {4, 30, {}, true, "hard depth at the boundary"},
        {4, 31, {}, false, "hard depth above"},
        {5, 301000010, {{301000010, 1}}, true, "owned artifact"},
        {5, 301000010, {}, false, "artifact not owned"},
        {5, 200000001, {{200000001, 5}}, false, "an owned reward that is no artifact"},
        {5, 301999999, {{301999999, 1}}, false, "no such reward row"},
        {6, 211, {}, true, "a defined flag that is on"},
        {6, 0, {}, false, "a defined flag that is off"},
        {6, 999, {}, false, "a value that is no flag, even if the set holds it"},
        {7, 3000150, {}, true, "the fourth event record's depth at the boundary"},
        {7, 3000151, {}, false, "event depth above"},
        {7, -1000000, {}, true, "position -1 reads the lifetime depth"},
        {8, 3000002, {{eventItem, 1}}, true, "owned event shop artifact"},
        {8, 3000002, {}, false, "event shop artifact not owned"},
        {8,
         3000009,
         {{EventShopArtifactMaster::ToRewardId(9, 3), 1}},
         false,
         "no such item in the event"},
        {8,
         4000002,
         {{EventShopArtifactMaster::ToRewardId(2, 4), 1}},
         false,
         "no event at that position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces the whole map, so nothing owned in one case carries over to the next.
        records_.sizes = c.sizes;
        EXPECT_EQ(UnlockTypeExtensions::Meets(static_cast<ShopUnlockType>(c.type), c.value), c.met);
    }
}

TEST_F(Unlock, MissingRecordsFailSafely) {
    engine::LogCapture log;
    // 7000001 means position 7, depth 1; the fixture has an event record at position 3 alone.
    EXPECT_FALSE(UnlockTypeExtensions::Meets(ShopUnlockType::EventMaxDepth, 7000001));
    EXPECT_EQ(log.Errors(), 1) << "an event position without a record is a fault, reported";
    PlayerRecords::Set(nullptr);
    // Cleared so that the count below covers just the two calls made with no records installed.
    log.Clear();
    EXPECT_TRUE(UnlockTypeExtensions::Meets(ShopUnlockType::None, 0));
    EXPECT_FALSE(UnlockTypeExtensions::Meets(ShopUnlockType::NormalMaxDepth, 0));
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace solvane
