// The title-data records' period and reset rules.
#include <gtest/gtest.h>

#include "server/TitleData.h"

namespace solvane {
namespace {

// Each test fills a title-data record by hand, mostly through its text fields, and checks what the
// record's methods derive from them: a validity answer, a period check, a reset time, an
// enumeration value or a formatted text. Time reaches the period and reset methods as an argument,
// so the cases need no server and no clock. The records are locals of each test, and several tests
// change one field between two calls to show which field decides the answer.
TEST(TitleRecordsTest, ALimitedBossIsInsideItsPeriodAtBothEnds) {
    OneLimitedSecretBossTitleData boss;
    boss.key = "boss";
    boss.startDate = "2024-06-01 00:00";
    boss.endDate = "2024-06-07 23:59";
    ASSERT_TRUE(boss.CheckValidation());
    EXPECT_TRUE(boss.CheckLimitedPeriod(DateTime(2024, 6, 1, 0, 0, 0)));
    EXPECT_TRUE(boss.CheckLimitedPeriod(DateTime(2024, 6, 7, 23, 59, 0)));
    EXPECT_FALSE(boss.CheckLimitedPeriod(DateTime(2024, 6, 8, 0, 0, 0)));
    EXPECT_FALSE(boss.CheckLimitedPeriod(DateTime(2024, 5, 31, 23, 59, 0)));
    // No player records: a boss behind a flag stays out whatever the date.
    boss.unlockFlag = 1;
    // 3 June lies well inside the period, so the flag alone turns the answer to false.
    EXPECT_FALSE(boss.CheckLimitedPeriod(DateTime(2024, 6, 3, 0, 0, 0)));

    // The copy fails first for its unreadable end date. That date is then restored, so the second
    // failure can come from nothing but the blank key.
    OneLimitedSecretBossTitleData broken = boss;
    broken.endDate = "not a date";
    EXPECT_FALSE(broken.CheckValidation());
    broken.endDate = boss.endDate;
    broken.key = "  ";
    EXPECT_FALSE(broken.CheckValidation());
}

TEST(TitleRecordsTest, SeasonalShopsResetByTheirCycleButNeverAfterTheirEnd) {
    using Shop = OneServerSeasonalShopData;
    struct Case {
        const char* cycle;
        DateTime now;
        DateTime reset;
    };
    // Resets fall on Mondays at midnight, strictly after now: Monday 17 June already gives the
    // 24th. The biweekly rows fit 14-day steps from Monday 3 June, the week of the start: 17 June,
    // then 1 July. A date before the start gives 17 June too. An unknown cycle behaves like None
    // and gives the end.
    const Case cases[] = {
        {"Weekly", DateTime(2024, 6, 12, 15, 0, 0), DateTime(2024, 6, 17)},
        {"Weekly", DateTime(2024, 6, 17), DateTime(2024, 6, 24)},
        {"Biweekly", DateTime(2024, 6, 10), DateTime(2024, 6, 17)},
        {"Biweekly", DateTime(2024, 6, 17), DateTime(2024, 7, 1)},
        {"Biweekly", DateTime(2024, 5, 30), DateTime(2024, 6, 17)},
        {"Monthly", DateTime(2024, 1, 31, 23, 0, 0), DateTime(2024, 2, 1)},
        {"Monthly", DateTime(2024, 12, 15), DateTime(2025, 1, 1)},
        {"None", DateTime(2024, 6, 10), DateTime(2025, 3, 1)},
        {"Unknown", DateTime(2024, 6, 10), DateTime(2025, 3, 1)},
        {"Monthly", DateTime(2025, 2, 20), DateTime(2025, 3, 1)},  // past the end: the end
    };
    for (const Case& c : cases) {
        Shop shop;
        shop.startDate = "2024-06-06";
        shop.endDate = "2025-03-01";
        shop.cyclicType = c.cycle;
        EXPECT_EQ(shop.GetNextResetTime(c.now), c.reset) << c.cycle << " " << c.now.ToString();
    }
    Shop open;
    open.cyclicType = "Weekly";
    EXPECT_EQ(open.GetNextResetTime(DateTime::MaxValue.AddDays(-1)), DateTime::MaxValue)
        << "no end and no room for a step: the end";
    EXPECT_TRUE(open.IsPublishing(DateTime(1, 1, 1)));
}

TEST(TitleRecordsTest, EnumerationTextsReadOnceAndWriteBack) {
    OneServerSeasonalShopData shop;
    shop.priceType = "Medal";
    EXPECT_EQ(shop.PriceType(), CurrencyType::Medal);
    // The getter has already read "Medal" here, so the setter must replace both the text and
    // whatever the getter answers from.
    shop.SetPriceType(CurrencyType::Gem);
    EXPECT_EQ(shop.priceType, "Gem");
    EXPECT_EQ(shop.PriceType(), CurrencyType::Gem);
    OneServerSeasonalShopData unknown;
    unknown.priceType = "Gold";
    unknown.unlockFlag = "NoSuchFlag";
    EXPECT_EQ(unknown.PriceType(), CurrencyType::None);
    // An unreadable flag name gives -1, while an unreadable currency gives None.
    EXPECT_EQ(static_cast<int32_t>(unknown.unlockFlagType()), -1);
    OneServerSeasonalShopItemData item;
    item.costCoefficientType = "Multiply";
    EXPECT_EQ(item.CostCoefficientType(), CoefficientType::Multiply);
}

TEST(TitleRecordsTest, RepeatDaysAndSampleChestsReadTheirFirstEntries) {
    OneCampaignTitleData campaign;
    campaign.repeatDays = {DayOfWeek::Monday, DayOfWeek::Wednesday};
    EXPECT_EQ(campaign.GetRepeatDaysString(), "day-of-week-Monday・day-of-week-Wednesday")
        << "without texts the keys show";
    OneLimitedSecretBossTitleData boss;
    ChestSampleType chest = ChestSampleType::None;
    EXPECT_FALSE(boss.TryGetDefaultSampleChestType(chest));
    EXPECT_EQ(static_cast<int>(chest), -1);
    boss.masters.emplace_back();
    // The first entry of the first master is the default, so {2, 3} gives 2.
    boss.masters[0].bossChestTypes = {static_cast<ChestSampleType>(2),
                                      static_cast<ChestSampleType>(3)};
    EXPECT_TRUE(boss.TryGetDefaultSampleChestType(chest));
    EXPECT_EQ(static_cast<int>(chest), 2);
}

TEST(TitleRecordsTest, LocalizedFormatNeedsTheJapaneseText) {
    ServerLocalizationData text;
    text.ja = "{0} 個";
    text.en = "{0} pieces {1} {x}";
    EXPECT_EQ(text.GetLocalizeFormat({"3"}), "3 個") << "without a language: ja";
    // An empty ja text gives an empty result even though ko holds a usable format.
    text.ja = "";
    text.ko = "{0}";
    EXPECT_EQ(text.GetLocalizeFormat({"3"}), "");
}

}  // namespace
}  // namespace solvane
