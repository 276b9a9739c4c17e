/*
 * Covers three records that keep values under a key: monster pages, advert counts and special
 * login bonuses. The tests fill a record, save it, and load a second one from the same file, so
 * the expected values must have gone through the written form. The records differ in what a read
 * does: asking for a defeat count creates a page, while looking up a login bonus creates nothing.
 */
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "masterdata/ShopTable.h"
#include "save/AnalyticsData.h"
#include "save/BookData.h"
#include "save/LimitedEventData.h"
#include "save/SaveFileUtils.h"

using namespace solvane;

class BookAnalyticsTest : public SaveTest {};

TEST_F(BookAnalyticsTest, ReadingAPageMakesItAndTheFileKeepsIt) {
    BookData book;
    book.Setup();
    EXPECT_EQ(book.GetDefeatSize(17), 0);
    // The count read above created the page for 17, so a getter changes what will be saved. An
    // empty page does not count as a found monster.
    EXPECT_EQ(book.Pages().size(), 1u);
    EXPECT_FALSE(book.IsMonsterFound(17));

    book.IncreaseMonsterDefeat(3, 1);
    book.IncreaseMonsterDefeat(3, 2);
    book.SetMonsterFound(9);
    book.Save(false);

    BookData read;
    read.Setup();
    read.Load(true);
    EXPECT_EQ(read.Pages().size(), 3u);  // the empty page of 17 was saved too
    EXPECT_EQ(read.GetDefeatSize(3), 3);
    EXPECT_TRUE(read.IsMonsterFound(3));  // a defeat means the kind was met
    EXPECT_TRUE(read.IsMonsterFound(9));
    EXPECT_EQ(read.GetDefeatSize(9), 0);
    // Reading the count of 9 adds no page this time, because SetMonsterFound had already made one.
    EXPECT_EQ(read.Pages().size(), 3u);
}

TEST_F(BookAnalyticsTest, OnlySecretBossTicketPurchasesAreCounted) {
    AnalyticsData analytics;
    for (RewardType type : {RewardType::None, RewardType::ImmortalPotion, RewardType::Free}) {
        ShopMaster row;
        row.rewardType = type;
        // The return value tells whether the purchase was counted. Each of these types returns
        // false and leaves the counter at 0.
        EXPECT_FALSE(analytics.OnPurchase(row));
    }
    EXPECT_EQ(analytics.secretBossTicketPurchaseCount, 0);
    ShopMaster ticket;
    ticket.rewardType = RewardType::SecretBossTicket;
    EXPECT_TRUE(analytics.OnPurchase(ticket));
    EXPECT_TRUE(analytics.OnPurchase(ticket));
    EXPECT_EQ(analytics.secretBossTicketPurchaseCount, 2);
}

TEST_F(BookAnalyticsTest, AdvertCountsRoundTrip) {
    AnalyticsData analytics;
    analytics.Setup();
    EXPECT_EQ(analytics.GetAdsValue(AdsType::Gacha), 0);
    analytics.IncreaseAdsValue(AdsType::Gacha, 2);
    analytics.IncreaseAdsValue(AdsType::Gacha, 1);
    // A second advert type with a different count shows that the counts are kept per type: Gacha
    // ends at 2 + 1 = 3, this one at 5, and the untouched Skill reads as 0.
    analytics.IncreaseAdsValue(AdsType::UniqeeSoldierRecruit, 5);
    analytics.barNewbie = true;
    analytics.unlockedBarUtcDateTime = DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    analytics.Save(false);

    AnalyticsData read;
    read.Setup();
    read.Load(true);
    EXPECT_EQ(read.GetAdsValue(AdsType::Gacha), 3);
    EXPECT_EQ(read.GetAdsValue(AdsType::UniqeeSoldierRecruit), 5);
    EXPECT_EQ(read.GetAdsValue(AdsType::Skill), 0);
    EXPECT_TRUE(read.barNewbie);
    EXPECT_EQ(read.unlockedBarUtcDateTime, analytics.unlockedBarUtcDateTime);
}

TEST_F(BookAnalyticsTest, SpecialLoginBonusesAreMadeOnFirstUse) {
    LimitedEventData limited;
    limited.Setup();
    SpecialLoginBonusData* bonus = nullptr;
    // A failed lookup returns false, leaves the pointer null and does not make an entry.
    EXPECT_FALSE(limited.TryGetLoginBonus("spring", bonus));
    EXPECT_EQ(bonus, nullptr);

    limited.IncrementLoginBonusDay("spring", 1);
    ASSERT_TRUE(limited.TryGetLoginBonus("spring", bonus));
    EXPECT_FALSE(bonus->IsFirstView());
    EXPECT_EQ(static_cast<std::int32_t>(bonus->currentBonusDay), 1);
    EXPECT_EQ(bonus->lastReceiveDate, DateTime::MinValue);
    // The entry is changed in place: the pointer from the earlier lookup is used again and sees 1
    // + 2 = 3.
    limited.IncrementLoginBonusDay("spring", 2);
    EXPECT_EQ(static_cast<std::int32_t>(bonus->currentBonusDay), 3);

    const DateTime day(2026, 4, 1);
    // Setting the date also makes the entry, but the day count does not move, so the bonus still
    // counts as a first view.
    limited.UpdateReceiveDate("summer", day);
    ASSERT_TRUE(limited.TryGetLoginBonus("summer", bonus));
    EXPECT_TRUE(bonus->IsFirstView());
    EXPECT_EQ(bonus->lastReceiveDate, day);
    limited.Save(false);

    LimitedEventData read;
    read.Setup();
    read.Load(true);
    // The pointer still refers to an entry of the first record here; the lookup moves it to the
    // loaded one before it is read.
    ASSERT_TRUE(read.TryGetLoginBonus("spring", bonus));
    EXPECT_EQ(static_cast<std::int32_t>(bonus->currentBonusDay), 3);
    ASSERT_TRUE(read.TryGetLoginBonus("summer", bonus));
    EXPECT_EQ(bonus->lastReceiveDate, day);
}
