/*
 * Checks the pure number rules behind rewards: how ids map to kinds, which kinds count as currency
 * or shop rewards, and how prices are worked out. Each test calls static functions with literal
 * values, so no state is shared and order doesn't matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/RewardLogic.h"

using solvane::CurrencyType;
using solvane::RewardLogic;
using solvane::RewardType;

namespace {
// Lets the tests pass kinds that have no named enumerator.
RewardType Kind(int v) {
    return static_cast<RewardType>(v);
}
}  // namespace

TEST(RewardLogic, IdsAndKinds) {
    EXPECT_EQ(RewardLogic::ToBaseRewardId(RewardType::Artifact), 301'000'000);
    // An id is the kind times 1,000,000 plus an offset, and whole division recovers the kind:
    // 301,000,005 gives 301, while 999 gives 0.
    EXPECT_EQ(RewardLogic::GetRewardType(301'000'005), RewardType::Artifact);
    EXPECT_EQ(RewardLogic::GetRewardType(999), Kind(0));
    EXPECT_EQ(RewardLogic::GetRewardType(2'100'000'000), Kind(2100));  // not a kind; not checked

    // Currency is the closed range 100 to 199; the second list probes both edges.
    for (int kind : {100, 150, 199}) EXPECT_TRUE(RewardLogic::IsCurrency(Kind(kind))) << kind;
    for (int kind : {0, 99, 200, 301}) EXPECT_FALSE(RewardLogic::IsCurrency(Kind(kind))) << kind;
    EXPECT_EQ(RewardLogic::ToCurrencyType(RewardType::Coin), CurrencyType::Coin);
    EXPECT_EQ(RewardLogic::ToCurrencyType(RewardType::Diamond), CurrencyType::Dia);
    EXPECT_EQ(RewardLogic::ToCurrencyType(RewardType::ImmortalPotion),
              CurrencyType::ImmortalPotion);

    // Shop kinds are single values, not ranges: 401 and 501 are out although 701 is in.
    for (int kind : {400, 500, 700, 701})
        EXPECT_TRUE(RewardLogic::IsShopReward(Kind(kind))) << kind;
    for (int kind : {100, 401, 501, 702, 301})
        EXPECT_FALSE(RewardLogic::IsShopReward(Kind(kind))) << kind;
}

TEST(RewardLogic, SkillRecoveryPrice) {
    // One unit per full 30,000 ms, rounded down and held between 10 and 900: 359,999 ms gives 11.
    const struct {
        std::int64_t msecs;
        int price;
    } cases[] = {{-5000, 10},       {0, 10},           {299'999, 10},
                 {300'000, 10},     {330'000, 11},     {359'999, 11},
                 {26'999'999, 899}, {27'000'000, 900}, {900'000'000, 900}};
    for (const auto& c : cases)
        EXPECT_EQ(RewardLogic::SkillRecoveryPriceFromLeftMsecs(c.msecs), c.price) << c.msecs;
}

TEST(RewardLogic, GrowingShopPrices) {
    EXPECT_EQ(RewardLogic::LinearGrowthPrice(100, 25, 0), 100);
    // Base plus step times count: 100 + 25 * 4 = 200.
    EXPECT_EQ(RewardLogic::LinearGrowthPrice(100, 25, 4), 200);
    // 32-bit arithmetic wraps rather than being undefined.
    EXPECT_EQ(RewardLogic::LinearGrowthPrice(2'000'000'000, 1'000'000'000, 1), -1'294'967'296);

    // The rate is a percentage applied once per count: 100 * 1.5 * 1.5 = 225. Below 100 it shrinks
    // the price: 80 * 0.5^3 = 10.
    EXPECT_DOUBLE_EQ(RewardLogic::MultiplyGrowthPrice(100, 150, 2), 225.0);
    EXPECT_DOUBLE_EQ(RewardLogic::MultiplyGrowthPrice(100, 150, 0), 100.0);
    EXPECT_DOUBLE_EQ(RewardLogic::MultiplyGrowthPrice(80, 50, 3), 10.0);
}
