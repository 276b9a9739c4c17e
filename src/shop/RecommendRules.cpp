/*
 * Ranks shop rows for a player. CheckUserAttribute turns play statistics into a bit set, and
 * RankShopRows compares that set with each row's wanted and unwanted user types, adds backend and
 * boost weights, and sorts the result. CollectReasons and ChooseDailyPack then read the finished
 * ranking, the latter relying on its descending order.
 */
#include "shop/RecommendRules.h"

#include <algorithm>

#include "masterdata/ShopTable.h"
#include "masterdata/types/EnumFlags.h"
#include "server/TitleData.h"

namespace solvane {

// Discount is decided by the backend offer alone, whatever reason the row itself carries.
bool RecommendedData::MatchRecommendType(RecommendType type) const {
    if (type == RecommendType::Discount) return serverData && serverData->isDiscount;
    return master && master->recommendType == type;
}

// A discount wins over the rest; a New badge from the backend lifts the grade just for
// backend-only rows, and otherwise the row's own grade stands.
ShopPanelGradeType RecommendedData::CheckGradeType() const {
    if (serverData && serverData->isDiscount) return ShopPanelGradeType::HighGrade;
    if (master && master->serverOnly && serverData &&
        serverData->badgeType == RecommendBadgeType::New)
        return ShopPanelGradeType::HighGrade;
    return master ? master->panelGradeType : ShopPanelGradeType::Normal;
}

namespace shop {

UserAttributeType CheckUserAttribute(const PlayerFacts& f) {
    using U = UserAttributeType;
    U a = U::None;
    const auto add = [&a](U flag) { a = BitOr(a, flag); };
    const double d = f.maxDepth;
    // Exactly one depth band is set, and each upper bound belongs to the next band: 600 is
    // AdvancedIntermediate, not Intermediate.
    if (d < 300)
        add(U::Beginner);
    else if (d < 600)
        add(U::Intermediate);
    else if (d < 750)
        add(U::AdvancedIntermediate);
    else if (d < 900)
        add(U::Advanced);
    else
        add(U::Expert);
    const double w = f.realWatchAds;
    if (w >= 50)
        add(U::AdsFrequently);
    else if (w >= 5)
        add(U::AdsOften);
    else if (w > 0)
        add(U::AdsSeenBefore);
    // Permanent removal hides the temporary one, so the two bits are never set together.
    if (f.noLimitAdsRemoved)
        add(U::AdsPermanentRemover);
    else if (f.shopRemoveAds)
        add(U::AdsTemporaryRemover);
    if (f.monsterTap > 10000)
        add(U::TapFrequently);
    else if (f.monsterTap > 1000)
        add(U::TapOften);
    if (f.firstSecretBoss && f.secretBossTicketPurchaseCount > 0) add(U::SecretBossUser);
    if (f.barNewbie) add(U::BarNewbie);
    return a;
}

void RankShopRows(const std::vector<ShopMaster>& rows, RecommendType filterType, bool filter1000,
                  const RankingInput& input, std::vector<RecommendedData>& list) {
    list.clear();
    const UserAttributeType a = input.attributes;
    for (const ShopMaster& row : rows) {
        if (filterType != RecommendType::None && row.recommendType != filterType) continue;
        if (input.canPurchase && !input.canPurchase(row)) continue;
        const OneServerShopData* server =
            input.hasServerTime && input.serverDataOf ? input.serverDataOf(row) : nullptr;
        const bool avoid = SharesBit(a, row.notRecommendUserType);
        // The backend weight is dropped for a player the row should avoid, but both row values
        // still count. With backend weight 500, bonus 200 and malus -100, a player matching both
        // types gets 0 + 200 - 100 = 100; one matching just the bonus gets 700.
        int32_t weight = !server || avoid ? 0 : server->weight;
        if (SharesBit(a, row.recommendUserType)) weight += row.recommendValue;
        if (avoid) weight += row.notRecommendValue;
        const bool isNew = row.HasAddedDate() && input.hasServerTime &&
                           input.utcNow < row.AddedDateTime() + TimeSpan::FromDays(kNewEntryDays);
        if (isNew) weight += kRecommendThreshold;
        if (row.priceType == CurrencyType::Ads) weight += kRecommendThreshold;
        if (filter1000 && weight < kRecommendThreshold) continue;
        // The badge follows the weight after the boosts, so a new row pushed below 1000 by a malus
        // gets none.
        RecommendBadgeType badge = weight < kRecommendThreshold ? RecommendBadgeType::None
                                   : isNew                      ? RecommendBadgeType::New
                                           : RecommendBadgeType::RecommendedYou;
        // The backend badge replaces the computed one even at a low weight, and may also remove
        // it.
        if (server) badge = server->badgeType;
        // The record keeps the address of the row, so rows must outlive list and must not be
        // reallocated while it is in use.
        list.emplace_back(&row, weight, badge, server);
    }
    // Each record goes after every record at least as heavy: heaviest first, equal weights in
    // row order.
    std::stable_sort(
        list.begin(), list.end(),
        [](const RecommendedData& x, const RecommendedData& y) { return x.weight > y.weight; });
}

std::vector<RecommendType> CollectReasons(const std::vector<RecommendedData>& ranked) {
    std::vector<RecommendType> reasons;
    const auto add = [&reasons](RecommendType t) {
        if (std::find(reasons.begin(), reasons.end(), t) == reasons.end()) reasons.push_back(t);
    };
    for (const RecommendedData& r : ranked) {
        if (r.master) add(r.master->recommendType);
        if (r.serverData && r.serverData->isDiscount) add(RecommendType::Discount);
    }
    return reasons;
}

const RecommendedData* ChooseDailyPack(const std::vector<RecommendedData>& ranked) {
    for (const RecommendedData& r : ranked) {
        // The list is sorted, so the first record below the threshold proves that no later one can
        // reach it.
        if (r.weight < kRecommendThreshold) return nullptr;
        if (r.master && r.master->isPack) return &r;
    }
    return nullptr;
}

}  // namespace shop
}  // namespace solvane
