#pragma once
// Reward ids and kinds, and the prices that depend on the player's state. A reward id is its
// kind times TypeDigits plus an index.
#include <cstdint>
#include <utility>

#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RewardType.h"

namespace solvane {

class BigInteger;
class ShopMaster;
class StatsData;

class RewardLogic {
public:
    static constexpr std::int32_t TypeDigits = 1'000'000;

    // The id of index 0 of a reward kind.
    static std::int32_t ToBaseRewardId(RewardType type);
    // The kind part of a reward id (not tested against the kinds that exist).
    static RewardType GetRewardType(std::int32_t rewardId);
    // Kinds 100 to 199 are the currencies.
    static bool IsCurrency(RewardType rewardType);
    // Coin 100 -> CurrencyType::Coin 0, Gem 101 -> Gem 1, ...
    static CurrencyType ToCurrencyType(RewardType rewardType);
    // The kinds only the shop grants: automatic quests, skill recovery, magic keys, roulette.
    static bool IsShopReward(RewardType rewardType);

    // The price of recovering every skill's cool time from the total cool time left: one unit
    // per 30 seconds, at least 10 and at most 900.
    static std::int32_t SkillRecoveryPriceFromLeftMsecs(std::int64_t totalLeftMsecs);
    // costBase + count * costCoefficient in 32-bit arithmetic (wrapping as the stored prices
    // always have): the artifact shop's price by the number held and the seasonal add price by
    // the number bought.
    static std::int32_t LinearGrowthPrice(std::int32_t costBase, std::int32_t costCoefficient,
                                          std::int32_t count);
    // (costCoefficient / 100)^bought * costBase in doubles: the seasonal multiply price.
    static double MultiplyGrowthPrice(std::int32_t costBase, std::int32_t costCoefficient,
                                      std::int32_t bought);

    // The prices read from the player's records (implemented with the records, in
    // save/RecordHelpers.cpp). The skill recovery: (price, whether any skill cools down).
    static std::pair<std::int32_t, bool> CalcCurrentSkillRecoveryPrice(const StatsData& stats);
    // By the number of the row's reward held.
    static BigInteger CalcShopArtifactPrice(const ShopMaster& shopMaster);
    // By the number of times the seasonal entry was bought since its shop's last reset.
    static BigInteger CalcShopSeasonalAddPrice(const ShopMaster& shopMaster);
    static BigInteger CalcShopSeasonalMultiplyPrice(const ShopMaster& shopMaster);
};

}  // namespace solvane
