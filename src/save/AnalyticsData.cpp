/*
 * Counts adverts by kind and purchases of secret-boss tickets, and names the fields they are
 * stored under.
 */
#include "save/AnalyticsData.h"

#include "masterdata/ShopTable.h"
#include "save/RecordFields.h"

namespace solvane {

void AnalyticsData::IncreaseAdsValue(AdsType type, int added) {
    // Keyed by the enum's number, so Return counts under 8; renumbering AdsType would assign
    // stored counts to other kinds.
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

template <class V>
void AnalyticsData::Fields(V& v) {
    // The strings are the record's field names and must stay as spelt for stored data to be found.
    v.Map("adsValeus", adsValeus);
    v("secretBossTicketPurchaseCount", secretBossTicketPurchaseCount);
    v("unlockedBarUtcDateTime", unlockedBarUtcDateTime);
    v("barNewbie", barNewbie);
}

void AnalyticsData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void AnalyticsData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
