/*
 * Checks the two seasonal records, mission progress kept per season and shop counts kept per shop
 * id, first in memory and then through a save and a load into a second object. The mission tests
 * rely on entries and received lists that come into being when they are asked for. The shop tests
 * rely on the index taken from a shop id, which ties the buy counts to the stored reset moments.
 */
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "foundation/SolvaneConst.h"
#include "save/SaveFileUtils.h"
#include "save/SeasonalMissionData.h"
#include "save/SeasonalShopData.h"

using namespace solvane;

class SeasonalRecordsTest : public SaveTest {};

TEST_F(SeasonalRecordsTest, ReceivedListsGrowOnDemandAndIgnoreNegativeSteps) {
    SeasonalMissionData::OneSeasonData season;
    // Reading index 4 of an empty list grows it to 4 + 1 = 5 entries, so this getter changes the
    // record.
    EXPECT_FALSE(season.IsNormalReceived(4));
    EXPECT_EQ(season.NormalReceived(), std::vector<bool>(5, false));

    season.SetPremiumReceived(-1, true);
    EXPECT_TRUE(season.PremiumReceived().empty());
    EXPECT_FALSE(season.IsPremiumReceived(-1));

    // The first argument picks the list: false is normal, true is premium. The premium read at
    // index 2 below then grows that list to 3 entries.
    season.SetReceived(false, 2, true);
    EXPECT_TRUE(season.IsReceived(false, 2));
    EXPECT_FALSE(season.IsReceived(true, 2));
    EXPECT_EQ(season.PremiumReceived().size(), 3u);

    // An index no season can have does not make the game allocate it.
    EXPECT_FALSE(season.IsNormalReceived(std::numeric_limits<int>::max()));
    EXPECT_EQ(season.NormalReceived().size(), 5u);
}

TEST_F(SeasonalRecordsTest, SeasonEntriesProgressAndStartOver) {
    SeasonalMissionData mission;
    EXPECT_FALSE(mission.IsContainsKey(3));
    // Asking about the pass creates the missing entry, while IsContainsKey only looks. That is why
    // the same key is absent before this call and present after it.
    EXPECT_FALSE(mission.IsPurchasedSeasonPremiumPass(3));
    EXPECT_TRUE(mission.IsContainsKey(3));

    for (int ignored : {0, -5}) mission.AddProgress(3, ignored);
    EXPECT_EQ(static_cast<std::int32_t>(mission.Get(3).progress), 0);
    mission.AddProgress(3, 4);
    // Zero is ignored on the entry just as it is on the record, so the sum is 4 + 0 + 2 = 6.
    mission.Get(3).AddProgress(0);
    mission.Get(3).AddProgress(2);
    EXPECT_EQ(static_cast<std::int32_t>(mission.Get(3).progress), 6);

    // A season number that changes from 7 to 8 starts over.
    auto& season = mission.Get(3);
    season.ResetValues(7);
    mission.ApplyPurchasedSeasonPremiumPass(3);
    season.AddProgress(9);
    season.SetNormalReceived(0, true);
    season.SetPremiumReceived(1, true);
    EXPECT_TRUE(mission.IsPurchasedSeasonPremiumPass(3));
    // The reset works on the entry in place: the reference taken earlier sees the new number, and
    // the pass, the progress and both lists are gone.
    season.ResetValues(8);
    EXPECT_EQ(static_cast<std::int32_t>(season.seasonNumber), 8);
    EXPECT_FALSE(mission.IsPurchasedSeasonPremiumPass(3));
    EXPECT_EQ(static_cast<std::int32_t>(season.progress), 0);
    EXPECT_TRUE(season.NormalReceived().empty());
    EXPECT_TRUE(season.PremiumReceived().empty());

    mission.AddProgress(5, 1);
    mission.ResetSeasonalMissionData();
    // Get makes a new entry after the reset, so zero here means that the old progress was dropped.
    EXPECT_EQ(static_cast<std::int32_t>(mission.Get(5).progress), 0);
    EXPECT_EQ(static_cast<std::int32_t>(mission.Get(3).seasonNumber), 0);
}

TEST_F(SeasonalRecordsTest, SeasonsRoundTripThroughTheFile) {
    SeasonalMissionData mission;
    mission.Setup();
    mission.Get(12).ResetValues(7);
    mission.ApplyPurchasedSeasonPremiumPass(12);
    mission.AddProgress(12, 30);
    mission.Get(12).SetNormalReceived(2, true);
    // Get alone is enough to create an entry, and such an untouched entry has to reach the file
    // too.
    mission.Get(4);
    mission.Save(false);

    SeasonalMissionData read;
    read.Setup();
    read.Load(true);
    ASSERT_TRUE(read.IsContainsKey(12));
    EXPECT_TRUE(read.IsContainsKey(4));
    auto& season = read.Get(12);
    EXPECT_EQ(static_cast<std::int32_t>(season.seasonNumber), 7);
    EXPECT_TRUE(read.IsPurchasedSeasonPremiumPass(12));
    EXPECT_EQ(static_cast<std::int32_t>(season.progress), 30);
    EXPECT_EQ(season.NormalReceived(), (std::vector<bool>{false, false, true}));

    // The file holds id2data as a list of [key, value] pairs. An object, a pair without its value
    // and a value that is no object must all throw instead of loading as an empty season.
    for (const char* bad :
         {R"({"data": {"id2data": {"12": {}}}})", R"({"data": {"id2data": [[12]]}})",
          R"({"data": {"id2data": [[12, 5]]}})"}) {
        SCOPED_TRACE(bad);
        SeasonalMissionData target;
        EXPECT_ANY_THROW(SaveFileUtils::FromJson(bad, target, platform::EncryptionType::None));
    }
}

TEST_F(SeasonalRecordsTest, ShopIndexIsTheThousandsDigits) {
    struct Case {
        int shopId, index;
    };
    // The cases fit id / 1000 % 100: 403999 gives 403 and then 3, 499999 gives 99, and 503000
    // gives 3 again because the hundred thousands do not count.
    for (const Case& c :
         {Case{SolvaneConst::shopIdSeasonal + 3 * 1000 + 5, 3}, Case{400000, 0}, Case{403999, 3},
          Case{404000, 4}, Case{499999, 99}, Case{503000, 3}, Case{3000, 3}}) {
        SCOPED_TRACE(c.shopId);
        EXPECT_EQ(SeasonalShopData::ShopIndexOf(c.shopId), c.index);
    }
}

TEST_F(SeasonalRecordsTest, ResetBuyCountClearsTheShopsWhoseMomentHasCome) {
    const DateTime reset3(2026, 6, 1);
    const DateTime reset4(2026, 7, 1);
    SeasonalShopData shop;
    EXPECT_TRUE(shop.SetNextResetTime(3, reset3));
    // The result tells whether the stored moment changed, so setting the same moment again returns
    // false.
    EXPECT_FALSE(shop.SetNextResetTime(3, reset3));
    EXPECT_TRUE(shop.SetNextResetTime(4, reset4));
    // The first three ids share index 3, 503001 included, and 404000 has index 4.
    for (int id : {403000, 403999, 503001, 404000}) shop.seasonalShopId2BuyCount[CryptoInt(id)] = 2;

    // Before every stored moment: nothing changes.
    EXPECT_FALSE(shop.ResetBuyCount(reset3 - TimeSpan(1)));
    EXPECT_EQ(shop.seasonalShopId2BuyCount.size(), 4u);
    EXPECT_EQ(shop.seasonalShopIndex2NextUpdateTicks.size(), 2u);

    // At the moment of shop 3: its counts (by the digit rule) and its moment go.
    EXPECT_TRUE(shop.ResetBuyCount(reset3));
    EXPECT_EQ(shop.seasonalShopId2BuyCount.size(), 1u);
    EXPECT_TRUE(shop.seasonalShopId2BuyCount.contains(CryptoInt(404000)));
    EXPECT_FALSE(shop.seasonalShopIndex2NextUpdateTicks.contains(CryptoInt(3)));
    EXPECT_TRUE(shop.seasonalShopIndex2NextUpdateTicks.contains(CryptoInt(4)));

    // A passed moment without counts is removed, but reports no change of counts.
    EXPECT_TRUE(shop.SetNextResetTime(3, reset3));
    // Index 3 has no counts left at this point, so only its moment can go.
    EXPECT_FALSE(shop.ResetBuyCount(reset3 + TimeSpan(1, 0, 0)));
    EXPECT_FALSE(shop.seasonalShopIndex2NextUpdateTicks.contains(CryptoInt(3)));
}

TEST_F(SeasonalRecordsTest, ShopRecordRoundTripsThroughTheFile) {
    SeasonalShopData shop;
    shop.Setup();
    shop.SetNextResetTime(2, DateTime(2026, 6, 1));
    shop.seasonalShopId2BuyCount[CryptoInt(402001)] = 5;
    shop.Save(false);
    SeasonalShopData read;
    read.Setup();
    read.Load(true);
    EXPECT_EQ(static_cast<std::int64_t>(read.seasonalShopIndex2NextUpdateTicks[CryptoInt(2)]),
              DateTime(2026, 6, 1).Ticks());
    EXPECT_EQ(static_cast<std::int32_t>(read.seasonalShopId2BuyCount[CryptoInt(402001)]), 5);
    // The loaded moment equals the one passed in, so nothing changes and the result is false.
    EXPECT_FALSE(read.SetNextResetTime(2, DateTime(2026, 6, 1)));
}
