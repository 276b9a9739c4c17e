// The shop menus' rules: the ranking (weights, badges, order), the player attributes, the
// reasons a popup draws from and the daily pack; an ad row's cool time; the limited and
// backend-dated rows; the timed perks' end and labels; the seasonal shops' limits and resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Utils.h"
#include "masterdata/ShopTable.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/SeasonalShopData.h"
#include "server/SeasonalShopTitleData.h"
#include "server/TitleData.h"
#include "shop/RecommendRules.h"
#include "shop/ShopMenuRules.h"

namespace solvane {
namespace {

// Fields not set here keep ShopMaster's defaults, so a test spells out only what its rule depends
// on. The Dia price matters: a row priced in Ads is weighted 1000 below, and would lead the
// ranking on its own.
ShopMaster Row(int32_t shopId, RecommendType reason = RecommendType::None) {
    ShopMaster m;
    m.shopId = shopId;
    m.priceType = CurrencyType::Dia;
    m.recommendType = reason;
    return m;
}

// The start lies before the test moments in June, so the offer is already running, and no end date
// is set. The sale test relies on that: such an offer is no sale until a discount or an end date
// is added.
OneServerShopData Offer(int32_t shopId, int32_t weight) {
    OneServerShopData o;
    o.shopId = shopId;
    o.weight = weight;
    o.startDate = "2026-06-01T00:00:00";
    o.badgeType = RecommendBadgeType::Popular;
    return o;
}

// A ranking over the rows with the backend offers of `backend`, at the server time `now`.
std::vector<RecommendedData> Rank(const std::vector<ShopMaster>& rows,
                                  const std::vector<OneServerShopData>& backend, DateTime now,
                                  UserAttributeType attributes = UserAttributeType::Beginner,
                                  RecommendType filter = RecommendType::None,
                                  bool filter1000 = false) {
    // DateTime::MinValue stands for "no server time" here, so a caller turns the backend rules off
    // by passing it as the time, without a further parameter.
    shop::RankingInput input;
    input.attributes = attributes;
    input.hasServerTime = now != DateTime::MinValue;
    input.utcNow = now;
    // The first offer with the row's id wins, and null means the backend has nothing for it. The
    // pointer leads into the caller's vector; where that is a braced temporary it ends with the
    // calling statement, so read only weights, badges and masters from the list afterwards.
    input.serverDataOf = [&backend](const ShopMaster& m) -> const OneServerShopData* {
        for (const OneServerShopData& o : backend)
            if (o.shopId == m.shopId) return &o;
        return nullptr;
    };
    std::vector<RecommendedData> list;
    shop::RankShopRows(rows, filter, filter1000, input, list);
    return list;
}

// Keeps the list's order, so a comparison of ids checks both which rows are present and how they
// are sorted. Each record must have a master.
std::vector<int32_t> Ids(const std::vector<RecommendedData>& list) {
    std::vector<int32_t> ids;
    for (const RecommendedData& r : list) ids.push_back(r.master->shopId);
    return ids;
}

// The added dates below are measured from this moment, to the hour: 10 June 12:00 is exactly ten
// days back, 20 May 00:00 is 31 and a half.
const DateTime kNow(2026, 6, 20, 12, 0, 0);

TEST(ShopRankingTest, WeightsAndBadges) {
    // A backend weight 500 on an entry that avoids the player's group counts nothing; its
    // malus still does.
    ShopMaster avoided = Row(1);
    // Rank's default player is a Beginner, so this row avoids exactly the player it is ranked for.
    avoided.notRecommendUserType = UserAttributeType::Beginner;
    // The expected weight is 0 - 50 = -50. If the offer's 500 still counted, it would be 450.
    avoided.notRecommendValue = -50;
    // An ad-paid entry without backend data.
    ShopMaster ad = Row(2);
    ad.priceType = CurrencyType::Ads;
    // New ten days ago; new 31 days ago.
    ShopMaster fresh = Row(3);
    fresh.addedDateStr = "2026/06/10 12:00:00";
    ShopMaster stale = Row(4);
    stale.addedDateStr = "2026/05/20 00:00:00";
    // A designer bonus for the player's group.
    ShopMaster liked = Row(5);
    // The player is a Beginner and the bonus is still expected in full, so General has to match a
    // Beginner too.
    liked.recommendUserType = UserAttributeType::General;
    liked.recommendValue = 200;
    // The records point into the rows, so the rows outlive them.
    const std::vector<ShopMaster> rows = {avoided, ad, fresh, stale, liked};
    // Five records come back for five rows: a negative weight moves a row down but does not drop
    // it.
    const auto list = Rank(rows, {Offer(1, 500)}, kNow);
    ASSERT_EQ(list.size(), 5u);
    // Looks up by id because the list is sorted by weight, not by row. An unknown id gives a
    // default record, so the size is asserted first.
    const auto find = [&list](int32_t id) {
        for (const RecommendedData& r : list)
            if (r.master->shopId == id) return r;
        return RecommendedData();
    };
    EXPECT_EQ(find(1).weight, -50);
    EXPECT_EQ(find(1).badgeType, RecommendBadgeType::Popular) << "a backend badge always wins";
    EXPECT_EQ(find(2).weight, 1000);
    EXPECT_EQ(find(2).badgeType, RecommendBadgeType::RecommendedYou);
    EXPECT_EQ(find(3).weight, 1000);
    EXPECT_EQ(find(3).badgeType, RecommendBadgeType::New);
    // Only an upper bound is fixed for a row that is no longer new: it has to stay below the 1000
    // a new one gets.
    EXPECT_LT(find(4).weight, 1000);
    EXPECT_EQ(find(4).badgeType, RecommendBadgeType::None);
    EXPECT_EQ(find(5).weight, 200);

    // Without server time no override applies and nothing is new.
    const std::vector<ShopMaster> two = {avoided, fresh};
    // With no server time the fresh row falls from 1000 to 0 and the avoided one keeps its -50,
    // because the malus comes from the table and needs no clock. Hence the second table row is now
    // at index 0.
    const auto offline = Rank(two, {Offer(1, 500)}, DateTime::MinValue);
    EXPECT_EQ(offline[0].weight, 0);
    EXPECT_EQ(offline[1].weight, -50);
    EXPECT_EQ(offline[0].badgeType, RecommendBadgeType::None);
}

TEST(ShopRankingTest, EqualWeightsKeepTableOrderAndFiltersApply) {
    // The ad price lifts this row above the others, which have equal weights. It stands third in
    // the table, so its move to the front shows the sort, while 10, 20, 40 show that ties stay in
    // table order.
    ShopMaster heavy = Row(30, RecommendType::SaleDia);
    heavy.priceType = CurrencyType::Ads;
    const std::vector<ShopMaster> rows = {Row(10, RecommendType::SaleDia), Row(20), heavy,
                                          Row(40, RecommendType::SaleDia)};
    EXPECT_EQ(Ids(Rank(rows, {}, kNow)), (std::vector<int32_t>{30, 10, 20, 40}));
    // Row 20 has the reason None and is the one left out; the filter does not disturb the order of
    // the rest.
    EXPECT_EQ(Ids(Rank(rows, {}, kNow, UserAttributeType::Beginner, RecommendType::SaleDia)),
              (std::vector<int32_t>{30, 10, 40}));
    // The last argument keeps the heavy rows only. The ad-paid row passes with its 1000, so the
    // threshold itself counts as heavy.
    EXPECT_EQ(Ids(Rank(rows, {}, kNow, UserAttributeType::Beginner, RecommendType::None, true)),
              (std::vector<int32_t>{30}));
    // A shortage of diamonds recommends what the diamond sale recommends.
    EXPECT_EQ(RecommendTypeExtensions::ToFilterType(RecommendType::InsufficientDia),
              RecommendType::SaleDia);
}

TEST(ShopRankingTest, ReasonsDailyPackAndGrades) {
    ShopMaster pack = Row(1, RecommendType::AdsRemove);
    pack.isPack = true;
    ShopMaster dia = Row(2, RecommendType::SaleDia);
    OneServerShopData discount = Offer(2, 0);
    // The discount belongs to the backend offer, not to the table row. The same row is therefore
    // listed twice below, with and without the offer, and only the first record may match
    // Discount.
    discount.isDiscount = true;
    // Built by hand in descending weight, the order a ranking delivers, so that the functions
    // below are tested apart from the weighing.
    std::vector<RecommendedData> ranked = {
        RecommendedData(&dia, 1500, RecommendBadgeType::None, &discount),
        RecommendedData(&pack, 1200, RecommendBadgeType::None, nullptr),
        RecommendedData(&dia, 1100, RecommendBadgeType::None, nullptr)};
    // Reasons come in the order they are first met, each once: the first record gives SaleDia and
    // then Discount, the second AdsRemove, and the third repeats SaleDia and adds nothing.
    EXPECT_EQ(shop::CollectReasons(ranked),
              (std::vector<RecommendType>{RecommendType::SaleDia, RecommendType::Discount,
                                          RecommendType::AdsRemove}));
    EXPECT_TRUE(ranked[0].MatchRecommendType(RecommendType::Discount));
    EXPECT_FALSE(ranked[2].MatchRecommendType(RecommendType::Discount));
    // The grades are fixed for 1500 and 1200 only; where between them the boundary lies is not
    // tested here.
    EXPECT_EQ(ranked[0].CheckGradeType(), ShopPanelGradeType::HighGrade);
    EXPECT_EQ(ranked[1].CheckGradeType(), ShopPanelGradeType::Normal);

    // The record with 1500 is heavier but is no pack, so the choice passes over it and takes the
    // one with 1200.
    ASSERT_NE(shop::ChooseDailyPack(ranked), nullptr);
    EXPECT_EQ(shop::ChooseDailyPack(ranked)->master->shopId, 1);
    ranked[1].weight = 999;  // a pack below the threshold is never taken
    // At 999 the pack falls behind the 1100 record, so the list is put back into the descending
    // order a ranking has before it is used again.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.weight > b.weight; });
    EXPECT_EQ(shop::ChooseDailyPack(ranked), nullptr);
}

TEST(ShopRankingTest, PlayerAttributes) {
    using U = UserAttributeType;
    struct Case {
        double depth, ads, taps;
        U expected;
    };
    // The rows sit on the boundaries. A depth of 299 is still Beginner and 300 is Intermediate;
    // 1000 taps give no tap attribute, 1001 give TapOften; 4 ads are AdsSeenBefore, 5 AdsOften, 50
    // AdsFrequently. One depth grade is combined bitwise with at most one ad and one tap
    // attribute.
    const std::vector<Case> cases = {
        {299, 0, 1000, U::Beginner},
        {300, 4, 1001, BitOr(BitOr(U::Intermediate, U::AdsSeenBefore), U::TapOften)},
        {600, 5, 10001, BitOr(BitOr(U::AdvancedIntermediate, U::AdsOften), U::TapFrequently)},
        {750, 50, 0, BitOr(U::Advanced, U::AdsFrequently)},
        {900, 0, 0, U::Expert},
    };
    for (const Case& c : cases) {
        shop::PlayerFacts f;
        f.maxDepth = c.depth;
        f.realWatchAds = c.ads;
        f.monsterTap = c.taps;
        EXPECT_EQ(shop::CheckUserAttribute(f), c.expected) << "depth " << c.depth;
    }
    shop::PlayerFacts f;
    f.maxDepth = 900;
    f.barNewbie = true;
    f.shopRemoveAds = true;
    f.firstSecretBoss = true;
    EXPECT_EQ(shop::CheckUserAttribute(f),
              BitOr(BitOr(U::Expert, U::BarNewbie), U::AdsTemporaryRemover))
        << "a secret-boss user has also bought a ticket";
    // The temporary removal set above is still on. The result has the permanent attribute in its
    // place, not both, so the permanent one takes precedence.
    f.noLimitAdsRemoved = true;
    // Together with the earlier firstSecretBoss this completes the pair; the flag alone gave no
    // SecretBossUser above.
    f.secretBossTicketPurchaseCount = 1;
    EXPECT_EQ(
        shop::CheckUserAttribute(f),
        BitOr(BitOr(BitOr(U::Expert, U::BarNewbie), U::AdsPermanentRemover), U::SecretBossUser));
}

TEST(ShopTabsTest, CoolTimeCountsRunningTimeOnly) {
    // Thirty minutes of one-second frames; a frame of an hour counts one second.
    int32_t elapsed = 0;
    // 1799 frames of 1000 ms make 1,799,000 ms, one second short of thirty minutes. The hour-long
    // frame that follows is cut to 1000 ms and lands exactly on the limit.
    for (int i = 0; i < 1799; ++i) elapsed = shop::AdvanceCoolTime(elapsed, 1.0f, 1);
    EXPECT_LT(elapsed, shop::kAdsCoolTimeMillisec);
    EXPECT_EQ(shop::AdvanceCoolTime(elapsed, 3600.0f, 1), shop::kAdsCoolTimeMillisec);
    // The closed panel's step: ten frames' worth at once, each capped.
    EXPECT_EQ(shop::AdvanceCoolTime(0, 0.016f, 10), 160);
    // The cap applies to one frame before the multiplication: 5 s becomes 1 s, times ten is 10,000
    // ms. Capping the product would give 1000.
    EXPECT_EQ(shop::AdvanceCoolTime(0, 5.0f, 10), 10000);
    EXPECT_EQ(shop::AdvanceCoolTime(100, -1.0f, 1), 100) << "a broken frame time adds nothing";
    // 2,147,483,000 + 10,000 does not fit into 32 bits, so the sum stops at the largest int32_t. A
    // wrap to a negative number would start the wait over.
    EXPECT_EQ(shop::AdvanceCoolTime(2147483000, 1.0f, 10), 2147483647);
}

TEST(ShopTabsTest, LimitedPackShowsUntilSundayAndSaleNeedsADateOrDiscount) {
    const DateTime wednesday(2026, 6, 3, 15, 0, 0);
    // 3 June 2026 is a Wednesday, and the week's first day is Sunday, so the end is 7 June at
    // midnight. The end is exclusive: Saturday 23:59:59 still shows the pack, midnight does not.
    const DateTime end = Utils::GetNextWeekFirstDay(wednesday);
    EXPECT_EQ(end, DateTime(2026, 6, 7, 0, 0, 0));
    EXPECT_FALSE(shop::IsLimitedPackOver(end, wednesday));
    EXPECT_FALSE(shop::IsLimitedPackOver(end, DateTime(2026, 6, 6, 23, 59, 59)));
    EXPECT_TRUE(shop::IsLimitedPackOver(end, DateTime(2026, 6, 7, 0, 0, 0)));

    ServerShopData backend;
    // Offer 1 stays plain, offer 2 gets a discount and offer 3 an end date, so each condition can
    // be asked for by id.
    backend.shopItems = {Offer(1, 0), Offer(2, 0), Offer(3, 0)};
    backend.shopItems[1].isDiscount = true;
    backend.shopItems[2].endDate = "2026-07-01T00:00:00";
    const DateTime now(2026, 6, 20, 0, 0, 0);
    EXPECT_FALSE(shop::IsSale(&backend, {1}, true, now)) << "no end date, no discount";
    // One qualifying row is enough: row 1 alone was refused just above, row 2 brings the discount.
    EXPECT_TRUE(shop::IsSale(&backend, {1, 2}, true, now));
    EXPECT_TRUE(shop::IsSale(&backend, {3}, true, now));
    EXPECT_FALSE(shop::IsSale(&backend, {2, 3}, false, now)) << "no server time";
    // An end date makes a sale only until it is reached; on 2 July the offer that ended on 1 July
    // no longer counts.
    EXPECT_FALSE(shop::IsSale(&backend, {3}, true, DateTime(2026, 7, 2, 0, 0, 0)));
    EXPECT_FALSE(shop::IsSale(nullptr, {3}, true, now));
}

TEST(ShopTabsTest, PackAndOtherTabsTakeTheirRecords) {
    ShopMaster pack = Row(1);
    pack.routeType = AcquisitionRouteType::NormalOrHard;
    ShopMaster hardOnly = Row(2);
    hardOnly.routeType = AcquisitionRouteType::Hard;
    ShopMaster serverOnly = Row(3);
    serverOnly.routeType = AcquisitionRouteType::NormalOrHard;
    // The route fits the Normal tab, so it is this flag alone that keeps the row out of the
    // result.
    serverOnly.serverOnly = true;
    ShopMaster limited = Row(4);
    limited.routeType = AcquisitionRouteType::NormalOrHard;
    // The ranked record of a limited pack is not taken. The pack enters the tab through the chosen
    // map instead, which is why it appears once.
    limited.limitedPackType = LimitedPackType::Small;
    ShopMaster other = Row(5);
    other.routeType = AcquisitionRouteType::NormalOrHard;
    other.shopType = ShopType::Other;
    const std::vector<RecommendedData> ranked = {
        {&pack, 10, RecommendBadgeType::None, nullptr},
        {&hardOnly, 9, RecommendBadgeType::None, nullptr},
        {&serverOnly, 8, RecommendBadgeType::None, nullptr},
        {&limited, 7, RecommendBadgeType::None, nullptr},
        {&other, 6, RecommendBadgeType::None, nullptr}};
    OrderedMap<CryptoInt, DateTime> chosen;
    chosen[CryptoInt(4)] = kNow;
    chosen[CryptoInt(99)] = kNow;  // no entry: skipped
    // The chosen pack is appended behind the ranked ones and not sorted in: it has weight 300, yet
    // follows row 1 with weight 10. The 300, where its ranked record had 7, also shows that a new
    // record was made.
    const auto packs =
        shop::PackRecords(ranked, AcquisitionRouteType::Normal, chosen,
                          [&limited](int32_t id) { return id == 4 ? &limited : nullptr; });
    EXPECT_EQ(Ids(packs), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(packs[1].weight, 300);
    ShopMaster boss = Row(6);
    boss.shopType = ShopType::Other;
    boss.routeType = AcquisitionRouteType::NormalOrHard;
    // The boss row is not in the ranking and comes in through the extra list, behind the ranked
    // row and with weight 0. The predicate accepts any row here, so it has no influence on the
    // result.
    const auto others = shop::OtherRecords(ranked, AcquisitionRouteType::Normal, {&boss},
                                           [](const ShopMaster&) { return true; });
    EXPECT_EQ(Ids(others), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(others[1].weight, 0);
}

class TimedPerkTest : public ::testing::Test {
protected:
    PlayData play;
    const DateTime end{2026, 6, 10, 12, 0, 0};
};

TEST_F(TimedPerkTest, TrialsEndOnServerTimeOnly) {
    play.flag.SetOn(FlagType::ShopRemoveAdsOneDay);
    play.endRemoveAdsDate = end;
    EXPECT_FALSE(shop::EndAdsRemoveTrial1day(play, false, end.AddDays(3))) << "no server time";
    // A hundredth of a day is 864 seconds, so this is 14 minutes 24 seconds before the end and the
    // trial must still run.
    EXPECT_FALSE(shop::EndAdsRemoveTrial1day(play, true, end.AddDays(-0.01)));
    // Both kinds of ad removal keep their end in endRemoveAdsDate and are told apart by their
    // flags. Ending the wrong kind would wipe the date of the running one.
    EXPECT_FALSE(shop::EndAdsRemoveTrial30days(play, true, end)) << "the bought kind is not set";
    // The end moment itself already counts as over. Flag and date are cleared together, and the
    // cleared flag makes the repeated call return false.
    EXPECT_TRUE(shop::EndAdsRemoveTrial1day(play, true, end));
    EXPECT_TRUE(play.flag.IsFalse(FlagType::ShopRemoveAdsOneDay));
    EXPECT_EQ(play.endRemoveAdsDate, DateTime::MinValue);
    EXPECT_FALSE(shop::EndAdsRemoveTrial1day(play, true, end)) << "ends once";

    play.flag.SetOn(FlagType::GameSpeedUpOneDay);
    play.endGameSpeedUpDate = end;
    EXPECT_TRUE(shop::EndGameSpeedUpTrial1day(play, true, end.AddDays(1)));
    EXPECT_TRUE(play.flag.IsFalse(FlagType::GameSpeedUpOneDay));
}

TEST_F(TimedPerkTest, Labels) {
    // One day before the end, so the time left is exactly one day.
    const DateTime now = end.AddDays(-1);
    EXPECT_FALSE(shop::ComputePerkLabels(play, true, now, false).removeAdsShown);
    play.flag.SetOn(FlagType::ShopRemoveAds);
    play.endRemoveAdsDate = end;
    play.flag.SetOn(FlagType::GameSpeedUpOneDay);
    play.endGameSpeedUpDate = end;
    shop::PerkLabels labels = shop::ComputePerkLabels(play, true, now, false);
    EXPECT_TRUE(labels.removeAdsShown);
    EXPECT_EQ(labels.removeAdsLeft, TimeSpan::FromDays(1));
    EXPECT_TRUE(labels.gameSpeedUpShown);
    EXPECT_FALSE(shop::ComputePerkLabels(play, true, now, true).gameSpeedUpShown)
        << "a permanent speed-up hides the trial's label";
    EXPECT_FALSE(shop::ComputePerkLabels(play, false, now, false).removeAdsShown);
    // The timed flag and its date are still set; the permanent removal alone hides the label, as
    // there is nothing left to count down.
    play.flag.SetOn(FlagType::NoLimitAdsRemoved);
    EXPECT_FALSE(shop::ComputePerkLabels(play, true, now, false).removeAdsShown);
}

TEST(SeasonalShopRulesTest, LimitsAndArtifacts) {
    struct Case {
        const char* name;
        shop::SeasonalPurchaseFacts facts;
        bool expected;
    };
    // The facts read: bought so far, purchase limit (-1 for none), whether the artifact's maximum
    // applies, its level, its maximum. The last two rows differ only in the third value, so 5 of 5
    // blocks the purchase only where the maximum applies.
    const std::vector<Case> cases = {
        {"under the limit", {2, 3, false, 0, 0}, true},
        {"at the limit", {3, 3, false, 0, 0}, false},
        {"no limit", {50, -1, false, 0, 0}, true},
        {"artifact below its maximum", {0, -1, true, 4, 5}, true},
        {"artifact at its maximum", {0, -1, true, 5, 5}, false},
        {"artifact at its maximum, epic key (not limited)", {0, -1, false, 5, 5}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(shop::CanPurchaseSeasonal(c.facts), c.expected) << c.name;
}

OneServerSeasonalShopData Season(int index, const char* start, const char* endDate) {
    OneServerSeasonalShopData s;
    s.seasonShopIndex = index;
    s.startDate = start;
    s.endDate = endDate;
    s.SetCyclicType(SeasonalShopCyclicType::Weekly);
    return s;
}

TEST(SeasonalShopRulesTest, ShownShopsAndResets) {
    ServerSeasonalShopData data;
    // On 10 June only shop 2 is running, on 21 June both are. The lists passed below name 5 before
    // 2, the reverse of this order, so the result reveals whose order is kept.
    data.shops = {Season(2, "2026-06-01T00:00:00", "2026-06-30T00:00:00"),
                  Season(5, "2026-06-20T00:00:00", "2026-06-30T00:00:00")};
    const DateTime now(2026, 6, 10, 12, 0, 0);
    EXPECT_EQ(shop::CurrentSeasonalShops({5, 2}, &data, true, now).size(), 1u);
    EXPECT_TRUE(shop::CurrentSeasonalShops({2}, &data, false, now).empty()) << "no server time";
    EXPECT_TRUE(shop::CurrentSeasonalShops({2}, nullptr, true, now).empty()) << "no title data";
    const auto later = shop::CurrentSeasonalShops({5, 2}, &data, true, DateTime(2026, 6, 21));
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]->seasonShopIndex, 5) << "the entries' order, not the reply's";

    SeasonalShopData record;
    record.seasonalShopId2BuyCount[CryptoInt(402001)] = 3;
    bool changed = false;
    // The record has no reset moment yet, so this call only stores one and leaves the count of 3
    // alone. Clearing here would hand back purchases to a player whose record is simply new.
    const DateTime next = shop::UpdateSeasonalResetTimes(record, &data, true, now, changed);
    EXPECT_TRUE(changed) << "the first reset moment was stored";
    EXPECT_EQ(next, data.shops[0].GetNextResetTime(now));
    EXPECT_EQ(static_cast<int32_t>(record.seasonalShopId2BuyCount[CryptoInt(402001)]), 3);
    // At the reset the count is cleared; with the first shop's resets past, the later shop's
    // start is the next moment.
    const DateTime atReset = next;
    // Called with exactly the stored moment, which already counts as reached.
    shop::UpdateSeasonalResetTimes(record, &data, true, atReset, changed);
    EXPECT_TRUE(changed);
    // The entry is removed, not set to 0, hence the check through count().
    EXPECT_EQ(record.seasonalShopId2BuyCount.count(CryptoInt(402001)), 0u);
    // Ending the first shop on 15 June leaves 16 June between the two seasons, with only the start
    // on 20 June ahead.
    data.shops[0].endDate = "2026-06-15T00:00:00";
    EXPECT_EQ(shop::UpdateSeasonalResetTimes(record, &data, true, DateTime(2026, 6, 16), changed),
              DateTime(2026, 6, 20, 0, 0, 0));
    // Without server time no moment can be named, and MaxValue lies behind any time it is compared
    // with.
    EXPECT_EQ(shop::UpdateSeasonalResetTimes(record, &data, false, now, changed),
              DateTime::MaxValue);
}

}  // namespace
}  // namespace solvane
