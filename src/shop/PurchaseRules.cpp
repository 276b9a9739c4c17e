/*
 * Checks a shop row against the player's records and the backend data gathered in a
 * PurchaseContext. CanPurchase runs its refusals first, passes consumable or unbought rows, and
 * leaves owned ones to FindResale, which builds on FindPublishingOffer. A null context pointer
 * differs by rule: no play record refuses, no daily record or unlock callback skips that check.
 * The weighted pack draw and the area calculation stand apart from this chain.
 */
#include "shop/PurchaseRules.h"

#include <algorithm>

#include "foundation/SolvaneConst.h"
#include "foundation/WAM.h"
#include "masterdata/SampleTables.h"
#include "save/DailyData.h"
#include "save/FlagData.h"
#include "save/PlayData.h"

namespace solvane::shop {

const OneServerShopData* FindPublishingOffer(const ShopMaster& master, const PurchaseContext& ctx) {
    if (!ctx.serverShop || !ctx.hasServerTime) return nullptr;
    const OneServerShopData* offer = ctx.serverShop->Find(master.shopId);
    if (!offer || !offer->IsPublishing(ctx.serverTimeNow)) return nullptr;
    return offer;
}

const OneServerShopData* FindResale(const ShopMaster& master, const PurchaseContext& ctx) {
    if (master.isConsume || !ctx.play) return nullptr;
    // A resale normally needs an earlier purchase of the row; backend-only rows are exempt from
    // that.
    if (!master.serverOnly && !ctx.play->IsPurchased(master.shopId)) return nullptr;
    const OneServerShopData* offer = FindPublishingOffer(master, ctx);
    if (!offer || !offer->isResale) return nullptr;
    // The purchase is looked up by the offer's flag, not the shop id, so an offer with a new flag
    // can be sold again.
    return ctx.play->IsReselePurchased(offer->flag) ? nullptr : offer;
}

bool CanPurchase(const ShopMaster& master, const PurchaseContext& ctx) {
    if (!ctx.play) return false;
    // Without a flag record each flag reads as off: a required unlock flag then refuses, while a
    // lock flag does not block.
    const auto flagOn = [&ctx](FlagType flag) { return ctx.flags && ctx.flags->IsTrue(flag); };
    if (ToInt(master.unlockFlag) != -1 && !flagOn(master.unlockFlag)) return false;
    if (master.lockShopId != -1 && ctx.play->IsPurchased(master.lockShopId)) return false;
    if (ToInt(master.lockFlag) != -1 && flagOn(master.lockFlag)) return false;
    if (master.rewardType == RewardType::DailyPack && ctx.daily && ctx.daily->isBuyDailyPack)
        return false;
    if (ctx.meetsUnlock && !ctx.meetsUnlock(master.unlockType, master.unlockValue)) return false;
    if (master.isConsume) return true;
    if (!ctx.play->IsPurchased(master.shopId)) return true;
    return FindResale(master, ctx) != nullptr;
}

int32_t SampleLimitedPack(const std::vector<const LimitedPackSampleMaster*>& rows,
                          const std::vector<int32_t>& prevChosenShopIds,
                          engine::RandomGenerator* random) {
    std::vector<float> weights;
    weights.reserve(rows.size());
    float sum = 0;
    for (const LimitedPackSampleMaster* row : rows) {
        const bool chosenLastTime = std::find(prevChosenShopIds.begin(), prevChosenShopIds.end(),
                                              row->shopId) != prevChosenShopIds.end();
        // Excluded rows stay in the list with weight 0, so that the drawn index still points into
        // rows.
        const float w = chosenLastTime ? 0.0f : std::max(0.0f, row->weight);
        weights.push_back(w);
        sum += w;
    }
    if (sum < 0.0001f) return -1;
    const WAM wam(weights);
    const int index = wam.SelectOne(random);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return -1;
    return rows[static_cast<std::size_t>(index)]->shopId;
}

int32_t CoinAreaIndex(int32_t depth) {
    const float x = static_cast<float>(depth) / SolvaneConst::AreaWidth;
    // With three depths to an area, depth 5 gives 1 and then 0, depth 6 gives 2 and then 1; max
    // keeps depths below 3 at 0.
    return std::max(0, static_cast<int32_t>(x) - 1);
}

}  // namespace solvane::shop
