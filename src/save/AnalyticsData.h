#pragma once
// Counters for the statistics screens and the shop's user attributes.
#include <cstdint>
#include <string>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "foundation/DefaultDictionary.h"
#include "save/AdsType.h"
#include "save/SavableBase.h"

namespace solvane {

class ShopMaster;

class AnalyticsData : public SavableBase {
public:
    std::string Key() const override { return "analytics"; }
    bool Validate() override { return true; }

    void IncreaseAdsValue(AdsType type, int added);
    int GetAdsValue(AdsType type);
    // Counts a purchase of a secret-boss ticket; false for any other entry.
    bool OnPurchase(const ShopMaster& shopMaster);

    DefaultDictionary<CryptoInt, CryptoInt> adsValeus;
    std::int32_t secretBossTicketPurchaseCount = 0;
    DateTime unlockedBarUtcDateTime = DateTime::MinValue;
    bool barNewbie = false;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
