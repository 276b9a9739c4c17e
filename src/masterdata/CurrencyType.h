/*
 * Each currency and its number stand in one list that the macro at the end turns into the enum;
 * None is -1 because 0 already belongs to Coin.
 */
#pragma once
// The currency of a price or cost.
#include "masterdata/EnumInfo.h"

namespace solvane {

#define SOLVANE_CURRENCY_TYPE(X) \
    X(None, -1) \
    X(Coin, 0) \
    X(Gem, 1) \
    X(Dia, 2) \
    X(Money, 3) \
    X(Ads, 4) \
    X(EventGem, 5) \
    X(EventTicket, 6) \
    X(Emerald, 7) \
    X(SoldierEXP, 8) \
    X(SoldierAP, 9) \
    X(Medal, 10) \
    X(Food, 11) \
    X(SoldierExpTicket, 12) \
    X(Free, 13) \
    X(SecretBossTicket, 14) \
    X(ImmortalPotion, 15) \
    X(StatusPoint, 16)
SOLVANE_ENUM(CurrencyType, SOLVANE_CURRENCY_TYPE)

}  // namespace solvane
