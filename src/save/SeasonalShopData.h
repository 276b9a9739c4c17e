#pragma once
// The seasonal shops: the next reset moment of each shop (date ticks, local server time) and the
// purchases of each of its entries since its last reset.
#include <cstdint>
#include <string>

#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"
#include "foundation/DateTime.h"
#include "foundation/DefaultDictionary.h"
#include "save/SavableBase.h"

namespace solvane {

class SeasonalShopData : public SavableBase {
public:
    std::string Key() const override { return "seasonal_shop"; }
    bool Validate() override { return true; }

    // The seasonal shop an entry belongs to: the thousands and ten-thousands digits of its id.
    static int ShopIndexOf(int shopId) { return shopId / 1000 - (shopId / 100000) * 100; }

    // Clears the buy counts (and the stored moment) of every shop whose reset moment has come;
    // true when a buy count was cleared.
    bool ResetBuyCount(DateTime now);
    // True when the stored moment changed.
    bool SetNextResetTime(int seasonalShopIndex, DateTime next);

    DefaultDictionary<CryptoInt, CryptoLong> seasonalShopIndex2NextUpdateTicks;
    DefaultDictionary<CryptoInt, CryptoInt> seasonalShopId2BuyCount;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
