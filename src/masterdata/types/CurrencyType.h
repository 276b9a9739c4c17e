#pragma once
// The currency of a price or cost. Money is a store purchase, Ads a rewarded ad.
#include <string>

#include "masterdata/types/RewardType.h"

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_CURRENCY_TYPE(X) \
    X(None, -1) X(Coin, 0) X(Gem, 1) X(Dia, 2) X(Money, 3) X(Ads, 4) X(EventGem, 5)                \
    X(EventTicket, 6) X(Emerald, 7) X(SoldierEXP, 8) X(SoldierAP, 9) X(Medal, 10) X(Food, 11)      \
    X(SoldierExpTicket, 12) X(Free, 13) X(SecretBossTicket, 14) X(ImmortalPotion, 15)              \
    X(StatusPoint, 16)
// clang-format on
SOLVANE_ENUM(CurrencyType, SOLVANE_CURRENCY_TYPE)

class CurrencyTypeExtensions {
public:
    // A currency's reward kind is its value + 100 (Dia gives Diamond 102; None gives 99, no kind).
    static int32_t ToRewardTypeInt(CurrencyType type) { return ToInt(type) + 100; }
    static RewardType ToRewardType(CurrencyType type) {
        return static_cast<RewardType>(ToRewardTypeInt(type));
    }
    // The event id is added for every type; a currency of no event takes 0.
    static int32_t ToRewardId(CurrencyType type, int32_t eventId) {
        return RewardTypeExtensions::ToRewardId(ToRewardTypeInt(type), eventId);
    }
    static std::string TreasureTextLocalizeKey(CurrencyType type);
    // The short message shown when the player lacks that currency.
    static std::string GetInsufficientMessage(CurrencyType type);
    static std::string ToLocalKey(CurrencyType type);
};

}  // namespace solvane
