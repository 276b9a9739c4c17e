#pragma once
// The one way every shop entry is bought, whatever its price: the checks before paying, the
// payment (a currency, the store, an ad, nothing), the grant, the save and the result; and the
// rules the shop screens and the store ask first (may it be bought now, the backend's offers,
// this week's limited packs, the coin pack's coins).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/TextTemplate.h"
#include "server/TitleData.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class Main;
class ShopMaster;
namespace shop {
struct PurchaseContext;
}

class UseCase_Purchase {
public:
    // (reward id, amount) per granted reward, in grant order.
    using GrantedList = std::vector<std::pair<int32_t, BigInteger>>;

    UseCase_Purchase() = default;
    ~UseCase_Purchase();
    UseCase_Purchase(const UseCase_Purchase&) = delete;
    UseCase_Purchase& operator=(const UseCase_Purchase&) = delete;

    // Keeps the root, finds the coin pack and subscribes to the store manager's events.
    void Setup(Main* mainRoot);

    // --- the flow ---
    // Buys the entry, then calls back with whether it was paid and granted (not at all when
    // the purchase cannot start: the store not ready, a detail popup to confirm first).
    void OnPurchaseClickedWithCallback(const ShopMaster* shop, std::function<void(bool)> callback);
    // Opens the pack's detail popup; its purchase button starts the purchase.
    void CreateDetailBundlePopup(const ShopMaster* master,
                                 std::function<void(bool)> onPurchaseFinish);
    engine::Task<bool> TryPurchaseAsync(const ShopMaster* master,
                                        std::function<void(bool)> onFinish);
    // (paid, a magic key was spent instead of an ad). Nothing is deducted here.
    engine::Task<std::pair<bool, bool>> ProcessPayment(const ShopMaster* master, BigInteger price);
    engine::Task<bool> PurchaseIAPAsync(const ShopMaster* master);
    engine::Task<std::pair<bool, bool>> PurchaseAdsAsync(const ShopMaster* master);
    // Grants the entry, pays its price and records the purchase; with `save`, the records it
    // touched are written in one save transaction.
    GrantedList GrantPurchasedItem(const ShopMaster& master, bool useMagicKey, bool save);
    void AddReward(int32_t rewardId, int32_t value, int32_t addedValue);
    GrantedList GetPurchasedItems(const ShopMaster& master) const;
    engine::Task<> OnPurchaseSuccessAsync(const ShopMaster* master, GrantedList granted,
                                          bool useMagicKey);

    // --- the store's events ---
    void OnPaymentSuccess(const std::string& productId);
    // A paid store transaction passed the store's checks. The grant, the records it touched,
    // the closed log and the transaction id are saved together before the store is told to
    // close the transaction, so a restart anywhere in between neither loses nor repeats the
    // grant: a transaction already granted is only confirmed. True when the store may close the
    // transaction (granted now or before); false when nothing could be saved.
    bool OnPurchaseCompleted(const std::string& productId, const std::string& transactionId,
                             const ShopMaster& master);

    // --- the rules ---
    bool CanPurchase(const ShopMaster& master) const;
    // The backend offer of the entry publishing now; none otherwise.
    const OneServerShopData* TryGetServerShopData(const ShopMaster& master) const;
    // The publishing resale offer of the entry whose flag was not bought yet; none otherwise.
    const OneServerShopData* TryCheckResale(const ShopMaster& master) const;
    void OnServerTitleDataReceived(const TitleDataEntry<ServerShopData>& shop,
                                   const TitleDataEntry<ServerSeasonalShopData>& seasonalShop);
    // Draws this week's Small and Large limited pack.
    void ChooseLimitedPack();
    int32_t SampleLimitedPack(int32_t limitedPackType,
                              const std::vector<int32_t>& prevChosen) const;
    BigInteger CalcCoinReward() const;
    BigInteger CalcQuestCoinReward(float idleSecs) const;
    void OnCoinCalculated();

    // The store service's start-up.
    engine::Task<> InitializeIAPAsync();

    Main* main = nullptr;
    bool isPurchasing = false;
    bool isStoreEventSubscribed = false;
    std::shared_ptr<const ServerShopData> serverShopData;
    std::shared_ptr<const ServerSeasonalShopData> serverSeasonalShopData;
    BigInteger currentCoinValue = BigInteger(0);
    const ShopMaster* coinMaster = nullptr;
    // The draws (ad diamonds, limited packs); none: the engine's shared seeded source.
    engine::RandomGenerator* random = nullptr;

private:
    shop::PurchaseContext Context() const;
    void Toast(const std::string& key) const;
    void Toast(const std::string& key, const TemplateArgs& args) const;
    std::shared_ptr<UseCase_Purchase*> alive_;

public:
    // False once this use case is gone: a purchase still waiting then (its coroutine dropped
    // later, when the scene goes) must not touch it.
    std::shared_ptr<bool> existsToken = std::make_shared<bool>(true);
};

}  // namespace solvane
