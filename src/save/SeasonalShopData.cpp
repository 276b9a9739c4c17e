/*
 * Tracks when each seasonal shop next resets and how often its entries were bought. ResetBuyCount
 * drops the moments that have come, so SetNextResetTime has to store a new one before that shop
 * can come due again.
 */
#include "save/SeasonalShopData.h"

#include <unordered_set>
#include <vector>

#include "save/RecordFields.h"

namespace solvane {

bool SeasonalShopData::ResetBuyCount(DateTime now) {
    // The shops whose moment has come, then their entries' counts in one pass (so a large file
    // costs the sum of its sizes, not their product).
    std::vector<CryptoInt> indexes;
    std::unordered_set<std::int32_t> due;
    for (const auto& [index, ticks] : seasonalShopIndex2NextUpdateTicks) {
        // A moment equal to now already counts as due.
        if (now.Ticks() < static_cast<std::int64_t>(ticks)) continue;
        indexes.push_back(index);
        due.insert(index);
    }
    std::vector<CryptoInt> shopIds;
    // Entry id 1203004 gives 1203 - 12 * 100 = 3, so its count goes when shop 3 is due.
    if (!due.empty())
        for (const auto& [shopId, count] : seasonalShopId2BuyCount)
            if (due.contains(ShopIndexOf(shopId))) shopIds.push_back(shopId);
    // Erasing waits until both loops are done, because removing an entry while a range loop walks
    // the map could invalidate its iterator.
    for (const CryptoInt& id : shopIds) seasonalShopId2BuyCount.erase(id);
    for (const CryptoInt& index : indexes) seasonalShopIndex2NextUpdateTicks.erase(index);
    // A due shop without purchases loses its moment but does not make the result true.
    return !shopIds.empty();
}

bool SeasonalShopData::SetNextResetTime(int seasonalShopIndex, DateTime next) {
    CryptoLong& stored = seasonalShopIndex2NextUpdateTicks[CryptoInt(seasonalShopIndex)];
    if (static_cast<std::int64_t>(stored) == next.Ticks()) return false;
    stored = next.Ticks();
    return true;
}

template <class V>
void SeasonalShopData::Fields(V& v) {
    v.Map("seasonalShopIndex2NextUpdateTicks", seasonalShopIndex2NextUpdateTicks);
    v.Map("seasonalShopId2BuyCount", seasonalShopId2BuyCount);
}

void SeasonalShopData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void SeasonalShopData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
