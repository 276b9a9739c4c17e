#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include <functional>

#include "engine/Task.h"

#include "server/TitleData.h"

namespace solvane {

class Main;
class ShopMaster;

class UseCase_Purchase {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    void OnCoinCalculated() {}
    // The store service's start-up.
    engine::Task<> InitializeIAPAsync();
    void OnServerTitleDataReceived(const TitleDataEntry<ServerShopData>& /*entry*/,
                                   const TitleDataEntry<ServerSeasonalShopData>& /*entry*/) {}
    void ChooseLimitedPack() {}
    // Buys the shop entry and then calls back with whether it was granted. Only entries priced
    // in dia without a detail popup are sold so far (paid and granted at once, in one save
    // transaction); the store's, the packs' and the other currencies' entries are not granted.
    void OnPurchaseClickedWithCallback(const ShopMaster* shop, std::function<void(bool)> callback);
    Main* main = nullptr;
};

}  // namespace solvane
