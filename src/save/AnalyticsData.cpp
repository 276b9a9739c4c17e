#include "save/AnalyticsData.h"

#include "masterdata/ShopTable.h"
#include "save/RecordFields.h"

namespace solvane {

void AnalyticsData::IncreaseAdsValue(AdsType type, int added) {
    CryptoInt& count = adsValeus[CryptoInt(static_cast<std::int32_t>(type))];
    count = count + added;
}

int AnalyticsData::GetAdsValue(AdsType type) {
    return adsValeus[CryptoInt(static_cast<std::int32_t>(type))];
}

bool AnalyticsData::OnPurchase(const ShopMaster& shopMaster) {
    if (shopMaster.rewardType != RewardType::SecretBossTicket) return false;
    ++secretBossTicketPurchaseCount;
    return true;
}

void AnalyticsData::WriteFields(Json& data) const {
    WriteMap(data, "adsValeus", adsValeus);
    WriteField(data, "secretBossTicketPurchaseCount", secretBossTicketPurchaseCount);
    WriteField(data, "unlockedBarUtcDateTime", unlockedBarUtcDateTime);
    WriteField(data, "barNewbie", barNewbie);
}

void AnalyticsData::ReadFields(const Json& data) {
    ReadMap(data, "adsValeus", adsValeus);
    ReadField(data, "secretBossTicketPurchaseCount", secretBossTicketPurchaseCount);
    ReadField(data, "unlockedBarUtcDateTime", unlockedBarUtcDateTime);
    ReadField(data, "barNewbie", barNewbie);
}

}  // namespace solvane
