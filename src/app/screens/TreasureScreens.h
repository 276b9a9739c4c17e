#pragma once
// The popup of a tapped ad treasure on the lane; the reward of a take shows in the shared
// reward popup (RewardGetUI.h).
#include <cstdint>
#include <functional>

#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class IAdsTreasureUI {
public:
    virtual ~IAdsTreasureUI() = default;
    // The popup's two buttons: the ad (reward times the rate) and the plain take.
    virtual void Setup(std::function<void()> onPlayAds, std::function<void()> onTake) = 0;
    virtual void UpdateUI(RarityType rarity, CurrencyType currency, int32_t rewardId,
                          double rewardValue, double adsRate) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace solvane
