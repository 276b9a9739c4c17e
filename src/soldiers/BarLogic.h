#pragma once
// The bar rules' constants that the bar record needs. The rest of the bar rules (recruit price,
// notifications, level rewards) belong with the recruit flow.
#include <cstdint>

namespace solvane {

class BarLogic {
public:
    static constexpr std::int32_t ConvocationPrice = 700;
    static constexpr std::int32_t ExpandLodgingPrice = 300;
    static constexpr std::int32_t ExpandLodgingRewardId = 707000003;
    static constexpr std::int32_t ExpandLodgingDiaMax = 50;
    // Eight hours: the advert counter value at which one advert recruit is ready.
    static constexpr std::int32_t GoalAdsRecruitCoolMsecs = 28800000;
    // Twelve hours: the cap of the advert counter.
    static constexpr std::int32_t MaxAdsRecruitCoolMsecs = 43200000;
};

}  // namespace solvane
