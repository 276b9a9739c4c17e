#pragma once
// How often the player has bought each seasonal shop entry, which the seasonal prices grow with.
// The seasonal shop's record registers its counts here; with none registered every entry counts
// as never bought.
#include <cstdint>
#include <functional>
#include <utility>

namespace solvane {

class SeasonalShopPrices {
public:
    using BuyCountSource = std::function<int32_t(int32_t shopId)>;
    static int32_t BoughtCount(int32_t shopId) { return source_ ? source_(shopId) : 0; }
    static void SetBuyCountSource(BuyCountSource source) { source_ = std::move(source); }

private:
    static inline BuyCountSource source_;
};

}  // namespace solvane
