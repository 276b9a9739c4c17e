#include "save/SeasonalShopData.h"

#include <vector>

#include "save/RecordFields.h"

namespace solvane {

bool SeasonalShopData::ResetBuyCount(DateTime now) {
    std::vector<CryptoInt> shopIds;
    std::vector<CryptoInt> indexes;
    for (const auto& [index, ticks] : seasonalShopIndex2NextUpdateTicks) {
        if (now.Ticks() < static_cast<std::int64_t>(ticks)) continue;
        for (const auto& [shopId, count] : seasonalShopId2BuyCount)
            if (ShopIndexOf(shopId) == static_cast<std::int32_t>(index)) shopIds.push_back(shopId);
        indexes.push_back(index);
    }
    for (const CryptoInt& id : shopIds) seasonalShopId2BuyCount.erase(id);
    for (const CryptoInt& index : indexes) seasonalShopIndex2NextUpdateTicks.erase(index);
    return !shopIds.empty();
}

bool SeasonalShopData::SetNextResetTime(int seasonalShopIndex, DateTime next) {
    CryptoLong& stored = seasonalShopIndex2NextUpdateTicks[CryptoInt(seasonalShopIndex)];
    if (static_cast<std::int64_t>(stored) == next.Ticks()) return false;
    stored = next.Ticks();
    return true;
}

void SeasonalShopData::WriteFields(Json& data) const {
    WriteMap(data, "seasonalShopIndex2NextUpdateTicks", seasonalShopIndex2NextUpdateTicks);
    WriteMap(data, "seasonalShopId2BuyCount", seasonalShopId2BuyCount);
}

void SeasonalShopData::ReadFields(const Json& data) {
    ReadMap(data, "seasonalShopIndex2NextUpdateTicks", seasonalShopIndex2NextUpdateTicks);
    ReadMap(data, "seasonalShopId2BuyCount", seasonalShopId2BuyCount);
}

}  // namespace solvane
