/*
 * Packs a reward kind into an id and back, sorts kinds into groups by number or by list, and
 * computes prices from plain numbers. Nothing here keeps state, so each result depends on the
 * arguments alone.
 */
#include "foundation/RewardLogic.h"

#include <algorithm>
#include <cmath>

namespace solvane {
namespace {

std::int32_t Kind(RewardType type) {
    return static_cast<std::int32_t>(type);
}

// Keeps the low 32 bits; going through unsigned types makes the cut explicit.
std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

std::int32_t RewardLogic::ToBaseRewardId(RewardType type) {
    return Wrap(static_cast<std::int64_t>(Kind(type)) * TypeDigits);
}

RewardType RewardLogic::GetRewardType(std::int32_t rewardId) {
    // Integer division drops the index: 101000005 gives kind 101.
    return static_cast<RewardType>(rewardId / TypeDigits);
}

bool RewardLogic::IsCurrency(RewardType rewardType) {
    return Kind(rewardType) >= 100 && Kind(rewardType) <= 199;
}

CurrencyType RewardLogic::ToCurrencyType(RewardType rewardType) {
    // The range is not tested here, so ask IsCurrency first.
    return static_cast<CurrencyType>(Kind(rewardType) - 100);
}

bool RewardLogic::IsShopReward(RewardType rewardType) {
    return rewardType == RewardType::QuestAuto || rewardType == RewardType::SkillRecovery ||
           rewardType == RewardType::MagicKey || rewardType == RewardType::Roulette;
}

std::int32_t RewardLogic::SkillRecoveryPriceFromLeftMsecs(std::int64_t totalLeftMsecs) {
    // Part units are dropped: 95,000 ms is 3 units, raised to 10; 600,000 ms is 20. Clamping in 64
    // bits first makes the narrowing fit.
    const std::int64_t units = totalLeftMsecs / 30'000;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(units, 10, 900));
}

std::int32_t RewardLogic::LinearGrowthPrice(std::int32_t costBase, std::int32_t costCoefficient,
                                            std::int32_t count) {
    return Wrap(static_cast<std::int64_t>(costBase) +
                static_cast<std::int64_t>(count) * costCoefficient);
}

double RewardLogic::MultiplyGrowthPrice(std::int32_t costBase, std::int32_t costCoefficient,
                                        std::int32_t bought) {
    // Base 200, coefficient 150 and 2 bought give 2.25 * 200 = 450; with none bought the price is
    // costBase.
    return std::pow(static_cast<double>(costCoefficient) / 100.0, static_cast<double>(bought)) *
           static_cast<double>(costBase);
}

}  // namespace solvane
