#pragma once
// The bar's rules: its fixed prices, which price the next recruit is drawn at, the advert
// recruit's charge that fills with play time, the local notice of a full charge, and the rewards
// of bar level-ups. The charge lives in the bar record (a negative charge: advert recruits are
// not open yet). The forms without a record read the player's bar record.
#include <cstdint>

#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "masterdata/types/RecruitPriceType.h"

namespace solvane {

class BarData;
class MasterManager;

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

    using Rewards = DefaultDictionary<CryptoInt, CryptoInt>;

    // The tutorial's own draw, else an advert draw when one is charged, else Dia.
    static RecruitPriceType CheckRecruitPrice(bool isTutorial);
    static RecruitPriceType CheckRecruitPrice(const BarData& bar, bool isTutorial);
    // A full charge is there (the charge has reached the goal).
    static bool CanAdsRecruit();
    static bool CanAdsRecruit(const BarData& bar);
    // The charge has gone past the goal (strictly).
    static bool IsSatisfiedAdsRecruitCoolTime();
    static bool IsSatisfiedAdsRecruitCoolTime(const BarData& bar);
    // Spends one full charge; a surplus stays.
    static void UseAdsRecruitCoolTime();
    static void UseAdsRecruitCoolTime(BarData& bar);
    // Schedules the free-recruit notice for the moment the charge will be full, replacing an
    // earlier one. Nothing while advert recruits are closed, the server time is not known in this
    // launch, the charge is already full or no notification service is set up.
    static void SetAdsRecruitNotification();
    static void SetAdsRecruitNotification(const BarData& bar);
    // Reward id -> amount of every bar level from oldLevel + 1 to newLevel, plus one of each
    // party slot that those levels open and the bar has not unlocked yet. A level without a row
    // is a data fault: it is logged and pays nothing.
    static Rewards CalcBarLevelRewards(std::int32_t oldLevel, std::int32_t newLevel);
    static Rewards CalcBarLevelRewards(const MasterManager& master, const BarData& bar,
                                       std::int32_t oldLevel, std::int32_t newLevel);
};

}  // namespace solvane
