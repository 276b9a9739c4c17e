/*
 * Holds the decisions behind the shop menus as functions that take their records and the server
 * time as arguments. The list builders filter by type and route, and append the specially chosen
 * entries behind the ranked ones without sorting again. The perk functions share EndPerk, which
 * changes the play record, while ComputePerkLabels just reads it. The seasonal functions pick the
 * shops open now and keep the stored reset times current. Where server time is a parameter next to
 * hasServerTime, its absence means nothing ends, shows or changes.
 */
#include "shop/ShopMenuRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/Utils.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/EnumFlags.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/SeasonalShopData.h"
#include "server/SeasonalShopTitleData.h"
#include "server/TitleData.h"

namespace solvane::shop {

bool MatchesRoute(const ShopMaster& master, AcquisitionRouteType route) {
    const auto mask = static_cast<int32_t>(master.routeType);
    const auto want = static_cast<int32_t>(route);
    // All wanted bits must be present: mask 6 matches route 2, but mask 2 does not match route 6.
    // A route of 0 matches any mask.
    return (mask & want) == want;
}

std::vector<RecommendedData> PackRecords(
    const std::vector<RecommendedData>& ranked, AcquisitionRouteType route,
    const OrderedMap<CryptoInt, DateTime>& limitedPackDate,
    const std::function<const ShopMaster*(int32_t)>& findMaster) {
    std::vector<RecommendedData> list;
    for (const RecommendedData& r : ranked) {
        const ShopMaster* m = r.master;
        // Limited packs are skipped here because the chosen ones are appended below; keeping them
        // would list a pack twice.
        if (!m || m->limitedPackType != LimitedPackType::None) continue;
        if (m->serverOnly && !r.HasServerData()) continue;
        if (m->shopType != ShopType::Pack || !MatchesRoute(*m, route)) continue;
        list.push_back(r);
    }
    // These packs are not checked against the route, and their end date is not looked at; a caller
    // that wants expired ones gone has to test them with IsLimitedPackOver.
    for (const auto& [shopId, end] : limitedPackDate) {
        (void)end;
        const ShopMaster* m = findMaster ? findMaster(static_cast<int32_t>(shopId)) : nullptr;
        // An id without an entry is skipped, and a missing lookup function yields no limited packs
        // at all. The weight of 300 does not move the record, since the list keeps its order.
        if (m) list.emplace_back(m, 300, RecommendBadgeType::None, nullptr);
    }
    return list;
}

std::vector<RecommendedData> OtherRecords(const std::vector<RecommendedData>& ranked,
                                          AcquisitionRouteType route,
                                          const std::vector<const ShopMaster*>& secretBossEntries,
                                          const std::function<bool(const ShopMaster&)>& canBuy) {
    std::vector<RecommendedData> list;
    for (const RecommendedData& r : ranked)
        if (r.master && r.master->shopType == ShopType::Other && MatchesRoute(*r.master, route))
            list.push_back(r);
    // The ranked records were filtered for purchase during ranking if a check was supplied; these
    // entries bypass the ranking, so canBuy is asked here. Without that function they all count as
    // purchasable.
    for (const ShopMaster* m : secretBossEntries)
        if (m && m->shopType == ShopType::Other && MatchesRoute(*m, route) &&
            (!canBuy || canBuy(*m)))
            list.emplace_back(m, 0, RecommendBadgeType::None, nullptr);
    return list;
}

std::vector<const ShopMaster*> EntriesOf(const std::vector<const ShopMaster*>& entries,
                                         ShopType shopType, AcquisitionRouteType route) {
    std::vector<const ShopMaster*> list;
    for (const ShopMaster* m : entries)
        if (m && m->shopType == shopType && MatchesRoute(*m, route)) list.push_back(m);
    return list;
}

int32_t AdvanceCoolTime(int32_t elapsedMillisecs, float unscaledDeltaTime, int32_t frameCount) {
    // A long frame (the app in the background, a debugger stop) counts one second at most; a
    // negative or broken frame time counts nothing.
    const float dt =
        std::isfinite(unscaledDeltaTime) ? std::clamp(unscaledDeltaTime, 0.0f, 1.0f) : 0.0f;
    // Truncation happens once, on the total. Ten frames of 0.015625 seconds passed together add
    // 156 ms to a count of 0, while ten separate calls add 15 ms each, 150 in all.
    const double added = static_cast<double>(dt) * 1000.0 * frameCount;
    const double total = static_cast<double>(elapsedMillisecs) + added;
    // The sum is held in double and capped at the int32_t maximum, since casting a larger value
    // would be undefined behaviour.
    return total >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(total);
}

bool IsLimitedPackOver(DateTime end, DateTime serverNow) {
    // An end exactly on the next week's first day is not over yet; that is the end of a pack
    // belonging to the running week.
    return end < Utils::GetNextWeekFirstDay(serverNow);
}

bool IsSale(const ServerShopData* serverShop, const std::vector<int32_t>& datedShopIds,
            bool hasServerTime, DateTime serverNow) {
    if (!hasServerTime || !serverShop) return false;
    for (const OneServerShopData& offer : serverShop->shopItems) {
        // Offers for rows outside the given ids are ignored, so a discount on something not listed
        // raises no sale mark.
        if (std::find(datedShopIds.begin(), datedShopIds.end(), offer.shopId) == datedShopIds.end())
            continue;
        if (offer.IsPublishing(serverNow) && (offer.isDiscount || offer.HasEndDate())) return true;
    }
    return false;
}

namespace {

// An end equal to now already counts as reached. Date and flag are cleared together, and the flag
// test makes a second call return false, so a caller can use the result to save or refresh once.
bool EndPerk(PlayData& play, DateTime& end, FlagType flag, bool hasServerTime, DateTime now) {
    if (!hasServerTime || end > now || play.flag.IsFalse(flag)) return false;
    end = DateTime::MinValue;
    play.flag.SetOff(flag);
    return true;
}

}  // namespace

bool EndAdsRemoveTrial30days(PlayData& play, bool hasServerTime, DateTime serverNow) {
    // Shares endRemoveAdsDate with the one-day trial; the flag tells the two apart. Ending either
    // resets the common date, so the other, if its flag is also on, ends at its next check.
    return EndPerk(play, play.endRemoveAdsDate, FlagType::ShopRemoveAds, hasServerTime, serverNow);
}

bool EndAdsRemoveTrial1day(PlayData& play, bool hasServerTime, DateTime serverNow) {
    return EndPerk(play, play.endRemoveAdsDate, FlagType::ShopRemoveAdsOneDay, hasServerTime,
                   serverNow);
}

bool EndGameSpeedUpTrial1day(PlayData& play, bool hasServerTime, DateTime serverNow) {
    return EndPerk(play, play.endGameSpeedUpDate, FlagType::GameSpeedUpOneDay, hasServerTime,
                   serverNow);
}

PerkLabels ComputePerkLabels(const PlayData& play, bool hasServerTime, DateTime serverNow,
                             bool permanentSpeedUp) {
    PerkLabels labels;
    if (!hasServerTime) return labels;
    const FlagData& f = play.flag;
    // Permanent ad removal hides the countdown even while a timed flag is still on.
    labels.removeAdsShown =
        f.IsFalse(FlagType::NoLimitAdsRemoved) &&
        (f.IsTrue(FlagType::ShopRemoveAds) || f.IsTrue(FlagType::ShopRemoveAdsOneDay));
    // The difference turns negative once the end has passed, so the End functions should run
    // before the labels are computed.
    if (labels.removeAdsShown) labels.removeAdsLeft = play.endRemoveAdsDate - serverNow;
    labels.gameSpeedUpShown = !permanentSpeedUp && f.IsTrue(FlagType::GameSpeedUpOneDay);
    if (labels.gameSpeedUpShown) labels.gameSpeedUpLeft = play.endGameSpeedUpDate - serverNow;
    return labels;
}

bool CanPurchaseSeasonal(const SeasonalPurchaseFacts& f) {
    // A limit of 0 refuses at once, as 0 bought already reaches it; a negative limit skips the
    // test.
    if (f.limit >= 0 && f.buyCount >= f.limit) return false;
    // An artifact must pass both tests: with limit 5, 2 bought, 10 held and a maximum level of 10
    // it is refused.
    if (f.limitedArtifact) return f.heldCount < f.maxLevel;
    return true;
}

std::vector<const OneServerSeasonalShopData*> CurrentSeasonalShops(
    const std::vector<int32_t>& shopIndexes, const ServerSeasonalShopData* data, bool hasServerTime,
    DateTime serverNow) {
    // The pointers lead into data, so the result is valid only while data lives and its shops stay
    // unchanged.
    std::vector<const OneServerSeasonalShopData*> shops;
    if (!hasServerTime || !data) return shops;
    for (int32_t index : shopIndexes) {
        const OneServerSeasonalShopData* shop = data->Find(index);
        if (shop && shop->IsPublishing(serverNow)) shops.push_back(shop);
    }
    return shops;
}

DateTime UpdateSeasonalResetTimes(SeasonalShopData& record, const ServerSeasonalShopData* data,
                                  bool hasServerTime, DateTime serverNow, bool& changed) {
    changed = false;
    if (!hasServerTime || !data) return DateTime::MaxValue;
    // Due counts are cleared before the loop overwrites the stored reset times that mark them as
    // due.
    changed = record.ResetBuyCount(serverNow);
    DateTime earliest = DateTime::MaxValue;
    for (const OneServerSeasonalShopData& shop : data->shops) {
        if (shop.IsPublishing(serverNow)) {
            const DateTime next = shop.GetNextResetTime(serverNow);
            // The call stands left of the || on purpose: with changed first, short-circuiting
            // would skip storing the later shops' times after the first change.
            changed = record.SetNextResetTime(shop.seasonShopIndex, next) || changed;
            earliest = std::min(earliest, next);
        } else if (serverNow < shop.StartDateTime()) {
            // A shop still to open contributes its start, so the menu can refresh when it appears;
            // one that is over contributes nothing.
            earliest = std::min(earliest, shop.StartDateTime());
        }
    }
    return earliest;
}

}  // namespace solvane::shop
