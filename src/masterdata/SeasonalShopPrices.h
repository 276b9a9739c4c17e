#pragma once
// How often the player has bought each seasonal shop entry, which the seasonal prices grow with.
// The seasonal shop's record registers its counts here; with none registered every entry counts
// as never bought.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Service.h"

namespace solvane {

class SeasonalShopPrices {
public:
    using BuyCountSource = std::function<int32_t(int32_t shopId)>;
    static int32_t BoughtCount(int32_t shopId) {
        const Source* source = engine::Service<Source>::Find();
        return source ? source->count(shopId) : 0;
    }
    // An empty function clears the registration.
    static void SetBuyCountSource(BuyCountSource source) {
        if (!source) return engine::OwnedService<Source>::Reset();
        engine::OwnedService<Source>::Set(Source{std::move(source)});
    }

private:
    struct Source {
        BuyCountSource count;
    };
};

}  // namespace solvane
