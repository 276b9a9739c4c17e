// The purchases of shop entries.
#include "app/usecases/UseCase_Purchase.h"

#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "items/RewardManager.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/CurrencyType.h"
#include "modes/IGameMode.h"
#include "save/ConsumeData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

void UseCase_Purchase::OnPurchaseClickedWithCallback(const ShopMaster* shop,
                                                     std::function<void(bool)> callback) {
    const auto finish = [&callback](bool granted) {
        if (callback) callback(granted);
    };
    SaveManager* save = Mgr::SaveOrNull();
    if (shop == nullptr || save == nullptr || !save->IsAllLoaded() ||
        shop->priceType != CurrencyType::Dia || shop->HasDetail()) {
        finish(false);
        return;
    }
    // The shop's own confirmation screen is not built: a dia entry is bought at once.
    PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    const BigInteger price(shop->price);
    if (play.dia < price) {
        finish(false);
        return;
    }
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    {
        // The price and the grant land together: a restart between them would lose one.
        auto transaction = save->Transaction();
        Utils::ConsumeCurrency(*shop, price, mode);
        Mgr::Reward().AddReward(shop->rewardId, BigInteger(shop->totalValue()), mode);
        // The dia entries grant what these two records hold (currencies, consumables).
        play.Save(false);
        save->Get<ConsumeData>(SaveRecordSlot::consume).Save(false);
        transaction.Commit();
    }
    engine::Log::InfoF("UseCase_Purchase: shop {} bought for {} dia", shop->shopId, shop->price);
    if (main && main->useCase) main->useCase->receiveReward.OnCurrencyChanged(CurrencyType::Dia);
    finish(true);
}

}  // namespace solvane
