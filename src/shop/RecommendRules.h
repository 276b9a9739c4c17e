#pragma once
// How the shop ranks its entries for a player: the player's attributes from the statistics,
// the weight of each entry (designer bonus and malus, the backend's override, the boosts of new
// and ad-paid entries), the reasons a popup may draw from, and the daily pack. Plain functions
// over what they are given, so the tabs, the popup, the daily button and the benchmark share
// one ranking.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/usecases/UseCase_RecommendItem.h"
#include "foundation/DateTime.h"
#include "masterdata/types/UserAttributeType.h"

namespace solvane {

class ShopMaster;
struct OneServerShopData;

namespace shop {

// What the attributes are built from.
struct PlayerFacts {
    double maxDepth = 0;
    double realWatchAds = 0;
    double monsterTap = 0;
    bool noLimitAdsRemoved = false;
    bool shopRemoveAds = false;
    bool firstSecretBoss = false;
    int32_t secretBossTicketPurchaseCount = 0;
    bool barNewbie = false;
};

UserAttributeType CheckUserAttribute(const PlayerFacts& facts);

// What one ranking reads besides the rows.
struct RankingInput {
    UserAttributeType attributes = UserAttributeType::None;
    // The purchase rules' verdict; none: every entry may be bought.
    std::function<bool(const ShopMaster&)> canPurchase;
    // The backend override publishing now; none: no overrides.
    std::function<const OneServerShopData*(const ShopMaster&)> serverDataOf;
    bool hasServerTime = false;
    // The backend's current universal time (the new-entry window).
    DateTime utcNow = DateTime::MinValue;
};

// A new entry and an ad-paid entry each gain this; it is also the popup's threshold.
inline constexpr int32_t kRecommendThreshold = 1000;
// How long an entry counts as new after its added date.
inline constexpr int kNewEntryDays = 30;

// Ranks the rows into `list` (emptied first), heaviest first, equal weights in row order.
// A reason other than None keeps only the rows of that reason; `filter1000` keeps only rows
// of weight 1000 or more.
void RankShopRows(const std::vector<ShopMaster>& rows, RecommendType filterType, bool filter1000,
                  const RankingInput& input, std::vector<RecommendedData>& list);

// The distinct reasons of a ranking in order of first appearance; a backend discount adds
// Discount after the record's own reason.
std::vector<RecommendType> CollectReasons(const std::vector<RecommendedData>& ranked);

// The first pack from the top while the weight is 1000 or more; none otherwise.
const RecommendedData* ChooseDailyPack(const std::vector<RecommendedData>& ranked);

}  // namespace shop
}  // namespace solvane
