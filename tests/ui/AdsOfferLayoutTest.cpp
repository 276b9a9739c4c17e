// The rules of the three ad offers: when the popup's ad button may be pressed and its cool-down
// bar shows, what the offline reward shows for a time away, and what the ad treasure pays.
#include <gtest/gtest.h>

#include <string>

#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"
#include "screens/dialogs/AdsOfferLayout.h"

namespace {

using namespace solvane;

TEST(AdsOfferLayoutTest, PopupButtonAndBarFollowRemovalCoolDownAndKeys) {
    struct Case {
        const char* what;
        bool removed;
        bool key;
        int64_t elapsed;
        int64_t cool;
        bool pressable;
        bool bar;
    };
    const Case cases[] = {
        {"no cool-down, ads shown", false, false, -1, 900000, true, false},
        {"no cool-down, ads removed", true, false, -1, 900000, true, false},
        {"removed and cooling greys the button", true, false, 1000, 900000, false, true},
        {"removed and cooling, a key keeps it pressable", true, true, 1000, 900000, true, true},
        {"removed, cool-down run out still shows the bar", true, false, 900000, 900000, false,
         true},
        {"cooling, ads shown", false, false, 1000, 900000, false, true},
        {"cool-down run its full length is ready", false, false, 900000, 900000, true, false},
        {"one millisecond short is not", false, false, 899999, 900000, false, true},
        {"a held key makes a cooling offer ready", false, true, 1000, 900000, true, false},
        {"elapsed 0 is a running cool-down", false, false, 0, 900000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AdsPopupButtonState s = DecideAdsPopupButton(c.removed, c.key, c.elapsed, c.cool);
        EXPECT_EQ(s.pressable, c.pressable);
        EXPECT_EQ(s.greyed, !c.pressable);
        EXPECT_EQ(s.timeBarShown, c.bar);
    }
}

TEST(AdsOfferLayoutTest, OnlySkillAndSortieOffersUseTheSkillFrame) {
    EXPECT_TRUE(UsesSkillIconFrame(AdsType::Skill));
    EXPECT_TRUE(UsesSkillIconFrame(AdsType::UniqueSoldierSortie));
    for (AdsType other : {AdsType::Quest, AdsType::YouRebirth, AdsType::UniqueSoldierRevive})
        EXPECT_FALSE(UsesSkillIconFrame(other));
}

TEST(AdsOfferLayoutTest, OfflineRewardTimeTextSliderAndPile) {
    struct Case {
        TimeSpan away;
        const char* number;
        const char* unit;
        float slider;
        int32_t pile;
    };
    const Case cases[] = {
        {TimeSpan(0, 59, 59), "59", "minute", 3599.0f / 21600.0f, 0},
        {TimeSpan(1, 0, 0), "1.0", "hour", 1.0f / 6.0f, 1},
        {TimeSpan(1, 30, 0), "1.5", "hour", 0.25f, 1},
        {TimeSpan(3, 20, 0), "3.3", "hour", 12000.0f / 21600.0f, 3},
        {TimeSpan(6, 0, 0), "6.0", "hour", 1.0f, 5},
        // Past the cap: a full slider and the largest pile.
        {TimeSpan(30, 0, 0), "30.0", "hour", 1.0f, 5},
        // A clock set back reads as no time away.
        {TimeSpan(-2, 0, 0), "0", "minute", 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away.ToString());
        const LogoutRewardLayout l = MakeLogoutRewardLayout(c.away, 21600, 6);
        EXPECT_EQ(l.timeNumber, c.number);
        EXPECT_EQ(l.timeUnitKey, c.unit);
        EXPECT_FLOAT_EQ(l.slider, c.slider);
        EXPECT_EQ(l.pileIndex, c.pile);
        EXPECT_EQ(l.maxHours, 6);
    }
}

TEST(AdsOfferLayoutTest, OfflineRewardWithFewPilesOrADamagedCap) {
    // Fewer piles than sixths: the index stops at the last one.
    EXPECT_EQ(MakeLogoutRewardLayout(TimeSpan(5, 0, 0), 21600, 3).pileIndex, 2);
    // No cap: a full slider and the last pile instead of a division by zero.
    for (int32_t cap : {0, 5, -100}) {
        SCOPED_TRACE(cap);
        const LogoutRewardLayout l = MakeLogoutRewardLayout(TimeSpan(0, 10, 0), cap, 4);
        EXPECT_FLOAT_EQ(l.slider, 1.0f);
        EXPECT_EQ(l.pileIndex, 3);
        EXPECT_EQ(l.maxHours, 0);
    }
    // No piles at all leaves index 0.
    EXPECT_EQ(MakeLogoutRewardLayout(TimeSpan(5, 0, 0), 21600, 0).pileIndex, 0);
}

TEST(AdsOfferLayoutTest, TreasureAdsPayTheRewardTimesTheRate) {
    EXPECT_DOUBLE_EQ(TreasureAdsAmount(BigInteger(250), BigInteger(3)).Value(), 750.0);
    EXPECT_DOUBLE_EQ(TreasureAdsAmount(BigInteger(1e30), BigInteger(2)).Value(), 2e30);
}

}  // namespace
