#pragma once
// The shop menus' rules that need no screen: which entries a tab lists, how an ad row's cool
// time advances, when a limited or backend-dated row shows and what counts as a sale; when a
// timed perk ends; what a seasonal entry allows and when its shop next changes. Plain
// functions over the records they are given.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/usecases/UseCase_RecommendItem.h"
#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "foundation/OrderedMap.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/ShopType.h"

namespace solvane {

class PlayData;
class SeasonalShopData;
class ShopMaster;
struct OneServerSeasonalShopData;
struct ServerSeasonalShopData;
struct ServerShopData;

namespace shop {

// The cool time of an ad-paid row: 30 minutes of running time.
inline constexpr int32_t kAdsCoolTimeMillisec = 1800000;

// An entry is offered on a route when its route mask holds every bit of the route.
bool MatchesRoute(const ShopMaster& master, AcquisitionRouteType route);

// The Pack tab: the ranked packs of the route (limited packs apart, backend-only packs only
// with a backend offer), then one record of weight 300 per chosen limited pack that has an
// entry, in the record's order.
std::vector<RecommendedData> PackRecords(
    const std::vector<RecommendedData>& ranked, AcquisitionRouteType route,
    const OrderedMap<CryptoInt, DateTime>& limitedPackDate,
    const std::function<const ShopMaster*(int32_t)>& findMaster);
// The Other tab: the ranked Other entries of the route, then the purchasable secret-boss
// entries (weight 0).
std::vector<RecommendedData> OtherRecords(const std::vector<RecommendedData>& ranked,
                                          AcquisitionRouteType route,
                                          const std::vector<const ShopMaster*>& secretBossEntries,
                                          const std::function<bool(const ShopMaster&)>& canBuy);
// Plain entries of one shop type and route, in order (the Dia and Func tabs).
std::vector<const ShopMaster*> EntriesOf(const std::vector<const ShopMaster*>& entries,
                                         ShopType shopType, AcquisitionRouteType route);

// The elapsed cool time after `frameCount` frames of one unscaled frame time each: a frame
// counts at most one second, truncated to whole milliseconds.
int32_t AdvanceCoolTime(int32_t elapsedMillisecs, float unscaledDeltaTime, int32_t frameCount);

// A limited pack's week is over once its end lies before the next week's first day.
bool IsLimitedPackOver(DateTime end, DateTime serverNow);

// Some shown backend-dated row is on sale: its offer publishes now and is a discount or has
// an end date. False without server time or backend data.
bool IsSale(const ServerShopData* serverShop, const std::vector<int32_t>& datedShopIds,
            bool hasServerTime, DateTime serverNow);

// --- timed perks ---

// Ends the bought (multi-day) ad removal when its end has come; true when it ended.
bool EndAdsRemoveTrial30days(PlayData& play, bool hasServerTime, DateTime serverNow);
// Ends the one-day ad-removal trial when its end has come; true when it ended.
bool EndAdsRemoveTrial1day(PlayData& play, bool hasServerTime, DateTime serverNow);
// Ends the one-day speed-up trial when its end has come; true when it ended.
bool EndGameSpeedUpTrial1day(PlayData& play, bool hasServerTime, DateTime serverNow);

// Which perk labels show and with how long left.
struct PerkLabels {
    bool removeAdsShown = false;
    TimeSpan removeAdsLeft;
    bool gameSpeedUpShown = false;
    TimeSpan gameSpeedUpLeft;
};
PerkLabels ComputePerkLabels(const PlayData& play, bool hasServerTime, DateTime serverNow,
                             bool permanentSpeedUp);

// --- seasonal shops ---

// What a seasonal entry's purchase check reads.
struct SeasonalPurchaseFacts {
    int32_t buyCount = 0;
    // The entry's buy limit; negative: no limit.
    int32_t limit = -1;
    // The entry grants an artifact other than the epic key, with a known artifact row.
    bool limitedArtifact = false;
    int32_t heldCount = 0;
    int32_t maxLevel = 0;
};
bool CanPurchaseSeasonal(const SeasonalPurchaseFacts& facts);

// The shops shown now: for each shop index with entries (in the entries' order), the backend
// shop of that index when it publishes now. None without server time or backend data.
std::vector<const OneServerSeasonalShopData*> CurrentSeasonalShops(
    const std::vector<int32_t>& shopIndexes, const ServerSeasonalShopData* data, bool hasServerTime,
    DateTime serverNow);

// Clears the counts whose reset has come, stores every publishing shop's next reset and gives
// the earliest moment the shown shops or their counts change (the maximum date when none is
// pending). `changed` tells whether the record must be saved.
DateTime UpdateSeasonalResetTimes(SeasonalShopData& record, const ServerSeasonalShopData* data,
                                  bool hasServerTime, DateTime serverNow, bool& changed);

}  // namespace shop
}  // namespace solvane
