#pragma once
// What decides whether a shop entry may be bought now, which backend offer applies to it, which
// limited packs a week offers and how far into the world the coin pack's coins are counted.
// Plain functions over the records they read, so the shop screens, the store and the purchase
// flow ask the same questions and get the same answers.
#include <cstdint>
#include <vector>

#include "foundation/DateTime.h"
#include "masterdata/ShopTable.h"
#include "server/TitleData.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class DailyData;
class FlagData;
class PlayData;
struct LimitedPackSampleMaster;

namespace shop {

// The records and backend state one rule check reads.
struct PurchaseContext {
    const PlayData* play = nullptr;
    const DailyData* daily = nullptr;
    const FlagData* flags = nullptr;
    // The backend's "shop" title data of the last login; none after none or a failed one.
    const ServerShopData* serverShop = nullptr;
    bool hasServerTime = false;
    DateTime serverTimeNow = DateTime::MinValue;
    // The entry's unlock rule (its player progress check); none: every rule holds.
    bool (*meetsUnlock)(ShopUnlockType, int32_t) = nullptr;
};

// The backend offer of the entry when one is publishing at the server time now; an offer out
// of its window, or any offer while the server time is unknown, counts as none.
const OneServerShopData* FindPublishingOffer(const ShopMaster& master, const PurchaseContext& ctx);
// The publishing resale offer whose flag the player has not bought yet; none otherwise.
const OneServerShopData* FindResale(const ShopMaster& master, const PurchaseContext& ctx);
bool CanPurchase(const ShopMaster& master, const PurchaseContext& ctx);

// One shop id drawn by weight from the candidates of one pack size; last draw's packs weigh
// nothing. -1 when nothing can be drawn.
int32_t SampleLimitedPack(const std::vector<const LimitedPackSampleMaster*>& rows,
                          const std::vector<int32_t>& prevChosenShopIds,
                          engine::RandomGenerator* random);

// The area whose monsters the coin pack counts at a run depth (three depths to an area, the
// first two areas both 0).
int32_t CoinAreaIndex(int32_t depth);

}  // namespace shop
}  // namespace solvane
